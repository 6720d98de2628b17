#include "app/driving.h"
#include "base/files.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

// Enters the world with the keyboard and opens the settings from the main window, offline. `Looks` gives, for each tab,
// "x" where it shows its current face and "-" elsewhere, then which pages are shown; `Marks` gives a page's boxes, "x"
// where the check mark shows.
constexpr std::string_view OPEN = R"lua(
    Plinth.Log.Enabled = true
    Quill.CLogMgr.EnableLog = true
    played = {}
    hotfix(SoundManager, "PlayOneShot", function(self, name) played[#played + 1] = name end)
    WaitUntil(function() return SampleLogin end)
    -- Enter presses the login window's button, as a tap does.
    Frames(10)
    Plinth.Input.InjectKey({ key = Plinth.Key.Return, isDown = true })
    Frames(1)
    Plinth.Input.InjectKey({ key = Plinth.Key.Return, isDown = false })
    WaitUntil(function() return SampleHome end)
    Tap(SampleHome.m_Settings)
    WaitUntil(function() return SampleSettings end)
    Frames(2)
    local wnd = SampleSettings
    local tabs = wnd.m_Tabs.Children
    local function Looks()
        local looks, pages = "", ""
        for i = 0, #tabs - 1 do
            local tab = tabs[i]:GetComponent("Quill.UI.BexaTabButton")
            local face = tabs[i]:Find("Face"):GetComponent("ToolkitSprite").Enabled
            assert(tab.Selected == face, "a tab's face and its state differ")
            looks = looks .. (face and "x" or "-")
            pages = pages .. (wnd.m_Pages.Children[i].ActiveSelf and "1" or "0")
        end
        return looks .. " " .. pages
    end
    local function Marks(page)
        local group, marks = wnd.groups[page], ""
        for k = 0, group.Count - 1 do
            local box = group[k]
            assert(box.Selected == box.m_CheckMark.ActiveSelf, "a box's mark and its state differ")
            marks = marks .. (box.Selected and "x" or "-")
        end
        return marks
    end
    local function Box(page, k)
        return wnd.groups[page][k].Owner
    end
    local function Note(text)
        print(text)
    end
    local function Settings()
        local on = {}
        for _, name in ipairs({ "MusicEnabled", "SoundEnabled", "DialogEnabled", "HighFrameRateEnabled",
                                "DisplayWorldChannel", "DisplayCurrentChannel" }) do
            on[#on + 1] = name .. "=" .. tostring(PlayerSettings[name])
        end
        return table.concat(on, " ")
    end
    local function Close()
        Tap(wnd.m_Close)
        WaitUntil(function() return not Open(SampleSettingsWnd.Module) end)
        print("settings closed")
    end
)lua";

// The first visit: each tab shows its own page and wears the current face alone; the frame rate keeps exactly one
// box checked, however often the checked one is tapped, while the sound and channel boxes go on and off one by one.
constexpr std::string_view FIRST = R"lua(
    Note("opened: " .. Looks())
    Tap(tabs[1])
    Note("display: " .. Looks())
    Tap(tabs[1])
    Note("display again: " .. Looks())
    local steps = {}
    for _, k in ipairs({ 0, 0, 1, 0 }) do
        Tap(Box(2, k))
        steps[#steps + 1] = Marks(2)
    end
    Note("frame rate: -x " .. table.concat(steps, " "))
    Tap(tabs[0])
    steps = {}
    for _, k in ipairs({ 1, 0, 0 }) do
        Tap(Box(1, k))
        steps[#steps + 1] = Marks(1)
    end
    Note("sound: " .. Looks() .. " " .. table.concat(steps, " "))
    Tap(tabs[2])
    Tap(Box(3, 0))
    Tap(Box(3, 3))
    Note("chat: " .. Looks() .. " " .. Marks(3))
    Note("summary: " .. wnd.m_Summary:GetComponent("ToolkitLabel").text)
    Note("stored: " .. Settings())
    Note("frame limiter: " .. (Quill.Engine.Main.m_bEnableFPSLimit and "off" or "on"))
    Close()
)lua";

// The next run: the boxes come back as stored. The defaults button lights up and plays its press clip while held,
// clicks as it goes down, and on release puts every setting back.
constexpr std::string_view SECOND = R"lua(
    Note("kept: " .. Marks(1) .. " " .. Marks(2) .. " " .. Marks(3))
    local button = wnd.m_Defaults:GetComponent("Quill.UI.BexaButton")
    local back = wnd.m_Defaults:GetComponent("ToolkitSprite")
    local normal = back.color.r
    Frames(10)
    played = {}
    local at = ScreenCenter(wnd.m_Defaults)
    Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Began, position = at })
    -- The press clip lasts a fifth of a second, which two frames stay within at the power-saving rate that the first
    -- run stored.
    Frames(2)
    Note(("held: sound %s, clip %s, smaller %s, lit %s"):format(table.concat(played, ","),
        tostring(button.ani:IsPlaying("default")), tostring(wnd.m_Defaults.LocalScale.x < 1),
        tostring(back.color.r < normal)))
    Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Ended, position = at })
    Frames(2)
    Note("defaults: " .. Marks(1) .. " " .. Marks(2) .. " " .. Marks(3) .. ", " .. Settings())
    Close()
)lua";

