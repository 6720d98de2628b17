-- The notice on the main window, as the first patch has it.
return {
    Text = "补丁 1 已送到：今夜月色正好，适合出门走走。",
}
