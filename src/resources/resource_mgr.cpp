/*
 * Turns requests for assets and scenes into waitables and asks the registered loaders, in order of
 * registration, until one delivers. An asset request looks in the cache first; on a miss a new
 * waitable enters the cache and a routine on the host behaviour fills it. Scene loads are not
 * cached and use the waitable's progress as the loaders' signal of success. Both routines rebuild
 * the component references of what they loaded before they mark the waitable ready, so users don't
 * meet a half-built object. Synchronous requests go straight to the loaders.
 */
#include "resources/resource_mgr.h"

#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "engine/scene.h"
#include "resources/component_ref.h"
#include "script/hotfix.h"

namespace Quill::Resources {
namespace {

using Plinth::SceneObject;

constexpr float SCENE_REBUILT = 0.95F;
constexpr float REBUILD_PROGRESS_PER_FRAME = 0.02F;

// Every rebuild starts before the first is waited for, so their loads run side by side. `scene` may be null.
Routine RebuildReferences(Ref<SceneObject> root, Ref<Core::WaitForSceneLoad> scene) {
    const auto references = root->GetComponents<CComponentRef>(SceneObject::Reach::AllChildren);
    std::vector<Ref<Core::CCoroutine>> rebuilds(references.size());
    // A rebuild that throws is logged and leaves its entry null; the loop below then skips the
    // wait for it, and the others still finish.
    for (std::size_t i = 0; i < references.size(); ++i)
        Core::LogFailureOf([&] { rebuilds[i] = references[i]->RebuildRef(); });

    for (std::size_t i = 0; i < references.size(); ++i) {
        // References are awaited in list order, but as all are running, the total wait is about
        // that of the slowest. A scene that starts here at 0.6 gains 0.02 a frame and stops at
        // 0.95 after some 18 frames.
        while (rebuilds[i] && !rebuilds[i]->IsReady()) {
            if (scene)
                scene->Progress = std::min(SCENE_REBUILT, scene->Progress + REBUILD_PROGRESS_PER_FRAME);
            co_yield nullptr;
        }
        references[i]->DestroyImmediate();
    }
}

} // namespace

class CResourceMgr::WaitForResourceLoadInternal final : public Core::WaitForResourceLoad {
public:
    using Core::WaitForResourceLoad::WaitForResourceLoad;
    bool IsReady() override { return Ready; }

    bool Ready = false;
};

class CResourceMgr::WaitForSceneLoadInternal final : public Core::WaitForSceneLoad {
public:
    using Core::WaitForSceneLoad::WaitForSceneLoad;
    bool IsReady() override { return Ready; }

