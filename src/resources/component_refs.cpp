/*
 * Fills components with the assets that were shipped as paths: clips, meshes, materials, textures,
 * fonts and atlases. `RebuildRef` passes the class's `Rebuild` coroutine to `StartRebuild`; the
 * coroutine requests loads through `Strong` or `Weak`, yields those it waits for, then reads them
 * with `Result` or `FirstOf` and sets them on the component. The component is known only by a
 * handle and can go during a wait, so the handle is resolved again after a yield and a null is
 * skipped. `SetFont` and `SlotsFor` hold steps that several kinds share.
 */
#include "resources/component_refs.h"

#include "core/log_mgr.h"
#include "resources/resource_mgr.h"
#include "toolkit/atlas.h"
#include "toolkit/bitmap_font_component.h"
#include "toolkit/label.h"
#include "toolkit/popup_list.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <optional>

namespace Quill::Resources {

using Plinth::SceneObject;

namespace {

template <class T>
Ref<Core::WaitForResourceLoad> Strong(const std::string& path) {
    return CResourceMgr::Inst().Load<T>(path, true, false);
}

template <class T>
Ref<Core::WaitForResourceLoad> Weak(const std::string& path) {
    return CResourceMgr::Inst().Load<T>(path, false, false);
}

// Null when the load brought nothing or an asset of another type, so a caller either tests it or
// passes the null on to the component.
template <class T>
Ref<T> Result(const Core::WaitForResourceLoad& load) {
    return load.Resource.As<T>();
}

// The first component of that kind in a loaded template, inactive objects included.
template <class T>
T& FirstOf(const Core::WaitForResourceLoad& load) {
    // The reference that comes out owns nothing: `root` lets go on return, and the template is
    // held by the load, which callers keep in their coroutine while they use the component.
    const Ref<SceneObject> root = Result<SceneObject>(load);
    T* found = root ? root->GetComponent<T>(SceneObject::Reach::AllChildren) : nullptr;
    if (!found)
        throw std::runtime_error(fmt::format("{} has no {}", load.Path, Script::ClassOf<T>().Name()));
    return *found;
}

// A label's font, or a popup list's: a TrueType font, or the first bitmap font of a template.
Ref<Core::WaitForResourceLoad> FontLoad(const std::string& path, bool trueType) {
    // `SetFont` must get the same flag, because it decides both the type requested here and the
    // type read from the load there.
    return trueType ? Strong<Plinth::Font>(path) : Strong<SceneObject>(path);
}

// A missing template or font component raises even when the target has gone, as a rebuild's failures do.
template <class Target>
void SetFont(Target* target, const Core::WaitForResourceLoad& load, bool trueType) {
    if (trueType) {
        if (target)
            target->SetTrueTypeFont(Result<Plinth::Font>(load).Get());
    } else {
        Vellum::BitmapFont* font = FirstOf<Vellum::ToolkitBitmapFont>(load).Font();
        if (target)
            target->SetBitmapFont(font);
    }
}

// Our materials have one main texture; the property that stands for it is known by this name.
constexpr std::string_view MAIN_TEXTURE = "_MainTex";

void SetTexture(Plinth::Material& material, const std::string& property, Plinth::Texture* texture) {
    if (property == MAIN_TEXTURE)
        material.mainTexture = texture;
    else
        material.textures.insert_or_assign(property, texture);
}

// The renderer's materials, one for each slot that the reference fills; null stands for a renderer that is gone.
std::vector<Ref<Plinth::Material>> SlotsFor(const Plinth::Renderer* renderer, std::size_t slots,
                                            std::string_view name) {
    // Empty entries let the caller index its slots and go on through its loads as if the renderer
    // were there; its final handle check then drops the list.
    if (!renderer)
        return std::vector<Ref<Plinth::Material>>(slots);
    std::vector<Ref<Plinth::Material>> materials = renderer->SharedMaterials();
    // Raises before a material is assigned: three paths against two materials fail here. With two
    // paths against four materials all four come back, and the last two return to the renderer
    // untouched.
    if (materials.size() < slots)
        throw std::out_of_range(fmt::format("{} fills {} material slots of {}", name, slots, materials.size()));
    return materials;
}

} // namespace

Ref<Core::CCoroutine> CAnimationRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CAnimationRef::Rebuild() {
    if (m_AniPath.empty())
        co_return;
    std::vector<Ref<Core::WaitForResourceLoad>> loads;
    loads.reserve(m_AniPath.size());
    // All clips are requested before the first wait, so no request is held up until an earlier
    // clip has arrived.
    for (const std::string& path : m_AniPath)
        loads.push_back(Weak<Plinth::AnimationClip>(path));
    for (std::size_t i = 0; i < loads.size(); ++i) {
        co_yield loads[i];
        const Ref<Plinth::AnimationClip> clip = Result<Plinth::AnimationClip>(*loads[i]);
        Plinth::Animation* animation = m_Animation.Get();
        // A clip that failed is left out and the rest still go in. With three paths and two names,
        // the clip at index 2 goes in under its own name.
        if (clip && animation)
            animation->AddClip(clip.Get(), i < m_AniName.size() ? m_AniName[i] : clip->Name());
    }
    Plinth::Animation* animation = m_Animation.Get();
    if (!animation)
        co_return;
    // Looked up only now because the default can be one of the clips just added, and by the name
    // it was added under.
    if (!m_DefaultAniName.empty())
        animation->SetClip(animation->GetClip(m_DefaultAniName));
    // Switching the object off and on activates it anew with the clips in place. It ends up active
    // even if it was inactive before.
    SceneObject& owner = animation->Owner();
    owner.SetActive(false);
    owner.SetActive(true);
}

Ref<Core::CCoroutine> CAnimatorRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CAnimatorRef::Rebuild() {
    if (m_ControllerPath.empty())
        co_return;
    const Ref<Core::WaitForResourceLoad> controller = Weak<Plinth::RuntimeAnimatorController>(m_ControllerPath);
    const Ref<Core::WaitForResourceLoad> avatar = m_AvatarPath.empty() ? nullptr : Weak<Plinth::Avatar>(m_AvatarPath);
    // Both loads are already requested here; the avatar is waited for first, so that the animator
    // has it when the controller is set.
    if (avatar) {
        co_yield avatar;
        if (Plinth::Animator* animator = m_Animator.Get())
            animator->avatar = Result<Plinth::Avatar>(*avatar);
    }
    co_yield controller;
    if (Plinth::Animator* animator = m_Animator.Get())
        animator->SetRuntimeAnimatorController(Result<Plinth::RuntimeAnimatorController>(*controller));
}

Ref<Core::CCoroutine> CMeshFilterRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CMeshFilterRef::Rebuild() {
    const Ref<Core::WaitForResourceLoad> load = Weak<Plinth::Mesh>(m_Path);
    co_yield load;
    if (Plinth::MeshRenderer* renderer = m_MeshFilter.Get())
        renderer->mesh = Result<Plinth::Mesh>(*load);
}

Ref<Core::CCoroutine> CMeshRendererRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CMeshRendererRef::Rebuild() {
    // A null load marks an empty path; its slot is neither waited for nor changed.
    std::vector<Ref<Core::WaitForResourceLoad>> loads(m_MatPath.size());
    for (std::size_t i = 0; i < m_MatPath.size(); ++i) {
        if (!m_MatPath[i].empty())
            loads[i] = Weak<Plinth::Material>(m_MatPath[i]);
    }
    if (!loads.empty()) {
        // The list is taken once, before the first wait, and handed back whole after the last, so
        // this routine never gives the renderer a half-filled set. If `SlotsFor` raises, the
        // shadow setting below is not reached either.
        std::vector<Ref<Plinth::Material>> shared = SlotsFor(m_MeshRenderer.Get(), loads.size(), Name());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            if (!loads[i])
                continue;
            co_yield loads[i];
            shared[i] = Result<Plinth::Material>(*loads[i]);
        }
        if (Plinth::MeshRenderer* renderer = m_MeshRenderer.Get())
            renderer->SetSharedMaterials(std::move(shared));
    }
    // Outside the block above, so it applies to a reference without paths too.
    if (Plinth::MeshRenderer* renderer = m_MeshRenderer.Get())
        renderer->castShadows = false;
}

