-- The rest of the start-up, as one routine: the design data, the game's own start, the home screen, and then the
-- server. The launch succeeds once the player can see the game.

local Home = require "sample/home"
local Server = require "sample/server"

local Runner = Quill.Engine.CCoroutineMgr.Inst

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
    GameLauncher.UpdateProgress(0.7)
    Wait(GameLauncher.StartGame())
    GameLauncher.UpdateProgress(0.9)

    -- The logos have the screen until they are over.
    WaitUntil(function() return Launcher.Inst.CanLoadLogin end)
    local home = Home.Open()
    -- The launch shows the waiting overlay while it loads; the first screen ends the wait.
    Quill.UI.WaitingMgr.Inst:HideWaiting()
    -- The sound manager is ready once its banks are.
    WaitUntil(function() return SoundManager.Inst end)
    SoundManager.Inst:StartBGMusic()
    GameLauncher.UpdateProgress(1)
    GameLauncher.SetSucceeded()
    EventManager.Broadcast(UIEvents.HomeShown, {})
    return home
end

function StartUp.Run()
    -- A start-up that fails must end the launch, which would otherwise wait for it for ever.
    local launched, home = pcall(Launch)
    if not launched then
        Plinth.Log.Error("The start-up failed: " .. tostring(home))
        GameLauncher.SetFailed()
        return
    end

    local address = Plinth.Settings.Text("game.server")
    if address == "" then
        home:ShowOffline()
        return
    end
    home:ShowConnecting(address)
    Server.Connect(address, home)
end

return StartUp
