/*
 * Films 3D models into textures that windows can display. A request for an identifier finds or
 * builds a small scene below the manager's object, a camera with its render texture and a root for
 * the model, and then calls a loader that puts the figure under that root. Previews are found
 * again by name among the manager's children, while static maps record the height and the figure
 * that belong to an identifier. A height is taken when a preview is built and given back by
 * `DestroyModelTexture`.
 */
#include "core/log_mgr.h"
#include "render/layer_define.h"
#include "render/model_tables.h"
#include "render/render_object.h"
#include "script/hotfix.h"
#include "ui/ui_manager.h"

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

constexpr std::string_view MODEL_ROOT = "ModelRoot";
constexpr std::string_view MODEL_LIGHT = "ModelDirectionallight";
// Nearly clear, so that the window behind shows through where no model stands.
constexpr Plinth::Color MODEL_BACKGROUND{0.19215687F, 0.3019608F, 0.4745098F, 0.019607844F};
constexpr Plinth::Vector3 MODEL_CAMERA_TURN{23, 120, 0};
// In the camera's own space: 1.85 below its axis and 8 ahead, which lies between the near plane at
// 0.1 and the far plane at 20.
constexpr Plinth::Vector3 PLAYER_ROOT{0, -1.85F, 8};
constexpr int MODEL_CAMERA_DEPTH = -10;

// Looks at direct children only and returns the first match. Previews share the manager's children
// with the light, so an identifier must differ from the names of the other children.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        if (child->Name() == name)
            return child.Get();
    }
    return nullptr;
}

// The handle is copied first because erasing invalidates `recorded`, and the record goes before
// the figure does, so the map does not name a figure being destroyed. The figure may be gone
// already, hence the test. An identifier without a record is left alone.
void ForgetFigure(const std::string& identifier) {
    const auto recorded = CUIManager::s_Identifier2Ro.find(identifier);
    if (recorded == CUIManager::s_Identifier2Ro.end())
        return;
    const Handle<Render::CRenderObject> figure = recorded->second;
    CUIManager::s_Identifier2Ro.erase(recorded);
    if (figure)
        figure->Destroy();
}

// Layer 5 gives the mask 32. A negative layer gives 0, which adds nothing to a mask; shifting by a
// negative count would be undefined.
int LayerBit(int layer) {
    return layer < 0 ? 0 : 1 << layer;
}

} // namespace

// Goes round the heights 1 to 100, starting after the last one handed out: after 7 it tries 8,
// after 100 it tries 100 % 100 + 1 = 1. Marking the height as taken in `posDict` is left to the
// caller. When the search comes back to where it began, it logs an error and returns the last
// height again, which two previews then share.
unsigned CUIManager::GetNextAvaliablePosition() {
    HOTFIX_AS(unsigned, CUIManager, "GetNextAvaliablePosition");
    unsigned position = increment;
    do {
        position = position % MODEL_POSITIONS + 1;
        if (!posDict.contains(position)) {
            increment = position;
            return position;
        }
    } while (position != increment);
    Core::CLogMgr::LogError("There are not enough spaces to position 3d models!");
    return increment;
}

Plinth::RenderTexture* CUIManager::CreateModelTexture(const std::string& identifier,
                                                      const Callback<void(SceneObject*)>& loader, int textureWidth,
                                                      int textureHeight, float modelRotation, float rootPosX,
                                                      float rootPosY, float rootPosZ, bool loadMultiColor) {
    (void)loadMultiColor;
    CUIManager* manager = Instance();
    if (!manager)
        return nullptr;
    SceneObject& owner = manager->Owner();
    Ref<Plinth::RenderTexture> texture;
    SceneObject* modelRoot = nullptr;
    // A preview found here keeps the texture size, root position and rotation of its first making;
    // the arguments for them are read only in the other branch. Its old figure goes before the
    // loader makes the next.
    if (SceneObject* preview = ChildNamed(owner, identifier)) {
        if (auto* camera = preview->GetComponent<Plinth::Camera>())
            texture = camera->TargetTexture();
        modelRoot = ChildNamed(*preview, MODEL_ROOT);
        ForgetFigure(identifier);
    } else {
        SceneObject& made = SceneObject::Create(identifier, &owner);
        const Ref<Plinth::Camera> camera = made.AddComponent<Plinth::Camera>();
        camera->clearMode = Plinth::ClearMode::ColorAndDepth;
        camera->backgroundColor = MODEL_BACKGROUND;
        const Render::LayerDefine& layers = Render::LayerDefine::Inst();
        camera->layerMask = LayerBit(layers.ModelForVellum_3D) | LayerBit(layers.Effect_3D);
        camera->orthographic = false;
        camera->fieldOfView = 30;
        camera->farPlane = 20;
        camera->nearPlane = 0.1F;
        camera->SetDepth(MODEL_CAMERA_DEPTH);
        made.SetLocalEulerAngles(MODEL_CAMERA_TURN);
        made.SetLocalScale({1, 1, 1});

        unsigned position = 0;
        // A height still on record for this identifier is used again instead of taking a second
        // one.
        if (const auto recorded = identifier2posDict.find(identifier); recorded != identifier2posDict.end()) {
            position = recorded->second;
        } else {
            position = GetNextAvaliablePosition();
            identifier2posDict[identifier] = position;
        }
        // Taken already, as when `GetNextAvaliablePosition` has run out: the preview is built all
        // the same and the overlap is only logged.
        if (posDict.contains(position))
            Core::CLogMgr::Log("3d model in vellum overlap occurred!");
        else
            posDict[position] = true;
        // Height 1 puts the camera at 20, height 100 at 2000.
        made.SetLocalPosition({0, MODEL_POSITION_STEP * static_cast<float>(position), 0});

        modelRoot = &SceneObject::Create(std::string(MODEL_ROOT), &made);
        modelRoot->SetLocalEulerAngles({0, modelRotation, 0});
        modelRoot->SetLocalScale({1, 1, 1});
        modelRoot->SetLocalPosition({rootPosX, rootPosY, rootPosZ});

        // A zero or negative size becomes 1.
        texture = New<Plinth::RenderTexture>(std::max(textureWidth, 1), std::max(textureHeight, 1), true);
        camera->SetTargetTexture(texture.Get());
    }
    // Runs for new and kept previews alike, once the root is there to carry the figure.
    if (loader)
        loader(modelRoot);
    // The camera keeps the texture; whoever asked shares it.
    return texture.Get();
}

