/*
 * Runs the client headless with a Lua script that drives its message boxes and notices, then
 * checks what the script printed. The script is one sequence: it shows a box, reads its labels,
 * taps or waits, and goes on once the box has closed, so a later step relies on the earlier ones
 * having cleared the screen. The C++ side sees only the exit code and the collected output, so
 * each expected string must match a print in the script.
 */
#include "app/driving.h"
#include "base/files.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;

// Once the login window is up, plays the catalogue's boxes and notices on the real client, tapping the buttons as a
// player would, and prints what the screen shows.
const std::string SCRIPT = Driving(R"lua(
    local Boxes = Quill.UI.MessageWndManager
    local Modules = Quill.UI.CIndirectUIResources
    local Messages = MessageMgr.Inst
    local function Caption(button)
        return button:GetComponent("ToolkitLabel", Plinth.Reach.AllChildren).text
    end

    WaitUntil(function() return SampleLogin end)

    Messages:ShowMessageWithAppMessage("SERVER_BUSY")
    local box = Box()
    print(("ok box: %s | %s | cancel %s"):format(box.textLabel.text, Caption(box.okButton),
        tostring(box.cancelButton.ActiveSelf)))
    Tap(box.okButton)
    WaitUntil(function() return not Open(Modules.MessageBox) end)
    print("ok box closed")

    -- An answer that asks again, while the answered box is still playing its way out: the new request stands.
    Boxes.ShowOKMessage("先", function() Boxes.ShowOKMessage("再", nil, false) end, false)
    Tap(Box().okButton)
    Frames(60)
    box = Open(Modules.MessageBox)
    print("asked again: " .. (box and box:GetComponent("Quill.UI.CMessageBox").textLabel.text or "nothing"))
    Tap(Box().okButton)
    WaitUntil(function() return not Open(Modules.MessageBox) end)

    Messages:ShowMessageWithAppMessage("LEAVE_GAME")
    box = Box()
    print(("notice box: %s | %s"):format(box.textLabel.text, box.noticeLabel.text))
    Boxes.ShowOKCancelMessage("走吗", nil, function() print("cancelled") end, nil, nil, false, false)
    box = Box()
    print(("replaced: %s | %s | %s"):format(box.textLabel.text, Caption(box.okButton), Caption(box.cancelButton)))
    Tap(box.cancelButton)
    WaitUntil(function() return not Open(Modules.MessageBox) end)

    Boxes.ShowConfirmMessage("倒数", 2, true, function() print("counted down") end, nil)
    box = Box()
    print("confirm: " .. Caption(box.okButton))
    WaitUntil(function() return not Open(Modules.MessageBox) end)

    for i = 1, 5 do
        Messages:ShowMessage("第" .. i .. "条", true, true)
    end
    local center = Quill.UI.CUIResources.MiddleNoticeCenter
    WaitUntil(function() return Open(center) end)
    local wnd = Open(center):GetComponent("Quill.UI.CMiddleNoticeCenterWnd")
    local seen = {}
    WaitUntil(function()
        for i = 0, 2 do
            local item = wnd.items[i]
            if item and item.Owner.ActiveSelf then
                local text = item.lbl.text:match("%](第%d条)%[")
                if text and not seen[text] then
                    seen[text] = true
                    seen[#seen + 1] = text
                end
            end
        end
        return #seen == 5
    end)
    print("notices: " .. table.concat(seen, " "))
    WaitUntil(function() return not Open(center) end)
    print("notices closed")
)lua");

TEST(MessageBoxesOnTheClient, EachKindShowsTapsAndClosesAndNoticesQueuePastTheScreen) {
    const TempDir dir;
    WriteFileAtomically(dir / "script.lua", SCRIPT);
    const Outcome outcome =
        RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                        "--set game.server=",
                                        dir.Path().string()));
    // Stops here on a failed run, so that its output is printed once rather than again with each
    // missing line below.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("ok box: 服务器繁忙，请稍后再试。 | 确定 | cancel false"));
    EXPECT_THAT(outcome.output, HasSubstr("ok box closed"));
    // The script waits 60 frames before it looks, so the first box's way out has time to finish;
    // had that closed the second request too, the line would end in "nothing".
    EXPECT_THAT(outcome.output, HasSubstr("asked again: 再"));
    EXPECT_THAT(outcome.output, HasSubstr("notice box: 确定要离开游戏吗？ | 公告"));
    // The LEAVE_GAME box is still unanswered when this one is asked for, so the text shows that
    // the later request takes over the box.
    EXPECT_THAT(outcome.output, HasSubstr("replaced: 走吗 | 确定 | 取消"));
    EXPECT_THAT(outcome.output, HasSubstr("cancelled"));
    // The 2 is the count passed to ShowConfirmMessage, and the caption is read as soon as the box
    // is up, before the count moves on.
    EXPECT_THAT(outcome.output, HasSubstr("confirm: 确定(2)"));
    // The script never taps this box, so the callback can only have come from the count running
    // out.
    EXPECT_THAT(outcome.output, HasSubstr("counted down"));
    // Texts stand in the order they were first seen in the three slots, 0 to 2, so five notices
    // must take turns. The script's pattern takes a single digit: a tenth notice would not be
    // matched.
    EXPECT_THAT(outcome.output, HasSubstr("notices: 第1条 第2条 第3条 第4条 第5条"));
    EXPECT_THAT(outcome.output, HasSubstr("notices closed"));
}

} // namespace
} // namespace Quill::Testing
