#include "engine/graphics/blit.h"
#include "engine/graphics/image_effect.h"
#include "stage.h"

namespace Plinth::Testing {
namespace {

// A shader of three passes, each adding its own share of red by its uniform and of blue by its program, so the pixels
// tell which passes were drawn.
constexpr std::string_view COUNTING = R"(name = Test/Passes
passes = 3
blend = additive
depth = off
[fragment]
uniform float u_Pass;
void main() { o_Color = vec4(exp2(u_Pass) / 8.0, 0.0, exp2(float(PASS)) / 8.0, 1.0); })";

class BlitTest : public Stage {
protected:
    BlitTest() { source->SetPixel(0, 0, Color{0, 1, 0, 1}); }

    Ref<PictureTexture> source = New<PictureTexture>(Picture(4, 4));
};

TEST_F(BlitTest, CopiesThenDrawsEveryPassOrOne) {
    const Ref<RenderTexture> target = New<RenderTexture>(4, 4, false);
    Graphics::Blit(*source, *target);
    EXPECT_THAT(target->ReadBack().At(0, 0), Near(GREEN));
    EXPECT_THAT(target->ReadBack().At(3, 3), Near(Pixel{0, 0, 0, 0}));

    const Ref<Shader> shader = New<Shader>(COUNTING);
    const Ref<Material> material = New<Material>(*shader);
    // Each blit replaces what the target held, even through an additive shader.
    const struct {
        int pass;
        int red;
    } cases[] = {{-1, (1 + 2 + 4) * 255 / 8}, {0, 255 / 8}, {2, 4 * 255 / 8}};
    for (const auto& [pass, red] : cases) {
        Graphics::Blit(*source, *target, material.Get(), pass);
        const auto shade = static_cast<std::uint8_t>(red);
        EXPECT_THAT(target->ReadBack().At(1, 1), Near(Pixel{shade, 0, shade, 255})) << pass;
    }
    // A pass past those declared is told only by its uniform.
    Graphics::Blit(*source, *target, material.Get(), 3);
    EXPECT_THAT(target->ReadBack().At(1, 1), Near(Pixel{255, 0, 255 / 8, 255}));
}

TEST_F(BlitTest, TemporariesAreReusedByShapeAndCounted) {
    const Ref<RenderTexture> first = Graphics::GetTemporary(8, 4);
    const Ref<RenderTexture> deep = Graphics::GetTemporary(8, 4, true);
    EXPECT_NE(first, deep);
    EXPECT_EQ(Graphics::TemporariesInUse(), 2U);

    Graphics::ReleaseTemporary(first.Get());
    // Given back twice, or never taken: nothing changes.
    Graphics::ReleaseTemporary(first.Get());
    const Ref<RenderTexture> own = New<RenderTexture>(8, 4, false);
    Graphics::ReleaseTemporary(own.Get());
    EXPECT_EQ(Graphics::TemporariesInUse(), 1U);

    EXPECT_EQ(Graphics::GetTemporary(8, 4), first);
    EXPECT_NE(Graphics::GetTemporary(8, 4), first);
    EXPECT_EQ(Graphics::GetTemporary(0, -3)->Size(), (PixelSize{1, 1}));
    EXPECT_EQ(Graphics::TemporariesInUse(), 4U);
}

} // namespace
} // namespace Plinth::Testing
