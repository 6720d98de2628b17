/*
 * Creates sound instances by path or GUID and sees that the banks they need are in memory. A
 * creation first trims unneeded banks once many events are remembered, then loads the missing
 * banks that the event cache names, and then asks the sound system for the event. `loadedBanks`
 * counts the loads of each bank by name, and `event2Instance` remembers the newest instance of
 * each event for the trimming. SetEventData has to supply a cache first, or creation gives an
 * empty handle. When a bank's file is located, a patched one takes the place of the packed one.
 */
#include "audio/banks/runtime_manager.h"

#include "base/files.h"
#include "core/plugin_common_defs.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "patch/patch_mgr.h"
#include "patch/plugin_common_info.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quill::Audio {
namespace {

using Plinth::SoundResult;
using Plinth::SoundSystem;

constexpr std::string_view BANK_EXTENSION = ".bank";
constexpr std::string_view FILE_PREFIX = "file://";

bool Listed(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The engine's requests finish only between frames, so a bank that must be read now is read straight from its file.
Bytes ReadLocation(const std::string& location) {
    std::string_view path = location;
    if (path.starts_with(FILE_PREFIX))
        path.remove_prefix(FILE_PREFIX.size());
    else if (path.find("://") != std::string_view::npos)
        throw std::runtime_error("only local banks can be read at once: " + location);
    // A bank that a patch deleted has no path, and nothing is read in its place from wherever the game runs.
    if (!std::filesystem::path(path).is_absolute())
        throw std::runtime_error("there is no bank at \"" + std::string(path) + '"');
    return ReadFile(std::string(path));
}

} // namespace

// The base class is initialised before the members, so the message is formatted while `path` still
// holds its text, and the move into `Path` comes after.
BankLoadException::BankLoadException(std::string path, SoundResult result)
    : std::runtime_error(fmt::format("could not load bank \"{}\": {}", path, Plinth::NameOf(result))),
      Path(std::move(path)),
      Result(result) {}

EventNotFoundException::EventNotFoundException(std::string path)
    : std::runtime_error(fmt::format("event not found: {}", path)), Path(std::move(path)) {}

// Banks that TrimBank spares whatever the live events need. Their number also enters the threshold
// at which trimming starts.
const std::array<std::string, 3> RuntimeManager::PREWARM_BANKS = {"Master Bank.strings.bank", "Master Bank.bank",
                                                                  "UI_Common.bank"};

RuntimeManager& RuntimeManager::Instance() {
    // Never destroyed, so code that runs during shutdown can still reach it.
    static RuntimeManager& inst = *new RuntimeManager;
    return inst;
}

bool RuntimeManager::IsInitialized() {
    HOTFIX_STATIC(RuntimeManager, IsInitialized);
    return !IsQuitting();
}

bool RuntimeManager::IsQuitting() {
    HOTFIX_STATIC(RuntimeManager, IsQuitting);
    return Plinth::Application::IsQuitting();
}

void RuntimeManager::SetEventData(Ref<FMOD_EventCache> eventCache) {
    HOTFIX_STATIC(RuntimeManager, SetEventData, eventCache);
    Instance().m_CacheData = std::move(eventCache);
}

EventInstance RuntimeManager::CreateInstance(std::string_view path) {
    HOTFIX_AS(EventInstance, RuntimeManager, "CreateInstance", path);
    // While the application quits, callers get an empty handle and no exception.
    if (IsQuitting())
        return nullptr;
    try {
        SoundGuid guid;
        // Text that starts with a brace is read as a GUID; other text is a path for the sound
        // system to look up.
        if (path.starts_with('{'))
            guid = SoundGuid::Parse(path);
        else if (SoundSystem::Inst().LookupId(path, guid) == SoundResult::EventNotFound)
            throw EventNotFoundException(std::string(path));
        // The overload reports a missing event by its GUID; the handler below raises the error
        // again with the path that the caller used.
        return CreateInstance(guid);
    } catch (const EventNotFoundException&) {
        throw EventNotFoundException(std::string(path));
    }
}

EventInstance RuntimeManager::CreateInstance(const SoundGuid& guid) {
    HOTFIX_AS(EventInstance, RuntimeManager, "CreateInstance", guid);
    if (IsQuitting())
        return nullptr;
    RuntimeManager& self = Instance();
    // Trimming comes before the load. The new event has no live instance yet, so trimming
    // afterwards could unload the very banks just loaded for it.
    self.TrimBank();
    // An unknown event or a missing cache ends here with an empty handle, whereas an event that
    // the sound system lacks raises an exception below.
    if (!self.TryLoadBankByEvent(guid))
        return nullptr;
    Handle<Plinth::SoundEvent> description;
    if (SoundSystem::Inst().GetEvent(guid, description) != SoundResult::Ok)
        throw EventNotFoundException(guid.ToString());
    const EventInstance instance = description->CreateInstance();
    // There is one entry for each GUID, and a newer instance takes the place of the older one.
    if (const auto [entry, added] = self.event2Instance.try_emplace(guid, instance); !added)
        entry->second = instance;
    return instance;
}

bool RuntimeManager::TryLoadBankByEvent(const SoundGuid& guid) {
    HOTFIX(RuntimeManager, TryLoadBankByEvent, guid);
    // Without a cache there is no telling which banks an event needs. A true result means that the
    // cache lists the event, not that each bank could be read.
    if (!m_CacheData)
        return false;
    const Ref<FMOD_EventRef> event = m_CacheData->FindEvent(guid);
    if (!event)
        return false;
    // Null entries in the bank list are passed over.
    const auto missing = [](const Ref<FMOD_BankRef>& bank) { return bank && !HasBankLoaded(bank->Name); };
    // The usual case once the banks are in: nothing is copied or loaded.
    if (std::none_of(event->Banks.begin(), event->Banks.end(), missing))
        return true;
    // A bank load may run scripts through the log, so the list is copied.
    const std::vector<Ref<FMOD_BankRef>> banks = event->Banks;
    for (const Ref<FMOD_BankRef>& bank : banks) {
        // Asked again inside the loop, because a bank listed twice is loaded by then. Events that
        // share a bank therefore do not raise its count.
        if (missing(bank))
            LoadBank(bank->Name, false, true);
    }
    return true;
}

void RuntimeManager::TrimBank() {
    HOTFIX(RuntimeManager, TrimBank);
    // Below the three prewarm banks plus the capacity, remembered events are left alone, even
    // finished ones.
    if (event2Instance.size() < PREWARM_BANKS.size() + EVENT_CAPACITY_SIZE || !m_CacheData)
        return;
    // Views of the names, which the cache holds: trimming runs at every creation once many events are known.
    const Ref<FMOD_EventCache> cache = m_CacheData;
    std::vector<std::string_view>& keep = m_TrimKeep;
    // The list is a member so that its memory is reused. Views left from the last run may be
    // stale, so it is filled anew before it is read.
    keep.assign(PREWARM_BANKS.begin(), PREWARM_BANKS.end());
    // The cache may name its own strings and master banks; they are spared too, and the check
    // avoids double entries.
    for (const FMOD_BankRef* master : {cache->StringsBankRef.Get(), cache->MasterBankRef.Get()}) {
        if (master && !Listed(keep, master->Name))
            keep.push_back(master->Name);
    }
    // While only banks that are always kept are loaded, what the live events need unloads nothing.
    const bool unloadable = std::any_of(loadedBanks.begin(), loadedBanks.end(),
                                        [&](const auto& loaded) { return !Listed(keep, loaded.first); });
    std::vector<SoundGuid>& stale = m_TrimStale;
    // Stale GUIDs are gathered first, as erasing from the map inside the loop would invalidate its
    // iteration.
    stale.clear();
    for (const auto& [guid, instance] : event2Instance) {
        // An event counts as needed while its newest instance has not stopped and the cache still
        // lists it. Otherwise it is forgotten, and its banks are not added to the spared ones.
        const FMOD_EventRef* event =
            Plinth::StateOf(instance) != Plinth::PlaybackState::Stopped ? cache->FindEvent(guid) : nullptr;
        if (!event) {
            stale.push_back(guid);
            continue;
        }
        if (!unloadable)
            continue;
        for (const Ref<FMOD_BankRef>& bank : event->Banks) {
            if (bank && !Listed(keep, bank->Name))
                keep.push_back(bank->Name);
        }
    }
    for (const SoundGuid& guid : stale)
        event2Instance.erase(guid);
    // Finished events have been forgotten by now, even if no bank can go.
    if (!unloadable)
        return;

    // The names are copied because UnloadBank erases from the map that is being walked here, and
    // the key would go with its entry.
    std::vector<std::string> unloaded;
    for (const auto& [name, bank] : loadedBanks) {
        if (!Listed(keep, name))
            unloaded.push_back(name);
    }
    for (const std::string& name : unloaded) {
        // One call takes back one load, so a bank with a count of 3 needs three rounds before it
        // is gone.
        while (HasBankLoaded(name))
            UnloadBank(name);
    }
}

void RuntimeManager::LoadBank(const std::string& bankName, bool loadSamples, bool blockingOnLoad) {
    HOTFIX_STATIC(RuntimeManager, LoadBank, bankName, loadSamples, blockingOnLoad);
    RuntimeManager& self = Instance();
    // A loaded bank is not read again; the call adds one to its count and has to be matched by one
    // more UnloadBank.
    if (const auto found = self.loadedBanks.find(bankName); found != self.loadedBanks.end()) {
        ++found->second.RefCount;
        if (Plinth::SoundBank* bank = found->second.Bank.Get(); bank && loadSamples)
            bank->LoadSampleData();
        return;
    }
    self.loadEncryptBankSync(GetBankPath(bankName), bankName, loadSamples, blockingOnLoad);
}

void RuntimeManager::loadEncryptBankSync(const std::string& bankPath, const std::string& bankName, bool loadSamples,
                                         bool blockingOnLoad) {
    HOTFIX(RuntimeManager, loadEncryptBankSync, bankPath, bankName, loadSamples, blockingOnLoad);
    // A path that already names a scheme is used as it stands; a plain one gets the local prefix.
    const std::string location =
        bankPath.find("://") != std::string::npos ? bankPath : Patch::PluginCommonInfo::WWW_LOCAL_PREFIX + bankPath;
    Bytes bytes;
    try {
        bytes = ReadLocation(location);
    } catch (const std::exception& error) {
        // A file that cannot be read is logged and nothing is recorded, so HasBankLoaded stays
        // false and a later LoadBank tries again.
        Plinth::Log::Error(std::string("load bank error:") + error.what());
        return;
    }
    // Encrypted and plain banks may be mixed, since the bytes themselves tell which kind they are.
    if (Core::PluginCommonDefs::IsEncryptBytes(bytes)) {
        Plinth::Log::Info("decrypt bank:" + bankPath);
        bytes = Core::PluginCommonDefs::DecryptBytes(bytes);
    }
    // Banks are always read in full before this returns, so the two ways of loading are the same here.
    static_cast<void>(blockingOnLoad);
    Handle<Plinth::SoundBank> bank;
    std::string why;
    const SoundResult result = SoundSystem::Inst().LoadBankMemory(bytes, bank, &why);
    // The reason is logged here because the exception that loadedBankRegister then raises carries
    // just the path and the result.
    if (result == SoundResult::FileBad)
        Plinth::Log::Error(fmt::format("{} is no bank: {}", bankPath, why));
    // The count starts at 0 and is set according to the result. A refused bank raises an exception
    // here, so the message below is not reached for it.
    loadedBankRegister({bank, 0}, bankPath, bankName, loadSamples, result);
    Plinth::Log::Info(fmt::format("Finished loading {}", bankPath));
}

void RuntimeManager::loadedBankRegister(LoadedBank loadedBank, const std::string& bankPath, const std::string& bankName,
                                        bool loadSamples, SoundResult loadResult) {
    HOTFIX(RuntimeManager, loadedBankRegister, loadedBank, bankPath, bankName, loadSamples, loadResult);
    if (loadResult == SoundResult::Ok) {
        loadedBank.RefCount = 1;
        if (Plinth::SoundBank* bank = loadedBank.Bank.Get(); bank && loadSamples)
            bank->LoadSampleData();
        // An entry that already exists under this name is kept unchanged.
        loadedBanks.try_emplace(bankName, loadedBank);
    } else if (loadResult == SoundResult::EventAlreadyLoaded) {
        // With a count of 2 it takes two UnloadBank calls until the entry goes.
        loadedBank.RefCount = 2;
        loadedBanks.try_emplace(bankName, loadedBank);
    } else {
        throw BankLoadException(bankPath, loadResult);
    }
}

void RuntimeManager::UnloadBank(const std::string& bankName) {
    HOTFIX_STATIC(RuntimeManager, UnloadBank, bankName);
    RuntimeManager& self = Instance();
    const auto found = self.loadedBanks.find(bankName);
    if (found == self.loadedBanks.end())
        return;
    // From 2 the count drops to 1 and the bank stays; from 1 it drops to 0 and the bank is
    // unloaded.
    if (--found->second.RefCount <= 0) {
        // Copied out because the erase below destroys the entry that holds it. The record is
        // removed before the bank itself, so HasBankLoaded is already false when the unloading
        // starts.
        const Handle<Plinth::SoundBank> bank = found->second.Bank;
        self.loadedBanks.erase(bankName);
        if (Plinth::SoundBank* loaded = bank.Get())
            loaded->Unload();
    }
}

void RuntimeManager::UnloadAll() {
    HOTFIX_STATIC(RuntimeManager, UnloadAll);
    // The sound system lets go of its banks first. The loops below then clear the record, and
    // UnloadBank passes over handles that no longer lead to a bank.
    SoundSystem::Inst().UnloadAll();
    // Names are copied for the same reason as in TrimBank: the map shrinks while they are worked
    // through.
    std::vector<std::string> names;
    for (const auto& [name, bank] : Instance().loadedBanks)
        names.push_back(name);
    for (const std::string& name : names) {
        while (HasBankLoaded(name))
            UnloadBank(name);
    }
}

bool RuntimeManager::HasBankLoaded(const std::string& bankName) {
    HOTFIX_STATIC(RuntimeManager, HasBankLoaded, bankName);
    return Instance().loadedBanks.contains(bankName);
}

void RuntimeManager::WaitForAllLoads() {
    HOTFIX_STATIC(RuntimeManager, WaitForAllLoads);
    SoundSystem::Inst().FlushSampleLoading();
}

void RuntimeManager::StopOrResumeFmod(bool stop) {
    HOTFIX_STATIC(RuntimeManager, StopOrResumeFmod, stop);
    if (!IsInitialized())
        return;
    SoundSystem& system = SoundSystem::Inst();
    // The master pause is touched once at least two banks are loaded, while the mixer is suspended
    // or resumed regardless.
    if (Instance().loadedBanks.size() >= 2)
        system.SetMasterPaused(stop);
    if (stop)
        system.SuspendMixer();
    else
        system.ResumeMixer();
}

std::string RuntimeManager::GetBankFilePath(const std::string& bankName) {
    HOTFIX_STATIC(RuntimeManager, GetBankFilePath, bankName);
    const Patch::PatchMgr& patches = Patch::PatchMgr::Inst();
    // A patched bank is read from the patch directory, a deleted one has no path, and others come
    // from the packed content.
    switch (patches.GetFilePatchStatus(bankName)) {
    case Patch::EnumFilePatchStatus::Patched:
        return PathBelow(patches.PatchPath(), bankName).string();
    case Patch::EnumFilePatchStatus::Deleted:
        return "";
    case Patch::EnumFilePatchStatus::NotPatched:
        break;
    }
    return PathBelow(Plinth::Paths::StreamingAssets(), bankName).string();
}

std::string RuntimeManager::GetBankPath(const std::string& bankName) {
    HOTFIX_STATIC(RuntimeManager, GetBankPath, bankName);
    std::string path = GetBankFilePath(bankName);
    // A name without the extension gets it added, so "UI_Common" leads to the file
    // "UI_Common.bank". For a deleted bank this can leave a bare ".bank", which ReadLocation
    // refuses because it is not absolute.
    if (!bankName.ends_with(BANK_EXTENSION))
        path += BANK_EXTENSION;
    return path;
}

} // namespace Quill::Audio
