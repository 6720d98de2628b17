#pragma once

#include "audio/banks/fmod_event_cache.h"
#include "base/ordered_map.h"

#include <array>
#include <stdexcept>

namespace Quill::Audio {

// A bank that the sound layer refused, naming its file and the result.
class BankLoadException : public std::runtime_error {
public:
    BankLoadException(std::string path, Plinth::SoundResult result);

    std::string Path;
    Plinth::SoundResult Result;
};

// An event that neither the loaded names nor the loaded banks know.
class EventNotFoundException : public std::runtime_error {
public:
    explicit EventNotFoundException(std::string path);

    std::string Path;
};

// The game's side of the sound layer: banks are read whole from the content or from the patch store, unscrambled when
// they are scrambled, and counted by name; an event's banks are loaded when it is first created, and once many
// events have been used, the banks that nothing playing needs are unloaded. Main thread only.
class RuntimeManager : public Object {
public:
    struct LoadedBank {
        Handle<Plinth::SoundBank> Bank;
        std::int32_t RefCount = 0;
    };

    static constexpr std::int32_t EVENT_CAPACITY_SIZE = 30;
    // The same banks as the start-up's, which trimming never unloads.
    static const std::array<std::string, 3> PREWARM_BANKS;

    // Made when first used, and kept for the run.
    static RuntimeManager& Instance();
    static bool IsInitialized();
    static bool IsQuitting();

    static void SetEventData(Ref<FMOD_EventCache> eventCache);
    // The empty instance while quitting, and for an event that the cache does not list. An event without a name or
    // data raises `EventNotFoundException`; a bank that is refused raises `BankLoadException`.
    static EventInstance CreateInstance(std::string_view path);
    static EventInstance CreateInstance(const SoundGuid& guid);

    bool TryLoadBankByEvent(const SoundGuid& guid);
    void TrimBank();

    static void LoadBank(const std::string& bankName, bool loadSamples, bool blockingOnLoad);
    void loadEncryptBankSync(const std::string& bankPath, const std::string& bankName, bool loadSamples,
                             bool blockingOnLoad);
    void loadedBankRegister(LoadedBank loadedBank, const std::string& bankPath, const std::string& bankName,
                            bool loadSamples, Plinth::SoundResult loadResult);
    static void UnloadBank(const std::string& bankName);
    static void UnloadAll();
    static bool HasBankLoaded(const std::string& bankName);
    static void WaitForAllLoads();
    // Pauses or resumes every event through the master bus, and suspends or resumes the mixer.
    static void StopOrResumeFmod(bool stop);

    // Where a bank's file lies: in the patch store when it is patched, nowhere ("") when a patch deleted it, else in
    // the content. A name that would lead out of those folders raises `FormatError`.
    static std::string GetBankFilePath(const std::string& bankName);
    // The same, with ".bank" put on the path when the name has another extension.
    static std::string GetBankPath(const std::string& bankName);

    OrderedMap<std::string, LoadedBank> loadedBanks;
    OrderedMap<SoundGuid, EventInstance> event2Instance;
    Ref<FMOD_EventCache> m_CacheData;

private:
    RuntimeManager() = default;

    // Kept from one trim to the next, so that trimming allocates nothing once it has run.
    std::vector<std::string_view> m_TrimKeep;
    std::vector<SoundGuid> m_TrimStale;
};

} // namespace Quill::Audio
