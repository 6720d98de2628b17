/*
 * Gets assets and scenes either from bundles or from what is built into the game. The asynchronous
 * routines write their outcome into the waitable they are given: a set `Resource`, or a progress
 * of at least `SCENE_LOADED`, is the only sign of success. The bundle loader ties each bundle to a
 * scoped use that lives in the routine's frame, so the bundle is awaited, read and released in
 * that order on every way out. Both loaders enter a scene through one shared routine, starting
 * from different progress values.
 */
#include "resources/resource_loaders.h"

#include "core/log_mgr.h"
#include "engine/scene.h"
#include "resources/local_bundle_loader.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Resources {
namespace {

constexpr std::string_view SYNC_LOAD_ROOT = "assets/res/syncload/";
// Opening the bundle fills the bar up to 0.4; the engine's own load then takes it on to 0.6.
constexpr float LEVEL_BUNDLE_OPEN = 0.4F;
constexpr float PROGRESS_PER_FRAME = 0.01F;

std::string BundlePathOf(std::string assetPath) {
    return assetPath.append(CBundleResourceLoader::BUNDLE_FILE_EXT);
}

// One use of a bundle, which is released even if the routine that holds it fails or is stopped.
class BundleUse {
public:
    explicit BundleUse(const std::string& assetPath)
        : m_Load(CBundleMgr::Inst().Load(BundlePathOf(assetPath), false)) {}
    // A copy would release the same use a second time.
    BundleUse(const BundleUse&) = delete;
    ~BundleUse() {
        // An exception that leaves a destructor ends the program, so a failing release is logged
        // instead.
        Core::LogFailureOf([this] { CBundleMgr::Inst().Release(*m_Load); });
    }

    Core::WaitForBundleLoad* operator->() const { return &*m_Load; }

private:
    Ref<Core::WaitForBundleLoad> m_Load;
};

// Takes the progress of `ret` from `from` to `SCENE_LOADED`; it stays where it is if there is no such scene.
Routine EnterScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret, float from) {
    const Ref<Plinth::AsyncOperation> load = Plinth::Scene::LoadAsync(sceneName);
    // Progress left below `SCENE_LOADED` is how the manager learns to try its next loader.
    if (!load)
        co_return;
    while (!load->IsDone()) {
        // With `from` at 0.4 and the engine half done this gives 0.4 + 0.2 * 0.5 = 0.5; with
        // `from` at 0 it gives 0.3.
        ret->Progress = from + (IResourceLoader::SCENE_LOADED - from) * load->Progress();
        co_yield nullptr;
    }
    ret->Progress = IResourceLoader::SCENE_LOADED;
}

} // namespace

std::string AssetPathOf(std::string_view path, std::string_view root) {
    // "UI/Main.prefab" becomes "assets/res/ui/main.prefab", and "Assets/Res/UI/Main.prefab" gives
    // the same without a second root. `root` is compared as it stands, so it must be in lower
    // case.
    const std::string lowered = ToLower(path);
    return lowered.starts_with(root) ? lowered : std::string(root) + lowered;
}

CBundleResourceLoader& CBundleResourceLoader::Inst() {
    static CBundleResourceLoader& inst = *new CBundleResourceLoader;
    return inst;
}

CBundleResourceLoader::CBundleResourceLoader() {
    HOTFIX_CTOR(CBundleResourceLoader);
}

Routine CBundleResourceLoader::LoadResource(const Script::ClassInfo* kind, std::string path,
                                            Ref<Core::WaitForResourceLoad> ret) {
    HOTFIX_ROUTINE(CBundleResourceLoader, LoadResource, kind, path, ret);
    const std::string assetPath = AssetPathOf(path);
    const BundleUse use(assetPath);
    while (!use->IsReady())
        co_yield nullptr;

    // A bundle can be ready and still null. `Resource` then stays unset, and the manager goes on
    // to its next loader.
    if (!use->Bundle) {
        Core::CLogMgr::LogError("load bundle failed : " + assetPath);
    } else if (s_AsyncLoadResource) {
        const Ref<Plinth::AssetLoad> read = use->Bundle->LoadAssetAsync(assetPath, *kind);
        co_yield read;
        ret->Resource = read->Result();
    } else {
        ret->Resource = use->Bundle->LoadAsset(assetPath, *kind);
    }
}

// The level's bundle is opened only to make its scene known to the engine.
Routine CBundleResourceLoader::LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) {
    HOTFIX_ROUTINE(CBundleResourceLoader, LoadScene, sceneName, ret);
    ret->Progress = 0;
    const BundleUse use(ToLower(fmt::format("assets/res/levels/{}.plinth", sceneName)));
    while (!use->IsReady()) {
        // The bar creeps by frames, not by measured work: 0.01 each, so it reaches the cap after
        // about 40.
        ret->Progress = std::min(LEVEL_BUNDLE_OPEN, ret->Progress + PROGRESS_PER_FRAME);
        co_yield nullptr;
    }
    ret->Progress = LEVEL_BUNDLE_OPEN;
    // `use` outlives this wait, so the bundle stays open until the scene is in.
    co_yield EnterScene(sceneName, ret, LEVEL_BUNDLE_OPEN);
}

Ref<Object> CBundleResourceLoader::SyncLoadResource(const std::string& path) {
    HOTFIX(CBundleResourceLoader, SyncLoadResource, path);
    const std::string assetPath = AssetPathOf(path, SYNC_LOAD_ROOT);
    const Ref<Plinth::Bundle> bundle = CBundleMgr::Inst().SyncLoad(BundlePathOf(assetPath));
    if (!bundle) {
        Core::CLogMgr::LogError("load bundle failed : " + assetPath);
        return nullptr;
    }
    Ref<Object> asset;
    Core::LogFailureOf([&] { asset = bundle->LoadAsset(assetPath); });
    // Reached after a failed read too, since that is logged above and leaves `asset` null.
    bundle->Unload(false);
    return asset;
}

std::string CBundleResourceLoader::GetSyncLoadPath(const std::string& path) {
    HOTFIX(CBundleResourceLoader, GetSyncLoadPath, path);
    return SyncLoadFileOf(AssetPathOf(path, SYNC_LOAD_ROOT));
}

CLocalFileResourceLoader& CLocalFileResourceLoader::Inst() {
    static CLocalFileResourceLoader& inst = *new CLocalFileResourceLoader;
    return inst;
}

CLocalFileResourceLoader::CLocalFileResourceLoader() {
    HOTFIX_CTOR(CLocalFileResourceLoader);
}

Routine CLocalFileResourceLoader::LoadResource(const Script::ClassInfo* kind, std::string path,
                                               Ref<Core::WaitForResourceLoad> ret) {
    HOTFIX_ROUTINE(CLocalFileResourceLoader, LoadResource, kind, path, ret);
    // Ends after one step with `Resource` unset, which the manager takes as not found.
    co_yield nullptr;
}

Routine CLocalFileResourceLoader::LoadScene(std::string sceneName, Ref<Core::WaitForSceneLoad> ret) {
    HOTFIX_ROUTINE(CLocalFileResourceLoader, LoadScene, sceneName, ret);
    co_yield EnterScene(sceneName, ret, 0);
}

Ref<Object> CLocalFileResourceLoader::SyncLoadResource(const std::string& path) {
    HOTFIX(CLocalFileResourceLoader, SyncLoadResource, path);
    return nullptr;
}

std::string CLocalFileResourceLoader::GetSyncLoadPath(const std::string& path) {
    HOTFIX(CLocalFileResourceLoader, GetSyncLoadPath, path);
    return {};
}

} // namespace Quill::Resources
