/*
 * Packs small source trees held in memory and checks what a game would load from the result. The
 * fixture packs one tree for each test; Packed loads a template from it and hands out its
 * component, and TextureOf decodes the picture that travels in the same bundle. The tests compare
 * sprite and glyph rectangles with the pixels beneath them, and feed in broken sources to see that
 * the error names the culprit.
 */
#include "base/files.h"
#include "engine/bundle.h"
#include "engine/scene_object.h"
#include "pack/packer.h"
#include "support/frames.h"
#include "toolkit/atlas.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bitmap_font_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vellum {
namespace {

using Plinth::Picture;
using Plinth::Pixel;
using Quill::Pack::FileTree;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

// Each pixel tells where it lies: red is x, green is y, blue is the picture.
Quill::Bytes Gradient(int width, int height, std::uint8_t mark) {
    // The factor of 8 keeps colours distinct and within a byte for sides of up to 32 pixels: the
    // widest picture here, 30, reaches 29 * 8 = 232.
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.Set(x, y, {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), mark, 255});
    }
    return picture.EncodePng();
}

Quill::Bytes Solid(int size, Pixel colour) {
    return Picture(size, size, colour).EncodePng();
}

// The atlas's pictures, of several sizes, one with borders; and the bitmap font's face, characters and symbol.
FileTree Sources() {
    // Button.png has a capital while borders.json names it in lower case, so packing has to bring
    // the two together. The line starting with slashes inside the font description is part of the
    // string, so the reader of descriptions must accept comments.
    return {
        {"assets/res/ui/atlas/sample.atlas/Button.png", Gradient(24, 12, 1)},
        {"assets/res/ui/atlas/sample.atlas/icons/star.png", Gradient(9, 9, 2)},
        {"assets/res/ui/atlas/sample.atlas/bar.png", Gradient(30, 4, 3)},
        {"assets/res/ui/atlas/sample.atlas/dot.png", Solid(1, RED)},
        {"assets/res/ui/atlas/sample.atlas/smile.png", Solid(14, GREEN)},
        {"assets/res/ui/atlas/sample.atlas/borders.json", R"({ "button": [5, 3, 6, 2] })"},
        {"fonts/sans.ttf", Quill::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")},
        {"assets/res/ui/font/title.bitmapfont", R"json({ "font": "fonts/sans.ttf", "size": 20, "characters": "AVTo x",
             // The symbol is a picture of the atlas.
             "symbols": { ":)": "assets/res/ui/atlas/sample.atlas/smile.png" } })json"},
    };
}

class PackingTest : public testing::Test {
protected:
    PackingTest() { BindToolkit(); }

    // The component on the template that packing made of `stem`.
    template <class T>
    T& Packed(const std::string& stem) {
        // The reference returned belongs to the template held by `shown`. A second call replaces
        // both members, so finish with the first component before asking for another. A stem that
        // was not packed makes content.at throw.
        bundle = Plinth::Bundle::LoadFromMemory(content.at(stem + ".prefab.assetbundle"));
        shown = bundle->LoadAsset<Plinth::SceneObject>(stem + ".prefab");
        return *shown->GetComponent<T>();
    }

    // Loads a bundle of its own and leaves `bundle` and `shown` alone, so it can be called while a
    // component from Packed is in use.
    Picture TextureOf(const std::string& stem) {
        return Picture::Decode(
            Plinth::Bundle::LoadFromMemory(content.at(stem + ".prefab.assetbundle"))->ReadBytes(stem + ".png"));
    }

    // Members are set up in this order, so packing is done before the log capture starts and
    // before the constructor binds the toolkit.
    FileTree content = Quill::Pack::PackGame(Sources());
    Ref<Plinth::Bundle> bundle;
    Ref<Plinth::SceneObject> shown;
    Quill::Testing::LogCapture log;
};

