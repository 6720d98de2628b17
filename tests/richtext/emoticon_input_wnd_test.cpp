/*
 * Runs the emoticon picker window end to end on content the tests write themselves. `Make` ships a
 * catalogue and a prefab as JSON, waits for both loads and instantiates the prefab; a test then
 * shows the window, steps frames and reads the outcome back from the children of its table. Taps
 * are made by calling the input relay's click callback directly. Make has to come first, because
 * neither `picker` nor the window it returns exists before it.
 */
#include "emoticon_stage.h"
#include "richtext/emoticon_input_wnd.h"
#include "richtext/emotion_mgr.h"
#include "support/scripting.h"
#include "toolkit/input_relay.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "toolkit/widget.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The picker: pages of 640 × 240 in a scrolling table, anchors sprites, cells sprites that take taps. `grid` adds
// grid settings to the picker.
std::string Picker(const std::string& grid = "") {
    // Doubled braces come out as single ones. The lone {} after the class name takes `grid`, so a
    // value that is not empty must begin with a comma to keep the JSON valid.
    return fmt::format(R"({{ "name": "EmoticonInput", "active": false,
  "components": [{{ "class": "CEmoticonInputWnd"{},
                   "_table": {{ "$object": "Scroll/Table", "$component": "ToolkitTable" }},
                   "_scrollView": {{ "$object": "Scroll", "$component": "ToolkitScrollView" }},
                   "_panelTemplate": {{ "$object": "Page" }}, "_emoticonTemplate": {{ "$object": "Cell" }},
                   "_bg": {{ "$object": "Bg" }} }}],
  "children": [
    {{ "name": "Bg", "components": [{{ "class": "ToolkitSprite", "width": 1000, "height": 1000 }},
                                   {{ "class": "Plinth.BoxCollider", "size": [1000, 1000, 0] }}] }},
    {{ "name": "Scroll", "components": [{{ "class": "ToolkitPanel", "clipping": "SoftClip",
                                          "baseClipRegion": [0, 0, 640, 240] }},
                                        {{ "class": "ToolkitScrollView", "movement": "Horizontal" }}],
      "children": [{{ "name": "Table", "components": [{{ "class": "ToolkitTable" }}] }}] }},
    {{ "name": "Page", "active": false,
      "components": [{{ "class": "ToolkitSprite", "width": 640, "height": 240 }},
                     {{ "class": "CEmoticonPanelTemplate", "table": {{ "$object": "Page/Grid", "$component": "ToolkitTable" }},
                       "template": {{ "$object": "Page/Anchor" }} }}],
      "children": [{{ "name": "Grid", "components": [{{ "class": "ToolkitTable" }}] }},
                   {{ "name": "Anchor", "active": false, "components": [{{ "class": "ToolkitSprite" }}] }}] }},
    {{ "name": "Cell", "active": false,
      "components": [{{ "class": "ToolkitSprite" }}, {{ "class": "Plinth.BoxCollider" }},
                     {{ "class": "ChatInputEmoticonCell", "_emoticonSprite": {{ "$object": "Cell", "$component": "ToolkitSprite" }} }}] }}] }})",
                       grid);
}

// A catalogue of the given ids, each 40 × 40.
std::string Catalogue(const std::vector<int>& ids) {
    // The order of `ids` is kept, which the test of ids past the range relies on. Ids 1 and 2 give
    // two entries whose frames are "1_00000" and "2_00000"; no ids give an empty mInfos list.
    std::string entries;
    for (const int id : ids)
        entries += fmt::format(R"({}{{ "ImgIndex": {}, "size": [40, 40], "frameNames": ["{}_00000"] }})",
                               entries.empty() ? "" : ", ", id, id);
    return R"({ "class": "GlobalEmotionInfo", "mInfos": [)" + entries + "] }";
}

// Both ends are included, so Range(0, 189) holds 190 ids. When `from` is above `to` the result is
// empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id)
        ids.push_back(id);
    return ids;
}

