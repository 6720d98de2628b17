-- Plays the sample as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/tour.lua
-- It waits for the login window and enters the world, waits for the main window and the player's record, presses the
-- button, waits for the answer, and prints what the screen shows and what sounds.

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
