#include "scroll_stage.h"
#include "toolkit/widget.h"
#include "ui/scroll_view_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;

// An item of 100 by 40; with a gap of 1 the pitch is 41, so the clip of 100 shows two or three items at once.
std::string Template(const char* widgetName = "widget") {
    return fmt::format(R"(, {{ "name": "Template", "active": false, "children": [{{ "name": "{}",
        "components": [{{ "class": "ToolkitTexture", "width": 100, "height": 40 }}] }}] }})",
                       widgetName);
}

std::string LoopList(const std::string& movement, int maxPerLine = 0, const char* arrangement = "Horizontal") {
    return fmt::format(R"(, {{ "class": "ToolkitScrollView", "movement": "{}", "restrictWithinPanel": false }},
                          {{ "class": "UIScrollViewLoop", "itemParent": {{ "$object": "List/Items" }},
                             "maxPerLine": {}, "arrangement": "{}" }})",
                       movement, maxPerLine, arrangement);
}

class ScrollViewLoopTest : public ScrollStage {
protected:
    void OpenLoop(const std::string& list, const std::string& widgetName = "widget") {
        Open(list, R"({ "name": "Items", "position": [0, 30, 0] })", Template(widgetName.c_str()));
        loop = object->GetComponent<UIScrollViewLoop>();
    }

    // Fills from a script, which keeps per item object how often it was filled and with what.
    void Start(int count) {
        Testing::SetGlobal("count", count);
        Testing::RunScript(R"(
            seen, values, objects, totalFills = {}, {}, 0, 0
            local data = {}
            for i = 1, count do data[i] = 1000 + i - 1 end
            local loop = root:Find("List"):GetComponent(UIScrollViewLoop)
            loop:Init(root:Find("Template"), data, function(item, value)
                if not seen[item] then objects = objects + 1 end
                seen[item] = true
                values[item] = value
                totalFills = totalFills + 1
            end))");
    }

    int ValueOf(SceneObject* item) const {
        Testing::SetGlobal("probe", Ref<SceneObject>(item));
        return Testing::RunScript<int>("return values[probe] or -1");
    }
    static int Objects() { return Testing::RunScript<int>("return objects"); }
    static int TotalFills() { return Testing::RunScript<int>("return totalFills"); }

    int First() const { return loop->firstItem->dataIndex; }
    int Last() const { return loop->lastItem->dataIndex; }

    // The live items stand one pitch apart in data order, each showing its own value.
    void ExpectInLine() const {
        for (std::size_t i = 0; i < loop->itemsList.size(); ++i) {
            const UIScrollViewLoop::LoopItemInfo& item = *loop->itemsList[i];
            EXPECT_EQ(item.dataIndex, First() + static_cast<int>(i));
            EXPECT_EQ(ValueOf(item.itemObj.Get()), 1000 + item.dataIndex);
            if (i > 0) {
                EXPECT_FLOAT_EQ(item.itemObj->LocalPosition().y,
                                loop->itemsList[i - 1]->itemObj->LocalPosition().y - 41);
            }
        }
    }

    UIScrollViewLoop* loop = nullptr;
};

TEST_F(ScrollViewLoopTest, ScrollingEitherWayRecyclesOneItemPerEndPerFrameAndCreatesNothingOnceWarm) {
    OpenLoop(LoopList("Vertical"));
    Start(200);
    Frame(6);
    ASSERT_EQ(First(), 0);
    // Items 0 to 2 show; item 3 is the one trailing item past the end.
    EXPECT_EQ(Last(), 3);
    ExpectInLine();

    // Every fill calls the handler once, no more: each frame the handler has run once for each item that has come
    // into the list since the last frame, and each live item shows its own value.
    std::set<std::pair<SceneObject*, int>> live;
    int fills = 0;
    const auto note = [&] {
        std::set<std::pair<SceneObject*, int>> now;
        for (const Ref<UIScrollViewLoop::LoopItemInfo>& item : loop->itemsList)
            now.emplace(item->itemObj.Get(), item->dataIndex);
        const auto arrived = std::ranges::count_if(now, [&](const auto& pair) { return !live.contains(pair); });
        const int total = TotalFills();
        EXPECT_EQ(total - std::exchange(fills, total), arrived);
        live = std::move(now);
    };
    note();
    int warm = 0;
    const auto scroll = [&](float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            const int first = First();
            const int last = Last();
            view->MoveRelative({0, step, 0});
            Frame();
            EXPECT_LE(std::abs(First() - first), 1);
            EXPECT_LE(std::abs(Last() - last), 1);
            ExpectInLine();
            EXPECT_LE(loop->itemLoop.size(), 3U);
            note();
        }
    };
    // A third of the clip a frame: forwards until the last item shows at the bottom, back to the start, twice over.
    for (int round = 0; round < 2; ++round) {
        scroll(33, 245);
        EXPECT_EQ(Last(), 199);
        EXPECT_GE(First(), 195);
        scroll(-33, 245);
        EXPECT_EQ(First(), 0);
        EXPECT_LE(Last(), 4);
        if (round == 0)
            warm = Objects();
    }
    EXPECT_EQ(Objects(), warm) << "the parked items carry the scroll once warm";
    EXPECT_EQ(object->Find("Items")->Children().size(), static_cast<std::size_t>(warm)) << "nor was any destroyed";

    // Laying out again puts the first item at the top and the others under it.
    loop->itemsList[1]->itemObj->SetLocalPosition({40, 40, 0});
    loop->RefreshPosition();
    EXPECT_EQ(loop->itemsList.front()->itemObj->LocalPosition(), Vector3{});
    ExpectInLine();
}