    bool Ready = false;
};

CResourceMgr& CResourceMgr::Inst() {
    static CResourceMgr& inst = *new CResourceMgr;
    return inst;
}

CResourceMgr::CResourceMgr() {
    HOTFIX_CTOR(CResourceMgr);
    if (UseBundle())
        RegisterLoader(CBundleResourceLoader::Inst());
    else
        RegisterLoader(CLocalFileResourceLoader::Inst());
}

bool CResourceMgr::UseBundle() const {
    HOTFIX(CResourceMgr, UseBundle);
    return s_UseBundle;
}

void CResourceMgr::RegisterLoader(IResourceLoader& loader) {
    HOTFIX(CResourceMgr, RegisterLoader, loader);
    m_Loaders.emplace_back(&loader);
}

Plinth::Behaviour* CResourceMgr::GetCoroutineInst() const {
    HOTFIX(CResourceMgr, GetCoroutineInst);
    return s_FindHost ? s_FindHost() : nullptr;
}

Ref<Core::WaitForResourceLoad> CResourceMgr::Load(const Script::ClassInfo& kind,
                                                  std::optional<std::string_view> maybePath, bool needCache,
                                                  bool important) {
    HOTFIX_AS(Ref<Core::WaitForResourceLoad>, CResourceMgr, "Load", this, &kind, maybePath, needCache, important);
    if (!maybePath || maybePath->empty())
        throw std::invalid_argument("request load empty resource");
    const std::string_view path = *maybePath;
    // The shared waitable may still be loading; the caller waits on it like on a new one.
    if (Ref<Core::WaitForResourceLoad> shared = m_Cache.Fetch(path, needCache, important))
        return shared;

    const auto load = New<WaitForResourceLoadInternal>(std::string(path));
    // Added before the routine starts, so that a request for the same path made during the load
    // finds this waitable and starts no second load.
    m_Cache.Add(*load, needCache, important);
    if (needCache)
        m_Cache.TryFree();
    if (Plinth::Behaviour* host = GetCoroutineInst())
        host->StartRoutine(RunLoad(&kind, load));
    return load;
}

Routine CResourceMgr::RunLoad(const Script::ClassInfo* kind, Ref<WaitForResourceLoadInternal> ret) {
    // Everyone who asks for the path shares the waitable, so it gets ready even if this fails or its host goes.
    const ScopeExit finish([&] { ret->Ready = true; });
    // The asset may still be known to the cache although its waitable is not; then no loader is
    // asked.
    ret->Resource = m_Cache.FetchResource(ret->Path);
    if (!ret->Resource) {
        // Goes by index because a loader registered during the wait may move the vector's storage,
        // which would break an iterator.
        for (std::size_t i = 0; i < m_Loaders.size() && !ret->Resource; ++i)
            co_yield m_Loaders[i]->LoadResource(kind, ret->Path, ret);
        if (ret->Resource)
            m_Cache.AddResource(ret->Path, *ret->Resource);
        else
            co_yield nullptr;
    }
    // Only scene objects hold component references; for other assets the cast gives null and the
    // routine ends.
    if (const Ref<SceneObject> root = ret->Resource.As<SceneObject>())
        co_yield RebuildReferences(root, nullptr);
}

void CResourceMgr::Release(Core::WaitForResourceLoad& res) {
    HOTFIX(CResourceMgr, Release, res);
    m_Cache.Release(res.Path);
}

Ref<Core::WaitForSceneLoad> CResourceMgr::LoadScene(const std::string& sceneName) {
    HOTFIX(CResourceMgr, LoadScene, sceneName);
    const auto load = New<WaitForSceneLoadInternal>(sceneName);
    if (Plinth::Behaviour* host = GetCoroutineInst())
        host->StartRoutine(RunSceneLoad(load));
    return load;
}

Routine CResourceMgr::RunSceneLoad(Ref<WaitForSceneLoadInternal> ret) {
    // Capturing by reference works because a coroutine's locals are destroyed before its
    // parameters: `ret` still exists when this runs, even if the routine is stopped midway.
    const ScopeExit finish([&] {
        ret->Progress = 1;
        ret->Ready = true;
    });
    for (std::size_t i = 0; i < m_Loaders.size() && ret->Progress < IResourceLoader::SCENE_LOADED; ++i) {
        // The loader before may have left a partial value, such as 0.4 from an opened bundle, so
        // each one starts again from 0.
        ret->Progress = 0;
        co_yield m_Loaders[i]->LoadScene(ret->SceneName, ret);
    }
    if (ret->Progress < IResourceLoader::SCENE_LOADED)
        Core::CLogMgr::LogError("Load Scene(" + ret->SceneName + ") failed !!!");

    if (const Ref<SceneObject> root = Plinth::Scene::Find("SceneRoot"))
        co_yield RebuildReferences(root, ret);
    // Shows the full bar for one step before `finish` lets the waiting callers go on.
    ret->Progress = 1;
    co_yield nullptr;
}

Routine CResourceMgr::LoadStagel(Callback<void(SceneObject*)> callback, std::string path, bool needCache,
                                 bool important) {
    HOTFIX_STATIC_ROUTINE(CResourceMgr, LoadStagel, callback, path, needCache, important);
    const Ref<Core::WaitForResourceLoad> load = Inst().Load<SceneObject>(path, needCache, important);
    co_yield load;
    const Ref<SceneObject> original = load->Resource.As<SceneObject>();
    const Ref<SceneObject> copy = original && original->IsAlive() ? original->Instantiate() : nullptr;
    // The callback is told of a failed load too: it then gets null.
    if (callback)
        callback(copy.Get());
}

Ref<Object> CResourceMgr::SyncLoad(const Script::ClassInfo& kind, const std::string& path) {
    HOTFIX_AS(Ref<Object>, CResourceMgr, "SyncLoad", this, &kind, path);
    // Walks a copy, since a loader or a script hook may register another loader during the call
    // and move the original's storage.
    for (const Ref<IResourceLoader>& loader : std::vector(m_Loaders)) {
        // An asset of the wrong kind counts as not found, and the next loader is asked.
        if (Ref<Object> asset = loader->SyncLoadResource(path); asset && Script::ClassInfo::Of(*asset).IsA(&kind))
            return asset;
    }
    return nullptr;
}

std::string CResourceMgr::GetSyncLoadPath(const std::string& path) {
    HOTFIX(CResourceMgr, GetSyncLoadPath, path);
    for (const Ref<IResourceLoader>& loader : std::vector(m_Loaders)) {
        if (std::string file = loader->GetSyncLoadPath(path); !file.empty())
            return file;
    }
    return {};
}

} // namespace Quill::Resources
