#pragma once

#include "base/ordered_map.h"
#include "core/coroutine_mgr.h"

#include <string>
#include <vector>

namespace Quill::Core {

// The loads that an owner runs per key, the newest request per key: asking again for a key that is still loading
// cancels the older load. Each load is a routine of its owner, so it ends with the owner even where nothing cancels
// it; `CancelAll` is for an owner that lives on and starts afresh, such as one given back to a pool.
template <class Key = std::string>
class LatestRequests {
public:
    // The routine goes on while the owner is inactive.
    void Start(Plinth::Behaviour& owner, const Key& key, Routine routine) {
        Cancel(key);
        Ref<CCoroutine> started = CCoroutineMgr::Inst().StartCoroutine(owner, std::move(routine), true);
        if (!started->IsReady())
            m_Running.insert_or_assign(key, std::move(started));
    }
    // For the routine itself as it finishes: what it then calls may ask for the key again.
    void Forget(const Key& key) { m_Running.erase(key); }
    void Cancel(const Key& key) {
        const auto found = m_Running.find(key);
        if (found == m_Running.end())
            return;
        const Ref<CCoroutine> older = found->second;
        m_Running.erase(found);
        CCoroutineMgr::Inst().CancelCoroutine(older);
    }
    void CancelAll() {
        for (const auto& [key, routine] : std::exchange(m_Running, {}))
            CCoroutineMgr::Inst().CancelCoroutine(routine);
    }

    bool Contains(const Key& key) const { return m_Running.contains(key); }
    bool Empty() const { return m_Running.empty(); }
    std::size_t Size() const { return m_Running.size(); }
    // The handles of the loads still running, the oldest first, as scripts see them.
    std::vector<Ref<CCoroutine>> Running() const {
        std::vector<Ref<CCoroutine>> running;
        running.reserve(m_Running.size());
        for (const auto& [key, routine] : m_Running)
            running.push_back(routine);
        return running;
    }
    auto begin() const { return m_Running.begin(); }
    auto end() const { return m_Running.end(); }

private:
    OrderedMap<Key, Ref<CCoroutine>> m_Running;
};

} // namespace Quill::Core
