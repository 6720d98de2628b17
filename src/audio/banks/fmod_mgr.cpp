/*
 * Brings in the asset that maps events to banks, shares it with RuntimeManager and answers lookups
 * from it. At start-up the routine waits for the asset and then loads the prewarm banks. After a
 * patch, CheckBankPatch takes the new asset first and reloads the banks second, so that banks
 * loaded later follow the new mapping. Bank loading itself is left to RuntimeManager, which also
 * keeps the record of what is loaded.
 */
#include "audio/banks/fmod_mgr.h"

#include "audio/banks/runtime_manager.h"
#include "base/text.h"
#include "core/log_mgr.h"
#include "engine/log.h"
#include "patch/patch_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"

#include <fmt/format.h>

namespace Quill::Audio {
namespace {

constexpr std::string_view LOAD_FAILED = "FMODMgr:FMOD_bank_list.asset load fail!!!";

std::vector<Ref<FMOD_EventRef>>& NoEvents() {
    // Callers get a list they can change, so it is emptied at each call; otherwise entries added
    // by one caller would show up for the next. It is never destroyed, which keeps the reference
    // valid during shutdown.
    static auto& none = *new std::vector<Ref<FMOD_EventRef>>;
    none.clear();
    return none;
}

std::vector<Ref<FMOD_BankRef>>& NoBanks() {
    static auto& none = *new std::vector<Ref<FMOD_BankRef>>;
    none.clear();
    return none;
}

} // namespace

// Master banks that are reloaded after a patch, the strings bank first.
const std::array<std::string, 2> FMODMgr::checkBanks = {"Master Bank.strings.bank", "Master Bank.bank"};

FMODMgr& FMODMgr::Inst() {
    static FMODMgr& inst = *new FMODMgr;
    return inst;
}

// The same three names stand in RuntimeManager::PREWARM_BANKS, which its trimming spares. A bank
// added here alone could be unloaded again by TrimBank.
FMODMgr::FMODMgr() : m_PrewarmBanks{"Master Bank.strings.bank", "Master Bank.bank", "UI_Common.bank"} {
    HOTFIX_CTOR(FMODMgr);
}

Routine FMODMgr::StartUp() {
    HOTFIX_ROUTINE(FMODMgr, StartUp);
    co_yield LoadCache(true);
}

Routine FMODMgr::LoadCache(bool atStartUp) {
    const Ref<Core::WaitForResourceLoad> load =
        Resources::CResourceMgr::Inst().Load<FMOD_EventCache>(std::string(CacheAssetName), true, false);
    while (!load->IsReady())
        co_yield nullptr;
    Ref<FMOD_EventCache> cache = load->Resource.As<FMOD_EventCache>();
    // An asset that was destroyed while a reference remained is treated like a failed load.
    if (cache && !cache->IsAlive())
        cache = nullptr;
    if (!cache) {
        Core::CLogMgr::LogError(LOAD_FAILED);
        co_return;
    }
    // The lookups here and the bank choice in RuntimeManager must work from the same cache, so
    // both are set together.
    m_CacheData = cache;
    RuntimeManager::SetEventData(cache);
    // A reload after a patch skips this, as CheckBankPatch sees to the banks itself.
    if (atStartUp)
        LoadBanks({m_PrewarmBanks.begin(), m_PrewarmBanks.end()});
}

Routine FMODMgr::CheckBankPatch() {
    HOTFIX_ROUTINE(FMODMgr, CheckBankPatch);
    // Gives "assets/res/fmod_bank_list.asset.assetbundle", the lower-case name under which the
    // patch status is asked.
    const std::string bundle = ToLower(fmt::format("assets/res/{}.assetbundle", CacheAssetName));
    // A failed load ends just the inner routine, so the check of the master banks below still
    // runs.
    if (Patch::PatchMgr::Inst().GetFilePatchStatus(bundle) == Patch::EnumFilePatchStatus::Patched)
        co_yield LoadCache(false);
    co_yield nullptr;
    ReloadIfPatched();
}

void FMODMgr::ReloadIfPatched() {
    HOTFIX(FMODMgr, ReloadIfPatched);
    for (const std::string& name : checkBanks) {
        // One patched master bank is enough to reload both, and returning here keeps that from
        // happening twice.
        if (Patch::PatchMgr::Inst().GetFilePatchStatus(name) == Patch::EnumFilePatchStatus::Patched)
            return Reload();
    }
}

void FMODMgr::Reload() {
    HOTFIX(FMODMgr, Reload);
    // Everything goes, not just the master banks. Banks of other events come back when
    // CreateInstance next needs them.
    RuntimeManager::UnloadAll();
    for (const std::string& name : checkBanks) {
        // A bank that is still recorded as loaded would merely gain a count here, so it is left
        // out.
        if (!RuntimeManager::HasBankLoaded(name))
            RuntimeManager::LoadBank(name, false, true);
    }
    RuntimeManager::WaitForAllLoads();
}

void FMODMgr::LoadBanks(const std::vector<std::string>& bankNames) {
    HOTFIX(FMODMgr, LoadBanks, bankNames);
    try {
        for (const std::string& name : bankNames) {
            const std::string trimmed(Trim(name));
            // A bank that a patch deleted has an empty path when its name carries the extension,
            // and is skipped without a log entry.
            if (trimmed.empty() || RuntimeManager::GetBankPath(trimmed).empty() || RuntimeManager::HasBankLoaded(name))
                continue;
            RuntimeManager::LoadBank(name, false, true);
        }
    } catch (const std::exception& error) {
        Plinth::Log::Error(std::string(error.what()) + " : No banks loaded.");
    }
}

Ref<FMOD_EventRef> FMODMgr::EventFromPath(const NullableText& path) {
    HOTFIX(FMODMgr, EventFromPath, path);
    if (!path || !m_CacheData)
        return nullptr;
    // Paths are compared without regard to case, by lowering both sides. This walks the whole
    // list, unlike the lookup by GUID.
    const std::string wanted = ToLower(*path);
    for (const Ref<FMOD_EventRef>& event : m_CacheData->EditorEvents) {
        if (event && ToLower(event->Path) == wanted)
            return event;
    }
    return nullptr;
}

Ref<FMOD_EventRef> FMODMgr::EventFromGUID(const SoundGuid& guid) {
    HOTFIX(FMODMgr, EventFromGUID, guid);
    return m_CacheData ? m_CacheData->FindEvent(guid) : nullptr;
}

std::vector<std::string> FMODMgr::GetBankForEvent(const NullableText& path) {
    HOTFIX(FMODMgr, GetBankForEvent, path);
    std::vector<std::string> names;
    if (const Ref<FMOD_EventRef> event = EventFromPath(path)) {
        // A null bank yields an empty name, which keeps the positions in step with the event's own
        // list.
        for (const Ref<FMOD_BankRef>& bank : event->Banks)
            names.push_back(bank ? bank->Name : std::string());
    }
    return names;
}

std::vector<Ref<FMOD_EventRef>>& FMODMgr::Events() {
    HOTFIX(FMODMgr, Events);
    return m_CacheData ? m_CacheData->EditorEvents : NoEvents();
}

std::vector<Ref<FMOD_BankRef>>& FMODMgr::Banks() {
    HOTFIX(FMODMgr, Banks);
    return m_CacheData ? m_CacheData->EditorBanks : NoBanks();
}

} // namespace Quill::Audio
