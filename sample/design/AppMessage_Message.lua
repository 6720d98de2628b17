-- How client messages are shown: DisplayMode lists modes separated by ";" (1 a notice, 23 a box with a notice button,
-- 24 an OK box); RepeatInterval is the seconds within which the same message is not shown again.
return {
    IM_DETAIL_ON_APP = { DisplayMode = "", RepeatInterval = 5 },
    BAG_FULL = { DisplayMode = "", RepeatInterval = 2 },
    SERVER_BUSY = { DisplayMode = "24", RepeatInterval = 0 },
    LEAVE_GAME = { DisplayMode = "23", NoticeTitle = "公告", Title = "离开", Content = "离开后进度会保存。", RepeatInterval = 0 },
    [1001] = { DisplayMode = "1", RepeatInterval = 0 },
}
