/*
 * Holds an atlas's pictures, its index of names and its link to a replacement. Lookups read from
 * Final(), the last atlas of the chain, while setters write to this atlas even when it is
 * replaced, so what they store shows only once the replacement is removed. Setters that change
 * something end in MarkAsChanged, which moves the counters that tell others to draw again.
 */
#include "toolkit/atlas.h"

#include "script/hotfix.h"

#include <ranges>
#include <stdexcept>

namespace Vellum {

Plinth::Material* ToolkitAtlas::SpriteMaterial() const {
    return Final().m_Material.Get();
}

void ToolkitAtlas::SetSpriteMaterial(Plinth::Material* material) {
    // Compares with this atlas's own material, not the one that SpriteMaterial() finds through a
    // replacement.
    if (material == m_Material.Get())
        return;
    m_Material = material;
    MarkAsChanged();
}

Plinth::Texture* ToolkitAtlas::Texture() const {
    const ToolkitAtlas& atlas = Final();
    if (atlas.m_Texture)
        return atlas.m_Texture.Get();
    return atlas.m_Material ? atlas.m_Material->mainTexture.Get() : nullptr;
}

void ToolkitAtlas::SetTexture(Plinth::Texture* texture) {
    if (texture == m_Texture.Get())
        return;
    m_Texture = texture;
    // The smaller levels of a mipmap chain would mix neighbouring pictures.
    auto* picture = dynamic_cast<Plinth::PictureTexture*>(texture);
    // The filter is changed on the texture object itself, so anything else that uses the texture
    // gets it too.
    if (picture && picture->Filter() == Plinth::TextureFilter::Trilinear)
        picture->SetFilter(Plinth::TextureFilter::Bilinear);
    MarkAsChanged();
}

void ToolkitAtlas::SetSpriteList(std::vector<Sprite> sprites) {
    m_Sprites = std::move(sprites);
    // The index holds positions in m_Sprites, so it must be rebuilt with the list; emplace keeps
    // the first position of a repeated name.
    m_Index.clear();
    for (std::size_t i = 0; i < m_Sprites.size(); ++i)
        m_Index.emplace(m_Sprites[i].name, i);
    MarkAsChanged();
}

const ToolkitAtlas::Sprite* ToolkitAtlas::GetSprite(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const ToolkitAtlas& atlas = Final();
    const auto found = atlas.m_Index.find(name);
    // Points into the final atlas's list, so it must not be kept past that atlas's next
    // SetSpriteList.
    return found == atlas.m_Index.end() ? nullptr : &atlas.m_Sprites[found->second];
}

std::vector<std::string> ToolkitAtlas::GetListOfSprites() const {
    return GetListOfSprites({});
}

std::vector<std::string> ToolkitAtlas::GetListOfSprites(std::string_view match) const {
    std::vector<std::string> names;
    for (const Sprite& sprite : Final().m_Sprites) {
        bool holdsAll = true;
        // Doubled or outer spaces give empty pieces, which are skipped. Order does not matter but
        // case does: "btn red" finds "red_btn" and not "Red_btn". An empty match finds every
        // sprite.
        for (const auto word : std::views::split(match, ' ')) {
            if (!word.empty() && sprite.name.find(std::string_view(word.begin(), word.end())) == std::string::npos)
                holdsAll = false;
        }
        if (holdsAll)
            names.push_back(sprite.name);
    }
    return names;
}

void ToolkitAtlas::SetReplacement(ToolkitAtlas* atlas) {
    HOTFIX(ToolkitAtlas, SetReplacement, atlas);
    if (atlas == m_Replacement.Get())
        return;
    int depth = 0;
    // Walks the new chain before anything is stored, so a refusal leaves the old replacement in
    // place. Eight atlases from `atlas` on are accepted and a ninth raises; null skips the loop
    // and removes the replacement.
    for (const ToolkitAtlas* next = atlas; next; next = next->Replacement()) {
        if (next == this)
            throw std::invalid_argument("an atlas cannot be replaced by one that it replaces");
        if (++depth > MAX_REPLACEMENTS)
            throw std::invalid_argument("an atlas's replacements go too deep");
    }
    m_Replacement = atlas;
    MarkAsChanged();
}

std::uint64_t ToolkitAtlas::Changes() const {
    std::uint64_t changes = m_Changes;
    for (const ToolkitAtlas* next = Replacement(); next; next = next->Replacement())
        changes += next->m_Changes;
    return changes;
}

// Gives this atlas itself when nothing replaces it. The loop ends because SetReplacement refuses a
// chain that leads back here.
const ToolkitAtlas& ToolkitAtlas::Final() const {
    const ToolkitAtlas* atlas = this;
    while (const ToolkitAtlas* next = atlas->Replacement())
        atlas = next;
    return *atlas;
}

} // namespace Vellum
