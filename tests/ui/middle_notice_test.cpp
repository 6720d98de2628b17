/*
 * Checks the notice queue and its window by loading the sample's template from a freshly packed
 * tree and moving a hand-stepped clock. Notices enter a static queue, and the open window takes
 * them into its three slots, at most one a frame. A window test therefore opens the window on a
 * long-lived holding line, queues its own notices, lets that line go and only then steps frames.
 * Queue tests leave the window closed and read the static list directly.
 */
#include "base/files.h"
#include "engine/bindings/bindings.h"
#include "pack/packer.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "ui/manager_stage.h"
#include "ui/middle_notice.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;
namespace fs = std::filesystem;
using Notices = CMiddleNoticeMgr;

// The sample's middle-notice template, packed with the atlas and the font it draws with, under the window manager.
class MiddleNotices : public WindowManagerTest {
protected:
    MiddleNotices() {
        Pack::FileTree sources;
        const fs::path sample = QUILL_SAMPLE_DIR;
        // Keys are paths relative to the sample root with forward slashes, the same form as the
        // prefab and font keys below.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sample / "assets/res/ui/atlas"))
            if (entry.is_regular_file())
                sources[fs::relative(entry.path(), sample).generic_string()] = ReadFile(entry.path());
        sources["assets/res/ui/prefab/common/MiddleNoticeCenter.prefab"] =
            ReadFile(sample / "assets/res/ui/prefab/common/MiddleNoticeCenter.prefab");
        sources["assets/res/ui/font/default.ttf"] = ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
        // The pack has to be written under the content path before a test asks the manager for the
        // window.
        Pack::WriteTree(Pack::PackGame(sources), content.Path());
        Plinth::BindEngine();
        // Durations are then counted in frames stepped and seconds slept, not in real time.
        Plinth::Clock::StepByHand();
    }

    // The window opens with a line that holds it open while its template loads, which takes frames; the test then
    // queues its own notices and lets that line go with `Release`.
    CMiddleNoticeCenterWnd* Show() {
        Notices::ShowMiddleNotice("底", 1000, false, false);
        CUIManager::ShowUI(&CUIResources::MiddleNoticeCenter());
        EXPECT_TRUE(StepUntil([] { return !CUIManager::IsLoading(&CUIResources::MiddleNoticeCenter()); }));
        return Window();
    }
    // Zero time left makes the line expire on the next frame. Slot 0 is the holding line only
    // until another line takes it, so call this before stepping frames of the test's own.
    static void Release(CMiddleNoticeCenterWnd& wnd) { wnd.aliveDurations[0] = 0; }
    // Null once it has closed.
    static CMiddleNoticeCenterWnd* Window() {
        SceneObject* view = CUIManager::Instance()->GetStagel(&CUIResources::MiddleNoticeCenter());
        // A view that still exists but is inactive counts as closed.
        return view && view->ActiveInHierarchy() ? view->GetComponent<CMiddleNoticeCenterWnd>() : nullptr;
    }
    // The text of each visible slot, top to bottom as drawn: slot 0 is the oldest and highest.
    static std::vector<std::string> Lines(const CMiddleNoticeCenterWnd& wnd) {
        // Hidden slots are skipped and the 11 characters of opening markup are cut off. The
        // closing markup stays, so tests trim it or match only the start.
        std::vector<std::string> lines;
        for (const Handle<CPopupNoticeItem>& item : wnd.items)
            if (item && item->Owner().ActiveSelf())
                lines.push_back(item->lbl->Text().substr(std::string_view("[c][f5ebd9]").size()));
        return lines;
    }
};

// Duration 0 becomes the default 3 seconds, while 20 frames are 2.5 seconds, so none of the five
// expires by age. Three frames fill the slots; after that a waiting line pushes out slot 0 once a
// second.
TEST_F(MiddleNotices, FiveAtOnceFillThreeSlotsAFrameApartThenReplaceTheOldestOncePerSecond) {
    CMiddleNoticeCenterWnd* wnd = Show();
    ASSERT_NE(wnd, nullptr);
    for (const char* text : {"一", "二", "三", "四", "五"})
        Notices::ShowMiddleNotice(text, 0, false, false);
    Release(*wnd);
    std::vector<std::vector<std::string>> seen;
    // A frame is an eighth of a second, so a second is eight frames.
    for (int frame = 0; frame < 20; ++frame) {
        // Only a change of lines is recorded, so frames that look alike leave a single entry.
        StepFrames();
        if (seen.empty() || Lines(*wnd) != seen.back())
            seen.push_back(Lines(*wnd));
    }
    using Stack = std::vector<std::string>;
    const auto tail = [](const std::string& s) { return s.substr(0, s.size() - std::string_view("[-][/c]").size()); };
    std::vector<Stack> texts;
    for (const Stack& stack : seen) {
        Stack cut;
        for (const std::string& line : stack)
            cut.push_back(tail(line));
        texts.push_back(cut);
    }
    EXPECT_EQ(texts,
              (std::vector<Stack>{{"一"}, {"一", "二"}, {"一", "二", "三"}, {"二", "三", "四"}, {"三", "四", "五"}}));
    // The newest line is lowest, 5 pixels below the one above it.
    const float height = wnd->items[0]->Height();
    // With a height of 40 the centres are 20, 65 and 110, counted up from the bottom: each step is
    // one height plus the gap of 5.
    EXPECT_FLOAT_EQ(wnd->items[2]->LocalCenter().y, height * 0.5F);
    EXPECT_FLOAT_EQ(wnd->items[1]->LocalCenter().y, height * 1.5F + 5);
    EXPECT_FLOAT_EQ(wnd->items[0]->LocalCenter().y, height * 2.5F + 10);
}

