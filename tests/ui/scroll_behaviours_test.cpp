/*
 * Opens small screens from JSON text and checks three pieces of scroll behaviour: centring a
 * chosen entry of a list, standing children on a circle, and splitting one surface's drags between
 * two lists. Positions are read back from the scene objects after the components have moved them.
 * The centring and two-list tests go through Open, which sets the fixture's object and view, so
 * those pointers belong to the most recently opened screen. The circle test needs no screen and
 * builds its objects directly.
 */
#include "scroll_stage.h"
#include "toolkit/center_on_child.h"
#include "ui/scroll_behaviours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;
using Plinth::Vector3;

// Five entries of 40 under "Entries", from 50 down to -150 in the list's clip of 100.
std::string Entries() {
    std::string entries;
    for (int i = 0; i < 5; ++i)
        entries += (i ? "," : "") + Box(std::to_string(i), 0, 30 - 40 * i, 100, 40);
    return R"({ "name": "Entries", "components": [{ "class": "ToolkitCenterOnChild", "springStrength": 13 },
                                                 { "class": "QuillCenterOnChild",
                                                   "m_Root": { "$object": "List/Entries" } }],
                "children": [)" +
           entries + "] }";
}

class ScrollBehavioursTest : public ScrollStage {};

// Entry 2 stands at -50, so a list position of 50 brings it to the clip's middle. Entry 3 at -90
// would need 90 but gets 100, where the content's bottom edge of -150 meets the clip's bottom at
// -50. Entry 1 would need 10 and gets 0, the top end.
TEST_F(ScrollBehavioursTest, AnEntryIsCentredOnlyWhenTheListCoversTheClipAroundItElseTheNearerEndComes) {
    struct Case {
        const char* entry;
        float y;
    };
    // An entry with two others on each side is centred; one near an end brings that end.
    const Case cases[] = {{"2", 50}, {"0", 0}, {"1", 0}, {"3", 100}, {"4", 100}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        // The component text begins with a comma because ScrollScreen appends it straight after
        // the list's panel component.
        Open(R"(, { "class": "ToolkitScrollView", "movement": "Vertical" })", Entries());
        Frame();
        auto* centre = object->Find("Entries")->GetComponent<QuillCenterOnChild>();
        EXPECT_FALSE(centre->m_CenterOnChild->Enabled()) << "it does not centre by itself";
        centre->CenterOnChild(object->Find(std::string("Entries/") + each.entry));
        // The list travels over several frames, so the position is read after 40 of them.
        Frame(40);
        EXPECT_NEAR(object->LocalPosition().y, each.y, 1e-3);
        object->Root().DestroyImmediate();
    }

    Open(R"(, { "class": "ToolkitScrollView", "movement": "Vertical" })", Entries());
    Frame();
    // The list itself is not one of its entries, so asking for it must be reported and not
    // followed.
    Testing::RunScript("root:Find('List/Entries'):GetComponent(QuillCenterOnChild):CenterOnChild(root:Find('List'))");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("QuillCenterOnChild target not found")));
    // The next check expects exactly one error, so this one has to go first.
    log.errors.clear();
    // This object has no ToolkitCenterOnChild beside it, which is reported once a frame has run.
    SceneObject::Create("Lone", object).AddComponent<QuillCenterOnChild>();
    Frame();
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("QuillCenterOnChild need CenterOnChild com")));
    log.errors.clear();
}

