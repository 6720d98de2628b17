/*
 * Brings the scene-level classes to scripts: layer numbers, collider types, the terrain and grass
 * components, the render scene, two small follow and constraint behaviours, and the main camera.
 * Layers and collider types are read as static values, whereas the rest are Plinth::Behaviour
 * classes. The render scene and the main camera each offer a static Inst as the way in, one as a
 * variable and the other through a function.
 */
#include "render/scene_behaviours.h"

#include "render/bindings/bindings.h"
#include "render/layer_define.h"
#include "render/main_camera.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindSceneBehaviours() {
    // Layers are ordinary members of the LayerDefine instance but look static to scripts. Each
    // lambda calls Inst() when it runs and returns a copy, so binding itself does not touch the
    // instance. Reading Water, for example, evaluates LayerDefine::Inst().Water at that moment. No
    // setters are passed. A new layer needs a row whose string and member agree, because a
    // mismatched pair still compiles.
    Class<LayerDefine>("Quill.Engine.LayerDefine")
        .StaticProperty("Default", [] { return LayerDefine::Inst().Default; })
        .StaticProperty("TransparentFX", [] { return LayerDefine::Inst().TransparentFX; })
        .StaticProperty("IgnoreRaycast", [] { return LayerDefine::Inst().IgnoreRaycast; })
        .StaticProperty("Water", [] { return LayerDefine::Inst().Water; })
        .StaticProperty("UI", [] { return LayerDefine::Inst().UI; })
        .StaticProperty("Character_3D", [] { return LayerDefine::Inst().Character_3D; })
        .StaticProperty("Effect_3D", [] { return LayerDefine::Inst().Effect_3D; })
        .StaticProperty("Text_3D", [] { return LayerDefine::Inst().Text_3D; })
        .StaticProperty("ModelForVellum_3D", [] { return LayerDefine::Inst().ModelForVellum_3D; })
        .StaticProperty("Model_3D", [] { return LayerDefine::Inst().Model_3D; })
        .StaticProperty("WaterReflection", [] { return LayerDefine::Inst().WaterReflection; })
        .StaticProperty("Terrain", [] { return LayerDefine::Inst().Terrain; })
        .StaticProperty("MainPlayer", [] { return LayerDefine::Inst().MainPlayer; })
        .StaticProperty("OtherPlayer", [] { return LayerDefine::Inst().OtherPlayer; })
        .StaticProperty("LingShou", [] { return LayerDefine::Inst().LingShou; })
        .StaticProperty("Pet", [] { return LayerDefine::Inst().Pet; })
        .StaticProperty("NPC", [] { return LayerDefine::Inst().NPC; })
        .StaticProperty("Monster", [] { return LayerDefine::Inst().Monster; })
        .StaticProperty("CutScene", [] { return LayerDefine::Inst().CutScene; })
        .StaticProperty("UIHide", [] { return LayerDefine::Inst().UIHide; })
        .StaticProperty("CutSceneUI", [] { return LayerDefine::Inst().CutSceneUI; })
        .StaticProperty("Item", [] { return LayerDefine::Inst().Item; })
        .StaticProperty("Pick", [] { return LayerDefine::Inst().Pick; })
        .StaticProperty("Temple", [] { return LayerDefine::Inst().Temple; })
        .StaticProperty("Flag", [] { return LayerDefine::Inst().Flag; });
    // Ground is a static of ColliderTypes itself, so this lambda needs no Inst() call, unlike the
    // layers above.
    Class<ColliderTypes>("Quill.Engine.ColliderTypes").StaticProperty("Ground", [] { return ColliderTypes::Ground; });

    // Registered with a name and a base but no members of its own, which gives scripts the type
    // and whatever Plinth::Behaviour offers. CGrassFast is bound the same way.
    Class<CTerrainFast, Plinth::Behaviour>("Quill.Engine.CTerrainFast");
    Class<CGrassFast, Plinth::Behaviour>("Quill.Engine.CGrassFast");
    // Inst is a static variable here, hence StaticField; CMainCamera::Inst below is bound with
    // StaticProperty. If either changes form in C++, its binding call has to change with it.
    Class<CRenderScene, Plinth::Behaviour>("Quill.Engine.Scene.CRenderScene")
        .StaticField("Inst", &CRenderScene::Inst)
        .Stored("MapWidth", &CRenderScene::MapWidth)
        .Stored("MapHeight", &CRenderScene::MapHeight)
        .Stored("Enable_SceneSpotLight", &CRenderScene::Enable_SceneSpotLight)
        .Stored("SceneSpotLightColor", &CRenderScene::SceneSpotLightColor)
        .Stored("SceneSpotInnerRadius", &CRenderScene::SceneSpotInnerRadius)
        .Stored("SceneSpotOuterRadius", &CRenderScene::SceneSpotOuterRadius)
        .Stored("SceneSpotLightHeight", &CRenderScene::SceneSpotLightHeight)
        .Stored("TerrainFast", &CRenderScene::TerrainFast)
        .Stored("GrassFast", &CRenderScene::GrassFast)
        .Stored("m_FX", &CRenderScene::m_FX)
        .Stored("m_Model", &CRenderScene::m_Model)
        .Stored("m_bEnableOptimize", &CRenderScene::m_bEnableOptimize);
    Class<CLookAtObj, Plinth::Behaviour>("CLookAtObj").Stored("m_FollowObj", &CLookAtObj::m_FollowObj);
    // The inputs, parents and weights, are bound with Stored, and the remaining members with
    // Field. constrainedPosition, constrainedForward and constrainedUp are separate members from
    // pos, forward and up. IsNeedUpdate and UpdateConstraint are bound apart, so a script can call
    // one without the other.
    Class<ParentConstraint, Plinth::Behaviour>("ParentConstraint")
        .Stored("parents", &ParentConstraint::parents)
        .Stored("weights", &ParentConstraint::weights)
        .Field("constrainedPosition", &ParentConstraint::constrainedPosition)
        .Field("constrainedForward", &ParentConstraint::constrainedForward)
        .Field("constrainedUp", &ParentConstraint::constrainedUp)
        .Field("t", &ParentConstraint::t)
        .Field("pos", &ParentConstraint::pos)
        .Field("forward", &ParentConstraint::forward)
        .Field("up", &ParentConstraint::up)
        .Field("pc", &ParentConstraint::pc)
        .Method("IsNeedUpdate", &ParentConstraint::IsNeedUpdate)
        .Method("UpdateConstraint", &ParentConstraint::UpdateConstraint);

    // The properties with an m_ prefix are not fields: each maps to an accessor without the
    // prefix, so m_RenderTarget calls RenderTarget(), and none has a setter. CameraEnable and
    // CullingMask do have setters. CameraEnable is also bound apart from EnableMainCamera and
    // DisableMainCamera, so check all three when changing how the camera is switched.
    Class<CMainCamera, Plinth::Behaviour>("Quill.Engine.CMainCamera")
        .StaticProperty("Inst", &CMainCamera::Inst)
        .StaticProperty("Main", &CMainCamera::Main)
        .StaticField("s_CameraFarClip", &CMainCamera::s_CameraFarClip)
        .StaticField("s_fixMaliGPU", &CMainCamera::s_fixMaliGPU)
        .Method("Init", &CMainCamera::Init)
        .Method("SetResolution", &CMainCamera::SetResolution)
        .Property("CameraEnable", &CMainCamera::CameraEnable, &CMainCamera::SetCameraEnable)
        .Property("CullingMask", &CMainCamera::CullingMask, &CMainCamera::SetCullingMask)
        .Method("SetMainCameraYPos", &CMainCamera::SetMainCameraYPos)
        .Method("EnableMainCamera", &CMainCamera::EnableMainCamera)
        .Method("DisableMainCamera", &CMainCamera::DisableMainCamera)
        .Method("CreateHelpCamera", &CMainCamera::CreateHelpCamera)
        .Method("CreateRenderTarget", &CMainCamera::CreateRenderTarget)
        .Method("ClearRenderTarget", &CMainCamera::ClearRenderTarget)
        .Property("m_UseHelpCamera", &CMainCamera::UseHelpCamera)
        .Property("m_CurrentScreenWidth", &CMainCamera::CurrentScreenWidth)
        .Property("m_CurrentScreenHeight", &CMainCamera::CurrentScreenHeight)
        .Property("m_HelpCamera", &CMainCamera::HelpCamera)
        .Property("m_RenderTarget", &CMainCamera::RenderTarget);
}

} // namespace Quill::Render