class EmoticonPicker : public EmoticonStage {
protected:
    // The catalogue loaded and the picker made from its template, not yet shown.
    RichText::CEmoticonInputWnd& Make(const std::vector<int>& ids, const std::string& grid = "") {
        // Both bundles must be on disk before the manager starts and the prefab is asked for.
        Ship("ui/emotion/globalemotioninfo.asset", Catalogue(ids));
        Ship("ui/prefab/emoticoninput.prefab", Picker(grid));
        const Ref<Core::CCoroutine> started =
            Core::CCoroutineMgr::Inst().StartCoroutine(RichText::CEmotionMgr::Inst().StartUp());
        // EXPECT rather than ASSERT, since a fatal gtest assertion returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(StepUntil([&] { return started->IsReady(); }));
        const auto load =
            Resources::CResourceMgr::Inst().Load<Plinth::SceneObject>("ui/prefab/emoticoninput.prefab", true, false);
        EXPECT_TRUE(StepUntil([&] { return load->IsReady(); }));
        // The loaded resource is only the template. The copy under `root` is what the tests
        // change.
        picker = load->Resource.As<Plinth::SceneObject>()->Instantiate(&root);
        return *picker->GetComponent<RichText::CEmoticonInputWnd>();
    }
    // The cells of each page, by their ids.
    std::vector<std::vector<std::string>> Pages(RichText::CEmoticonInputWnd& wnd) {
        std::vector<std::vector<std::string>> pages;
        for (const Ref<Plinth::SceneObject>& page : wnd._table->Owner().Children()) {
            // The entry is added before the cells are looked for, so a page without cells still
            // shows up, as an empty list.
            pages.emplace_back();
            for (const Handle<Plinth::SceneObject>& anchor :
                 page->GetComponent<RichText::CEmoticonPanelTemplate>()->m_itemCell)
                for (const Ref<Plinth::SceneObject>& cell : anchor->Children())
                    pages.back().push_back(cell->GetComponent<RichText::ChatInputEmoticonCell>()->_namePrefix);
        }
        return pages;
    }
    static std::vector<std::size_t> Sizes(const std::vector<std::vector<std::string>>& pages) {
        std::vector<std::size_t> sizes;
        sizes.reserve(pages.size());
        for (const auto& page : pages)
            sizes.push_back(page.size());
        return sizes;
    }
    // Needs at least one page whose first anchor holds a cell, so call it after Show, with an id
    // in the catalogue that the picker displays.
    RichText::ChatInputEmoticonCell& FirstCell(RichText::CEmoticonInputWnd& wnd) {
        const auto& page = wnd._table->Owner().Children().front();
        return *page->GetComponent<RichText::CEmoticonPanelTemplate>()
                    ->m_itemCell.front()
                    ->Children()
                    .front()
                    ->GetComponent<RichText::ChatInputEmoticonCell>();
    }

    // Set by Make. As a member of the derived class it is released before the base destructor
    // shuts the application down.
    Ref<Plinth::SceneObject> picker;
};

