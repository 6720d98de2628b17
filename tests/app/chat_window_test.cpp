/*
 * Plays the chat window in a real client and judges the run by its text. Driving puts the shared
 * Lua helpers in front of the steps, RunOverTls runs the joined script, and what the script prints
 * comes back in one Outcome with the exit code. The script taps and prints, while the C++ side
 * searches the output for the expected lines. The wording of a print and of its expectation must
 * therefore change together. The steps also build on one another: the emoticon sent in one step is
 * the picture watched in a later one.
 */
#include "app/driving.h"
#include "app/tls_session.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;

// Enters the world, opens the chat from the main window once the server's lines have come, and taps the lines as a
// player would: on each kind of link, and on the blank beside one. A link's place is found by asking each shown line's
// label which link lies under points of a grid over it.
const std::string SCRIPT = Driving(R"lua(
    local Chat = require "sample/chat"
    Plinth.Log.Enabled = true
    Quill.CLogMgr.EnableLog = true
    WaitUntil(function() return SampleLogin end)
    Tap(SampleLogin.button)
    WaitUntil(function() return SampleHome and SampleHome.player and #Chat.lines >= 3 end)
    Tap(SampleHome.m_Chat)
    WaitUntil(function() return SampleChat end)
    Chat.Add("坏链接：<link url={Id=file:///etc/passwd,Display=本地}>")
    Frames(2)

    local wnd = SampleChat
    local area = wnd.m_LinesArea
    -- For each link, the middle of its first row; only points inside the list's view count.
    local places, blank = {}, nil
    local shown = {}
    for row = 0, #Chat.lines - 1 do
        local cell = wnd.list:IsVisible(row) and wnd.list:GetCellByIndex(row)
        local label = cell and cell:GetComponent("ToolkitLabel")
        if label then
            shown[#shown + 1] = label.processedText:gsub("\r", ""):gsub("\n", " / ")
            for y = -5, 5 - label.height, -10 do
                local spans, itemOnRow = {}, false
                for x = 5, label.width - 5, 15 do
                    local point = cell:TransformPoint(Plinth.Vector3(x, y, 0))
                    local url = math.abs(area:InverseTransformPoint(point).y) < 470 and label:GetUrlAtPosition(point)
                    local payload = url and ChatLinkMgr.ParseLinkParam(url)
                    if payload then
                        local key = payload.parameters:find("^file") and "file" or payload.action .. " " .. payload.type
                        spans[key] = spans[key] or { x, x }
                        spans[key][2] = x
                        itemOnRow = itemOnRow or payload.type == "item"
                    elseif itemOnRow and not blank and x > 460 then
                        blank = point
                    end
                end
                for key, span in pairs(spans) do
                    places[key] = places[key] or cell:TransformPoint(Plinth.Vector3((span[1] + span[2]) / 2, y, 0))
                end
            end
        end
    end
    local function TapAt(point)
        local half = Plinth.Screen.Height / 2
        local at = Plinth.Vector2(Plinth.Screen.Width / 2 + point.x * half, half + point.y * half)
        Frames(10)
        for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
            Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = at })
            coroutine.yield()
        end
        Frames(2)
    end

    print("shown: " .. table.concat(shown, " / "))
    for _, key in ipairs({ "ItemClick item", "PlayerClick player", "WebLinkClick url" }) do
        assert(places[key], "no place for " .. key)
        Chat.ShowStatus("")
        TapAt(places[key])
        print(key .. " -> " .. Chat.status)
    end
    assert(places.file, "no place for the link to a file")
    TapAt(places.file)

    assert(blank, "no blank beside the item link")
    Chat.ShowStatus("")
    TapAt(blank)
    print("blank -> [" .. Chat.status .. "]")

    -- The picker puts the code of the tapped emoticon in the field; the line sent shows it as a moving picture.
    local Picker = require "sample/emoticon_picker"
    Tap(wnd.m_Emoticons)
    WaitUntil(function() return Picker.Current() end)
    Frames(3)
    local page = Picker.Current()._table.Owner.Children[0]
    local cell = page:GetComponent("CEmoticonPanelTemplate"):getAnchors()[7].Children[0]
    wnd.field.value = "你好 "
    Tap(cell)
    print("picked " .. cell:GetComponent("ChatInputEmoticonCell")._namePrefix .. ": " .. wnd.field.value)
    local function PickerShown()
        return Picker.Current().Owner.ActiveSelf and "open" or "closed"
    end
    -- With the picker open, one tap on the send button both closes the picker and sends.
    Tap(wnd.m_Send)
    Frames(2)
    print(("typed: %s | picker %s"):format(Chat.lines[#Chat.lines], PickerShown()))
    local rich = wnd.list:GetCellByIndex(#Chat.lines - 1):GetComponent("BexaRichLabel")
    local newest = rich.m_Emotions[#rich.m_Emotions - 1]
    local frames = { newest.spriteName }
    for _ = 1, 30 do
        Frames(1)
        if newest.spriteName ~= frames[#frames] then frames[#frames + 1] = newest.spriteName end
    end
    print(("pictures %d, frames %s"):format(#rich.m_Emotions, table.concat(frames, " ")))
    -- A tap beside the picker closes it, and so does its own button, which opened it.
    Tap(wnd.m_Emoticons)
    WaitUntil(function() return PickerShown() == "open" end)
    Tap(wnd.m_LinesArea)
    Frames(2)
    print("beside: " .. PickerShown())
    Tap(wnd.m_Emoticons)
    WaitUntil(function() return PickerShown() == "open" end)
    Tap(wnd.m_Emoticons)
    Frames(5)
    print("its button: " .. PickerShown())
    Tap(wnd.m_Close)
    WaitUntil(function() return not Open(SampleChatWnd.Module) end)
    print("chat closed")
)lua");

TEST(ChatWindowOnTheClient, EachLinkKindRunsItsActionAndBlankSpaceRunsNothing) {
    // WaitUntil counts frames in one variable that all its calls share, so the 3000 frames are a
    // budget for the whole script and not for each wait. Yields made through Frames are not
    // counted.
    const Outcome outcome = RunOverTls(SCRIPT);
    // Checked first and fatally: after a failed Lua assert the later prints do not come, and the
    // searches below would only repeat that one failure. The output is attached because it holds
    // the reason.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The script joins rows, and the lines within a row, with " / ", so this matches just the
    // start of the first visible row.
    EXPECT_THAT(outcome.output, HasSubstr("shown: [FFD700]掌柜[-]：新到 "));
    // The status is emptied before each of these taps, so the text after the arrow comes from this
    // tap and not from an earlier one.
    EXPECT_THAT(outcome.output, HasSubstr("ItemClick item -> 物品：青竹笔"));
    EXPECT_THAT(outcome.output, HasSubstr("PlayerClick player -> 玩家：Wanderer（10001）"));
    // Matched without the "WebLinkClick url -> " prefix, so the callback's text counts wherever
    // the output has it.
    EXPECT_THAT(outcome.output, HasSubstr("连接回调 WebLinkClick: https://example.com/guide"));
    // The brackets make an empty status visible. The point lies on a row that has an item link, to
    // the right of it, so a link whose touch area ran on to the end of the row would fill them.
    EXPECT_THAT(outcome.output, HasSubstr("blank -> []"));
    // The field held "你好 " before the tap, so this also shows that picking adds to the text
    // instead of replacing it.
    EXPECT_THAT(outcome.output, HasSubstr("picked 7: 你好 #7"));
    EXPECT_THAT(outcome.output, HasSubstr("typed: [sky]我[-]：你好 #7 | picker closed"));
    EXPECT_THAT(outcome.output, HasSubstr("beside: closed"));
    // This would read "open" if the press closed the picker as a tap beside it and the release
    // then opened it again.
    EXPECT_THAT(outcome.output, HasSubstr("its button: closed"));
    // A name is noted only when it changes, over 30 frames. The first sample must be 7_00000, and
    // its return after 7_00002 shows that the animation loops; further names may follow.
    EXPECT_THAT(outcome.output, HasSubstr("pictures 1, frames 7_00000 7_00001 7_00002 7_00000"));
    // Printed after the wait for the window to go, so it cannot appear while the chat is still
    // open.
    EXPECT_THAT(outcome.output, HasSubstr("chat closed"));
    // A link to anything but a web page is logged and left shut.
    EXPECT_THAT(outcome.output, HasSubstr("not opened: file:///etc/passwd"));
}

} // namespace
} // namespace Quill::Testing
