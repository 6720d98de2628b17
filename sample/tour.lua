-- Plays the sample as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/tour.lua
-- It waits for the home screen and the player's record, presses the button, waits for the answer, and prints what
-- the screen shows and what sounds.

local function WaitUntil(condition)
    while not condition() do
        coroutine.yield()
    end
end

local function Tap(button)
    for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
        Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = button.ScreenCenter })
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

local function Shown(path)
    return SampleHome.root:Find(path):GetComponent("Label").Text
end
print(("home: %s | %s | %s | %s | %s"):format(Shown("Player/Name"), Shown("Player/Level/Text"), Shown("Item/Name"),
    Shown("Notice/Text"), Shown("Answer")))
print(("sound: music %s, click %s"):format(Sounding(SoundManager.s_LoginMusic) and "playing" or "silent",
    clicked and "played" or "silent"))
