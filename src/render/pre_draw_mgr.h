#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "engine/behaviour.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/scene_object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Render {

// A window's place on the screen, in the viewport's fractions (x to the right, y up from the bottom edge), as laid
// out for a 16:9 landscape screen.
struct PreDrawDef {
    PreDrawDef() = default;
    PreDrawDef(std::string n, float l, float t, float w, float h)
        : left(l), width(w), top(t), height(h), name(std::move(n)) {}

    float left = 0;
    float width = 0;
    float top = 0;
    float height = 0;
    std::string name;
};

// Covers the screen rectangles of the large windows that are open with flat quads just in front of the main camera,
// one mesh and one draw for all of them, drawn with a copy of the pre-draw material. It follows the windows that the
// window manager shows and hides while it is enabled, forgets them when a scene is set up, and rebuilds the mesh
// after every frame's updates while one of them is open.
class CPreDrawMgr final : public Plinth::Behaviour {
public:
    CPreDrawMgr();

    static CPreDrawMgr* Inst() { return s_Inst.Get(); }

    void Init();
    static void UpdateRect(std::string_view name, float left, float top, float width, float height);
    void onShowUIPreDraw(bool bShow, std::string_view name);
    void onRenderSceneInit();

    void UpdateRectPreDrawMesh();
    void FillVbIbBuffer(const PreDrawDef& origDef, std::vector<Plinth::Vector3>& vertices,
                        std::vector<std::uint32_t>& indices, int vbIndex, int ibIndex);
    static void AdaptScreenRatio(const PreDrawDef& origDef, PreDrawDef& def);
    Plinth::SceneObject* GenerateStagel(const std::string& goName, const std::string& shader, float left, float top,
                                        float width, float height);

    static Plinth::Vector3 NormalizedViewportToWorldPoint(const Plinth::Camera& c, Plinth::Vector3 pInViewport);
    static Plinth::Vector3 WorldToNormalizedViewportPoint(const Plinth::Camera& c, Plinth::Vector3 pInWorld);

    Handle<Plinth::SceneObject> MainCameraGO;
    Handle<Plinth::SceneObject> rectPreDrawGO;
    Handle<Plinth::Camera> camera;
    OrderedMap<std::string, PreDrawDef> rectPreDrawDefList;
    std::vector<std::string> dynWindows;
    int screenWidth = 0;
    int screenHeight = 0;

    static inline bool m_bEnableRectPreDraw = true;
    static inline Ref<Plinth::Material> s_PreDrawMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    static inline Handle<CPreDrawMgr> s_Inst;

    Action m_RemoveShow;
    Action m_RemoveSceneInit;
    bool m_MissingMaterialLogged = false;
};

} // namespace Quill::Render