Ref<Core::CCoroutine> CParticleSystemRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CParticleSystemRef::Rebuild() {
    if (!m_MatPath.empty()) {
        const Ref<Core::WaitForResourceLoad> load = Weak<Plinth::Material>(m_MatPath);
        co_yield load;
        if (Plinth::ParticleSystemRenderer* renderer = m_Renderer.Get())
            renderer->material = Result<Plinth::Material>(*load);
    }
    if (!m_TrailMatPath.empty()) {
        const Ref<Core::WaitForResourceLoad> load = Weak<Plinth::Material>(m_TrailMatPath);
        co_yield load;
        if (Plinth::ParticleSystemRenderer* renderer = m_Renderer.Get())
            renderer->trailMaterial = Result<Plinth::Material>(*load);
    }
}

void CSkinnedMeshRendererRef::Clear() {
    m_KeyTextureMap.clear();
    m_MaterialMap.clear();
    m_TempMaterialList.clear();
}

void CSkinnedMeshRendererRef::Revert() {
    namespace fs = std::filesystem;
    for (const auto& [target, backup] : m_MaterialMap) {
        std::error_code ignored;
        // `copy_file` without options fails on a target that exists, so the old file has to go
        // first. Errors go into `ignored` so that one file cannot stop the loop.
        fs::remove(target, ignored);
        fs::copy_file(backup, target, ignored);
        fs::remove(backup, ignored);
    }
    m_MaterialMap.clear();
    for (const std::string& file : m_TempMaterialList) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
    m_TempMaterialList.clear();
}

