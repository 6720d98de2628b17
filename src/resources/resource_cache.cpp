/*
 * Remembers loads in a strong table, which keeps them alive, and a weak one, which only finds them
 * while someone else does; a third table finds assets the same way. `Demote` moves a load from
 * strong to weak for `Release`, `TryFree` and `Clear`, and `Fetch` moves it back when asked to
 * cache. Each strong hit or insertion takes the next number from `m_Accesses`, by which `TryFree`
 * sorts. Adding raises even over a dead entry, so a caller has to fetch first, which removes it.
 */
#include "resources/resource_cache.h"

#include "core/log_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Resources {
namespace {

template <class Entry>
void AddNew(TextMap<Entry>& table, const std::string& path, Entry entry) {
    if (!table.try_emplace(path, std::move(entry)).second)
        throw std::invalid_argument(fmt::format("\"{}\" is already in the resource cache", path));
}

template <class T>
void DropDead(TextMap<Handle<T>>& table) {
    std::erase_if(table, [](const auto& entry) { return !entry.second; });
}

template <class T>
void LogWeakTable(std::string_view title, const TextMap<Handle<T>>& table) {
    Core::CLogMgr::Log(fmt::format("====== {}({}) ======", title, table.size()));
    for (const auto& [path, handle] : std::vector<std::pair<std::string, Handle<T>>>(table.begin(), table.end()))
        Core::CLogMgr::Log(path + (handle ? ",alive" : ",dead"));
}

// A load still under way has not failed. One that is ready but whose asset has since been
// destroyed counts as failed, so that it is loaded again.
bool HasFailed(Core::WaitForResourceLoad& load) {
    return load.IsReady() && !(load.Resource && load.Resource->IsAlive());
}

} // namespace

CResourceCache::CResourceCache(int maxEntry) {
    HOTFIX_CTOR(CResourceCache, maxEntry);
    m_MaxEntry = maxEntry;
}

int CResourceCache::ResourceCacheCount() const {
    HOTFIX(CResourceCache, ResourceCacheCount);
    return static_cast<int>(m_ResourceCache.size());
}

void CResourceCache::Add(Core::WaitForResourceLoad& data, bool needCache, bool important) {
    HOTFIX(CResourceCache, Add, data, needCache, important);
    if (needCache)
        AddNew(m_Cache, data.Path, CCacheEntry{&data, important, ++m_Accesses});
    else
        AddNew(m_WeakCache, data.Path, Handle<Core::WaitForResourceLoad>(&data));
}

void CResourceCache::AddResource(const std::string& path, Plinth::Entity& res) {
    HOTFIX(CResourceCache, AddResource, path, res);
    AddNew(m_ResourceCache, path, Handle<Plinth::Entity>(&res));
}

Ref<Core::WaitForResourceLoad> CResourceCache::Fetch(std::string_view path, bool needCache, bool important) {
    HOTFIX(CResourceCache, Fetch, path, needCache, important);
    // A strong hit only renews the access number; `needCache` and `important` change nothing on an
    // entry that is already strong.
    if (const auto strong = m_Cache.find(path); strong != m_Cache.end()) {
        strong->second.m_LastAccessTime = ++m_Accesses;
        return strong->second.m_Data;
    }
    const auto weak = m_WeakCache.find(path);
    if (weak == m_WeakCache.end())
        return nullptr;

    Ref<Core::WaitForResourceLoad> load = weak->second.Lock();
    if (load && HasFailed(*load))
        load = nullptr;
    // The weak entry must go before `Add` runs, or the path would be in both tables. `load` keeps
    // the object alive in between.
    if (!load || needCache)
        m_WeakCache.erase(std::string(path));
    if (load && needCache)
        Add(*load, true, important);
    return load;
}

Ref<Plinth::Entity> CResourceCache::FetchResource(std::string_view path) {
    HOTFIX(CResourceCache, FetchResource, path);
    const auto found = m_ResourceCache.find(path);
    if (found == m_ResourceCache.end())
        return nullptr;
    Ref<Plinth::Entity> asset = found->second.Lock();
    if (!asset)
        m_ResourceCache.erase(found);
    return asset;
}

void CResourceCache::Release(std::string_view path) {
    HOTFIX(CResourceCache, Release, path);
    Demote(path);
}

// This is no ordinary LRU: the half that stays is the one that has gone untouched the longest.
void CResourceCache::TryFree() {
    HOTFIX(CResourceCache, TryFree);
    if (std::ssize(m_Cache) <= m_MaxEntry)
        return;
    std::vector<CCacheEntry> entries = StrongEntries();
    // False sorts before true, so important entries come first and the others follow, oldest
    // access first. With an important entry numbered 5 and ordinary ones 1 to 4, the order is 5,
    // 1, 2, 3, 4; since 5 / 2 is 2, entries 5 and 1 stay and the rest are demoted.
    std::ranges::sort(entries, {}, [](const CCacheEntry& entry) {
        return std::pair(!(s_UseImportantCache && entry.m_Important), entry.m_LastAccessTime);
    });
    // `exchange` takes the load out of the copy, so it can die here if nobody else holds it;
    // otherwise the vector would keep it alive and the sweep below would miss it.
    for (std::size_t i = entries.size() / 2; i < entries.size(); ++i)
        Demote(std::exchange(entries[i].m_Data, nullptr)->Path);
    TryFreeWeakCache();
}

void CResourceCache::Clear() {
    HOTFIX(CResourceCache, Clear);
    // Walks a copy because `Demote` erases from `m_Cache`. The copies hold their loads until the
    // loop ends, and no sweep follows, so dead weak entries can remain.
    for (const CCacheEntry& entry : StrongEntries()) {
        if (!(s_UseImportantCache && entry.m_Important))
            Demote(entry.m_Data->Path);
    }
}

void CResourceCache::TryFreeWeakCache() {
    HOTFIX(CResourceCache, TryFreeWeakCache);
    DropDead(m_WeakCache);
    DropDead(m_ResourceCache);
}

void CResourceCache::Debug() const {
    HOTFIX(CResourceCache, Debug);
    Core::CLogMgr::Log(fmt::format("====== cache({}) ======", m_Cache.size()));
    for (const CCacheEntry& entry : StrongEntries())
        Core::CLogMgr::Log(entry.m_Data->Path);
    LogWeakTable("weak cache", m_WeakCache);
    LogWeakTable("resource cache", m_ResourceCache);
}

void CResourceCache::Demote(std::string_view path) {
    if (const auto strong = m_Cache.find(path); strong != m_Cache.end()) {
        // Key and load are read from the strong entry, so the erase has to come last.
        m_WeakCache.insert_or_assign(strong->first, strong->second.m_Data);
        m_Cache.erase(strong);
    }
}

std::vector<CResourceCache::CCacheEntry> CResourceCache::StrongEntries() const {
    std::vector<CCacheEntry> entries;
    for (const auto& [path, entry] : m_Cache)
        entries.push_back(entry);
    return entries;
}

} // namespace Quill::Resources
