/*
 * Declares to scripts the components that carry asset paths on behalf of other components. Each
 * one derives from CComponentRef and pairs the component it serves with the paths, and sometimes
 * the settings, needed to restore that component's assets. RebuildRef is not listed here: it is
 * bound once on the base by BindResourceMgr, and being virtual it reaches the override of each
 * class. BindResources runs that function first, so the base is declared by the time these classes
 * name it.
 */
#include "resources/component_refs.h"

#include "resources/bindings/bindings.h"
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/popup_list.h"
#include "toolkit/sprite.h"
#include "toolkit/texture.h"

namespace Quill::Resources {

using namespace Script;

void BindComponentRefs() {
    Class<CAnimationRef, CComponentRef>("Quill.Engine.CAnimationRef")
        .Stored("m_Animation", &CAnimationRef::m_Animation)
        .Stored("m_DefaultAniName", &CAnimationRef::m_DefaultAniName)
        .Stored("m_AniPath", &CAnimationRef::m_AniPath)
        .Stored("m_AniName", &CAnimationRef::m_AniName);
    Class<CAnimatorRef, CComponentRef>("Quill.Engine.CAnimatorRef")
        .Stored("m_Animator", &CAnimatorRef::m_Animator)
        .Stored("m_AvatarPath", &CAnimatorRef::m_AvatarPath)
        .Stored("m_ControllerPath", &CAnimatorRef::m_ControllerPath);
    Class<CMeshFilterRef, CComponentRef>("Quill.Engine.CMeshFilterRef")
        .Stored("m_MeshFilter", &CMeshFilterRef::m_MeshFilter)
        .Stored("m_Path", &CMeshFilterRef::m_Path);
    Class<CMeshRendererRef, CComponentRef>("Quill.Engine.CMeshRendererRef")
        .Stored("m_MeshRenderer", &CMeshRendererRef::m_MeshRenderer)
        .Stored("m_MatPath", &CMeshRendererRef::m_MatPath);
    // Two material paths go with one renderer, the second for its trail.
    Class<CParticleSystemRef, CComponentRef>("Quill.Engine.CParticleSystemRef")
        .Stored("m_Renderer", &CParticleSystemRef::m_Renderer)
        .Stored("m_MatPath", &CParticleSystemRef::m_MatPath)
        .Stored("m_TrailMatPath", &CParticleSystemRef::m_TrailMatPath);
    using Skinned = CSkinnedMeshRendererRef;
    // The dot in the script name mirrors the C++ nesting. The three skinned mesh types are
    // declared from the inside out: this one first, then the list that holds it, then the
    // component that holds those lists.
    Class<Skinned::PathPropertyName>("Quill.Engine.CSkinnedMeshRendererRef.PathPropertyName")
        .Constructor<>()
        .Stored("path", &Skinned::PathPropertyName::path)
        .Stored("propertyNameList", &Skinned::PathPropertyName::propertyNameList);
    // The empty constructor lets scripts create an entry and fill in its list afterwards.
    Class<Skinned::MaterialTextruePaths>("Quill.Engine.CSkinnedMeshRendererRef.MaterialTextruePaths")
        .Constructor<>()
        .Stored("pathPropertyNameList", &Skinned::MaterialTextruePaths::pathPropertyNameList);
    // The two maps and the temporary list are static, so all skinned mesh references share them,
    // and Clear and Revert are called on the class rather than on an object. The stored members
    // below them belong to each component.
    Class<Skinned, CComponentRef>("Quill.Engine.CSkinnedMeshRendererRef")
        .StaticField("m_KeyTextureMap", &Skinned::m_KeyTextureMap)
        .StaticField("m_MaterialMap", &Skinned::m_MaterialMap)
        .StaticField("m_TempMaterialList", &Skinned::m_TempMaterialList)
        .Static("Clear", &Skinned::Clear)
        .Static("Revert", &Skinned::Revert)
        .Stored("m_SkinnedMeshRenderer", &Skinned::m_SkinnedMeshRenderer)
        .Stored("m_MeshPath", &Skinned::m_MeshPath)
        .Stored("m_MatPath", &Skinned::m_MatPath)
        .Stored("m_MaterialTextruePaths", &Skinned::m_MaterialTextruePaths);
    // A path and a name alone do not say how a sprite is cut from its texture, so the pivot,
    // rectangle and pixels per unit are kept with them.
    Class<CSpriteRendererRef, CComponentRef>("Quill.Engine.CSpriteRendererRef")
        .Stored("_spriteRenderer", &CSpriteRendererRef::_spriteRenderer)
        .Stored("_texturePath", &CSpriteRendererRef::_texturePath)
        .Stored("_textureName", &CSpriteRendererRef::_textureName)
        .Stored("_texturePivot", &CSpriteRendererRef::_texturePivot)
        .Stored("_textureRect", &CSpriteRendererRef::_textureRect)
        .Stored("_pixelsPerUnit", &CSpriteRendererRef::_pixelsPerUnit);
    Class<CUILabelRef, CComponentRef>("Quill.Engine.CUILabelRef")
        .Stored("m_UILabel", &CUILabelRef::m_UILabel)
        .Stored("m_Path", &CUILabelRef::m_Path)
        .Stored("m_IsTrueTypeFont", &CUILabelRef::m_IsTrueTypeFont);
    // Atlas and font have separate paths; the font flag goes with the second.
    Class<CUIPopupListRef, CComponentRef>("Quill.Engine.CUIPopupListRef")
        .Stored("m_UIPopupList", &CUIPopupListRef::m_UIPopupList)
        .Stored("m_AtlasPath", &CUIPopupListRef::m_AtlasPath)
        .Stored("m_FontPath", &CUIPopupListRef::m_FontPath)
        .Stored("m_IsTrueTypeFont", &CUIPopupListRef::m_IsTrueTypeFont);
    Class<CUISpriteRef, CComponentRef>("Quill.Engine.CUISpriteRef")
        .Stored("m_UISprite", &CUISpriteRef::m_UISprite)
        .Stored("m_Path", &CUISpriteRef::m_Path);
    // The misspelt m_TextruePath is the name on both sides, and has to be kept for whatever looks
    // it up by text.
    Class<CUITextureRef, CComponentRef>("Quill.Engine.CUITextureRef")
        .Stored("m_UITexture", &CUITextureRef::m_UITexture)
        .Stored("m_MaterialPath", &CUITextureRef::m_MaterialPath)
        .Stored("m_TextruePath", &CUITextureRef::m_TextruePath);
}

} // namespace Quill::Resources
