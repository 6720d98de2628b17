#pragma once

#include "base/text.h"
#include "core/waitable.h"
#include "engine/entity.h"

namespace Quill::Resources {

// What the resource manager remembers of its loads, by the exact path that it was given: the waitables that it keeps,
// the waitables that only their users keep, and the assets themselves for as long as they are in memory.
// A path is never in both of the first two.
class CResourceCache final : public Object {
public:
    // Whether important entries outlast the others, in `TryFree` and in `Clear`.
    static inline bool s_UseImportantCache = true;

    explicit CResourceCache(int maxEntry);

    // Dead entries count until `TryFreeWeakCache`.
    int ResourceCacheCount() const;

    // Both raise for a path that is already there.
    void Add(Core::WaitForResourceLoad& data, bool needCache, bool important);
    void AddResource(const std::string& path, Plinth::Entity& res);

    // With `needCache`, a weak entry becomes strong. A weak entry of a failed load is forgotten, to be tried again.
    Ref<Core::WaitForResourceLoad> Fetch(std::string_view path, bool needCache, bool important);
    Ref<Plinth::Entity> FetchResource(std::string_view path);

    // These three make strong entries weak: one; half of them if there are too many; all but the important ones.
    void Release(std::string_view path);
    void TryFree();
    void Clear();
    void TryFreeWeakCache();

    void Debug() const;

private:
    struct CCacheEntry {
        Ref<Core::WaitForResourceLoad> m_Data;
        bool m_Important;
        // Counts accesses, since only their order matters and a clock may stand still or go back.
        std::uint64_t m_LastAccessTime;
    };

    void Demote(std::string_view path);
    std::vector<CCacheEntry> StrongEntries() const;

    int m_MaxEntry = 0;
    std::uint64_t m_Accesses = 0;
    TextMap<CCacheEntry> m_Cache;
    TextMap<Handle<Core::WaitForResourceLoad>> m_WeakCache;
    TextMap<Handle<Plinth::Entity>> m_ResourceCache;
};

} // namespace Quill::Resources
