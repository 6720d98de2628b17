/*
 * Exercises the static helpers of CUICommonDef, first as direct C++ calls and for a good part of
 * them again through the Lua bindings, where nil has to behave as null or as an absent string.
 * Binding comes first in every test, through a fixture's constructor, BindAll or BindUI, since the
 * script calls need the bound names. The helpers on plain values work without a scene, while the
 * others run on small trees of objects built for the purpose. Where scene objects are made, the
 * application is shut down at the end, by the fixture's destructor or as the test's last
 * statement, so that the next test starts from an empty scene.
 */
#include "engine/application.h"
#include "engine/box_collider.h"
#include "records/bindings/bindings.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_common_def.h"

#include <gtest/gtest.h>

#include <climits>

namespace Quill::UI {
namespace {

using namespace Testing;
using Plinth::SceneObject;

// Holds one small tree for the helpers that walk up from an object to its ancestors. The two
// panels have different depths, one of them negative, so a result tells which panel was reached.
class CommonDefTest : public testing::Test {
protected:
    // The objects declared further down already exist when this body runs, because member
    // initialisers go first, so the panels can be added to them here.
    CommonDefTest() {
        Vellum::BindToolkit();
        BindUI();
        outer.AddComponent<Vellum::ToolkitPanel>()->SetDepth(3);
        inner.AddComponent<Vellum::ToolkitPanel>()->SetDepth(-7);
    }
    // The members are plain references and end nothing when the fixture goes; tearing down the
    // scene is left to the shutdown.
    ~CommonDefTest() override { Plinth::Application::Shutdown(); }

