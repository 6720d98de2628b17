/*
 * Checks the label geometry helpers and the component copying helper, calling them from C++ and
 * through the Lua bindings. The fixture binds the toolkit and fills one fixed-width font, so each
 * expected position can be worked out by hand from the glyph width. The copy test sets values on a
 * source, copies it and reads the target back, for sprites, labels and buttons in turn.
 */
#include "engine/application.h"
#include "support/scripting.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/vellum_extensions.h"
#include "toolkit/vellum_util.h"

#include <gtest/gtest.h>

namespace Vellum {
namespace {

using Plinth::SceneObject;

// Labels in a font whose glyphs are all 10 pixels wide and 16 high.
class VellumUtilTest : public testing::Test {
protected:
    VellumUtilTest() {
        BindToolkit();
        // Both ends are included, so every printable ASCII character has a glyph and no test
        // string meets a missing one.
        for (char32_t c = U' '; c <= U'~'; ++c)
            font->AddGlyph(c, {{0, 0, 10, 16, 10, 0, 0}, 0});
    }
    ~VellumUtilTest() override { Plinth::Application::Shutdown(); }

    ToolkitLabel& Label(Pivot pivot) {
        auto label = SceneObject::Create("Label").AddComponent<ToolkitLabel>();
        label->SetBitmapFont(font.Get());
        label->SetFontSize(16);
        label->SetDimensions(100, 20);
        label->SetPivot(pivot);
        // The local handle ends here, so the returned reference relies on the scene object keeping
        // its component.
        return *label;
    }

    // Made before the constructor's body, which fills it, and released after the destructor's body
    // has shut the application down.
    Ref<BitmapFont> font = Quill::New<BitmapFont>();
};

TEST_F(VellumUtilTest, CharacterPositionsStandAroundTheLabelsPivot) {
    ToolkitLabel& label = Label(Pivot::TopLeft);
    std::vector<Vector3> verts;
    std::vector<int> indices;
    // Each character gives two vertices and one index, so "abc" makes 6 and 3. The label also
    // takes the measured string as its text.
    VellumUtil::UpdateCharacterPosition(label, "abc", verts, indices);
    EXPECT_EQ(label.Text(), "abc");
    ASSERT_EQ(verts.size(), 6U);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    // The second glyph spans 10 to 20, so its middle is at 15. Index 7 lies past the end and gets
    // the last glyph's middle, 25, on the same line.
    const Vector2 second = VellumUtil::CalculateSinglePosition(label, "abc", 1);
    EXPECT_FLOAT_EQ(second.x, 15);
    const Vector2 past = VellumUtil::CalculateSinglePosition(label, "abc", 7);
    EXPECT_FLOAT_EQ(past.x, 25);
    EXPECT_FLOAT_EQ(past.y, second.y);
    const Vector2 size = VellumUtil::CalculatePrintedSize(label, "abc");
    EXPECT_FLOAT_EQ(size.x, 30);
    EXPECT_GT(size.y, 0);

    // The text lines up with the pivot's side, and moves so that the pivot is the origin: the second character's
    // middle stands 15 from a left or right edge, or on a centre line.
    struct Case {
        Pivot pivot;
        Vector2 at;
    };
    // The text is 30 wide: with a right pivot it ends at 0, "b" spans -20 to -10 and its middle is
    // -15. Vertically the offset is half or all of the label's height of 20. It is compared
    // relative to the top-left result, so the glyph's own height within the line need not be
    // known.
    const Case cases[] = {{Pivot::Top, {0, 0}},    {Pivot::TopRight, {-15, 0}},   {Pivot::Center, {0, 10}},
                          {Pivot::Left, {15, 10}}, {Pivot::BottomLeft, {15, 20}}, {Pivot::BottomRight, {-15, 20}}};
    for (const Case& each : cases) {
        const Vector2 at = VellumUtil::CalculateSinglePosition(Label(each.pivot), "abc", 1);
        EXPECT_FLOAT_EQ(at.x, each.at.x) << static_cast<int>(each.pivot);
        EXPECT_FLOAT_EQ(at.y, second.y + each.at.y) << static_cast<int>(each.pivot);
    }
    // One number checks both returned tables: "ab" gives 4 vertices and 2 indices, so 4 * 10 + 2 =
    // 42.
    Quill::Testing::SetGlobal("label", Ref<ToolkitLabel>(&label));
    EXPECT_EQ(Quill::Testing::RunScript<std::int64_t>(R"(
        local verts, indices = Quill.UI.VellumUtil.UpdateCharacterPosition(label, "ab")
        return #verts * 10 + #indices)"),
              42);
}

TEST_F(VellumUtilTest, CopyingASpriteTakesItsLookSizeAndFlip) {
    auto source = SceneObject::Create("Source").AddComponent<ToolkitSprite>();
    auto target = SceneObject::Create("Target").AddComponent<ToolkitSprite>();
    source->SetSpriteName("frame");
    source->SetType(ToolkitSprite::Type::Filled);
    source->SetFillAmount(0.25F);
    source->SetFlip(ToolkitSprite::Flip::Vertically);
    source->SetDimensions(40, 30);
    source->SetColor({1, 0, 0, 1});
    source->SetPivot(Pivot::Left);
    VellumExtensions::Copy(*source, *target);
    EXPECT_EQ(target->SpriteName(), "frame");
    EXPECT_EQ(target->GetType(), ToolkitSprite::Type::Filled);
    EXPECT_FLOAT_EQ(target->FillAmount(), 0.25F);
    EXPECT_EQ(target->GetFlip(), ToolkitSprite::Flip::Vertically);
    EXPECT_EQ(target->Width(), 40);
    EXPECT_EQ(target->Height(), 30);
    EXPECT_EQ(target->Color(), (Plinth::Color{1, 0, 0, 1}));
    EXPECT_EQ(target->Pivot(), Pivot::Left);

    ToolkitLabel& from = Label(Pivot::Center);
    from.SetText("kept apart");
    from.SetEffectStyle(ToolkitLabel::Effect::Outline);
    from.SetMaxLineCount(2);
    ToolkitLabel& to = Label(Pivot::Left);
    // Unlike the sprite copy, a label copy leaves the target's pivot alone, and its text as well.
    VellumExtensions::Copy(from, to);
    EXPECT_EQ(to.EffectStyle(), ToolkitLabel::Effect::Outline);
    EXPECT_EQ(to.MaxLineCount(), 2);
    EXPECT_EQ(to.GetBitmapFont(), font.Get());
    EXPECT_EQ(to.Text(), "");
    EXPECT_EQ(to.Pivot(), Pivot::Left);

    auto button = SceneObject::Create("Button").AddComponent<ToolkitButton>();
    auto copy = SceneObject::Create("Copy").AddComponent<ToolkitButton>();
    button->hoverSprite = "lit";
    button->pressed = {0, 1, 0, 1};
    button->dragHighlight = true;
    // The buttons go through Lua, so this part also checks that the binding accepts them; globals
    // hand them to the script.
    Quill::Testing::SetGlobal("button", button);
    Quill::Testing::SetGlobal("copy", copy);
    Quill::Testing::RunScript("Quill.UI.VellumExtensions.Copy(button, copy)");
    EXPECT_EQ(copy->hoverSprite, "lit");
    EXPECT_EQ(copy->pressed, (Plinth::Color{0, 1, 0, 1}));
    EXPECT_TRUE(copy->dragHighlight);
}

} // namespace
} // namespace Vellum
