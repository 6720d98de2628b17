#include "audio/banks/fmod_event_cache.h"

#include "script/hotfix.h"

namespace Quill {

std::string FMOD_BankRef::NameWithoutExtension() const {
    HOTFIX(FMOD_BankRef, NameWithoutExtension);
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
    std::size_t capacity = 16;
    while (capacity < EditorEvents.size() * 2)
        capacity *= 2;
    m_ByGuid.assign(capacity, Slot{});
    for (std::size_t i = 0; i < EditorEvents.size(); ++i) {
        if (!EditorEvents[i])
            continue;
        const SoundGuid& guid = EditorEvents[i]->guid;
        std::size_t at = Plinth::SoundGuidHash()(guid) & (capacity - 1);
        while (m_ByGuid[at].index != UINT32_MAX && !(m_ByGuid[at].guid == guid))
            at = (at + 1) & (capacity - 1);
        if (m_ByGuid[at].index == UINT32_MAX)
            m_ByGuid[at] = {guid, static_cast<std::uint32_t>(i)};
    }
    m_Indexed = EditorEvents.size();
}

Ref<FMOD_EventRef> FMOD_EventCache::FindEvent(const SoundGuid& guid) {
    if (m_Indexed != EditorEvents.size() || m_ByGuid.empty())
        Index();
    const std::size_t mask = m_ByGuid.size() - 1;
    for (std::size_t at = Plinth::SoundGuidHash()(guid) & mask; m_ByGuid[at].index != UINT32_MAX;
         at = (at + 1) & mask) {
        if (!(m_ByGuid[at].guid == guid))
            continue;
        const Ref<FMOD_EventRef>& event = EditorEvents[m_ByGuid[at].index];
        if (event && event->guid == guid)
            return event;
        break;
    }
    for (std::size_t i = 0; i < EditorEvents.size(); ++i) {
        if (EditorEvents[i] && EditorEvents[i]->guid == guid) {
            Index();
            return EditorEvents[i];
        }
    }
    return nullptr;
}

} // namespace Quill