    // root > outer (panel 3) > inner (panel -7) > leaf; root > other.
    SceneObject& root = SceneObject::Create("Root");
    // Declaration order matters from here on: every object takes the address of its parent, which
    // must have been initialised before it.
    SceneObject& outer = SceneObject::Create("Outer", &root);
    SceneObject& inner = SceneObject::Create("Inner", &outer);
    SceneObject& leaf = SceneObject::Create("Leaf", &inner);
    SceneObject& other = SceneObject::Create("Other", &root);
};

// The relation includes the object itself and reaches over several levels, but it runs one way:
// leaf is a child of root, root is not a child of leaf.
TEST_F(CommonDefTest, AChildIsItselfOrBelowItsParent) {
    struct Case {
        const SceneObject* parent;
        const SceneObject* child;
        bool isChild;
    };
    // The pair of two nulls is the subtle one: a bare pointer comparison would call them the same
    // object and answer true, but null is a child of nothing.
    const Case cases[] = {
        {&root, &leaf, true},   {&inner, &leaf, true},   {&leaf, &leaf, true},    {&leaf, &root, false},
        {&other, &leaf, false}, {nullptr, &leaf, false}, {&root, nullptr, false}, {nullptr, nullptr, false},
    };
    for (const Case& each : cases) {
        // Names are read through a null check because the message is also built for the null rows
        // when they fail.
        EXPECT_EQ(CUICommonDef::IsChild(each.parent, each.child), each.isChild)
            << (each.parent ? each.parent->Name() : "null") << " " << (each.child ? each.child->Name() : "null");
    }
    // The script sees the same objects as globals, and its three answers are joined into one
    // string so that a single call covers hit, miss and nil.
    SetGlobal("root", Ref<SceneObject>(&root));
    SetGlobal("leaf", Ref<SceneObject>(&leaf));
    EXPECT_EQ(RunScript<std::string>(R"(
        local Def = Quill.UI.CUICommonDef
        return tostring(Def.IsChild(root, leaf)) .. tostring(Def.IsChild(leaf, root)) .. tostring(Def.IsChild(nil, leaf)))"),
              "truefalsefalse");
}

// The search begins at the object itself and goes upwards, stopping at the first panel: inner
// answers with its own -7, and leaf gets that -7 too, not the 3 further up.
TEST_F(CommonDefTest, TheNearestPanelGivesTheDepth) {
    struct Case {
        const SceneObject* object;
        int depth;
    };
    // INT_MIN stands for "no panel found", which covers both a null object and a branch such as
    // other, whose ancestors carry none. Zero or -1 could not serve, since panels may have such
    // depths.
    const Case cases[] = {{&leaf, -7},      {&inner, -7},      {&outer, 3},
                          {&root, INT_MIN}, {&other, INT_MIN}, {nullptr, INT_MIN}};
    for (const Case& each : cases)
        EXPECT_EQ(CUICommonDef::GetNearestPanelDepth(each.object), each.depth)
            << (each.object ? each.object->Name() : "null");
    SetGlobal("leaf", Ref<SceneObject>(&leaf));
    EXPECT_EQ(RunScript<std::int64_t>("return Quill.UI.CUICommonDef.GetNearestPanelDepth(leaf)"), -7);
    // Read as 64 bits, the result shows that the sentinel reaches scripts as the same negative
    // number and not as a large positive one.
    EXPECT_EQ(RunScript<std::int64_t>("return Quill.UI.CUICommonDef.GetNearestPanelDepth(nil)"), INT_MIN);
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

using Testing::RunScript;

// The common definitions take the scripts' enumerations, which the records bind.
void BindAll() {
    Records::BindRecords();
    BindUI();
}

// The helpers compare a colour with the values found in the script's EnumColor table, so the
// numbers cast below mean whatever that table says: 3 is Green here because the table sets Green =
// 3.
TEST(CommonDefNames, ColoursResolveThroughTheScriptsValuesInTableOrder) {
    BindAll();
    // Purple and Red share a value, so whatever is tested first of the two wins.
    RunScript("EnumColor = { White = 1, Yellow = 2, Green = 3, Blue = 4, Orange = 5, Purple = 6, Red = 6, "
              "Grey = 9, LightYellowForGemProp = 10 }");
    using Records::EnumColor;
    EXPECT_EQ(CUICommonDef::GetItemCellBg(EnumColor(3)), "tips_green");
    // Value 6 is both Purple and Red; this lookup answers purple, so the order of its tests is
    // part of its behaviour and must not be rearranged.
    EXPECT_EQ(CUICommonDef::GetItemCellBg(EnumColor(6)), "tips_purple");
    // A value missing from the table, such as 42, falls back to the white background instead of
    // failing.
    EXPECT_EQ(CUICommonDef::GetItemCellBg(EnumColor(42)), "tips_white");
    EXPECT_EQ(CUICommonDef::GetItemCellDownBg(EnumColor(5)), "tips_zhuangpin_orange");
    EXPECT_EQ(CUICommonDef::GetColorIcon(EnumColor(4)), "item_Blue");
    // Red comes before Purple here.
    EXPECT_EQ(CUICommonDef::GetColorRGBValue(EnumColor(6)), (Plinth::Color{1, 70 / 255.0F, 70 / 255.0F, 1}));
    EXPECT_EQ(CUICommonDef::GetColorRGBValue(EnumColor(9)),
              (Plinth::Color{128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1}));
    EXPECT_EQ(CUICommonDef::GetColorRGBValue(EnumColor(10)),
              (Plinth::Color{253 / 255.0F, 240 / 255.0F, 182 / 255.0F, 1}));
    EXPECT_EQ(CUICommonDef::GetColorRGBValue(EnumColor(42)), (Plinth::Color{1, 1, 1, 1}));
    // White turns to black for use on a white background, where it could not be read.
    EXPECT_EQ(CUICommonDef::GetRGBValueInWhiteBG(EnumColor(1)), (Plinth::Color{0, 0, 0, 1}));
    EXPECT_EQ(CUICommonDef::GetRGBValueInWhiteBG(EnumColor(6)),
              (Plinth::Color{198 / 255.0F, 13 / 255.0F, 13 / 255.0F, 1}));
    // Here the colour is itself fetched by name through the bound enumeration, so the script's
    // Yellow = 2 makes the whole round trip.
    EXPECT_EQ(RunScript<std::string>("return Quill.UI.CUICommonDef.GetItemCellBg(Quill.Game.EnumColor.Inst.Yellow)"),
              "tips_yellow");
}

TEST(CommonDefNames, QualitiesAndLevelsNameTheirFramesAndStars) {
    BindAll();
    using Q = Records::EnumQualityType;
    // The frame names do not follow the quality names one to one: Green takes the dark yellow
    // frame and Orange shares the purple one. White, Dark and the unlisted value 0 use the common
    // border.
    const std::pair<Q, const char*> borders[] = {
        {Q::White, "common_itemcell_border"}, {Q::Yellow, "frame_yellow_light"},   {Q::Green, "frame_yellow_dark"},
        {Q::Blue, "frame_blue_light"},        {Q::Red, "frame_red_light"},         {Q::Purple, "frame_purple_light"},
        {Q::Orange, "frame_purple_light"},    {Q::Dark, "common_itemcell_border"}, {Q(0), "common_itemcell_border"},
    };
    for (const auto& [quality, name] : borders) {
        EXPECT_EQ(CUICommonDef::GetItemCellBorder(quality), name) << static_cast<int>(quality);
        EXPECT_EQ(CUICommonDef::GetItemCellScoreBg(quality), name) << static_cast<int>(quality);
    }
    // The level picks the first number and the flag the second, 1 for false and 2 for true. The
    // rows pin the steps: 10 still gives 1 while 11 gives 2, 15 is still 2, 19 is 3 and 20 is 4. A
    // negative level counts as the lowest step.
    const std::tuple<int, bool, const char*> stars[] = {{10, false, "common_star_1_1"}, {11, true, "common_star_2_2"},
                                                        {15, false, "common_star_2_1"}, {19, true, "common_star_3_2"},
                                                        {20, false, "common_star_4_1"}, {-3, true, "common_star_1_2"}};
    for (const auto& [level, half, name] : stars)
        EXPECT_EQ(CUICommonDef::GetStar(level, half), name) << level;
    // The second call passes no quality and must still return a string, an empty one, as joining
    // nil with ".." would raise an error in Lua.
    EXPECT_EQ(RunScript<std::string>(R"(
        local Def = Quill.UI.CUICommonDef
        return Def.GetItemCellBorder(Quill.Game.EnumQualityType.Red) .. "|" .. Def.GetItemCellBorder())"),
              "frame_red_light|");
}

// The second argument counts half stars and the third is a level that picks the star's look, as in
// GetStar. Sprites beyond the lit ones get the unlit picture, so a row that was full before is
// fully rewritten.
TEST(CommonDefNames, PerfectionLightsHalfStarsOnFiveSprites) {
    BindAll();
    std::vector<Ref<Vellum::ToolkitSprite>> sprites;
    SceneObject& row = SceneObject::Create("Stars");
    for (int i = 0; i < 5; ++i)
        sprites.push_back(SceneObject::Create("Star", &row).AddComponent<Vellum::ToolkitSprite>());
    // Captures by reference and reads the sprites anew on every call, so it shows the state after
    // the latest update. A space follows each name, the last included.
    const auto names = [&] {
        std::string all;
        for (const auto& sprite : sprites)
            all += sprite->SpriteName() + " ";
        return all;
    };
    // Five halves make two whole stars (suffix _1) and one half (suffix _2), leaving two of the
    // five unlit; level 12 gives the second look.
    CUICommonDef::UpdatePerFectionIcons(sprites, 5, 12);
    EXPECT_EQ(names(), "common_star_2_1 common_star_2_1 common_star_2_2 common_star_70% common_star_70% ");
    CUICommonDef::UpdatePerFectionIcons(sprites, 10, 20);
    EXPECT_EQ(names(), "common_star_4_1 common_star_4_1 common_star_4_1 common_star_4_1 common_star_4_1 ");
    // The list handed to Lua refers to the same sprites, so the script's change is visible through
    // names().
    SetGlobal("sprites", sprites);
    RunScript("Quill.UI.CUICommonDef.UpdatePerFectionIcons(sprites, 0, 1)");
    EXPECT_EQ(names(), "common_star_70% common_star_70% common_star_70% common_star_70% common_star_70% ");
    // There is no fixture behind this test, so it has to clear away its scene objects itself.
    Plinth::Application::Shutdown();
}

// Shortening starts at exactly 100,000,000. GetShortExpStr then counts in 万, ten thousands, giving
// 10000, whereas ConvertLargeNumber2String counts in 亿, hundred millions, giving 1.
TEST(CommonDefNumbers, LargeNumbersAndTimesReadAsThePlayerSeesThem) {
    BindAll();
    EXPECT_EQ(CUICommonDef::GetShortExpStr(99'999'999), "99999999");
    EXPECT_EQ(CUICommonDef::GetShortExpStr(100'000'000), "10000万");
    EXPECT_EQ(CUICommonDef::ConvertLargeNumber2String(99'999'999), "99999999");
    EXPECT_EQ(CUICommonDef::ConvertLargeNumber2String(100'000'001), "1亿");
    // The decimal is cut and not rounded: 109,999,999 is 1.09999999亿, which rounding would show as
    // 1.1. A decimal of zero is dropped along with its point.
    EXPECT_EQ(CUICommonDef::ConvertLargeNumber2String(109'999'999), "1亿");
    EXPECT_EQ(CUICommonDef::ConvertLargeNumber2String(120'000'000), "1.2亿");
    EXPECT_EQ(CUICommonDef::ConvertLargeNumber2String(123'456'789), "1.2亿");
    // Digits past the requested count are cut here as well, so 12.789 gives 12.78 and not 12.79.
    // Large values switch to 亿, as with the integers.
    EXPECT_EQ(CUICommonDef::ConvertDouble2String(12.789, 2), "12.78");
    EXPECT_EQ(CUICommonDef::ConvertDouble2String(250'000'000, 1), "2.5亿");
    EXPECT_EQ(CUICommonDef::ConvertDouble2String(200'000'000, 1), "2亿");

    // The columns are the seconds, FormatTime, then SecondsToTimeString with and without seconds.
    // FormatTime leaves out the hours below 3600. The short form is hours and minutes, so 3599
    // reads 00:59. Negative time shows as zero, and whole days are dropped: 90061 seconds read
    // 01:01:01.
    const std::tuple<int, std::string, std::string, std::string> times[] = {
        {3599, "59:59", "00:59:59", "00:59"},
        {3600, "01:00:00", "01:00:00", "01:00"},
        {-5, "00:00", "00:00:00", "00:00"},
        {86400 + 3600 + 60 + 1, "01:01:01", "01:01:01", "01:01"},
    };
    for (const auto& [seconds, formatted, withSeconds, without] : times) {
        EXPECT_EQ(CUICommonDef::FormatTime(seconds), formatted) << seconds;
        EXPECT_EQ(CUICommonDef::SecondsToTimeString(seconds, true), withSeconds) << seconds;
        EXPECT_EQ(CUICommonDef::SecondsToTimeString(seconds, false), without) << seconds;
    }
    EXPECT_EQ(RunScript<std::string>("return Quill.UI.CUICommonDef.GetShortExpStr(100000000)"), "10000万");
}

// Neither distance nor time of day decides: Sunday 23:00 and Monday 01:00 are two hours apart but
// in different weeks, while Monday the 3rd and Sunday the 9th share one. The 3rd and the 10th are
// both Mondays, so comparing weekdays alone would not do.
TEST(CommonDefNumbers, AWeekRunsMondayToSundayByCalendarDay) {
    BindAll();
    // 2024-06-02 is a Sunday.
    const std::tuple<DateTime, DateTime, bool> cases[] = {
        {DateTime(2024, 6, 2), DateTime(2024, 6, 3), false},
        {DateTime(2024, 6, 3), DateTime(2024, 6, 9), true},
        {DateTime(2024, 6, 2, 23), DateTime(2024, 6, 3, 1), false},
        {DateTime(2024, 6, 3, 23), DateTime(2024, 6, 9, 1), true},
        {DateTime(2024, 6, 5, 12), DateTime(2024, 6, 5, 13), true},
        {DateTime(2024, 6, 3), DateTime(2024, 6, 10), false},
    };
    for (const auto& [start, end, same] : cases)
        EXPECT_EQ(CUICommonDef::IsInSameWeek(start, end), same) << start.ToString() << " " << end.ToString();
}

// The "byte" length counts 1 for a and 2 for 中, making 3, which is not the UTF-8 size of 4. The
// second length is half of that, rounded up: 3 gives 2, and 2 gives 1.
TEST(CommonDefText, LengthsCountWideUnitsTwice) {
    BindAll();
    EXPECT_EQ(CUICommonDef::GetStrByteLength("a中"), 3);
    EXPECT_EQ(CUICommonDef::GetStrChsLength("a中"), 2);
    EXPECT_EQ(CUICommonDef::GetStrChsLength("ab"), 1);
    EXPECT_EQ(CUICommonDef::GetStrByteLength(std::nullopt), 0);
    EXPECT_EQ(CUICommonDef::GetStrChsLength(std::nullopt), 0);
    EXPECT_EQ(CUICommonDef::GetStrByteLength(""), 0);
    // Counting starts at zero, so 2 is the third letter; the flag asks for lower case.
    EXPECT_EQ(CUICommonDef::NumberToLetter(2, true), "c");
    EXPECT_EQ(CUICommonDef::NumberToLetter(0, false), "A");
    EXPECT_EQ(RunScript<std::int64_t>("return Quill.UI.CUICommonDef.GetStrByteLength(nil)"), 0);
}

// Both "#r" and a newline end a column. "ab" and "c" become the rows "a, c" and "b, blank", with
// short columns padded by spaces. The flag true sets columns from left to right, false from right
// to left.
TEST(CommonDefText, VerticalTextTurnsColumnsIntoRows) {
    BindAll();
    EXPECT_EQ(CUICommonDef::GetVerticalLayoutText("ab#rc", false), "ca\n b\n");
    EXPECT_EQ(CUICommonDef::GetVerticalLayoutText("ab#rc", true), "ac\nb \n");
    // The empty line between the two newlines keeps its place as a blank column, hence the space
    // between 中 and 字 and the two spaces after 文.
    EXPECT_EQ(CUICommonDef::GetVerticalLayoutText("中文\n\n字", true), "中 字\n文  \n");
    EXPECT_EQ(CUICommonDef::GetVerticalLayoutText("", true), "");
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

using Plinth::Vector3;

// Starts with an empty scene; the tests build what they need from the two helpers below.
class CommonDefSceneTest : public testing::Test {
protected:
    CommonDefSceneTest() {
        Records::BindRecords();
        BindUI();
    }
    ~CommonDefSceneTest() override { Plinth::Application::Shutdown(); }

    // Makes an object with a visible size around its position, which is local to the parent; a
    // null parent puts it at the top of the scene.
    static SceneObject& Square(const std::string& name, SceneObject* parent, Vector3 at, int width, int height) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.SetLocalPosition(at);
        object.AddComponent<Vellum::ToolkitTexture>()->SetDimensions(width, height);
        return object;
    }

    // A vertical list that shows 100 by 100 around its place.
    Vellum::ToolkitScrollView& List() {
        // The clip region is centred on the list and reaches from 50 down to -50. Zero softness
        // keeps a fading border out of the distances the tests expect.
        SceneObject& list = SceneObject::Create("List");
        auto panel = list.AddComponent<Vellum::ToolkitPanel>();
        panel->SetClipping(Vellum::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 100, 100});
        panel->SetClipSoftness({0, 0});
        auto view = list.AddComponent<Vellum::ToolkitScrollView>();
        view->movement = Vellum::ToolkitScrollView::Movement::Vertical;
        // The local handle ends here, so the returned reference relies on the list object keeping
        // the component alive.
        return *view;
    }
};

TEST_F(CommonDefSceneTest, FindingAChildSearchesBreadthFirstBelowTheParent) {
    // Depth first would meet Deep/Target before the shallower one.
    SceneObject& root = SceneObject::Create("Target");
    SceneObject& deep = SceneObject::Create("Deep", &root);
    SceneObject& deeper = SceneObject::Create("Target", &deep);
    SceneObject& shallow = SceneObject::Create("Target", &root);
    // The parent has the wanted name too but is not a candidate, and the direct child wins
    // although Deep was created before it.
    EXPECT_EQ(CUICommonDef::TraverseFindChild("Target", &root), &shallow);
    EXPECT_EQ(CUICommonDef::TraverseFindChild("Target", &deep), &deeper);
    EXPECT_EQ(CUICommonDef::TraverseFindChild("Absent", &root), nullptr);
    EXPECT_EQ(CUICommonDef::TraverseFindChild("Target", nullptr), nullptr);
    SetGlobal("root", Ref<SceneObject>(&root));
    EXPECT_TRUE(RunScript<bool>("return Quill.UI.CUICommonDef.TraverseFindChild('Deep', root) ~= nil"));

    // A handle follows the object without keeping it alive. The children leave the parent at once,
    // but the objects are gone only after a frame has run, so the step must come before the last
    // check.
    const Plinth::Handle<SceneObject> gone(&deep);
    CUICommonDef::ClearTransform(&root);
    EXPECT_TRUE(root.Children().empty());
    Testing::StepFrames();
    EXPECT_EQ(gone.Get(), nullptr);
}

// The two helpers take their arguments in opposite order: item then parent for
// InstantiateUniformItem, parent then item for AddChild. The template's own offset of (5, 6, 7)
// and its scale of 2 must not show in the uniform copy.
TEST_F(CommonDefSceneTest, CopiesStandAtTheParentsOriginOnItsLayer) {
    const Ref<SceneObject> item = SceneObject::CreateTemplate("Item");
    item->SetLocalPosition({5, 6, 7});
    item->SetLocalScale({2, 2, 2});
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLayer(5);
    const Ref<SceneObject> uniform = CUICommonDef::InstantiateUniformItem(item.Get(), &parent);
    EXPECT_EQ(uniform->Parent(), &parent);
    EXPECT_EQ(uniform->LocalPosition(), Vector3{});
    EXPECT_EQ(uniform->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(uniform->ActiveInHierarchy());
    const Ref<SceneObject> child = CUICommonDef::AddChild(&parent, item.Get());
    EXPECT_EQ(child->Parent(), &parent);
    EXPECT_EQ(child->LocalPosition(), Vector3{});
    EXPECT_EQ(child->Layer(), 5);
    // With either argument null there is no copy, and the result is null.
    EXPECT_EQ(CUICommonDef::AddChild(nullptr, item.Get()), nullptr);
    EXPECT_EQ(CUICommonDef::AddChild(&parent, nullptr), nullptr);
}

// Hiding here shifts the tree by -1 in z. Off ends at z -1 and not -2, so the shift is applied
// once, at the root, and the child follows. Its collider is switched although Off is inactive, so
// the walk takes in inactive objects.
TEST_F(CommonDefSceneTest, HidingMovesWidgetsBehindAndSwitchesColliders) {
    SceneObject& root = Square("Root", nullptr, {3, 4, 0}, 10, 10);
    SceneObject& off = Square("Off", &root, {1, 1, 0}, 10, 10);
    off.SetActive(false);
    auto collider = off.AddComponent<Plinth::BoxCollider>();
    CUICommonDef::SetActive(&root, false, true);
    EXPECT_EQ(root.Position(), (Vector3{3, 4, -1}));
    EXPECT_EQ(off.Position(), (Vector3{4, 5, -1}));
    EXPECT_FALSE(collider->Enabled());
    // The last argument says whether colliders are switched along with the move; with false the
    // widgets come back and the collider stays disabled until SetColliderActive.
    CUICommonDef::SetActive(&root, true, false);
    EXPECT_EQ(off.Position(), (Vector3{4, 5, 0}));
    EXPECT_FALSE(collider->Enabled());
    CUICommonDef::SetColliderActive(&root, true);
    EXPECT_TRUE(collider->Enabled());

    CUICommonDef::AddButtonScale(&root);
    // The repeated call must find the existing component, as a second one would act on the same
    // object. The count is asserted because the next lines dereference the component.
    CUICommonDef::AddButtonScale(&root);
    ASSERT_EQ(root.GetComponents<Vellum::ToolkitButtonScale>().size(), 1U);
    EXPECT_EQ(root.GetComponent<Vellum::ToolkitButtonScale>()->pressed, (Vector3{0.8F, 0.8F, 1}));
    EXPECT_EQ(root.GetComponent<Vellum::ToolkitButtonScale>()->hover, (Vector3{1, 1, 1}));

    // The plain number 2 selects the OnStart mode.
    CUICommonDef::SetRectAnchors(&root, 2);
    EXPECT_EQ(root.GetComponent<Vellum::ToolkitTexture>()->updateAnchors, Vellum::ToolkitRect::AnchorUpdate::OnStart);
}

TEST_F(CommonDefSceneTest, FullyVisibleBringsTheItemsBottomToTheViewsBottom) {
    Vellum::ToolkitScrollView& view = List();
    SceneObject& list = view.Owner();
    // Three squares of 100 downwards from the clip's top: the content runs from 50 down to -250.
    Square("Red", &list, {0, 0, 0}, 100, 100);
    SceneObject& green = Square("Green", &list, {0, -100, 0}, 100, 100);
    SceneObject& blue = Square("Blue", &list, {0, -200, 0}, 100, 100);
    // Green covers -50 to -150 and the view ends at -50, so the list has to rise by 100 to bring
    // green's bottom there.
    CUICommonDef::SetFullyVisible(&green, &view);
    EXPECT_FLOAT_EQ(list.LocalPosition().y, 100);
    // Blue ends at -250 and needs the list at 200. The list already stands at 100, so the move
    // goes to a place and does not add a full 200.
    CUICommonDef::SetFullyVisible(&blue, &view);
    EXPECT_FLOAT_EQ(list.LocalPosition().y, 200);
    // A null item or a null view is ignored, leaving the list where it was.
    CUICommonDef::SetFullyVisible(nullptr, &view);
    CUICommonDef::SetFullyVisible(&blue, nullptr);
    EXPECT_FLOAT_EQ(list.LocalPosition().y, 200);
}

// Content exactly as tall as the clip leaves nothing to scroll; dividing by that would move the list to nowhere.
TEST_F(CommonDefSceneTest, FullyVisibleInContentThatFitsTheClipStaysPut) {
    Vellum::ToolkitScrollView& view = List();
    SceneObject& only = Square("Only", &view.Owner(), {0, 0, 0}, 100, 100);
    CUICommonDef::SetFullyVisible(&only, &view);
    // Dividing zero by zero would give NaN, which equals nothing, so these comparisons would catch
    // it.
    EXPECT_FLOAT_EQ(view.Owner().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(view.Owner().LocalPosition().x, 0);
}

TEST_F(CommonDefSceneTest, WayPointsCloseARectangleOrAnEllipse) {
    // The rectangle is left 10, top 20, width 30 and height 40, so x runs to 40 and y down to -20.
    // The path goes clockwise from the bottom left and repeats its first point to close; the
    // second argument becomes z.
    const std::vector<Vector3> box = CUICommonDef::GetWayPoints({10, 20, 30, 40}, 5, false);
    EXPECT_EQ(box, (std::vector<Vector3>{{10, -20, 5}, {10, 20, 5}, {40, 20, 5}, {40, -20, 5}, {10, -20, 5}}));
    // The ellipse fills the same rectangle: centre (25, 0), half axes 15 and 20. Steps of ten
    // degrees give 36 points, and the closing one makes 37.
    const std::vector<Vector3> ellipse = CUICommonDef::GetWayPoints({10, 20, 30, 40}, 5, true);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(ellipse.size(), 37U);
    EXPECT_FLOAT_EQ(ellipse.front().x, 40);
    EXPECT_FLOAT_EQ(ellipse.front().y, 0);
    // A quarter turn clockwise is the bottom of the ellipse.
    EXPECT_NEAR(ellipse[9].x, 25, 1e-4);
    EXPECT_NEAR(ellipse[9].y, -20, 1e-4);
    EXPECT_NEAR(ellipse.back().x, 40, 1e-4);
    EXPECT_NEAR(ellipse.back().y, 0, 1e-4);
    EXPECT_EQ(RunScript<std::int64_t>("return #Quill.UI.CUICommonDef.GetWayPoints({x=0, y=0, z=1, w=1}, 0, true)"), 37);
}

TEST_F(CommonDefSceneTest, AnOrthographicViewportSpansTheSizeAtSixteenByNine) {
    const float size = 5;
    const Vector3 camera{100, 50, 0};
    // Half the height is the size, 5, and half the width is 5 × 16/9, about 8.89. The camera's own
    // position maps to 0.5, and the view's edges to 0 and 1.
    const std::pair<Vector3, Vector3> cases[] = {
        {{100, 50, 0}, {0.5F, 0.5F, 0}},
        {{100 + 5 * 1.7777778F, 55, 0}, {1, 1, 0}},
        {{100 - 5 * 1.7777778F, 45, 0}, {0, 0, 0}},
    };
    for (const auto& [world, expected] : cases) {
        const Vector3 at = CUICommonDef::WorldToViewportPointInOrthographicMode(world, camera, {}, size);
        EXPECT_NEAR(at.x, expected.x, 1e-5);
        EXPECT_NEAR(at.y, expected.y, 1e-5);
    }
    // Turned half a turn about y, the camera sees left and right swapped.
    EXPECT_NEAR(CUICommonDef::WorldToViewportPointInOrthographicMode({105, 50, 0}, camera, {0, 180, 0}, size).x,
                0.5F - 5 / (2 * 5 * 1.7777778F), 1e-5);
}

TEST_F(CommonDefSceneTest, AnItemsTypeIsAKnownTypeFromTheDesignData) {
    // This has to stand before the tables are loaded: with no design data the answer is the
    // unknown type, not an error.
    EXPECT_EQ(CUICommonDef::GetItemTypeById(7), Records::EnumItemType::eUnknow);
    // Three ways of not knowing follow: row 8 has a type outside the known ones, row 9 has no
    // type, and row 10 does not exist.
    Testing::LoadDesignTables(R"({ Item_Item = { [7] = { Type = 26 }, [8] = { Type = 2 }, [9] = { Name = "x" } } })");
    EXPECT_EQ(CUICommonDef::GetItemTypeById(7), Records::EnumItemType::eRMBProp);
    EXPECT_EQ(CUICommonDef::GetItemTypeById(8), Records::EnumItemType::eUnknow);
    EXPECT_EQ(CUICommonDef::GetItemTypeById(9), Records::EnumItemType::eUnknow);
    EXPECT_EQ(CUICommonDef::GetItemTypeById(10), Records::EnumItemType::eUnknow);
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

TEST(CommonDefClamp, ALabelTooShortForItsTextEndsInAnEllipsis) {
    BindUI();
    auto font = New<Vellum::BitmapFont>();
    // The glyphs share one width of 10 and cover the full stop too, which the ellipsis is made of.
    for (char32_t c = U' '; c <= U'~'; ++c)
        font->AddGlyph(c, {{0, 0, 10, 16, 10, 0, 0}, 0});
    auto label = SceneObject::Create("Label").AddComponent<Vellum::ToolkitLabel>();
    label->SetBitmapFont(font.Get());
    label->SetFontSize(16);
    label->SetDimensions(50, 16);
    label->SetMaxLineCount(1);
    label->SetOverflowMethod(Vellum::ToolkitLabel::Overflow::ClampContent);
    // Five glyphs of 10 fill the width of 50; four letters are kept and the three dots follow. A
    // text that fits, like "abc" next, is set unchanged.
    CUICommonDef::SetClampLabelText(label.Get(), "abcdefghij");
    EXPECT_EQ(label->Text(), "abcd...");
    CUICommonDef::SetClampLabelText(label.Get(), "abc");
    EXPECT_EQ(label->Text(), "abc");
    // An absent text is not an empty one: the label keeps what it showed.
    CUICommonDef::SetClampLabelText(label.Get(), std::nullopt);
    EXPECT_EQ(label->Text(), "abc");
    // Nothing is compared here; the call just has to return with a null label.
    CUICommonDef::SetClampLabelText(nullptr, "abc");
    Plinth::Application::Shutdown();
}

} // namespace
} // namespace Quill::UI

namespace Quill::UI {
namespace {

TEST(CommonDefText, EveryCallerSharesOneStringBuilder) {
    BindUI();
    StringBuilder& shared = CUICommonDef::CommonStringBuilder();
    EXPECT_EQ(&shared, &CUICommonDef::CommonStringBuilder());
    // AppendLine puts the newline after its text, so the builder holds "ab" and a line break.
    shared.Append("a").AppendLine("b");
    // The old text is taken out before Clear, since the script writes into the very builder filled
    // above. Length is 4 because it counts UTF-8 bytes, one for x and three for 中, unlike
    // GetStrByteLength, which counts 中 as 2.
    EXPECT_EQ(Testing::RunScript<std::string>(R"(
        local builder = Quill.UI.CUICommonDef.CommonStringBuilder
        local before = builder:ToString()
        builder:Clear():Append("x"):Append("中")
        return before .. builder.Length .. tostring(builder))"),
              "ab\n4x中");
    // What the script wrote is seen from C++, so a caller must clear the builder before use and
    // fetch its text before another caller takes over.
    EXPECT_EQ(shared.ToString(), "x中");
}

} // namespace
} // namespace Quill::UI
