#pragma once

#include "audio/banks/fmod_event_cache.h"
#include "base/routine.h"
#include "base/text.h"

#include <array>

namespace Quill::Audio {

// Loads the event-to-bank cache and the three banks that are always wanted, loads the master banks again after a
// patch, and finds events for scripts. Until the start-up has loaded the cache, the lookups find nothing.
class FMODMgr : public Object {
public:
    static constexpr std::string_view CacheAssetName = "FMOD_bank_list.asset";
    static const std::array<std::string, 2> checkBanks;

    static FMODMgr& Inst();

    // A routine for the sound manager's start-up.
    Routine StartUp();
    // For scripts to run after patching: takes a patched cache, then the patched master banks.
    Routine CheckBankPatch();
    void ReloadIfPatched();
    void Reload();
    // Loads those that are not loaded yet. A file that cannot be read is logged and skipped; a bank that is refused
    // is logged and ends the list.
    void LoadBanks(const std::vector<std::string>& bankNames);

    Ref<FMOD_EventRef> EventFromPath(const NullableText& path);
    Ref<FMOD_EventRef> EventFromGUID(const SoundGuid& guid);
    // Empty when no event has that path.
    std::vector<std::string> GetBankForEvent(const NullableText& path);
    // The cache's own lists; empty ones before it is loaded.
    std::vector<Ref<FMOD_EventRef>>& Events();
    std::vector<Ref<FMOD_BankRef>>& Banks();

    Ref<FMOD_EventCache> m_CacheData;
    const std::array<std::string, 3> m_PrewarmBanks;

private:
    FMODMgr();
    // A cache that failed to load is logged and leaves the one that was taken before.
    Routine LoadCache(bool atStartUp);
};

} // namespace Quill::Audio
