/*
 * Finds sound events by GUID through an open hash table laid over a list that scripts may change
 * at any time. The table is rebuilt when the length of the list differs from the indexed one, and
 * a hit is compared with the list before it is returned. A miss falls back to a walk through the
 * list, which repairs the table if it finds the event.
 */
#include "audio/banks/fmod_event_cache.h"

#include "base/open_table.h"
#include "script/hotfix.h"

namespace Quill::Audio {

std::string FMOD_BankRef::NameWithoutExtension() const {
    HOTFIX(FMOD_BankRef, NameWithoutExtension);
    // The last dot counts, so "Master Bank.strings.bank" gives "Master Bank.strings".
    const std::size_t dot = Name.rfind('.');
    return dot == std::string::npos ? Name : Name.substr(0, dot);
}

std::int64_t FMOD_BankRef::LastModified() const {
    HOTFIX(FMOD_BankRef, LastModified);
    return lastModified;
}

const SoundGuid& FMOD_EventRef::Guid() const {
    HOTFIX(FMOD_EventRef, Guid);
    return guid;
}

void FMOD_EventRef::SetGuid(const SoundGuid& value) {
    HOTFIX(FMOD_EventRef, SetGuid, value);
    guid = value;
}

std::int64_t FMOD_EventCache::StringsBankWriteTime() const {
    HOTFIX(FMOD_EventCache, StringsBankWriteTime);
    return stringsBankWriteTime;
}

void FMOD_EventCache::Index() {
    // Old slots are dropped as a whole, since their event pointers may be stale.
    m_ByGuid.assign(OpenTableSize(EditorEvents.size()), Slot{});
    for (std::size_t i = 0; i < EditorEvents.size(); ++i) {
        if (!EditorEvents[i])
            continue;
        const SoundGuid& guid = EditorEvents[i]->guid;
        Slot& slot = Probe(m_ByGuid, Plinth::SoundGuidHash()(guid), Slot::IsEmpty, Slot::Holding(guid));
        // A slot that is already filled belongs to an earlier event with the same GUID, and the
        // first one wins.
        if (Slot::IsEmpty(slot))
            slot = {guid, static_cast<std::uint32_t>(i), EditorEvents[i].Get()};
    }
    m_Indexed = EditorEvents.size();
}

FMOD_EventRef* FMOD_EventCache::FindEvent(const SoundGuid& guid) {
    if (m_Indexed != EditorEvents.size() || m_ByGuid.empty())
        Index();
    // The stored index is within the list, because the table was built for a list of exactly this
    // length.
    const Slot& slot = Probe(m_ByGuid, Plinth::SoundGuidHash()(guid), Slot::IsEmpty, Slot::Holding(guid));
    // The event that the slot remembers is read only once the list is seen to hold it still, but the two reads need
    // not wait for each other.
    if (!Slot::IsEmpty(slot) && EditorEvents[slot.index].Get() == slot.event && slot.event->guid == guid)
        return slot.event;
    // Reached when an entry was replaced without a change of length, or when the GUID is unknown;
    // the latter costs a full walk each time.
    for (std::size_t i = 0; i < EditorEvents.size(); ++i) {
        if (EditorEvents[i] && EditorEvents[i]->guid == guid) {
            Index();
            return EditorEvents[i].Get();
        }
    }
    return nullptr;
}

} // namespace Quill::Audio