TEST_F(MiddleNotices, TheQueueDefaultsToThreeSecondsAndDropsWhatWaitedTooLong) {
    // Zero and negative durations both become 3. Five calls leave four entries, so one of them
    // queues nothing and the last text sits at index 3.
    Notices::ShowMiddleNotice("零", 0, true, true);
    Notices::ShowMiddleNotice("负", -2, false, false);
    Notices::ShowMiddleNotice("", 1, false, false);
    Notices::Inst().Display(1, "");
    Notices::Inst().Display(2, "显示");
    ASSERT_EQ(Notices::notices.size(), 4u);
    EXPECT_EQ(Notices::notices[0].duration, 3);
    EXPECT_EQ(Notices::notices[1].duration, 3);
    EXPECT_EQ(Notices::notices[3].text, "显示");

    Notices::Clear();
    Notices::ShowMiddleNotice("旧", 3, false, false);
    Notices::ShowMiddleNotice("新", 5, false, false);
    // After 4 seconds the 3-second notice is stale and is passed over, while the 5-second one is
    // still returned. Taking it empties the queue.
    Plinth::Clock::Sleep(4);
    const std::optional<Notices::NoticeData> next = Notices::GetNotice();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, "新");
    EXPECT_FALSE(Notices::GetNotice());
}

// Nothing takes notices out while the window is closed, and the server can send them at any rate.
TEST_F(MiddleNotices, AClosedWindowsQueueDropsWhatExpiredAndKeepsItsNewestWithinItsBound) {
    Notices::ShowMiddleNotice("早", 1, false, false);
    Plinth::Clock::Sleep(2);
    Notices::ShowMiddleNotice("晚", 3, false, false);
    ASSERT_EQ(Notices::notices.size(), 1u);
    EXPECT_EQ(Notices::notices.front().text, "晚");
    // The clock stands still in this loop, so nothing expires and only the bound can remove
    // entries. Were it 10, texts 0 to 39 would be queued and 39 would be last.
    for (std::size_t n = 0; n < Notices::MAX_QUEUED * 4; ++n)
        Notices::ShowMiddleNotice(std::to_string(n), 3, false, false);
    ASSERT_EQ(Notices::notices.size(), Notices::MAX_QUEUED);
    EXPECT_EQ(Notices::notices.back().text, std::to_string(Notices::MAX_QUEUED * 4 - 1));
}

TEST_F(MiddleNotices, LinesThatExpireTogetherLeaveNoGapAndTheWindowClosesWithTheLast) {
    CMiddleNoticeCenterWnd* wnd = Show();
    ASSERT_NE(wnd, nullptr);
    for (const char* text : {"短一", "短二", "长"})
        Notices::ShowMiddleNotice(text, 3, false, false);
    Release(*wnd);
    StepFrames(3);
    ASSERT_EQ(Lines(*wnd).size(), 3u);
    Notices::ShowMiddleNotice("后来", 3, false, false);
    // Both upper lines expire in the same frame. Within that one step the third line has to move
    // up to slot 0 and the waiting notice has to take slot 1.
    wnd->aliveDurations[0] = wnd->aliveDurations[1] = 0;
    StepFrames();
    ASSERT_EQ(Lines(*wnd).size(), 2u);
    EXPECT_TRUE(wnd->items[0]->Owner().ActiveSelf());
    EXPECT_TRUE(wnd->items[1]->Owner().ActiveSelf());
    EXPECT_THAT(Lines(*wnd)[0], testing::StartsWith("长"));
    EXPECT_THAT(Lines(*wnd)[1], testing::StartsWith("后来"));
    const float height = wnd->items[0]->Height();
    EXPECT_FLOAT_EQ(wnd->items[0]->LocalCenter().y, height * 1.5F + 5);
    EXPECT_FLOAT_EQ(wnd->items[1]->LocalCenter().y, height * 0.5F);

    // Nothing waits in the queue any more, so when both lines run out the window closes in the
    // same step. Don't use wnd after this.
    wnd->aliveDurations[0] = wnd->aliveDurations[1] = 0;
    StepFrames();
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(MiddleNotices, ALineIsAsWideAsItsTextUpToAThousand) {
    CMiddleNoticeCenterWnd* wnd = Show();
    ASSERT_NE(wnd, nullptr);
    Notices::ShowMiddleNotice("短", 3, false, false);
    Notices::ShowMiddleNotice(std::string(300, 'W'), 3, false, false);
    Release(*wnd);
    // Two frames are needed because the lines enter one at a time.
    StepFrames(2);
    const int shortWidth = wnd->items[0]->lbl->Width();
    EXPECT_GT(shortWidth, 10);
    EXPECT_LT(shortWidth, 100);
    EXPECT_EQ(wnd->items[1]->lbl->Width(), CPopupNoticeItem::MAX_LENGTH);
    // The limit applies to the label; the background is wider than it.
    EXPECT_GT(wnd->items[1]->bg->Width(), CPopupNoticeItem::MAX_LENGTH);
}

TEST_F(MiddleNotices, TheCatalogueAndScriptsQueueNotices) {
    // A name that the catalogue lacks is queued as its own text, and an empty queue reaches
    // scripts as nil.
    RunScript(R"(
        local Notices = Quill.UI.CMiddleNoticeMgr
        Notices.ShowMiddleNoticeWithMSgName("NO_SUCH_NAME", 2, false, false)
        assert(Notices.GetNotice().text == "NO_SUCH_NAME")
        assert(Notices.GetNotice() == nil)
    )");
}

} // namespace
} // namespace Quill::UI