TEST_F(ScrollViewLoopTest, ItemsStandInALineOrInAGridByTheirIndex) {
    struct Case {
        std::string list;
        int count;
        // Where items 1, 4 and 5 stand, as far as there are so many.
        std::vector<Vector3> places;
    };
    const Case cases[] = {
        {LoopList("Vertical"), 1, {}},
        {LoopList("Horizontal"), 2, {{101, 0, 0}}},
        {LoopList("Vertical", 3, "Horizontal"), 6, {{101, 0, 0}, {101, -41, 0}, {202, -41, 0}}},
        {LoopList("Vertical", 3, "Vertical"), 6, {{0, -41, 0}, {101, -41, 0}, {101, -82, 0}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.list);
        // A clip large enough to show every item.
        OpenLoop(each.list);
        panel->SetBaseClipRegion({0, 0, 1000, 1000});
        Start(each.count);
        Frame(10);
        ASSERT_EQ(loop->itemsList.size(), static_cast<std::size_t>(each.count));
        EXPECT_EQ(loop->itemsList[0]->itemObj->LocalPosition(), Vector3{});
        const int indices[] = {1, 4, 5};
        for (std::size_t i = 0; i < each.places.size(); ++i)
            EXPECT_EQ(loop->itemsList[indices[i]]->itemObj->LocalPosition(), each.places[i]) << indices[i];
        EXPECT_EQ(Objects(), each.count);
        object->Root().DestroyImmediate();
    }
}

TEST_F(ScrollViewLoopTest, ItemsOutOfSightWaitInAPoolOfThreeAndTheRestAreDestroyed) {
    OpenLoop(LoopList("Vertical"));
    panel->SetBaseClipRegion({0, -150, 100, 400});
    Start(50);
    Frame(15);
    const std::size_t shown = loop->itemsList.size();
    ASSERT_GE(shown, 10U);
    // A clip that shows one item leaves both ends out of sight: they go, one from each end every frame.
    panel->SetBaseClipRegion({0, -150, 100, 10});
    Frame(15);
    EXPECT_LE(loop->itemsList.size(), 4U);
    EXPECT_EQ(loop->itemLoop.size(), 3U);
    for (const Ref<UIScrollViewLoop::LoopItemInfo>& parked : loop->itemLoop) {
        EXPECT_EQ(parked->dataIndex, -1);
        EXPECT_EQ(parked->gridPos, Plinth::Vector2(-1, -1));
        EXPECT_FALSE(parked->itemObj->ActiveSelf());
    }
    EXPECT_EQ(object->Find("Items")->Children().size(), loop->itemsList.size() + 3);
}

TEST_F(ScrollViewLoopTest, AnItemWithoutAWidgetIsReportedAndNeverUsed) {
    OpenLoop(LoopList("Vertical"), "body");
    Start(10);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("there is no widget among items")));
    log.errors.clear();
    Frame(5);
    EXPECT_TRUE(loop->itemsList.empty());
    EXPECT_EQ(loop->firstItem, nullptr);
    EXPECT_TRUE(object->Find("Items")->Children().empty());
    EXPECT_EQ(Testing::RunScript<int>("return objects"), 0) << "the handler never saw the item";
    EXPECT_TRUE(log.errors.empty()) << "once is enough";

    // Without an item parent nothing is made.
    loop->itemParent = nullptr;
    Start(10);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Some Args Is Not Ready")));
    log.errors.clear();
    EXPECT_THAT(Testing::ScriptError("root:Find('List'):GetComponent(UIScrollViewLoop):Init(root, 'x', print)"),
                testing::HasSubstr("Init"));

    // A script may replace how the items are laid out again, for compiled callers too.
    Testing::RunScript(R"(hotfix(UIScrollViewLoop, "RefreshPosition", function(self) relaid = #self.itemsList end))");
    loop->RefreshPosition();
    EXPECT_EQ(Testing::RunScript<int>("return relaid"), 0);
}

TEST_F(ScrollViewLoopTest, AHandlerMayStartTheListAnewWhileAPassFillsAnItem) {
    OpenLoop(LoopList("Vertical"));
    Testing::RunScript(R"(
        local loop = root:Find("List"):GetComponent(UIScrollViewLoop)
        loop:Init(root:Find("Template"), { 1, 2, 3 }, function(item, value)
            loop:Init(root:Find("Template"), {}, function() end)
        end))");
    Frame(3);
    EXPECT_TRUE(loop->itemsList.empty());
    EXPECT_EQ(loop->firstItem, nullptr);
    EXPECT_EQ(loop->lastItem, nullptr);
}

// A script can write the list's fields between frames; what it leaves is checked, not walked into.
TEST_F(ScrollViewLoopTest, ItemsAScriptLeftWithoutEndsOrPastTheDataStopTheListUntilInit) {
    for (const char* change : {"loop.firstItem = nil", "loop.lastItem = nil", "loop.datasList = { 1 }"}) {
        OpenLoop(LoopList("Vertical"));
        Start(10);
        Frame(3);
        ASSERT_GT(loop->itemsList.size(), 1u);
        log.errors.clear();
        Testing::RunScript(std::string("local loop = root:Find('List'):GetComponent(UIScrollViewLoop) ") + change);
        Frame(3);
        EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("no longer match"))) << change;
        log.errors.clear();
        Start(10);
        Frame(3);
        EXPECT_GT(loop->itemsList.size(), 1u) << "Init starts it again";
    }
}

} // namespace
} // namespace Quill::UI