Plinth::RenderTexture* CUIManager::CreatePlayerModelTexture(const std::string& identifier, Records::EnumPlayerClass cls,
                                                            Records::EnumGender gender, IModelTextureLoader* loader,
                                                            int textureWidth, int textureHeight, float modelRotation) {
    HOTFIX_AS(Plinth::RenderTexture*, CUIManager, "CreatePlayerModelTexture", identifier, cls, gender, loader,
              textureWidth, textureHeight, modelRotation);
    // The reference keeps the loader alive for as long as the callback exists. It may be null.
    const Ref<IModelTextureLoader> told = loader;
    const auto place = [identifier, cls, gender, told](SceneObject* root) {
        Render::CRenderObject* figure = Render::CModelManager::Inst().CreateModel(cls, gender, root);
        // A replaced model table may make none; the preview then stays empty.
        if (!figure) {
            Core::CLogMgr::LogError("CreatePlayerModelTexture: no figure was made for " + identifier);
            return;
        }
        figure->SetLayer(Render::LayerDefine::Inst().ModelForVellum_3D);
        // Recorded before the loader is told, so that a loader which destroys the preview from
        // `Load` takes this figure with it.
        s_Identifier2Ro[identifier] = figure;
        figure->SetEnableDelayLoad(false);
        if (told)
            told->Load(figure);
    };
    return CreateModelTexture(identifier, Callback<void(SceneObject*)>(place), textureWidth, textureHeight,
                              modelRotation, PLAYER_ROOT.x, PLAYER_ROOT.y, PLAYER_ROOT.z, false);
}

void CUIManager::DestroyModelTexture(const std::string& identifier) {
    HOTFIX_STATIC(CUIManager, DestroyModelTexture, identifier);
    CUIManager* manager = Instance();
    SceneObject* preview = manager ? ChildNamed(manager->Owner(), identifier) : nullptr;
    if (!preview)
        return;
    // `posDict` is cleared first, since the height to free is read from the record that the next
    // line erases.
    if (const auto recorded = identifier2posDict.find(identifier); recorded != identifier2posDict.end()) {
        posDict.erase(recorded->second);
        identifier2posDict.erase(recorded);
    }
    if (auto* camera = preview->GetComponent<Plinth::Camera>(); camera && camera->TargetTexture())
        camera->TargetTexture()->DiscardContents();
    ForgetFigure(identifier);
    // Out of the manager's children at once: a preview made again before the frame ends must not find this one.
    preview->SetParent(nullptr, false);
    preview->Destroy();
}

void CUIManager::SetModelRotation(const std::string& identifier, float modelRotation) {
    HOTFIX_STATIC(CUIManager, SetModelRotation, identifier, modelRotation);
    CUIManager* manager = Instance();
    SceneObject* preview = manager ? ChildNamed(manager->Owner(), identifier) : nullptr;
    // The root is turned, not the figure, so the angle outlasts a figure that is replaced.
    if (SceneObject* root = preview ? ChildNamed(*preview, MODEL_ROOT) : nullptr)
        root->SetLocalEulerAngles({0, modelRotation, 0});
}

// Searched for on first need and then kept in a handle. Once the light is destroyed the handle
// tests as empty, and the next call searches again.
Plinth::DirectionalLight* CUIManager::ModelLight() {
    if (!modelDirectionalLight) {
        if (SceneObject* holder = ChildNamed(Owner(), MODEL_LIGHT))
            modelDirectionalLight = holder->GetComponent<Plinth::DirectionalLight>();
    }
    return modelDirectionalLight.Get();
}

bool CUIManager::ModelLightEnabled() {
    CUIManager* manager = Instance();
    Plinth::DirectionalLight* light = manager ? manager->ModelLight() : nullptr;
    return light && light->Enabled();
}

void CUIManager::SetModelLightEnabled(bool enabled) {
    CUIManager* manager = Instance();
    if (Plinth::DirectionalLight* light = manager ? manager->ModelLight() : nullptr)
        light->SetEnabled(enabled);
}

void CUIManager::UseMultiColorShader(Render::CRenderObject* ro) {
    HOTFIX_STATIC(CUIManager, UseMultiColorShader, ro);
}

} // namespace Quill::UI
