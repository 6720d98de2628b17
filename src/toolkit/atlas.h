#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/material.h"

#include <map>
#include <string>
#include <vector>

namespace Vellum {

using Quill::Handle;
using Quill::Ref;

// Many pictures in one texture, found by name: what sprites show. It lives on a template object, and is filled by the
// packer. It may hand every lookup on to a replacement atlas, so that swapping one atlas for another changes every
// sprite that shows it.
class ToolkitAtlas final : public Plinth::Behaviour {
public:
    // A picture of the atlas, in pixels of the texture, from its top left. Borders are what a sliced sprite keeps at
    // their size; paddings are the transparent margins that packing cut off.
    struct Sprite {
        std::string name;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int borderLeft = 0;
        int borderBottom = 0;
        int borderRight = 0;
        int borderTop = 0;
        int paddingLeft = 0;
        int paddingBottom = 0;
        int paddingRight = 0;
        int paddingTop = 0;

        bool HasBorder() const { return (borderLeft | borderBottom | borderRight | borderTop) != 0; }
        bool HasPadding() const { return (paddingLeft | paddingBottom | paddingRight | paddingTop) != 0; }
    };

    // Replacements are followed no deeper than this.
    static constexpr int MAX_REPLACEMENTS = 8;

    // Null when none is set; the material is the default one with the texture.
    Plinth::Material* SpriteMaterial() const;
    void SetSpriteMaterial(Plinth::Material* material);
    // The material's texture when there is no texture of its own.
    Plinth::Texture* Texture() const;
    void SetTexture(Plinth::Texture* texture);

    const std::vector<Sprite>& SpriteList() const { return Final().m_Sprites; }
    // A later sprite of a name that an earlier one has is never found.
    void SetSpriteList(std::vector<Sprite> sprites);
    // Null when there is none of that name, or it is empty.
    const Sprite* GetSprite(std::string_view name) const;
    std::vector<std::string> GetListOfSprites() const;
    // Those whose names hold every word of `match` (separated by spaces), in the atlas's order.
    std::vector<std::string> GetListOfSprites(std::string_view match) const;

    ToolkitAtlas* Replacement() const { return m_Replacement.Get(); }
    // Raises for a replacement that would lead back to this atlas.
    void SetReplacement(ToolkitAtlas* atlas);

    // Whatever shows this atlas looks at this to know that it must be drawn again: it grows whenever the atlas or
    // one that it hands on to changes.
    std::uint64_t Changes() const;
    void MarkAsChanged() {
        ++m_Changes;
        ++s_AnyChanges;
    }
    // Grows whenever any atlas changes or goes, so that panels know when what they draw may have changed unseen.
    static std::uint64_t AnyChanges() { return s_AnyChanges; }

    ~ToolkitAtlas() override { ++s_AnyChanges; }

private:
    static inline std::uint64_t s_AnyChanges = 0;

    void OnDestroy() override { ++s_AnyChanges; }
    void OnDiscard() override { ++s_AnyChanges; }

    // Where lookups end.
    const ToolkitAtlas& Final() const;

    Ref<Plinth::Material> m_Material;
    Ref<Plinth::Texture> m_Texture;
    std::vector<Sprite> m_Sprites;
    std::map<std::string, std::size_t, std::less<>> m_Index;
    Handle<ToolkitAtlas> m_Replacement;
    std::uint64_t m_Changes = 0;
};

} // namespace Vellum
