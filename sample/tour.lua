-- Plays the sample as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/tour.lua
-- It waits for the login window and enters the world, waits for the main window and the player's record, presses the
-- button, waits for the answer, and prints what the screen shows and what sounds. Then it looks at the world's
-- figures: one that waits unseen until the world shows it, an attack whose clip's events reach the scripts, and the
-- non-player characters hidden and shown again; it ends in the middle of another swing.

local function WaitUntil(condition)
    while not condition() do
        coroutine.yield()
    end
end

-- The UI camera stands at the UI root, with an orthographic size of 1: the world's -1 to 1 spans the screen's height.
local function ScreenCenter(object)
    local at = object.Position
    local half = Plinth.Screen.Height / 2
    return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
end

local function Tap(button)
    for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
        Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = ScreenCenter(button) })
        coroutine.yield()
    end
end

-- Whether the last instance made of the event is still sounding.
local function Sounding(path)
    for _, instance in pairs(RuntimeManager.Instance.event2Instance) do
        if instance and instance.Path == path then
            return instance.State ~= Plinth.PlaybackState.STOPPED
        end
    end
    return false
end

local function Shown(window, path)
    return window.root:Find(path):GetComponent("ToolkitLabel").text
end

WaitUntil(function() return SampleLogin end)
-- The waiting figure stays unloaded until the tour has seen it so.
SampleWorld.holdBack = true
print(("login: %s | %s"):format(Shown(SampleLogin, "Title"), Shown(SampleLogin, "Enter/Caption")))
Tap(SampleLogin.button)
WaitUntil(function() return SampleHome and (SampleHome.player or Plinth.Settings.Text("game.server") == "") end)
local answered = false
EventManager.AddListener(UIEvents.ServerAnswered, {}, function() answered = true end)
Tap(SampleHome.button)
local clicked = Sounding(SoundManager.UISoundEvents.ButtonClick)
if SampleHome.server then
    WaitUntil(function() return answered end)
end
-- One more frame, so that the screenshot shows the answer.
coroutine.yield()

local home = SampleHome
print(("home: %s | %s | %s | %s | %s"):format(Shown(home, "Player/Name"), Shown(home, "Player/Level/Text"),
    Shown(home, "Item/Name"), Shown(home, "Notice/Text"), Shown(home, "Answer")))
print(("sound: music %s, click %s"):format(Sounding(SoundManager.s_LoginMusic) and "playing" or "silent",
    clicked and "played" or "silent"))

local world = SampleWorld.current
WaitUntil(function() return world:IsReady() end)
local player, sentry = world:Figure("Player"), world:Figure("Sentry")
print(("world: %d figures; the sentry %s while unseen"):format(#world.figures,
    sentry.MainObject and "loaded" or "waits"))
world:ShowWaiting()
WaitUntil(function() return sentry:IsAllFinished() end)
print(("world: the sentry %s once shown"):format(sentry.MainObject and "loaded" or "still waits"))

local function WeaponOn()
    return player.WeaponObject.Parent.Name
end
local rest = WeaponOn()
world:Attack()
local hand = WeaponOn()
WaitUntil(function() return world.heard[#world.heard] == "attack_end" end)
print(("world: the weapon went from %s to %s; events %s; back on %s"):format(rest, hand,
    table.concat(world.heard, ", "), WeaponOn()))

local root = Quill.Game.CClientObjectRoot.Inst
world:HideCategory("Npc", true)
coroutine.yield()
print(("world: non-player characters %s"):format(root:IsLayerVisible(Quill.Engine.LayerDefine.NPC) and "shown" or "hidden"))
world:HideCategory("Npc", false)

-- The last frame, which the screenshot keeps, is in the middle of a swing.
local heard = #world.heard
WaitUntil(function() return player.ModelAnimator:GetCurrentState() == Quill.Game.LeadingModelAnimator.StandState end)
world:Attack()
WaitUntil(function() return #world.heard > heard end)
