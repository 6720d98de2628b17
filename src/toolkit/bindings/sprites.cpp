/*
 * Gives scripts the atlas, the sprite widget and the bitmap font component by registering their
 * names, values and methods with the script binder. BindSprites is the way in from outside; it
 * runs three file-local helpers, which register the small value types and enums of a component
 * before the component itself. A registration ties a script name to a C++ member, so scripted
 * reads and writes of the three components run their own getters and setters. Sprite lookups that
 * give a pointer in C++ reach scripts as optional copies.
 */
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/bindings/glyph_fields.h"
#include "toolkit/bitmap_font_component.h"
#include "toolkit/sprite.h"

namespace Vellum {
namespace {

using namespace Quill::Script;

void BindAtlas() {
    using Sprite = ToolkitAtlas::Sprite;
    // An atlas entry is exposed by its data members, so a script can make an empty one and fill it
    // in. hasBorder and hasPadding come from methods and have no setter.
    Class<Sprite>("ToolkitAtlas.Sprite")
        .Constructor<>()
        .Stored("name", &Sprite::name)
        .Stored("x", &Sprite::x)
        .Stored("y", &Sprite::y)
        .Stored("width", &Sprite::width)
        .Stored("height", &Sprite::height)
        .Stored("borderLeft", &Sprite::borderLeft)
        .Stored("borderBottom", &Sprite::borderBottom)
        .Stored("borderRight", &Sprite::borderRight)
        .Stored("borderTop", &Sprite::borderTop)
        .Stored("paddingLeft", &Sprite::paddingLeft)
        .Stored("paddingBottom", &Sprite::paddingBottom)
        .Stored("paddingRight", &Sprite::paddingRight)
        .Stored("paddingTop", &Sprite::paddingTop)
        .Property("hasBorder", &Sprite::HasBorder)
        .Property("hasPadding", &Sprite::HasPadding);

    // GetListOfSprites is overloaded, so its bare address would be ambiguous; Pick names the
    // parameter list that is meant. Both overloads go in under one script name, one without an
    // argument and one taking text. "changes" has a getter alone, so it is registered as something
    // to read, not to set.
    Class<ToolkitAtlas, Plinth::Behaviour>("ToolkitAtlas")
        .Constant("MAX_REPLACEMENTS", ToolkitAtlas::MAX_REPLACEMENTS)
        .Stored("spriteMaterial", &ToolkitAtlas::SpriteMaterial, &ToolkitAtlas::SetSpriteMaterial)
        .Stored("texture", &ToolkitAtlas::Texture, &ToolkitAtlas::SetTexture)
        .Stored("spriteList", &ToolkitAtlas::SpriteList, &ToolkitAtlas::SetSpriteList)
        .Stored("replacement", &ToolkitAtlas::Replacement, &ToolkitAtlas::SetReplacement)
        .Property("changes", &ToolkitAtlas::Changes)
        .Method("GetSprite",
                [](const ToolkitAtlas& self, const std::string& name) -> std::optional<Sprite> {
                    // The optional holds a copy, so editing the result does not touch the sprite
                    // the atlas holds. A null from GetSprite becomes an empty optional.
                    if (const Sprite* sprite = self.GetSprite(name))
                        return *sprite;
                    return std::nullopt;
                })
        .Method("GetListOfSprites", Pick<>(&ToolkitAtlas::GetListOfSprites))
        .Method("GetListOfSprites", Pick<std::string_view>(&ToolkitAtlas::GetListOfSprites))
        .Method("MarkAsChanged", &ToolkitAtlas::MarkAsChanged);
}

// Sprite means the widget ToolkitSprite in this function, while in BindAtlas the same alias means
// an entry of the atlas. The base class named below, ToolkitWidget, is registered by BindWidget in
// widgets.cpp.
void BindSprite() {
    using Sprite = ToolkitSprite;
    // The text in a pair is the name given to scripts and the other half is the C++ value. They
    // are tied together here alone, so renaming an enumerator leaves the script name as it was.
    Enum<Sprite::Type>("ToolkitSprite.Type", {{"Simple", Sprite::Type::Simple},
                                              {"Sliced", Sprite::Type::Sliced},
                                              {"Tiled", Sprite::Type::Tiled},
                                              {"Filled", Sprite::Type::Filled},
                                              {"Advanced", Sprite::Type::Advanced}});
    Enum<Sprite::AdvancedType>("ToolkitSprite.AdvancedType", {{"Invisible", Sprite::AdvancedType::Invisible},
                                                              {"Sliced", Sprite::AdvancedType::Sliced},
                                                              {"Tiled", Sprite::AdvancedType::Tiled}});
    Enum<Sprite::FillDirection>("ToolkitSprite.FillDirection", {{"Horizontal", Sprite::FillDirection::Horizontal},
                                                                {"Vertical", Sprite::FillDirection::Vertical},
                                                                {"Radial90", Sprite::FillDirection::Radial90},
                                                                {"Radial180", Sprite::FillDirection::Radial180},
                                                                {"Radial360", Sprite::FillDirection::Radial360}});
    Enum<Sprite::Flip>("ToolkitSprite.Flip", {{"Nothing", Sprite::Flip::Nothing},
                                              {"Horizontally", Sprite::Flip::Horizontally},
                                              {"Vertically", Sprite::Flip::Vertically},
                                              {"Both", Sprite::Flip::Both}});

    Class<Sprite, ToolkitWidget>("ToolkitSprite")
        .Constant("MAX_TILES", Sprite::MAX_TILES)
        .Stored("atlas", &Sprite::Atlas, &Sprite::SetAtlas)
        .Stored("spriteName", &Sprite::SpriteName, &Sprite::SetSpriteName)
        .Stored("type", &Sprite::GetType, &Sprite::SetType)
        .Stored("fillCenter", &Sprite::FillCenter, &Sprite::SetFillCenter)
        .Stored("centerType", &Sprite::CenterType, &Sprite::SetCenterType)
        .Stored("leftType", &Sprite::LeftType, &Sprite::SetLeftType)
        .Stored("rightType", &Sprite::RightType, &Sprite::SetRightType)
        .Stored("bottomType", &Sprite::BottomType, &Sprite::SetBottomType)
        .Stored("topType", &Sprite::TopType, &Sprite::SetTopType)
        .Stored("fillAmount", &Sprite::FillAmount, &Sprite::SetFillAmount)
        .Stored("fillDirection", &Sprite::GetFillDirection, &Sprite::SetFillDirection)
        .Stored("fillOrigin", &Sprite::FillOrigin, &Sprite::SetFillOrigin)
        .Stored("invert", &Sprite::Invert, &Sprite::SetInvert)
        .Stored("flip", &Sprite::GetFlip, &Sprite::SetFlip)
        .Property("border", &Sprite::Border)
        .Property("hasBorder", &Sprite::HasBorder)
        .Property("atlasSprite",
                  [](const Sprite& self) -> std::optional<ToolkitAtlas::Sprite> {
                      // The value handed out is the type BindAtlas registers as
                      // ToolkitAtlas.Sprite, copied so that the script holds no pointer into the
                      // atlas.
                      if (const ToolkitAtlas::Sprite* sprite = self.GetAtlasSprite())
                          return *sprite;
                      return std::nullopt;
                  })
        .Method("MakePixelPerfect", &Sprite::MakePixelPerfect);
}

void BindBitmapFont() {
    using Font = ToolkitBitmapFont;
    // Templates list a glyph's fields in this order.
    using Glyph = Font::GlyphEntry;
    // The argument is evaluated before BindGlyphFields runs, so "character" is registered ahead of
    // the fields that call adds. Moving it out of the chain would change the order.
    BindGlyphFields(Class<Glyph>("ToolkitBitmapFont.Glyph").Constructor<>().Stored("character", &Glyph::character));
    using Symbol = Font::SymbolEntry;
    BindBoxFields(Class<Symbol>("ToolkitBitmapFont.Symbol").Constructor<>().Stored("sequence", &Symbol::sequence));
    using Kerning = Font::KerningEntry;
    // Both characters are numbers here: previous 65, character 86 and amount -2 make Kerning(65,
    // 86) return -2 in the built font. If a pair is listed twice, the later amount wins.
    Class<Kerning>("ToolkitBitmapFont.Kerning")
        .Constructor<>()
        .Stored("previous", &Kerning::previous)
        .Stored("character", &Kerning::character)
        .Stored("amount", &Kerning::amount);

    // These setters also drop the BitmapFont that was built from the old values, which is why the
    // fields are not bound directly. Reading "font" may therefore build a new one, and a script
    // that kept the earlier object goes on holding the old data.
    Class<Font, Plinth::Behaviour>("ToolkitBitmapFont")
        .Stored("defaultSize", &Font::DefaultSize, &Font::SetDefaultSize)
        .Stored("texture", &Font::Texture, &Font::SetTexture)
        .Stored("material", &Font::Material, &Font::SetMaterial)
        .Stored("glyphs", &Font::Glyphs, &Font::SetGlyphs)
        .Stored("kerning", &Font::Kerning, &Font::SetKerning)
        .Stored("symbols", &Font::Symbols, &Font::SetSymbols)
        .Stored("packedChannels", &Font::PackedChannels, &Font::SetPackedChannels)
        .Stored("replacement", &Font::Replacement, &Font::SetReplacement)
        .Stored("dynamicReplacement", &Font::DynamicReplacement, &Font::SetDynamicReplacement)
        .Property("font", &Font::Font);
}

} // namespace

void BindSprites() {
    BindAtlas();
    BindSprite();
    BindBitmapFont();
}

} // namespace Vellum
