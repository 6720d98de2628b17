/*
 * Times taking a complete figure, with model, controller and weapon, from the pools of
 * `CResourceMgr` and giving it back, against moving the same kinds of objects by hand. `TheStage`
 * prepares the manager once: `Shelf` serves the assets from memory, and they are loaded ahead so
 * that later loads can finish within the call. `TakeFromPool` then builds and destroys a
 * `CRenderObject` in each turn, while `ByHand` keeps one set of objects and changes their parents,
 * placement and activity.
 */
#include "core/tick_mgr.h"
#include "engine/animator.h"
#include "engine/application.h"
#include "engine/bundle.h"
#include "measure.h"
#include "render/bindings/bindings.h"
#include "render/model_animator.h"
#include "render/render_object.h"
#include "resources/resource_mgr.h"

#include <fmt/core.h>

#include <map>

namespace Quill::Bench {
namespace {

using Plinth::SceneObject;
using Render::CRenderObject;
using Resources::CResourceMgr;

// These paths are the keys under which `Shelf` finds its assets, so a load with another spelling
// finds nothing.
constexpr const char* MODEL = "Character/Player/230pc01_zy01/Prefab/230pc01_zy01.prefab";
constexpr const char* WEAPON = "Character/Weapon/sword016_js/sword016_js.prefab";
constexpr const char* CONTROLLER = "Character/Motion/Class5_M.overrideController";

// A figure of 30 bones in a chain under its hips, with an animator and the weapon's rest and attack nodes.
std::string ModelTemplate() {
    std::string bones = R"({"name": "MainAce_R_Wuqi02"})";
    // Works from the inside out: each turn wraps what there is in one more bone, so `Bone0` ends
    // up outermost and the weapon node hangs from `Bone29`. Doubled braces are literal ones to
    // fmt.
    for (int i = 29; i >= 0; --i)
        bones = fmt::format(R"({{"name": "Bone{}", "children": [{}]}})", i, bones);
    return fmt::format(
        R"({{"name": "230pc01_zy01", "components": [{{"class": "Plinth.Animator"}}], "children": [{}]}})", bones);
}

// Serves the model, the weapon and the controller from memory, at once.
class Shelf final : public Resources::IResourceLoader {
public:
    Shelf() {
        const Ref<Plinth::Bundle> bundle = Plinth::Bundle::LoadFromMemory(
            Plinth::WriteBundle({{"model.prefab", ModelTemplate()}, {"weapon.prefab", R"({"name": "sword"})"}}));
        m_Assets[MODEL] = bundle->LoadAsset<SceneObject>("model.prefab");
        m_Assets[WEAPON] = bundle->LoadAsset<SceneObject>("weapon.prefab");
        const Ref<Plinth::AnimatorController> controller = New<Plinth::AnimatorController>();
        Plinth::AnimatorControllerLayer layer;
        layer.states = {{"Stand", New<Plinth::AnimationClip>(), 1, "", {}}};
        controller->SetLayers({layer});
        m_Assets[CONTROLLER] = controller;
    }

    // `path` and `ret` are taken by value, so the coroutine's frame holds its own copies and does
    // not depend on the caller's. An unknown path leaves `Resource` as it was.
    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string path,
                         Ref<Core::WaitForResourceLoad> ret) override {
        if (const auto found = m_Assets.find(path); found != m_Assets.end())
            ret->Resource = found->second;
        co_return;
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }

private:
    std::map<std::string, Ref<Plinth::Entity>> m_Assets;
};

// The resource manager with pools for the figure, its model and its weapon, and the three assets cached.
struct Stage {
    // `host` and `parent`, though declared below, are already made when this body runs, since
    // member initializers come first.
    Stage() {
        Render::BindRender();
        Core::CTickMgr::Init(33);
        host->Owner().KeepAcrossScenes();
        CResourceMgr::s_UseBundle = false;
        CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        CResourceMgr& mgr = CResourceMgr::Inst();
        mgr.StartUp();
        mgr.RegisterLoader(*New<Shelf>().Get());
        for (const char* path : {"__CRenderObjectResource__", MODEL, WEAPON})
            CResourceMgr::ModifyMaxPoolSize(path, 4);
        for (const char* path : {MODEL, WEAPON, CONTROLLER}) {
            // A load may need several steps, so the application is stepped, with no time passing,
            // until each asset is there.
            const Ref<Core::WaitForResourceLoad> load = mgr.Load<Plinth::Entity>(path, true, false);
            while (!load->IsReady())
                Plinth::Application::Step(0);
        }
        parent.KeepAcrossScenes();
    }

