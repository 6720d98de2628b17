#pragma once

#include "toolkit/atlas.h"
#include "toolkit/sprite_named.h"
#include "toolkit/widget.h"

namespace Vellum {

// A widget that shows one picture of an atlas: stretched, sliced (its borders kept at their size in pixels while the
// middle stretches), tiled, or partly filled, as a progress bar or a cooldown does. The picture may be flipped.
class ToolkitSprite : public ToolkitWidget, public SpriteNamed {
public:
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
    // How an area of a sprite of the `Advanced` type is drawn.
    enum class AdvancedType { Invisible, Sliced, Tiled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    enum class Flip { Nothing, Horizontally, Vertically, Both };

    // Beyond this many tiles, tiles are drawn larger, so that a tiny picture on a huge widget costs bounded memory.
    static constexpr int MAX_TILES = 4096;

    ToolkitAtlas* Atlas() const { return m_Atlas.Get(); }
    void SetAtlas(ToolkitAtlas* atlas);
    const std::string& SpriteName() const override { return m_SpriteName; }
    void SetSpriteName(std::string name) override;
    // The picture that it shows, while its atlas has it.
    const ToolkitAtlas::Sprite* GetAtlasSprite() const;

    Type GetType() const { return m_Type; }
    void SetType(Type type);
    // The picture's borders: left, bottom, right, top, in pixels.
    Vector4 Border() const;
    bool HasBorder() const;
    // Whether a sliced or advanced sprite draws its middle.
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill);

    AdvancedType CenterType() const { return m_AreaTypes[CENTER]; }
    void SetCenterType(AdvancedType type) { SetAreaType(CENTER, type); }
    AdvancedType LeftType() const { return m_AreaTypes[LEFT]; }
    void SetLeftType(AdvancedType type) { SetAreaType(LEFT, type); }
    AdvancedType RightType() const { return m_AreaTypes[RIGHT]; }
    void SetRightType(AdvancedType type) { SetAreaType(RIGHT, type); }
    AdvancedType BottomType() const { return m_AreaTypes[BOTTOM]; }
    void SetBottomType(AdvancedType type) { SetAreaType(BOTTOM, type); }
    AdvancedType TopType() const { return m_AreaTypes[TOP]; }
    void SetTopType(AdvancedType type) { SetAreaType(TOP, type); }

    // Of a filled sprite: how much shows, from 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction);
    // Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. A quarter turns about a corner:
    // 0 bottom left, 1 top left, 2 top right, 3 bottom right. A half turn about the middle of an edge, and a whole turn
    // about the middle starting towards an edge: 0 bottom, 1 left, 2 top, 3 right.
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    // Fills from the other side, or turning the other way (anticlockwise rather than clockwise).
    bool Invert() const { return m_Invert; }
    void SetInvert(bool invert);

    Flip GetFlip() const { return m_Flip; }
    void SetFlip(Flip flip);

    Plinth::Material* Material() const override;
    Plinth::Texture* MainTexture() const override;

    // A simple or filled sprite takes the size of its picture (paddings included); every sprite takes a place where
    // its edges fall on whole pixels.
    void MakePixelPerfect() override;

private:
    enum Area { CENTER, LEFT, RIGHT, BOTTOM, TOP, AREA_COUNT };

    void SetAreaType(Area area, AdvancedType type);
    void OnPanelUpdate() override;
    void OnFill(Plinth::Geometry& geometry, Plinth::Color color) override;

    Handle<ToolkitAtlas> m_Atlas;
    // An atlas on a template lives as long as its template does.
    Ref<SceneObject> m_AtlasTemplate;
    std::uint64_t m_AtlasChanges = 0;
    std::string m_SpriteName;
    Type m_Type = Type::Simple;
    bool m_FillCenter = true;
    AdvancedType m_AreaTypes[AREA_COUNT] = {AdvancedType::Sliced, AdvancedType::Sliced, AdvancedType::Sliced,
                                            AdvancedType::Sliced, AdvancedType::Sliced};
    float m_FillAmount = 1;
    FillDirection m_FillDirection = FillDirection::Radial360;
    int m_FillOrigin = 2;
    bool m_Invert = false;
    Flip m_Flip = Flip::Nothing;
};

} // namespace Vellum
