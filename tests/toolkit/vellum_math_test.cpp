/*
 * Checks the boxes measured around widget trees, the offset that keeps content in a view, and
 * easing over time. The measuring tests build small trees with Square, whose positions are local
 * and so add up going down, and compare edges worked out by hand through ExpectBox. Absolute
 * bounds are in world space; relative bounds are in the space of the first object passed, and the
 * two treat excluded names differently.
 */
#include "engine/application.h"
#include "toolkit/panel.h"
#include "toolkit/texture.h"
#include "toolkit/vellum_math.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

// The widget is centred on the object's position: 100 wide at x 10, it spans -40 to 60.
SceneObject& Square(const std::string& name, SceneObject* parent, Vector3 at, int width, int height) {
    SceneObject& object = SceneObject::Create(name, parent);
    object.SetLocalPosition(at);
    object.AddComponent<ToolkitTexture>()->SetDimensions(width, height);
    return object;
}

void ExpectBox(const Bounds& bounds, Vector2 min, Vector2 max) {
    EXPECT_FLOAT_EQ(bounds.Min().x, min.x);
    EXPECT_FLOAT_EQ(bounds.Min().y, min.y);
    EXPECT_FLOAT_EQ(bounds.Max().x, max.x);
    EXPECT_FLOAT_EQ(bounds.Max().y, max.y);
}

class VellumMathTest : public testing::Test {
protected:
    ~VellumMathTest() override { Plinth::Application::Shutdown(); }
};

// A cell of 100 by 50 around its place, an icon to its right and a badge beyond the icon, below it.
TEST_F(VellumMathTest, AbsoluteBoundsLeaveOutANamedWidgetButNotThoseBelowIt) {
    // In world x the cell spans -40 to 60, the icon 100 to 120 and the badge 125 to 135. Hidden
    // and Off lie far out, so counting either would show at once in the box.
    SceneObject& cell = Square("Cell", nullptr, {10, 0, 0}, 100, 50);
    SceneObject& icon = Square("Icon", &cell, {100, 0, 0}, 20, 20);
    Square("Badge", &icon, {20, 0, 0}, 10, 10);
    SceneObject& hidden = Square("Hidden", &cell, {-500, 0, 0}, 10, 10);
    hidden.SetActive(false);
    Square("Off", &cell, {0, 500, 0}, 10, 10).GetComponent<ToolkitTexture>()->SetEnabled(false);

    const std::vector<std::string> exclude{"Icon"};
    ExpectBox(VellumMath::CalculateAbsoluteWidgetBounds(&cell), {-40, -25}, {135, 25});
    // Leaving out the icon changes nothing, since its badge still counts and reaches further;
    // skipping the whole branch would end the box at 60.
    ExpectBox(VellumMath::CalculateAbsoluteWidgetBounds(&cell, exclude), {-40, -25}, {135, 25});
    const std::vector<std::string> badge{"Badge"};
    ExpectBox(VellumMath::CalculateAbsoluteWidgetBounds(&cell, badge), {-40, -25}, {120, 25});

    SceneObject& bare = SceneObject::Create("Bare");
    bare.SetLocalPosition({7, 8, 0});
    // Without widgets the box has no size and sits at the object's world position; a null root
    // gives a default box.
    const Bounds empty = VellumMath::CalculateAbsoluteWidgetBounds(&bare);
    EXPECT_EQ(empty.center, (Vector3{7, 8, 0}));
    EXPECT_EQ(empty.size, Vector3{});
    EXPECT_EQ(VellumMath::CalculateAbsoluteWidgetBounds(nullptr), Bounds{});
}

// A box whose extremes stayed crossed would be infinitely large and inverted, and no view could scroll to it.
TEST_F(VellumMathTest, AbsoluteBoundsWithEveryWidgetLeftOutAreAnEmptyBoxAtTheObject) {
    SceneObject& cell = Square("Cell", nullptr, {10, 20, 0}, 100, 50);
    Square("Off", &cell, {30, 0, 0}, 10, 10).GetComponent<ToolkitTexture>()->SetEnabled(false);
    const std::vector<std::string> exclude{"Cell"};
    // Here the name leaves out even the measured object itself, unlike in the relative bounds.
    const Bounds excluded = VellumMath::CalculateAbsoluteWidgetBounds(&cell, exclude);
    cell.GetComponent<ToolkitTexture>()->SetEnabled(false);
    const Bounds disabled = VellumMath::CalculateAbsoluteWidgetBounds(&cell);
    for (const Bounds& bounds : {excluded, disabled}) {
        EXPECT_EQ(bounds.center, (Vector3{10, 20, 0}));
        EXPECT_EQ(bounds.size, Vector3{});
    }
}

