#pragma once

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "resources/component_ref.h"

#include <map>
#include <string>
#include <vector>

namespace Vellum {
class ToolkitLabel;
class ToolkitPopupList;
class ToolkitSprite;
class ToolkitTexture;
} // namespace Vellum

namespace Quill::Resources {

// The kinds of reference, one for each kind of component whose assets are shipped as paths. Each requests all its
// loads before it waits for the first, and leaves empty what could not be loaded or is of another kind. Those that
// take a component from a template raise when the template or the component is missing.

// The clips of a legacy animation, by name, and the one it plays first.
class CAnimationRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::Animation> m_Animation;
    std::string m_DefaultAniName;
    std::vector<std::string> m_AniPath;
    // One name for each path.
    std::vector<std::string> m_AniName;

private:
    Routine Rebuild();
};

// An animator's avatar and controller.
class CAnimatorRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::Animator> m_Animator;
    std::string m_AvatarPath;
    std::string m_ControllerPath;

private:
    Routine Rebuild();
};

// The mesh that a renderer shows.
class CMeshFilterRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::MeshRenderer> m_MeshFilter;
    std::string m_Path;

private:
    Routine Rebuild();
};

// A renderer's materials by slot; an empty path keeps the slot's, and a renderer with fewer slots than paths takes
// none. The renderer casts no shadow afterwards.
class CMeshRendererRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::MeshRenderer> m_MeshRenderer;
    std::vector<std::string> m_MatPath;

private:
    Routine Rebuild();
};

// A particle renderer's material, then its trail material; an empty path keeps the renderer's.
class CParticleSystemRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::ParticleSystemRenderer> m_Renderer;
    std::string m_MatPath;
    std::string m_TrailMatPath;

private:
    Routine Rebuild();
};

// A skinned mesh, its materials by slot, and the textures that each slot's material takes by property name. The
// textures are set on the loaded material, which every user of it shares.
class CSkinnedMeshRendererRef final : public CComponentRef {
public:
    struct PathPropertyName {
        std::string path;
        std::vector<std::string> propertyNameList;
    };
    struct MaterialTextruePaths {
        std::vector<PathPropertyName> pathPropertyNameList;
    };

    static inline std::map<std::string, std::map<std::string, std::string>> m_KeyTextureMap;
    // Target file to backup file.
    static inline std::map<std::string, std::string> m_MaterialMap;
    static inline std::vector<std::string> m_TempMaterialList;

    static void Clear();
    // Puts back every backed-up file and deletes the temporary ones.
    static void Revert();

    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    std::string m_MeshPath;
    std::vector<std::string> m_MatPath;
    // One for each material path.
    std::vector<MaterialTextruePaths> m_MaterialTextruePaths;

private:
    Routine Rebuild();
};

// A sprite cut from a texture by a rectangle and a pivot in pixels. Without the texture, or with a rectangle that
// gives no pivot, the renderer keeps its sprite and the reason is logged.
class CSpriteRendererRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Plinth::SpriteRenderer> _spriteRenderer;
    std::string _texturePath;
    std::string _textureName;
    Plinth::Vector2 _texturePivot;
    Plinth::Rect _textureRect;
    // Below 1 it becomes 100, and stays so.
    float _pixelsPerUnit = 0;

private:
    Routine Rebuild();
};

// A label's font: a TrueType one, or the first bitmap font of a template.
class CUILabelRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Vellum::ToolkitLabel> m_UILabel;
    std::string m_Path;
    bool m_IsTrueTypeFont = false;

private:
    Routine Rebuild();
};

// A popup list's atlas, the first of a template, then its font as a label's.
class CUIPopupListRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Vellum::ToolkitPopupList> m_UIPopupList;
    std::string m_AtlasPath;
    std::string m_FontPath;
    bool m_IsTrueTypeFont = false;

private:
    Routine Rebuild();
};

// A sprite's atlas, the first of a template.
class CUISpriteRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Vellum::ToolkitSprite> m_UISprite;
    std::string m_Path;

private:
    Routine Rebuild();
};

// A texture widget's texture, then its material.
class CUITextureRef final : public CComponentRef {
public:
    Ref<Core::CCoroutine> RebuildRef() override;

    Handle<Vellum::ToolkitTexture> m_UITexture;
    std::string m_MaterialPath;
    std::string m_TextruePath;

private:
    Routine Rebuild();
};

} // namespace Quill::Resources
