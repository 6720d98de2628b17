-- The notice on the main window. A patch replaces this file.
return {
    Text = "欢迎来到墨羽。这是随游戏发布的公告。",
}