Ref<Core::CCoroutine> CSkinnedMeshRendererRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CSkinnedMeshRendererRef::Rebuild() {
    if (!m_SkinnedMeshRenderer)
        co_return;
    const Ref<Core::WaitForResourceLoad> mesh = m_MeshPath.empty() ? nullptr : Strong<Plinth::Mesh>(m_MeshPath);
    struct Slot {
        Ref<Core::WaitForResourceLoad> material;
        std::vector<Ref<Core::WaitForResourceLoad>> textures;
    };
    std::vector<Slot> slots(m_MatPath.size());
    for (std::size_t i = 0; i < m_MatPath.size(); ++i) {
        if (!m_MatPath[i].empty())
            slots[i].material = Strong<Plinth::Material>(m_MatPath[i]);
        // The texture lists may be shorter than the material paths; slots beyond their end get no
        // textures.
        if (i < m_MaterialTextruePaths.size()) {
            // Keeps the order of `pathPropertyNameList`, since the loop that sets the textures
            // uses one index for both lists. That loop reads the member again after waits, so the
            // member must not change during a rebuild.
            for (const PathPropertyName& texture : m_MaterialTextruePaths[i].pathPropertyNameList)
                slots[i].textures.push_back(Strong<Plinth::Texture>(texture.path));
        }
    }
    if (mesh) {
        co_yield mesh;
        if (Plinth::SkinnedMeshRenderer* renderer = m_SkinnedMeshRenderer.Get())
            renderer->sharedMesh = Result<Plinth::Mesh>(*mesh);
    }
    if (slots.empty())
        co_return;
    std::vector<Ref<Plinth::Material>> shared = SlotsFor(m_SkinnedMeshRenderer.Get(), slots.size(), Name());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Without a material path the slot keeps the renderer's material, and textures requested
        // for it are neither waited for nor set.
        if (!slots[i].material)
            continue;
        co_yield slots[i].material;
        shared[i] = Result<Plinth::Material>(*slots[i].material);
        for (std::size_t j = 0; j < slots[i].textures.size(); ++j) {
            co_yield slots[i].textures[j];
            const Ref<Plinth::Texture> texture = Result<Plinth::Texture>(*slots[i].textures[j]);
            if (!shared[i])
                continue;
            // One texture can serve several properties: with `_MainTex` and a second name in the
            // list, it becomes the main texture and also the map entry for that name.
            for (const std::string& property : m_MaterialTextruePaths[i].pathPropertyNameList[j].propertyNameList)
                SetTexture(*shared[i], property, texture.Get());
        }
    }
    if (Plinth::SkinnedMeshRenderer* renderer = m_SkinnedMeshRenderer.Get())
        renderer->SetSharedMaterials(std::move(shared));
}

