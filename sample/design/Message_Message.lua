-- The texts that the client shows the player, by message name. Placeholders are names in braces.
return {
    IM_DETAIL_ON_APP = { Message = "详细内容请在手机上查看。", DisplayMode = "1" },
    ITEM_BOUGHT = { Message = "你买下了{count}件{item}，花费{price}文。", DisplayMode = "1" },
    SERVER_BUSY = { Message = "服务器繁忙，请稍后再试。", DisplayMode = "24" },
    NEW_VERSION = { Message = "发现新版本，请下载后再进入游戏。", DisplayMode = "24" },
    BAG_FULL = { Message = "背包已满。" },
    LEAVE_GAME = { Message = "确定要离开游戏吗？" },
    WELCOME_BACK = { Message = "欢迎回来，{name}。" },
    Recording_Failed = { Message = "录音失败，请检查麦克风。" },
    Voice_Send_Success = { Message = "语音已发送。" },
    PICTURE_DOWNLOAD_FAIL = { Message = "图片下载失败，请稍后再试。" },
    SHARE_FAILED = { Message = "分享失败。" },
    FUNCTION_NOT_OPEN = { Message = "该功能暂未开放。" },
    TASK_TRACE_FINISH_LINK_WITH_NPC_Desc = { Message = "去找{name}交任务" },
    [1001] = { Message = "欢迎来到墨羽。" },
}
