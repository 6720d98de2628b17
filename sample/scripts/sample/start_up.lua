-- The rest of the start-up, as one routine: the design data, the game's own start, the login level with its window,
-- and then the server. The launch succeeds once the player can see the game.

local Levels = require "sample/levels"
local Server = require "sample/server"
local Session = require "sample/session"
require "sample/login_wnd"
require "sample/main_wnd"
require "sample/world"
require "sample/bag_wnd"
require "sample/chat_wnd"
require "sample/settings_wnd"
require "sample/figure_wnd"

local Runner = Quill.Engine.CCoroutineMgr.Inst
local CUIManager = Quill.UI.CUIManager

local StartUp = {}

local function Wait(routine)
    coroutine.yield(Runner:StartCoroutine(routine))
end

local function WaitUntil(condition)
    while not condition() do
        coroutine.yield(Quill.Engine.WaitForNextUpdate())
    end
end

local function Launch()
    GameLauncher.UpdateProgress(0.4)
    Wait(GameLauncher.LoadDesignData())
    assert(Session.FirstItem(), "the design data has no first item")
    GameLauncher.UpdateProgress(0.7)
    Wait(GameLauncher.StartGame())
    GameLauncher.UpdateProgress(0.9)
    Wait(Levels.Prepare)

    -- The logos have the screen until they are over.
    WaitUntil(function() return Launcher.Inst.CanLoadLogin end)
    -- The launch shows the waiting overlay while it loads; from here the loading screen has the screen.
    Quill.UI.WaitingMgr.Inst:HideWaiting()
    -- The sound manager is ready once its banks are.
    WaitUntil(function() return SoundManager.Inst end)
    SoundManager.Inst:StartBGMusic()
    local shown = false
    Levels.Enter("Login", CUIManager.EUIModuleGroup.ELoginUI, function()
        -- From here on the player sees the game.
        GameLauncher.UpdateProgress(1)
        shown = true
    end)
    WaitUntil(function() return shown end)
    GameLauncher.SetSucceeded()
end

function StartUp.Run()
    -- A start-up that fails must end the launch, which would otherwise wait for it for ever.
    local launched, failure = pcall(Launch)
    if not launched then
        Plinth.Log.Error("The start-up failed: " .. tostring(failure))
        GameLauncher.SetFailed()
        return
    end

    local address = Plinth.Settings.Text("game.server")
    if address == "" then
        return Session.ShowOffline()
    end
    Session.Connect(address, Server)
end

return StartUp