Ref<Core::CCoroutine> CSpriteRendererRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CSpriteRendererRef::Rebuild() {
    if (_texturePath.empty())
        co_return;
    const Ref<Core::WaitForResourceLoad> load = Weak<Plinth::Texture>(_texturePath);
    co_yield load;
    // Turns pixels into a fraction of the rectangle: a pivot of (32, 16) in a 64x64 rectangle
    // gives (0.5, 0.25). A zero width or height gives infinity or, for 0/0, NaN, which the finite
    // check below catches.
    const Plinth::Vector2 pivot{_texturePivot.x / _textureRect.width, _texturePivot.y / _textureRect.height};
    if (_pixelsPerUnit < 1)
        _pixelsPerUnit = 100;
    const Ref<Plinth::Texture> texture = Result<Plinth::Texture>(*load);
    // A rectangle without size, or a number that is none, comes from the file; the renderer keeps what it shows.
    if (!std::isfinite(pivot.x) || !std::isfinite(pivot.y)) {
        Core::CLogMgr::LogError(fmt::format("{}: the sprite {} has no pivot within {}x{}, left out", Name(),
                                            _textureName, _textureRect.width, _textureRect.height),
                                this);
        co_return;
    }
    if (!texture) {
        Core::CLogMgr::LogError(
            fmt::format("{}: the sprite {} has no texture {}, left out", Name(), _textureName, _texturePath), this);
        co_return;
    }
    const Ref<Plinth::Sprite> sprite = Plinth::Sprite::Create(texture.Get(), _textureRect, pivot, _pixelsPerUnit);
    sprite->SetName(_textureName);
    if (Plinth::SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->SetSprite(sprite.Get());
}

Ref<Core::CCoroutine> CUILabelRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CUILabelRef::Rebuild() {
    const Ref<Core::WaitForResourceLoad> load = FontLoad(m_Path, m_IsTrueTypeFont);
    co_yield load;
    SetFont(m_UILabel.Get(), *load, m_IsTrueTypeFont);
}

Ref<Core::CCoroutine> CUIPopupListRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CUIPopupListRef::Rebuild() {
    const Ref<Core::WaitForResourceLoad> atlasLoad = Strong<SceneObject>(m_AtlasPath);
    co_yield atlasLoad;
    // Raises when the template has no atlas, whether or not the popup is still there, and the font
    // is then never requested.
    Vellum::ToolkitAtlas& atlas = FirstOf<Vellum::ToolkitAtlas>(*atlasLoad);
    if (Vellum::ToolkitPopupList* popup = m_UIPopupList.Get())
        popup->SetAtlas(&atlas);
    const Ref<Core::WaitForResourceLoad> fontLoad = FontLoad(m_FontPath, m_IsTrueTypeFont);
    co_yield fontLoad;
    SetFont(m_UIPopupList.Get(), *fontLoad, m_IsTrueTypeFont);
}

Ref<Core::CCoroutine> CUISpriteRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CUISpriteRef::Rebuild() {
    const Ref<Core::WaitForResourceLoad> load = Strong<SceneObject>(m_Path);
    co_yield load;
    Vellum::ToolkitAtlas& atlas = FirstOf<Vellum::ToolkitAtlas>(*load);
    if (Vellum::ToolkitSprite* sprite = m_UISprite.Get())
        sprite->SetAtlas(&atlas);
}

Ref<Core::CCoroutine> CUITextureRef::RebuildRef() {
    return StartRebuild(Rebuild());
}

Routine CUITextureRef::Rebuild() {
    if (!m_TextruePath.empty()) {
        const Ref<Core::WaitForResourceLoad> load = Strong<Plinth::Texture>(m_TextruePath);
        co_yield load;
        if (Vellum::ToolkitTexture* widget = m_UITexture.Get())
            widget->SetMainTexture(Result<Plinth::Texture>(*load).Get());
    }
    // Independent of the texture above: either path may be empty, which leaves the widget's own
    // value, while a failed load sets null.
    if (!m_MaterialPath.empty()) {
        const Ref<Core::WaitForResourceLoad> load = Strong<Plinth::Material>(m_MaterialPath);
        co_yield load;
        if (Vellum::ToolkitTexture* widget = m_UITexture.Get())
            widget->SetMaterial(Result<Plinth::Material>(*load).Get());
    }
}

} // namespace Quill::Resources