TEST_F(PackingTest, AtlasPacksAlikeEveryTimeWithoutOverlapAndKeepsItsBorders) {
    EXPECT_EQ(Quill::Pack::PackGame(Sources()), content);
    // The texture only travels with its template.
    EXPECT_FALSE(content.contains("assets/res/ui/atlas/sample.png.assetbundle"));

    const ToolkitAtlas& atlas = Packed<ToolkitAtlas>("assets/res/ui/atlas/sample");
    // A sprite is named by its path below the atlas folder, in lower case and without the
    // extension, and the list is sorted.
    EXPECT_THAT(atlas.GetListOfSprites(), testing::ElementsAre("bar", "button", "dot", "icons/star", "smile"));
    const ToolkitAtlas::Sprite& button = *atlas.GetSprite("button");
    EXPECT_EQ((std::array{button.width, button.height}), (std::array{24, 12}));
    EXPECT_EQ((std::array{button.borderLeft, button.borderBottom, button.borderRight, button.borderTop}),
              (std::array{5, 3, 6, 2}));
    EXPECT_FALSE(atlas.GetSprite("bar")->HasBorder());

    const Picture texture = TextureOf("assets/res/ui/atlas/sample");
    ASSERT_NE(atlas.Texture(), nullptr);
    EXPECT_EQ(atlas.Texture()->Size(), texture.Size());
    // Each sprite's ring of bled pixels lies inside the texture and apart from every other's.
    const auto& sprites = atlas.SpriteList();
    for (const ToolkitAtlas::Sprite& a : sprites) {
        // A sprite's rectangle leaves out its ring, so it needs a spare pixel on every side.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width + 1, texture.Width());
        EXPECT_LE(a.y + a.height + 1, texture.Height());
        for (const ToolkitAtlas::Sprite& b : sprites) {
            if (&a != &b) {
                // The last column of a's ring is a.x + a.width, and the strict comparison leaves
                // at least one clear column before b's ring. A sprite of width 1 at x = 1 has its
                // ring on columns 0 to 2, so a neighbour to its right starts at 5 or later.
                const bool apart = a.x + a.width + 1 < b.x - 1 || b.x + b.width + 1 < a.x - 1 ||
                                   a.y + a.height + 1 < b.y - 1 || b.y + b.height + 1 < a.y - 1;
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        }
    }
}

// Atlases count rows from the top; pictures from the bottom.
TEST_F(PackingTest, AtlasTextureHoldsEachPictureWithItsEdgesBledOnce) {
    const ToolkitAtlas& atlas = Packed<ToolkitAtlas>("assets/res/ui/atlas/sample");
    const Picture texture = TextureOf("assets/res/ui/atlas/sample");
    const auto at = [&](const ToolkitAtlas::Sprite& sprite, int x, int y) {
        // Here y counts up from the sprite's bottom row, as in Gradient. The inner part turns it
        // into an atlas row and the outer part turns that back into a picture row. With a texture
        // 64 high and a star 9 high at sprite.y = 1, y = 0 is atlas row 9 and picture row 54.
        return texture.At(sprite.x + x, texture.Height() - 1 - (sprite.y + sprite.height - 1 - y));
    };
    const ToolkitAtlas::Sprite& star = *atlas.GetSprite("icons/star");
    struct Case {
        int x, y;
        Pixel expected;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 2, 255}},   {8, 8, {64, 64, 2, 255}}, {3, 5, {24, 40, 2, 255}}, // its own pixels
        {-1, 0, {0, 0, 2, 255}},  {9, 8, {64, 64, 2, 255}}, {4, -1, {32, 0, 2, 255}}, // the ring copies the edge
        {-1, -1, {0, 0, 2, 255}}, {9, 9, {64, 64, 2, 255}},                           // and the corners
        {-2, 4, {0, 0, 0, 0}},    {4, 10, {0, 0, 0, 0}},                              // then a clear gap
    };
    for (const Case& each : cases)
        EXPECT_EQ(at(star, each.x, each.y), each.expected) << each.x << ", " << each.y;
    EXPECT_EQ(at(*atlas.GetSprite("dot"), 0, 0), RED);
}

TEST_F(PackingTest, AtlasMistakesNameTheFolder) {
    // In turn: borders for a picture that does not exist, three numbers for four sides, left and
    // right borders of 8 + 8 in a width of 10, a negative border, a file of an unexpected kind,
    // and bytes that do not decode.
    const std::pair<std::string, Quill::Bytes> mistakes[] = {
        {"borders.json", R"({ "nothing": [1, 1, 1, 1] })"},
        {"borders.json", R"({ "a": [1, 1, 1] })"},
        {"borders.json", R"({ "a": [8, 0, 8, 0] })"},
        {"borders.json", R"({ "a": [-1, 0, 0, 0] })"},
        {"notes.txt", "hello"},
        {"b.png", "not a picture"},
    };
    for (const auto& [name, bytes] : mistakes) {
        const FileTree sources{{"assets/ui/broken.atlas/a.png", Solid(10, BLUE)},
                               {"assets/ui/broken.atlas/" + name, bytes}};
        EXPECT_THAT([&] { Quill::Pack::PackGame(sources); },
                    testing::ThrowsMessage<Quill::FormatError>(testing::HasSubstr("assets/ui/broken.atlas")))
            << name << ": " << bytes;
    }
}

