-- Plays the sample as a player would, for a run without a display and for the tests:
--     quill --headless --script sample/tour.lua
-- It waits for the home screen and the player's record, presses the button, waits for the answer, and prints what
-- the screen shows.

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

WaitUntil(function() return SampleHome and (SampleHome.player or Plinth.Settings.Text("game.server") == "") end)
local answered = false
EventManager.AddListener(UIEvents.ServerAnswered, {}, function() answered = true end)
Tap(SampleHome.button)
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