    Handle<Plinth::Behaviour> host = SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    SceneObject& parent = SceneObject::Create("OtherPlayer");
};

Stage& TheStage() {
    // Made on first use and never deleted, so no destructor runs at exit, when things it refers to
    // may already be gone.
    static Stage& stage = *new Stage;
    return stage;
}

// Controller, weapon and mounts are set before `LoadMain`, so that the one call can finish the
// whole figure; delayed loading is off for the same reason. `TakeFromPool` checks that it did.
CRenderObject& Build(SceneObject& parent) {
    CRenderObject& figure = *CRenderObject::CreateRenderObject(MODEL, &parent, "CRenderObject");
    figure.SetController(CONTROLLER, Script::ClassOf<Render::LeadingModelAnimator>());
    figure.SetWeaponPath(WEAPON);
    figure.SetDefaultWeaponMountName("MainAce_R_Wuqi02");
    figure.SetAttackWeaponMountName("MainAce_R_Wuqi02");
    figure.SetEnableDelayLoad(false);
    figure.LoadMain(false);
    return figure;
}

void TakeFromPool(benchmark::State& state) {
    Stage& stage = TheStage();
    // One untimed round first, so that the pools already hold the figure's parts when the clock
    // starts.
    Build(stage.parent).Destroy();
    for (auto _ : state) {
        CRenderObject& figure = Build(stage.parent);
        if (!figure.IsAllFinished())
            state.SkipWithError("the figure did not load within the call");
        figure.Destroy();
    }
}

// The same objects kept by hand on an inactive shelf, as a pool keeps them: the figure's object, the model under it
// with its controller and the weapon on its node, made active and placed, then put away again.
void ByHand(benchmark::State& state) {
    Stage& stage = TheStage();
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.KeepAcrossScenes();
    // Whatever is put under an inactive parent is inactive too. The weapon relies on this, as it
    // is never switched off itself.
    shelf.SetActive(false);
    SceneObject& figure = SceneObject::Create("CRenderObject", &shelf);
    // The result is read straight after `Load`, without waiting, which depends on `TheStage`
    // having loaded the asset before.
    const Ref<SceneObject> model =
        CResourceMgr::Inst().Load<SceneObject>(MODEL, true, false)->Resource.As<SceneObject>()->Instantiate(&shelf);
    const Ref<SceneObject> weapon =
        CResourceMgr::Inst().Load<SceneObject>(WEAPON, true, false)->Resource.As<SceneObject>()->Instantiate(&shelf);
    SceneObject* mount = model->FindByName("MainAce_R_Wuqi02");
    Plinth::Animator& animator = *model->GetComponent<Plinth::Animator>();
    const Ref<Plinth::RuntimeAnimatorController> controller =
        CResourceMgr::Inst()
            .Load<Plinth::RuntimeAnimatorController>(CONTROLLER, true, false)
            ->Resource.As<Plinth::RuntimeAnimatorController>();
    figure.SetActive(false);
    for (auto _ : state) {
        figure.SetParent(&stage.parent, false);
        figure.SetActive(true);
        model->SetParent(&figure, false);
        model->SetLocalPosition({});
        model->SetLocalEulerAngles({0, 180, 0});
        weapon->SetParent(mount, false);
        weapon->SetLocalPosition({});
        weapon->SetActive(true);
        animator.SetRuntimeAnimatorController(controller);
        // Switched off before anything moves, so the model and the weapon leave a figure that is
        // already inactive.
        figure.SetActive(false);
        figure.SetParent(&shelf, false);
        model->SetParent(&shelf, false);
        weapon->SetParent(&shelf, false);
        benchmark::DoNotOptimize(weapon->Parent());
    }
}

const Measure g_CreatePooled("figure.create_pooled", TakeFromPool, ByHand);

} // namespace
} // namespace Quill::Bench