TEST_F(PackingTest, BitmapFontKeepsGlyphsKerningAndSymbols) {
    ToolkitBitmapFont& component = Packed<ToolkitBitmapFont>("assets/res/ui/font/title");
    BitmapFont& font = *component.Font();
    const Picture texture = TextureOf("assets/res/ui/font/title");
    EXPECT_EQ(font.defaultSize, 20);
    EXPECT_EQ(font.textureSize, texture.Size());

    for (const char32_t character : std::u32string_view(U"AVTo")) {
        const BitmapFont::Glyph* glyph = font.GetGlyph(character);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->advance, 0);
        EXPECT_GT(glyph->width * glyph->height, 0);
        EXPECT_LE(glyph->x + glyph->width, texture.Width());
        EXPECT_LE(glyph->y + glyph->height, texture.Height());
        // Within the line, and some of it drawn.
        EXPECT_GE(glyph->offsetY, 0);
        EXPECT_LE(glyph->offsetY + glyph->height, 20);
        // Counting the more opaque pixels under the rectangle shows that it points at a drawn
        // character and not at an empty part of the texture. Glyph rows count from the top, hence
        // the flip.
        int covered = 0;
        for (int y = 0; y < glyph->height; ++y) {
            for (int x = 0; x < glyph->width; ++x)
                covered += texture.At(glyph->x + x, texture.Height() - 1 - (glyph->y + y)).a > 128 ? 1 : 0;
        }
        EXPECT_GT(covered, 4) << static_cast<int>(character);
    }
    ASSERT_NE(font.GetGlyph(U' '), nullptr);
    // A space has nothing to draw but still moves the pen.
    EXPECT_EQ(font.GetGlyph(U' ')->width, 0);
    EXPECT_GT(font.GetGlyph(U' ')->advance, 0);
    // Characters that the description does not list are absent, even though the face has them.
    EXPECT_EQ(font.GetGlyph(U'B'), nullptr);

    // Negative kerning draws a pair closer together; a pair without any gives 0.
    EXPECT_LT(font.Kerning(U'A', U'V'), 0);
    EXPECT_LT(font.Kerning(U'T', U'o'), 0);
    EXPECT_EQ(font.Kerning(U'o', U'o'), 0);

    // The index is where the match must begin: the symbol starts at 1, and at 0 there is only the
    // letter.
    const BitmapFont::Symbol* symbol = font.MatchSymbol(u"a:)b", 1);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->sequence, u":)");
    EXPECT_EQ((std::array{symbol->width, symbol->height, symbol->advance}), (std::array{14, 14, 14}));
    EXPECT_EQ(texture.At(symbol->x + 7, texture.Height() - 1 - (symbol->y + 7)), GREEN);
    EXPECT_EQ(font.MatchSymbol(u"a:)b", 0), nullptr);
}

TEST_F(PackingTest, BitmapFontMistakesNameTheDescription) {
    const std::string_view mistakes[] = {
        R"({ "font": "fonts/missing.ttf", "size": 20, "characters": "A" })",
        R"({ "font": "fonts/sans.ttf", "size": 1000, "characters": "A" })",
        R"({ "font": "fonts/sans.ttf", "size": 20, "characters": "A\u4e2d" })",
        R"({ "font": "fonts/sans.ttf", "size": 20, "characters": "A", "symbols": { ":(": "nothing.png" } })",
        R"({ "font": "fonts/sans.ttf", "characters": "A" })",
    };
    for (const std::string_view description : mistakes) {
        // A fresh copy of the good tree each time leaves the description as the only thing that
        // can be wrong.
        FileTree sources = Sources();
        sources["assets/res/ui/font/title.bitmapfont"] = description;
        EXPECT_THAT([&] { Quill::Pack::PackGame(sources); },
                    testing::ThrowsMessage<Quill::FormatError>(testing::HasSubstr("title.bitmapfont")))
            << description;
    }
}

// The build packs the sample's atlas and font from these sources, with this face.
TEST_F(PackingTest, SampleAtlasSlicesItsPanelAndItsFontKernsAndSmiles) {
    FileTree sources = Quill::Pack::ReadTree(QUILL_SAMPLE_DIR "/assets/res/ui");
    // Names are relative to the folder that was read, so the prefix is put back below, where the
    // packer expects these paths.
    std::erase_if(sources, [](const auto& file) {
        return !file.first.starts_with("atlas/") && !file.first.ends_with(".bitmapfont");
    });
    FileTree placed{{"fonts/sans.ttf", Quill::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}};
    for (auto& [name, bytes] : sources)
        placed["assets/res/ui/" + name] = std::move(bytes);
    // Replaces what the fixture packed, so that Packed now loads from the sample.
    content = Quill::Pack::PackGame(placed);

    // This sprite belongs to the loaded atlas, so its borders are checked before the next Packed
    // call swaps the template for the font's.
    const ToolkitAtlas::Sprite& panel = *Packed<ToolkitAtlas>("assets/res/ui/atlas/sample").GetSprite("panel");
    EXPECT_EQ((std::array{panel.borderLeft, panel.borderBottom, panel.borderRight, panel.borderTop}),
              (std::array{8, 8, 8, 8}));
    BitmapFont& font = *Packed<ToolkitBitmapFont>("assets/res/ui/font/title").Font();
    EXPECT_LT(font.Kerning(U'A', U'V'), 0);
    EXPECT_NE(font.MatchSymbol(u":)", 0), nullptr);
}

} // namespace
} // namespace Vellum
