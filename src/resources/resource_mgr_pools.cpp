// The resource manager's instance pools, and its watch over memory.

#include "base/numbers.h"
#include "base/scope_exit.h"
#include "core/log_mgr.h"
#include "core/setting.h"
#include "core/tick_mgr.h"
#include "engine/bundle.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "script/stack.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace Quill::Resources {
namespace {

using Plinth::SceneObject;
using Counts = std::map<std::string, int>;

constexpr std::uint32_t SHRINK_CHECK_INTERVAL = 1000;
constexpr std::uint64_t MIN_UNLOAD_INTERVAL = 30000;
constexpr Plinth::Vector3 OUT_OF_SIGHT{10000, 10000, 10000};

void LogCounts(std::string_view title, const Counts& counts) {
    int total = 0;
    for (const auto& [path, count] : counts)
        total += count;
    Core::CLogMgr::Log(fmt::format("====== {}({}) ======", title, total));
    for (const auto& [path, count] : counts)
        Core::CLogMgr::Log(fmt::format("{}:{}", count, path));
}

// A parked instance goes to its next user as it is: what a script kept of it, its objects and their components, reads
// as destroyed from now on, so that a stale reference cannot drive another user's instance.
void RetireForScripts(SceneObject& object) {
    Script::RetireUserdata(object);
    for (const Ref<Plinth::Component>& component : object.Components())
        Script::RetireUserdata(*component);
    for (const Ref<SceneObject>& child : object.Children())
        RetireForScripts(*child);
}

} // namespace

void CResourceMgr::StartUp() {
    HOTFIX(CResourceMgr, StartUp);
    m_Root = &SceneObject::Create("ResourcePool");
    m_Root->SetPosition(OUT_OF_SIGHT);
    m_Root->KeepAcrossScenes();
    Core::CTickMgr::Register({this, &CResourceMgr::OnShrinkPoolTick}, SHRINK_CHECK_INTERVAL, Core::ETickType::Loop);
}

Ref<SceneObject> CResourceMgr::Instantiate(Core::WaitForResourceLoad& res, bool active, int batch) {
    HOTFIX(CResourceMgr, Instantiate, res, active, batch);
    if (!res.Resource || !res.Resource->IsAlive())
        return nullptr;
    const Ref<SceneObject> original = res.Resource.As<SceneObject>();
    if (!original)
        throw std::invalid_argument(fmt::format("\"{}\" is not a template", res.Path));

    Ref<SceneObject> instance = TakeParked(m_DeactivedPool[res.Path]);
    if (!instance)
        instance = original->Instantiate();
    instance->SetLocalPosition({});
    if (active)
        instance->SetActive(true);

    const Handle<SceneObject> handle = instance;
    if (!handle)
        return nullptr;
    // Looked up again: what the instance's behaviours did as it woke may have cleared the pools.
    const Pools::iterator pool = m_DeactivedPool.try_emplace(res.Path).first;
    bool added = false;
    if (!m_SpareHandOuts.empty()) {
        HandedOutPool::node_type node = std::move(m_SpareHandOuts.back());
        m_SpareHandOuts.pop_back();
        node.key() = handle.Id();
        node.mapped() = HandedOut{handle, pool};
        HandedOutPool::insert_return_type inserted = m_ActivedPool.insert(std::move(node));
        added = inserted.inserted;
        if (!added)
            m_SpareHandOuts.push_back(std::move(inserted.node));
    } else {
        added = m_ActivedPool.try_emplace(handle.Id(), HandedOut{handle, pool}).second;
    }
    pool->second.activedCount += added;
    return handle.Lock();
}

// Skips instances that somebody has destroyed while they were parked.
Ref<SceneObject> CResourceMgr::TakeParked(PoolData& data) {
    std::vector<Handle<SceneObject>>& parked = data.pool;
    while (!parked.empty()) {
        Ref<SceneObject> instance = parked.back().Lock();
        parked.pop_back();
        if (instance) {
            instance->SetParent(nullptr, false);
            return instance;
        }
    }
    return nullptr;
}

void CResourceMgr::Destroy(SceneObject* go) {
    HOTFIX(CResourceMgr, Destroy, go);
    const Handle<SceneObject> instance = go;
    if (!instance)
        return;
    HandedOutPool::node_type handedOut = m_ActivedPool.extract(instance.Id());
    if (!handedOut)
        return instance->Destroy();

    // Still counted out while it goes to sleep, so that a behaviour that clears the pools meanwhile keeps its entry.
    const Pools::iterator pool = handedOut.mapped().pool;
    const ScopeExit uncount([&] {
        --pool->second.activedCount;
        constexpr std::size_t SPARE_HAND_OUTS = 16;
        if (m_SpareHandOuts.size() < SPARE_HAND_OUTS)
            m_SpareHandOuts.push_back(std::move(handedOut));
    });
    instance->SetActive(false);
    // One that gives itself back while it is being destroyed is beyond saving.
    if (!instance || instance->IsBeingDestroyed())
        return;
    instance->SetParent(m_Root.Get(), false);
    instance->SetLocalPosition({});

    const std::string& path = pool->first;
    const auto ownSize = s_MaxPoolSize.find(path);
    std::vector<Handle<SceneObject>>& parked = pool->second.pool;
    if (std::ssize(parked) < (ownSize != s_MaxPoolSize.end() ? ownSize->second : DEFAULT_MAX_POOL_SIZE)) {
        RetireForScripts(*instance);
        parked.push_back(instance);
    } else
        instance->Destroy();
}

