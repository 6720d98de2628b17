#pragma once

#include "base/ordered_map.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "resources/resource_cache.h"
#include "resources/resource_loaders.h"
#include "script/class_info.h"

#include <optional>
#include <string_view>

namespace Quill::Resources {

// The one way to the game's assets. It shares and caches loads, pools the instances of templates, and empties both when
// too many assets are in memory. A path lies below "assets/res/" and may be in any case, but loads are shared only
// between paths that are spelt alike.
class CResourceMgr final : public Object {
public:
    using SceneObject = Plinth::SceneObject;

    // The launcher's `UseBundle`. It decides the first loader when the manager is made.
    static inline bool s_UseBundle = true;
    // Answers the behaviour on which loads run, or null.
    static inline Callback<Plinth::Behaviour*()> s_FindHost;

    static inline int DEFAULT_MAX_POOL_SIZE = 0;
    // How many assets may be in memory. The limit grows when a clear frees too few, and sinks after a quiet time.
    static inline bool s_EnableShrinkPool = true;
    static inline int LOW_MEMORY_MIN_RESCACHE = 1900;
    static inline int LOW_MEMORY_RESCACHE = 1900;
    static inline int EXPAND_THRESHOLD = 100;
    static inline int SHRINK_THRESHOLD = 50;
    static inline int SHRINK_TIME = 15;

    static CResourceMgr& Inst();

    // Needs the tick scheduler.
    void StartUp();
    bool UseBundle() const;
    void RegisterLoader(IResourceLoader& loader);
    Plinth::Behaviour* GetCoroutineInst() const;

    // Ready with a null `Resource` when the load has failed. With `needCache` the manager keeps it, otherwise only its
    // users do; an `important` one outlasts the others. A null or empty path raises.
    Ref<Core::WaitForResourceLoad> Load(const Script::ClassInfo& kind, std::optional<std::string_view> path,
                                        bool needCache, bool important);
    template <class T>
    Ref<Core::WaitForResourceLoad> Load(std::string_view path, bool needCache, bool important) {
        return Load(Script::ClassOf<T>(), path, needCache, important);
    }
    // Leaves the keeping of a load to its users.
    void Release(Core::WaitForResourceLoad& res);
    // Ends ready at a progress of 1, even when it fails.
    Ref<Core::WaitForSceneLoad> LoadScene(const std::string& sceneName);
    // A routine for `CCoroutineMgr`: hands `callback` a copy of the template, which belongs to no pool.
    static Routine LoadStagel(Callback<void(SceneObject*)> callback, std::string path, bool needCache, bool important);

    // From below "assets/res/syncload/", past every cache; null when there is no such asset.
    Ref<Object> SyncLoad(const Script::ClassInfo& kind, const std::string& path);
    template <class T>
    Ref<T> SyncLoad(const std::string& path) {
        return SyncLoad(Script::ClassOf<T>(), path).template As<T>();
    }
    std::string GetSyncLoadPath(const std::string& path);

    // One instance without a parent, whatever `batch` asks for: the one parked last, or a new one. Null for a failed
    // load.
    Ref<SceneObject> Instantiate(Core::WaitForResourceLoad& res, bool active, int batch);
    // Parks an instance if its path's pool has room, and destroys any other object.
    void Destroy(SceneObject* go);
    static void ModifyMaxPoolSize(const std::string& path, int size);

    void ClearCache();
    // Unless forced, at most once in 30 seconds.
    void UnloadUnusedResource(bool force);
    bool IsUnloading() const;

    void Debug() const;

private:
    class WaitForResourceLoadInternal;
    class WaitForSceneLoadInternal;

    struct PoolData {
        // Oldest first.
        std::vector<Handle<SceneObject>> pool;
        int activedCount = 0;
    };

    using Pools = OrderedMap<std::string, PoolData>;

    // Its pool's entry stays while it is out, since an entry goes only once it counts no instance out.
    struct HandedOut {
        Handle<SceneObject> instance;
        Pools::iterator pool;
    };
    using HandedOutPool = std::unordered_map<std::uint64_t, HandedOut>;

    CResourceMgr();

    Routine RunLoad(const Script::ClassInfo* kind, Ref<WaitForResourceLoadInternal> ret);
    Routine RunSceneLoad(Ref<WaitForSceneLoadInternal> ret);
    Routine RunUnload();

    static Ref<SceneObject> TakeParked(PoolData& data);
    void ForgetLostInstances();
    void OnShrinkPoolTick();
    bool IsCheckClearCacheResultDone();
    void DoClear();

    static inline TextMap<int> s_MaxPoolSize;

    CResourceCache m_Cache{512};
    std::vector<Ref<IResourceLoader>> m_Loaders;

    // By the id of the instance's handle.
    HandedOutPool m_ActivedPool;
    Pools m_DeactivedPool;
    // Nodes of `m_ActivedPool` kept from instances given back, so that handing one out again allocates nothing.
    std::vector<HandedOutPool::node_type> m_SpareHandOuts;
    Handle<SceneObject> m_Root;

    Handle<Plinth::RunningRoutine> m_UnloadCoroutine;
    std::uint64_t m_LastUnloadTime = 0;
    int m_FreeMemoryCount = 0;
    bool m_NeedCheckClearCacheResult = false;
    bool m_IsFirstClear = false;
};

} // namespace Quill::Resources