TEST_F(VellumMathTest, RelativeBoundsSkipANamedChildWithEverythingBelowIt) {
    SceneObject& cell = Square("Cell", nullptr, {10, 0, 0}, 100, 50);
    SceneObject& icon = Square("Icon", &cell, {100, 0, 0}, 20, 20);
    Square("Badge", &icon, {20, 0, 0}, 10, 10);
    SceneObject& hidden = Square("Hidden", &cell, {-500, 0, 0}, 10, 10);
    hidden.SetActive(false);

    const std::vector<std::string> exclude{"Icon"};
    // From the cell's own centre the badge ends at 100 + 20 + 5 = 125.
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&cell, &cell), {-50, -25}, {125, 25});
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, true, exclude), {-50, -25}, {50, 25});
    // The third argument counts inactive objects, so Hidden takes the left edge to -500 - 5. The
    // fourth, when false, keeps to the cell and measures nothing below it.
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, true), {-505, -25}, {125, 25});
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, false), {-50, -25}, {50, 25});
    // The root is measured whatever its name.
    const std::vector<std::string> root{"Cell"};
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&cell, &cell, false, true, root), {-50, -25}, {125, 25});
    // In the space of another object.
    SceneObject& other = SceneObject::Create("Other");
    other.SetLocalPosition({-10, 5, 0});
    // Seen from Other, the cell's centre lies at (20, -5), so x runs from -50 + 20 to 125 + 20 and
    // y from -25 - 5 to 25 - 5.
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&other, &cell), {-30, -30}, {145, 20});
}

TEST_F(VellumMathTest, RelativeBoundsTakeAClippingPanelBelowTheRootAsItsClip) {
    SceneObject& content = SceneObject::Create("Content");
    SceneObject& list = SceneObject::Create("List", &content);
    auto panel = list.AddComponent<ToolkitPanel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 40, 30});
    Square("Huge", &list, {}, 1000, 1000);
    // The clip region is a centre and a size, so 40 by 30 reaches 20 and 15 each way, and the
    // larger widget below the panel does not widen it.
    ExpectBox(VellumMath::CalculateRelativeWidgetBounds(&content, &content), {-20, -15}, {20, 15});

    panel->SetEnabled(false);
    Square("Nothing", &content, {}, 10, 10).GetComponent<ToolkitTexture>()->SetEnabled(false);
    // A disabled panel adds no clip, and the widget below it, though still enabled, is not
    // measured either.
    EXPECT_EQ(VellumMath::CalculateRelativeWidgetBounds(&content, &content), Bounds{});
    EXPECT_EQ(VellumMath::CalculateRelativeWidgetBounds(nullptr, &content), Bounds{});
}

TEST(VellumMath, ConstrainRectKeepsSmallContentInsideAndLargeContentCovering) {
    struct Case {
        Vector2 min, max;
        Vector2 offset;
    };
    // The area runs from -50 to 50 on both axes.
    const Case cases[] = {
        {{-10, -10}, {10, 10}, {0, 0}},     // inside
        {{45, -60}, {55, -40}, {-5, 10}},   // small, past the right and the bottom
        {{-100, -20}, {100, 20}, {0, 0}},   // wider than the area and covering it
        {{-10, -20}, {190, 20}, {-40, 0}},  // wider, its left edge inside the area
        {{-250, -20}, {-50, 20}, {100, 0}}, // wider, its right edge at the area's left
        {{-20, -300}, {20, 0}, {0, 50}},    // taller, its top below the area's top
    };
    // The offset is what to add to the content, worked out for each axis by itself. From -10 to
    // 190 it is wider than the area, so it moves by -40 until its left edge meets -50; from 45 to
    // 55 it is small and moves by -5 to end at 50.
    for (const Case& each : cases) {
        const Vector2 offset = VellumMath::ConstrainRect(each.min, each.max, {-50, -50}, {50, 50});
        EXPECT_FLOAT_EQ(offset.x, each.offset.x) << each.min.x << ", " << each.min.y;
        EXPECT_FLOAT_EQ(offset.y, each.offset.y) << each.min.x << ", " << each.min.y;
    }
}

TEST(VellumMath, SpringLerpCoversTheSameWayInManyShortFramesAsInOneLongOne) {
    float stepped = 0;
    for (int frame = 0; frame < 60; ++frame)
        stepped = VellumMath::SpringLerp(stepped, 100.0F, 13, 1.0F / 60);
    // One call covers the same second as the 60 steps. It has to stop short of 100, which rules
    // out a plain strength times time, cut off at the target.
    const float once = VellumMath::SpringLerp(0.0F, 100.0F, 13, 1);
    EXPECT_NEAR(stepped, once, 0.01);
    EXPECT_GT(once, 99);
    EXPECT_LT(once, 100);
    // No time, or negative time, gives a fraction of 0 and so no movement; Lerp holds a fraction
    // above 1 at the end value.
    EXPECT_EQ(VellumMath::SpringLerp(13, 0), 0);
    EXPECT_EQ(VellumMath::SpringLerp(13, -1), 0);
    EXPECT_EQ(VellumMath::Lerp(0, 10, 2), 10);
}

} // namespace
} // namespace Vellum
