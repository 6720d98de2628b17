/*
 * Exposes the pre-draw rectangle definition and the manager that works with such rectangles.
 * Scripts can construct a definition directly, while the manager is a Plinth::Behaviour reached
 * through Inst.
 */
#include "render/bindings/bindings.h"
#include "render/pre_draw_mgr.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

void BindPreDraw() {
    // The constructor takes the name first, though name is the last member listed. The four floats
    // that follow share a type, so swapped arguments compile unnoticed; check the C++ constructor
    // for their order instead of inferring it from the rows below.
    Class<PreDrawDef>("Quill.Engine.PreDrawDef")
        .Constructor<std::string, float, float, float, float>()
        .Stored("left", &PreDrawDef::left)
        .Stored("width", &PreDrawDef::width)
        .Stored("top", &PreDrawDef::top)
        .Stored("height", &PreDrawDef::height)
        .Stored("name", &PreDrawDef::name);

    // UpdateRect, AdaptScreenRatio and the two viewport conversions are static, so scripts call
    // them without Inst. UpdateRectPreDrawMesh and FillVbIbBuffer need the instance.
    Class<CPreDrawMgr, Plinth::Behaviour>("Quill.Engine.CPreDrawMgr")
        .StaticProperty("Inst", &CPreDrawMgr::Inst)
        .StaticField("m_bEnableRectPreDraw", &CPreDrawMgr::m_bEnableRectPreDraw)
        .StaticField("s_PreDrawMaterial", &CPreDrawMgr::s_PreDrawMaterial)
        .Method("Init", &CPreDrawMgr::Init)
        .Static("UpdateRect", &CPreDrawMgr::UpdateRect)
        .Method("onShowUIPreDraw", &CPreDrawMgr::onShowUIPreDraw)
        .Method("onRenderSceneInit", &CPreDrawMgr::onRenderSceneInit)
        .Method("UpdateRectPreDrawMesh", &CPreDrawMgr::UpdateRectPreDrawMesh)
        .Method("FillVbIbBuffer", &CPreDrawMgr::FillVbIbBuffer)
        .Static("AdaptScreenRatio", &CPreDrawMgr::AdaptScreenRatio)
        .Method("GenerateStagel", &CPreDrawMgr::GenerateStagel)
        .Static("NormalizedViewportToWorldPoint", &CPreDrawMgr::NormalizedViewportToWorldPoint)
        .Static("WorldToNormalizedViewportPoint", &CPreDrawMgr::WorldToNormalizedViewportPoint)
        .Stored("MainCameraGO", &CPreDrawMgr::MainCameraGO)
        .Field("rectPreDrawGO", &CPreDrawMgr::rectPreDrawGO)
        .Stored("camera", &CPreDrawMgr::camera)
        .Field("rectPreDrawDefList", &CPreDrawMgr::rectPreDrawDefList)
        .Field("dynWindows", &CPreDrawMgr::dynWindows)
        .Field("screenWidth", &CPreDrawMgr::screenWidth)
        .Field("screenHeight", &CPreDrawMgr::screenHeight);
}

} // namespace Quill::Render