TEST_F(EmoticonPicker, ShowingBuildsPagesOfTheTabsGridAndATapReportsTheId) {
    RichText::CEmoticonInputWnd& wnd = Make(Range(0, 189));
    std::vector<std::string> picked;
    wnd.Show([&](std::string id) { picked.push_back(std::move(id)); });
    StepFrames();
    EXPECT_TRUE(picker->ActiveSelf());
    const auto pages = Pages(wnd);
    // 190 ids at 8 columns by 3 rows: seven full pages take 168 and the last gets the other 22.
    EXPECT_THAT(Sizes(pages), ElementsAre(24, 24, 24, 24, 24, 24, 24, 22));
    EXPECT_EQ(pages[1].front(), "24");
    EXPECT_EQ(pages.back().back(), "189");
    auto* page = wnd._table->Owner().Children().front()->GetComponent<RichText::CEmoticonPanelTemplate>();
    // The 640 × 240 page divided by 8 columns and 3 rows.
    EXPECT_EQ(page->GetCellSize(), (Plinth::Vector2{80, 80}));
    EXPECT_EQ(page->table->columns, 8);

    RichText::ChatInputEmoticonCell& cell = FirstCell(wnd);
    EXPECT_EQ(cell._emoticonSprite->SpriteName(), "0_00000");
    // The default scale 1.5 caps what the 80 × 80 cell would allow.
    EXPECT_EQ(cell._emoticonSprite->Width(), 60);
    // A tap does not use the callback up: two taps on one cell report its id twice.
    Vellum::ToolkitInputRelay::Get(cell.Owner())->onClick(&cell.Owner());
    Vellum::ToolkitInputRelay::Get(cell.Owner())->onClick(&cell.Owner());
    EXPECT_THAT(picked, ElementsAre("0", "0"));

    // Another callback replaces the first, and the pages stay.
    const Plinth::SceneObject* first = wnd._table->Owner().Children().front().Get();
    wnd.Show([&](std::string id) { picked.push_back("again " + id); });
    // `cell` was taken before the second Show. Using it again is valid only because the pages are
    // not rebuilt, and it must reach the new callback.
    Vellum::ToolkitInputRelay::Get(cell.Owner())->onClick(&cell.Owner());
    EXPECT_EQ(picked.back(), "again 0");
    // Compares addresses, so a page rebuilt with equal content would fail here.
    EXPECT_EQ(wnd._table->Owner().Children().front().Get(), first);

    // A tap on the background closes it.
    Vellum::ToolkitInputRelay::Get(*wnd._bg)->onClick(wnd._bg.Get());
    EXPECT_FALSE(picker->ActiveSelf());
}

TEST_F(EmoticonPicker, TabsOneAndTwoHaveSmallerPagesAndGridSettingsWin) {
    RichText::CEmoticonInputWnd& wnd = Make(Range(0, 20));
    wnd.Show(nullptr);
    StepFrames();
    wnd.OnTabChange(nullptr, 1);
    StepFrames();
    // 21 ids at 8 a page. The same count is expected for tab 2 below.
    EXPECT_THAT(Sizes(Pages(wnd)), ElementsAre(8, 8, 5));
    wnd.OnTabChange(nullptr, 2);
    EXPECT_THAT(Sizes(Pages(wnd)), ElementsAre(8, 8, 5));
    // 4 columns by 2 rows: 640 / 4 is 160 and 240 / 2 is 120.
    EXPECT_EQ(wnd._table->Owner().Children().front()->GetComponent<RichText::CEmoticonPanelTemplate>()->GetCellSize(),
              (Plinth::Vector2{160, 120}));
    // These replace the 8 by 3 grid that tab 0 has otherwise. Ten cells a page split 21 ids into
    // 10, 10 and 1.
    wnd.mColumnCount = 5;
    wnd.mRowCount = 2;
    wnd.LoadEmoticons(0);
    EXPECT_THAT(Sizes(Pages(wnd)), ElementsAre(10, 10, 1));
}

TEST_F(EmoticonPicker, AnIdPastTheRangeEndsThePagesAndSmallerIdsAreSkipped) {
    // A static, so it outlives this test and is put back at the end. The checks in between are
    // EXPECTs, which do not return early and skip that.
    RichText::CEmoticonInputWnd::minId = 2;
    RichText::CEmoticonInputWnd& wnd = Make({0, 1, 2, 3, 4, 190, 5, 6, 300, 401});
    wnd.Show(nullptr);
    StepFrames();
    // 0 and 1 lie below minId and are passed over, while 190 stops the walk. 5 and 6 are therefore
    // absent although they are within the range: order in the catalogue matters.
    EXPECT_THAT(Pages(wnd), ElementsAre(ElementsAre("2", "3", "4")));
    RichText::CEmoticonInputWnd::minId = 0;
}

