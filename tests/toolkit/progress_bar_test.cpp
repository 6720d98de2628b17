/*
 * Sets values on progress bars built in code and checks what reaches the foreground, the thumb and
 * the listener. A plain texture shows the value by its draw region, while a filled sprite takes it
 * as its fill amount. No frames are stepped, so the effects must be there as soon as SetValue
 * returns.
 */
#include "engine/application.h"
#include "toolkit/progress_bar.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

class ProgressBarTest : public testing::Test {
protected:
    ~ProgressBarTest() override { Plinth::Application::Shutdown(); }
};

// A bar of 100 by 20 around the origin, with a thumb.
TEST_F(ProgressBarTest, ValueIsTheDrawnShareOfTheForegroundFromTheFillSide) {
    using Fill = ToolkitProgressBar::FillDirection;
    struct Case {
        Fill direction;
        Vector4 region;
        Vector2 thumb;
    };
    // At 0.25 the thumb stands where the filled part ends. From the left that is -50 + 0.25 * 100
    // = -25, and from the bottom it is -10 + 0.25 * 20 = -5.
    const Case cases[] = {
        {Fill::LeftToRight, {0, 0, 0.25F, 1}, {-25, 0}},
        {Fill::RightToLeft, {0.75F, 0, 1, 1}, {25, 0}},
        {Fill::BottomToTop, {0, 0, 1, 0.25F}, {0, -5}},
        {Fill::TopToBottom, {0, 0.75F, 1, 1}, {0, 5}},
    };
    for (const Case& each : cases) {
        SceneObject& object = SceneObject::Create("Bar");
        auto foreground = object.AddComponent<ToolkitTexture>();
        foreground->SetDimensions(100, 20);
        SceneObject& thumb = SceneObject::Create("Thumb", &object);
        auto bar = object.AddComponent<ToolkitProgressBar>();
        bar->foregroundWidget = foreground.Get();
        bar->thumb = &thumb;
        bar->fillDirection = each.direction;
        int changes = 0;
        bar->onChange.Add([&] { ++changes; });
        bar->SetValue(0.25F);
        // Setting the same value again must not call the listener, so the count stays at 1.
        bar->SetValue(0.25F);
        EXPECT_EQ(foreground->DrawRegion(), each.region) << static_cast<int>(each.direction);
        EXPECT_FLOAT_EQ(thumb.Position().x, each.thumb.x) << static_cast<int>(each.direction);
        EXPECT_FLOAT_EQ(thumb.Position().y, each.thumb.y) << static_cast<int>(each.direction);
        EXPECT_EQ(changes, 1);
        object.Destroy();
    }
}

TEST_F(ProgressBarTest, ValueIsClampedAndTakesEvenSteps) {
    auto bar = SceneObject::Create("Bar").AddComponent<ToolkitProgressBar>();
    bar->SetValue(7);
    EXPECT_EQ(bar->Value(), 1);
    // NaN compares false with any number, so a clamp made of comparisons alone could let it
    // through; the bar must end at 0.
    bar->SetValue(std::nanf(""));
    EXPECT_EQ(bar->Value(), 0);
    bar->numberOfSteps = 5;
    // Five steps include both ends and so lie 0.25 apart: 0.3 goes to 0.25, and 0.9 goes to 1.
    bar->SetValue(0.3F);
    EXPECT_EQ(bar->Value(), 0.25F);
    bar->SetValue(0.9F);
    EXPECT_EQ(bar->Value(), 1);
}

TEST_F(ProgressBarTest, AFilledSpriteForegroundTakesTheValueAsItsFillAmount) {
    SceneObject& object = SceneObject::Create("Bar");
    auto sprite = object.AddComponent<ToolkitSprite>();
    sprite->SetType(ToolkitSprite::Type::Filled);
    auto bar = object.AddComponent<ToolkitProgressBar>();
    bar->foregroundWidget = sprite.Get();
    bar->SetValue(0.4F);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.4F);
    // The region stays whole, or the value would cut the sprite twice.
    EXPECT_EQ(sprite->DrawRegion(), (Vector4{0, 0, 1, 1}));
}

} // namespace
} // namespace Vellum