void CResourceMgr::ModifyMaxPoolSize(const std::string& path, int size) {
    HOTFIX_STATIC(CResourceMgr, ModifyMaxPoolSize, path, size);
    s_MaxPoolSize[path] = size;
}

void CResourceMgr::ClearCache() {
    HOTFIX(CResourceMgr, ClearCache);
    ForgetLostInstances();
    // Gathered first, because an instance that is destroyed at once may use the pools as it goes.
    std::vector<Handle<SceneObject>> parked;
    for (auto entry = m_DeactivedPool.begin(); entry != m_DeactivedPool.end();) {
        std::ranges::copy(std::exchange(entry->second.pool, {}), std::back_inserter(parked));
        entry = entry->second.activedCount <= 0 ? m_DeactivedPool.erase(entry) : std::next(entry);
    }
    for (const Handle<SceneObject>& instance : parked)
        Core::Setting::DestroyObject(instance.Get(), false);
    m_Cache.Clear();
    UnloadUnusedResource(true);
}

// An instance that went with its scene is never given back.
void CResourceMgr::ForgetLostInstances() {
    std::erase_if(m_ActivedPool, [](const auto& entry) {
        const bool lost = !entry.second.instance;
        entry.second.pool->second.activedCount -= lost;
        return lost;
    });
}

void CResourceMgr::UnloadUnusedResource(bool force) {
    HOTFIX(CResourceMgr, UnloadUnusedResource, force);
    if (!force && (IsUnloading() || Core::CTickMgr::Now() - m_LastUnloadTime < MIN_UNLOAD_INTERVAL))
        return;
    Plinth::Behaviour* host = GetCoroutineInst();
    if (!host)
        return;
    if (m_UnloadCoroutine)
        m_UnloadCoroutine->Stop();
    m_LastUnloadTime = Core::CTickMgr::Now();
    m_UnloadCoroutine = host->StartRoutine(RunUnload());
}

Routine CResourceMgr::RunUnload() {
    // Instances that are destroyed at the end of this frame are gone by the time the engine looks.
    co_yield Plinth::UnloadUnusedAssets();
    m_Cache.TryFreeWeakCache();
}

bool CResourceMgr::IsUnloading() const {
    HOTFIX(CResourceMgr, IsUnloading);
    return m_UnloadCoroutine && !m_UnloadCoroutine->IsDone();
}

// An overflow clears twice, because what the first clear unloads may have been holding more.
void CResourceMgr::OnShrinkPoolTick() {
    HOTFIX(CResourceMgr, OnShrinkPoolTick);
    if (!s_EnableShrinkPool || !IsCheckClearCacheResultDone())
        return;
    if (std::exchange(m_IsFirstClear, false))
        return DoClear();

    const std::int64_t count = m_Cache.ResourceCacheCount();
    if (count > LOW_MEMORY_RESCACHE) {
        m_IsFirstClear = true;
        DoClear();
    } else if (count + SHRINK_THRESHOLD < LOW_MEMORY_RESCACHE) {
        if (++m_FreeMemoryCount <= SHRINK_TIME)
            return;
        LOW_MEMORY_RESCACHE =
            std::max(WrappingSubtract(LOW_MEMORY_RESCACHE, SHRINK_THRESHOLD), LOW_MEMORY_MIN_RESCACHE);
    }
    m_FreeMemoryCount = 0;
}

// Makes room above what survived a clear, so that a working set that cannot shrink is not cleared every second.
bool CResourceMgr::IsCheckClearCacheResultDone() {
    HOTFIX(CResourceMgr, IsCheckClearCacheResultDone);
    if (!m_NeedCheckClearCacheResult)
        return true;
    if (IsUnloading())
        return false;
    m_NeedCheckClearCacheResult = false;
    const int count = m_Cache.ResourceCacheCount();
    if (std::int64_t{count} + EXPAND_THRESHOLD > LOW_MEMORY_RESCACHE)
        LOW_MEMORY_RESCACHE = WrappingAdd(std::max(LOW_MEMORY_RESCACHE, count), EXPAND_THRESHOLD);
    return true;
}

// The unload that this starts also collects the scripts' garbage.
void CResourceMgr::DoClear() {
    HOTFIX(CResourceMgr, DoClear);
    const ScopeExit restore([used = std::exchange(CResourceCache::s_UseImportantCache, false)] {
        CResourceCache::s_UseImportantCache = used;
    });
    ClearCache();
    m_NeedCheckClearCacheResult = true;
}

void CResourceMgr::Debug() const {
    HOTFIX(CResourceMgr, Debug);
    Counts total;
    Counts active;
    Counts parked;
    for (const auto& [id, handedOut] : m_ActivedPool) {
        const std::string& path = handedOut.pool->first;
        total[path] = ++active[path];
    }
    for (const auto& [path, data] : m_DeactivedPool) {
        if (!data.pool.empty())
            total[path] += parked[path] = static_cast<int>(data.pool.size());
    }
    LogCounts("total", total);
    LogCounts("active", active);
    LogCounts("deactive", parked);
    m_Cache.Debug();
    Core::CLogMgr::Log("====== done ======");
}

} // namespace Quill::Resources
