-- The public maps of the sample, by scene template id. The map 16000063 stands for the scenes that only the app
-- shows: a scene of the same name is shown by the message "IM_DETAIL_ON_APP" instead.
return {
    [16000001] = { Name = "墨香镇" },
    [16000002] = { Name = "竹林小径" },
    [16000063] = { Name = "手机专属场景" },
    [16000064] = { Name = "手机专属场景" },
}