class SettingsWindowOnTheClient : public testing::Test {
protected:
    Outcome Play(std::string_view steps) {
        WriteFileAtomically(dir / "script.lua", Driving(std::string(OPEN) + std::string(steps)));
        return RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua "
                                               "--set update.server= --set game.server=",
                                               dir.Path().string()));
    }

    TempDir dir;
};

TEST_F(SettingsWindowOnTheClient, TabsSwitchPagesAndTheBoxesKeepTheirRulesAndTheStoredSettings) {
    const Outcome first = Play(FIRST);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("opened: x-- 100"));
    EXPECT_THAT(first.output, HasSubstr("display: -x- 010"));
    EXPECT_THAT(first.output, HasSubstr("display again: -x- 010"));
    EXPECT_THAT(first.output, HasSubstr("frame rate: -x x- x- -x x-"));
    EXPECT_THAT(first.output, HasSubstr("sound: x-- 100 x-x --x x-x"));
    EXPECT_THAT(first.output, HasSubstr("chat: --x 001 -xx-x"));
    EXPECT_THAT(first.output, HasSubstr("summary: 声音 2/3 · 画面 省电 · 频道 3/5"));
    EXPECT_THAT(first.output, HasSubstr("stored: MusicEnabled=true SoundEnabled=false DialogEnabled=true "
                                        "HighFrameRateEnabled=false DisplayWorldChannel=false "
                                        "DisplayCurrentChannel=false"));
    // Power saving caps the frame rate only while the sleeping limiter runs.
    EXPECT_THAT(first.output, HasSubstr("frame limiter: on"));
    EXPECT_THAT(first.output, HasSubstr("settings closed"));

    const Outcome second = Play(SECOND);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("kept: x-x x- -xx-x"));
    EXPECT_THAT(second.output, HasSubstr("held: sound event:/UI/UI_Click_Common, clip true, smaller true, lit true"));
    EXPECT_THAT(second.output, HasSubstr("defaults: xxx -x xxxxx, MusicEnabled=true SoundEnabled=true "
                                         "DialogEnabled=true HighFrameRateEnabled=true DisplayWorldChannel=true "
                                         "DisplayCurrentChannel=true"));
    EXPECT_THAT(second.output, HasSubstr("settings closed"));
    // No script went wrong on the way ("Error" or "error").
    EXPECT_THAT(first.output + second.output, Not(HasSubstr("rror")));
}

} // namespace
} // namespace Quill::Testing
