#include "scroll_stage.h"
#include "toolkit/spring_panel.h"
#include "ui/restrict_scroll_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::UI {
namespace {

using Plinth::Vector2;

// A clip of 100 with soft edges of 5: content rests within 45 of its centre on each side.
std::string Restricted(const char* direction) {
    return fmt::format(R"(, {{ "class": "Quill.UI.CUIRestrictScrollView", "movement": "Unrestricted",
                              "restrictDirection": "{}" }})",
                       direction);
}

class RestrictScrollViewTest : public ScrollStage {
protected:
    void OpenRestricted(const char* direction, const std::string& content) {
        Open(Restricted(direction), content);
        panel->SetClipSoftness({5, 5});
        restricted = object->GetComponent<CUIRestrictScrollView>();
        Frame();
    }

    Vector2 Place() const { return {object->LocalPosition().x, object->LocalPosition().y}; }
    void ExpectAt(Vector2 place) const {
        EXPECT_NEAR(Place().x, place.x, 1e-3);
        EXPECT_NEAR(Place().y, place.y, 1e-3);
    }

    CUIRestrictScrollView* restricted = nullptr;
};

TEST_F(RestrictScrollViewTest, ContentThatFitsSettlesAgainstItsEdgeAtOnceOrByARoundedSpring) {
    struct Case {
        const char* direction;
        // Where a box from (-10.5, -10) to (30.5, 20) comes to rest, at once and by the spring.
        Vector2 instant;
        Vector2 sprung;
    };
    const Case cases[] = {
        {"Top", {0, 25}, {0, 25}},
        {"Left", {-34.5F, 0}, {-34, 0}},
        {"Right", {14.5F, 0}, {14, 0}},
        {"Center", {-10, -5}, {-10, -5}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.direction);
        OpenRestricted(each.direction, Box("Box", 10, 5, 41, 30));
        EXPECT_TRUE(restricted->RestrictWithinBounds(true, true, true));
        ExpectAt(each.instant);
        EXPECT_EQ(panel->ClipOffset(), Place() * -1.0F) << "the clip stays on the screen";
        EXPECT_FALSE(restricted->RestrictWithinBounds(true, true, true)) << "already there";

        restricted->MoveRelative({-Place().x, -Place().y, 0});
        EXPECT_TRUE(restricted->RestrictWithinBounds(false));
        Frame(40);
        EXPECT_EQ(Place(), each.sprung) << "whole numbers, halves to even";
        object->Root().DestroyImmediate();
    }

    // An axis that is not asked for is left alone.
    OpenRestricted("Left", Box("Box", 10, 5, 41, 30));
    restricted->RestrictWithinBounds(true, false, true);
    ExpectAt({0, 0});
}

// Content larger than the area on both axes: an edge keeps only its own axis covered, the centre both.
TEST_F(RestrictScrollViewTest, AnEdgeRestrictsItsOwnAxisAndTheCentreBoth) {
    OpenRestricted("Top", Box("Box", 10, 5, 41, 30));
    using Direction = CUIRestrictScrollView::RestrictDirection;
    const std::pair<Direction, Vector2> cases[] = {{Direction::Top, {0, 10}},
                                                   {Direction::Left, {20, 0}},
                                                   {Direction::Right, {20, 0}},
                                                   {Direction::Center, {20, 10}}};
    for (const auto& [direction, offset] : cases) {
        restricted->restrictDirection = direction;
        EXPECT_EQ(restricted->ConstrainRect({-50, -50}, {10, 10}, {0, 0}, {30, 20}), offset)
            << static_cast<int>(direction);
    }
}

TEST_F(RestrictScrollViewTest, ContentLongerThanTheClipKeepsCoveringItAndAlignsToEitherEnd) {
    const std::string column =
        Box("A", 0, 0, 100, 100) + "," + Box("B", 0, -100, 100, 100) + "," + Box("C", 0, -200, 100, 100);
    OpenRestricted("Top", column);
    // Dragged down past its top and let go, it comes back as far as its top stays covered.
    restricted->MoveRelative({0, -40, 0});
    restricted->RestrictWithinBounds(true, false, true);
    ExpectAt({0, -5});

    // Its bottom comes to the clip's bottom, inside the soft edge; the start it sets out from puts its left edge inside
    // the soft edge too.
    restricted->AlignToEnd();
    ExpectAt({5, 205});
    object->Root().DestroyImmediate();

    OpenRestricted("Top", Box("A", 0, 20, 100, 60));
    // Short content keeps its top at the top.
    restricted->AlignToEnd();
    ExpectAt({5, -5});

    Testing::RunScript(R"(
        local view = root:Find("List"):GetComponent(Quill.UI.CUIRestrictScrollView)
        view.restrictDirection = Quill.UI.CUIRestrictScrollView.RestrictDirection.Center
        local offset = view:ConstrainRect(Plinth.Vector2(0, 0), Plinth.Vector2(10, 10), Plinth.Vector2(0, 0),
                                         Plinth.Vector2(30, 20))
        assert(offset.x == 10 and offset.y == 5, tostring(offset.x))
        view:AlignToEnd())");
    EXPECT_THAT(Testing::ScriptError("root:Find('List'):GetComponent(Quill.UI.CUIRestrictScrollView):ConstrainRect(1)"),
                testing::HasSubstr("ConstrainRect"));
}

} // namespace
} // namespace Quill::UI
