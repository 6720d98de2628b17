#pragma once

#include <string>
#include <string_view>

namespace Quill::Testing {

// What the scripts that play the packed sample share: waits bounded in frames, the windows that are open, the message
// box once it has come, and taps on an object's centre as the UI camera shows it (orthographic, of size 1, standing
// at the UI root, so the world's -1 to 1 spans the screen's height).
inline constexpr std::string_view DRIVING = R"lua(
    local Manager = Quill.UI.CUIManager
    local frames = 0
    local function WaitUntil(condition)
        while not condition() do
            frames = frames + 1
            assert(frames < 3000, "nothing happens")
            coroutine.yield()
        end
    end
    local function Frames(count)
        for _ = 1, count do coroutine.yield() end
    end
    local function Open(module)
        local view = Manager.instance:GetStagel(module)
        return view ~= nil and view.ActiveInHierarchy and view or nil
    end
    local function Box()
        local module = Quill.UI.CIndirectUIResources.MessageBox
        WaitUntil(function() return Open(module) and not Manager.IsLoading(module) end)
        Frames(1)
        return Open(module):GetComponent("Quill.UI.CMessageBox")
    end
    local function ScreenCenter(object)
        local at = object.Position
        local half = Plinth.Screen.Height / 2
        return Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
    end
    local function Tap(object)
        Frames(10)
        for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
            Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = ScreenCenter(object) })
            coroutine.yield()
        end
    end
)lua";

// The script that plays the sample: the shared part, then `steps`.
inline std::string Driving(std::string_view steps) {
    return std::string(DRIVING) + std::string(steps);
}

} // namespace Quill::Testing