TEST_F(EmoticonPicker, ACellFitsItsPictureToTheCellUnderTheCap) {
    // 401 is listed so that its size is known. Only id 1 is needed as a cell, which the loop below
    // then reuses for other ids.
    RichText::CEmoticonInputWnd& wnd = Make({1, 401});
    wnd.Show(nullptr);
    StepFrames();
    RichText::ChatInputEmoticonCell& cell = FirstCell(wnd);
    struct Case {
        int id;
        int width;
        int height;
        float factor;
        // Expected width and height alike, since the pictures are square.
        int shown;
    };
    // The scale is the smaller of width / 40 and height / 40, held to a cap. 100 × 80 allows 2,
    // capped at 1.5, hence 60; 50 × 50 allows 1.25, hence 50. With factor 0.5 the result is 40 ×
    // 1.5 × 0.5 = 30; halving the 2.5 before capping would give 50. For 401 the cap is 1, so it
    // stays at 40, or shrinks to 30 in a cell 30 wide.
    for (const Case c : {Case{1, 100, 80, 1, 60}, Case{1, 50, 50, 1, 50}, Case{1, 100, 100, 0.5F, 30},
                         Case{401, 100, 100, 1, 40}, Case{401, 30, 100, 1, 30},
                         // An id the catalogue lacks is 0 by 0, which a widget keeps at its smallest.
                         Case{7, 100, 100, 1, Vellum::ToolkitWidget::MIN_SIZE}}) {
        // Set ahead of Init, which works out the size from it.
        cell._emoticonScaleFactor = c.factor;
        cell.Init(c.id, nullptr, nullptr, nullptr, c.width, c.height);
        EXPECT_EQ(cell._emoticonSprite->Width(), c.shown) << c.id << " in " << c.width << " x " << c.height;
        EXPECT_EQ(cell._emoticonSprite->Height(), c.shown) << c.id;
    }
    // A large emoticon has its own atlas, which this content lacks.
    cell.Init(401, nullptr, nullptr, nullptr, 100, 100);
    EXPECT_EQ(cell._emoticonSprite->Atlas(), nullptr);
    // The loop called Init for 401 twice already and no frame has run since, yet one load is
    // listed: loads do not pile up from one Init to the next. Fatal on failure, because the script
    // below indexes the list.
    ASSERT_EQ(cell.m_LoadAtlasCoroutines.Size(), 1U);
    EXPECT_EQ(cell._emoticonSprite->SpriteName(), "401_00000");
    // Scripts see the loads still running as a list of their handles.
    SetGlobal("cell", &cell);
    EXPECT_TRUE(
        RunScript<bool>("local loads = cell.m_LoadAtlasCoroutines return #loads == 1 and not loads[0]:IsReady()"));
}

TEST_F(EmoticonPicker, AGridWithoutColumnsOrRowsIsAnError) {
    RichText::CEmoticonInputWnd& wnd = Make({1});
    wnd.Show(nullptr);
    StepFrames();
    auto* page = wnd._table->Owner().Children().front()->GetComponent<RichText::CEmoticonPanelTemplate>();
    // Zero on either side and a negative count are all refused, on a page that was built properly
    // before.
    for (const auto& [columns, rows] : {std::pair(0, 3), std::pair(8, 0), std::pair(-1, 3)})
        EXPECT_THROW(page->InitAnchor(columns, rows), std::invalid_argument) << columns << " x " << rows;
    // The same exception must reach a script as an error that keeps its message.
    SetGlobal("page", page);
    EXPECT_THAT(ScriptError("page:InitAnchor(0, 2)"), HasSubstr("columns and rows"));
    // A page never built has no cell size rather than a division by zero.
    EXPECT_THROW(
        Plinth::SceneObject::Create("Blank", &root).AddComponent<RichText::CEmoticonPanelTemplate>()->GetCellSize(),
        std::logic_error);
}

} // namespace
} // namespace Quill::Testing