TEST_F(ScrollBehavioursTest, ARotTableStandsItsChildrenOnACircleFromTheTopClockwise) {
    struct Case {
        int children;
        std::vector<Vector3> places;
        float secondTurn;
    };
    // Four children start at the top and go a quarter turn each. Two stand left and right instead
    // of top and bottom, and the right one is still turned by -90. With one child there is no
    // second turn, so its 0 is never read.
    const Case cases[] = {
        {4, {{0, 10, 0}, {10, 0, 0}, {0, -10, 0}, {-10, 0, 0}}, -90},
        {2, {{-10, 0, 0}, {10, 0, 0}}, -90},
        {1, {{0, 10, 0}}, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.children);
        SceneObject& ring = SceneObject::Create("Ring");
        for (int i = 0; i < each.children; ++i)
            SceneObject::Create(std::to_string(i), &ring);
        auto table = ring.AddComponent<UIRotTable>();
        table->Radius = 10;
        table->Rotate = true;
        table->Reposition();
        for (int i = 0; i < each.children; ++i) {
            const Vector3 at = ring.Children()[static_cast<std::size_t>(i)]->LocalPosition();
            EXPECT_NEAR(at.x, each.places[static_cast<std::size_t>(i)].x, 1e-4) << i;
            EXPECT_NEAR(at.y, each.places[static_cast<std::size_t>(i)].y, 1e-4) << i;
        }
        if (each.children > 1) {
            const float turn = ring.Children()[1]->LocalEulerAngles().z;
            // Angles a full turn apart count as equal: 270 against -90 differs by 360, whose
            // remainder is 0.
            EXPECT_NEAR(std::remainder(turn - each.secondTurn, 360.0F), 0, 1e-3);
        }
        ring.DestroyImmediate();
    }
}

TEST_F(ScrollBehavioursTest, OneSurfaceDrivesAHorizontalAndAVerticalListEachAlongItsAxis) {
    // The Tall list may move both ways, so a horizontal part passed on to it by mistake would show
    // in its x. Neither list is held within its panel, so the positions can be compared with the
    // drag itself.
    Open(R"(, { "class": "ToolkitScrollView", "movement": "Horizontal", "restrictWithinPanel": false })",
         Box("Wide", 0, 0, 300, 100),
         R"(, { "name": "Tall", "components": [{ "class": "ToolkitPanel", "clipping": "SoftClip",
                                               "baseClipRegion": [0, 0, 100, 100], "clipSoftness": [0, 0] },
                                             { "class": "ToolkitScrollView", "movement": "Unrestricted",
                                               "restrictWithinPanel": false }],
              "children": [)" +
             Box("Column", 0, 0, 100, 300) + R"(] },
            { "name": "Surface", "components": [{ "class": "UIXYTwoDragScrollView",
                "XScrollView": { "$object": "List", "$component": "ToolkitScrollView" },
                "YScrollView": { "$object": "Tall", "$component": "ToolkitScrollView" } }] })");
    SceneObject& tall = *object->Parent()->Find("Tall");
    auto* surface = object->Parent()->Find("Surface")->GetComponent<UIXYTwoDragScrollView>();
    auto* y = tall.GetComponent<Vellum::ToolkitScrollView>();
    Frame();

    surface->OnPan({30, 40});
    EXPECT_NEAR(object->LocalPosition().x, 30, 1e-3);
    EXPECT_EQ(object->LocalPosition().y, 0);
    EXPECT_EQ(tall.LocalPosition().x, 0) << "the vertical list only hears the vertical part";
    EXPECT_NEAR(tall.LocalPosition().y, 40, 1e-3);

    // Both lists must follow the press. The surface is then disabled while held: the release still
    // has to reach them, or they would stay pressed, but a new press must not.
    surface->OnPress(true);
    EXPECT_TRUE(view->IsPressed());
    EXPECT_TRUE(y->IsPressed());
    surface->SetEnabled(false);
    surface->OnPress(false);
    EXPECT_FALSE(view->IsPressed()) << "a release always goes on";
    EXPECT_FALSE(y->IsPressed());
    surface->OnPress(true);
    EXPECT_FALSE(view->IsPressed());

    // Without a vertical list the horizontal one still hears everything.
    surface->SetEnabled(true);
    surface->YScrollView = nullptr;
    // The list still stands at 30 from the first pan, so -30 takes it back to 0.
    surface->OnPan({-30, 0});
    EXPECT_NEAR(object->LocalPosition().x, 0, 1e-3);
}

} // namespace
} // namespace Quill::UI
