#pragma once

#include "audio/banks/event_instance.h"
#include "engine/entity.h"

#include <vector>

namespace Quill::Audio {

// A bank file of the sound content, by its file name with the extension.
class FMOD_BankRef final : public Object {
public:
    FMOD_BankRef() = default;
    explicit FMOD_BankRef(std::string name) : Name(std::move(name)) {}

    std::string NameWithoutExtension() const;
    std::int64_t LastModified() const;

    std::string Name;
    std::int64_t lastModified = 0;
    bool Exists = false;
};

// One event of the sound content and the banks that hold its data, in order.
class FMOD_EventRef final : public Object {
public:
    const SoundGuid& Guid() const;
    void SetGuid(const SoundGuid& value);
    // The stored form of `guid`: 32 hex digits of its bytes.
    std::string GuidHex() const { return guid.ToHex(); }
    void SetGuidHex(std::string_view hex) { guid = SoundGuid::FromHex(hex); }

    std::string Path;
    SoundGuid guid;
    std::vector<Ref<FMOD_BankRef>> Banks;
};

// The asset that says which banks each event needs, so that banks can be loaded when they are first needed.
class FMOD_EventCache final : public Plinth::Asset {
public:
    static constexpr std::int32_t CurrentCacheVersion = 1;

    // In date-time ticks of 100 ns.
    std::int64_t StringsBankWriteTime() const;

    // The first event of `EditorEvents` with this GUID, or null; the list holds it, so a caller that may change the
    // list, or run scripts that may, keeps a count of its own. Scripts may change the list, so what the index finds
    // is checked, and what it misses is looked for again.
    FMOD_EventRef* FindEvent(const SoundGuid& guid);

    std::vector<Ref<FMOD_BankRef>> EditorBanks;
    std::vector<Ref<FMOD_EventRef>> EditorEvents;
    Ref<FMOD_BankRef> MasterBankRef;
    Ref<FMOD_BankRef> StringsBankRef;
    std::int64_t stringsBankWriteTime = 0;
    std::int32_t cacheVersion = 0;

private:
    void Index();

    // An open table of where each GUID first appears, so that a lookup reads one slot and the event it names.
    struct Slot {
        SoundGuid guid;
        std::uint32_t index = UINT32_MAX;
        // What the list held there, which it may no longer hold.
        FMOD_EventRef* event = nullptr;

        static bool IsEmpty(const Slot& slot) { return slot.index == UINT32_MAX; }
        static auto Holding(const SoundGuid& guid) {
            return [&guid](const Slot& slot) { return slot.guid == guid; };
        }
    };
    std::vector<Slot> m_ByGuid;
    std::size_t m_Indexed = 0;
};

} // namespace Quill::Audio
