#pragma once

#include "base/callback.h"
#include "engine/math.h"
#include "engine/sound/sound_bank.h"
#include "engine/sound/sound_output.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Plinth {

using Quill::Handle;
using Quill::Ref;

// What an operation of the sound layer answers. Calls on a dead or empty handle answer `InvalidHandle` and change
// nothing.
enum class SoundResult {
    Ok = 0,
    FileBad = 13,
    InvalidHandle = 30,
    InvalidParam = 31,
    EventAlreadyLoaded = 70,
    EventNotFound = 74,
};

std::string_view NameOf(SoundResult result);

// A looping event sustains once it has played through and wrapped round.
enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };
enum class StopMode { AllowFadeOut = 0, Immediate = 1 };

class SoundBank;
class SoundEvent;
class SoundSystem;

// One playing copy of an event. It starts stopped; `Start` plays it from the beginning. A released instance plays on
// to its end and then dies; so does one whose bank is unloaded, at once.
class SoundInstance final : public Quill::Object {
public:
    PlaybackState State() const { return m_State; }
    SoundResult Start();
    SoundResult Stop(StopMode mode);
    SoundResult Release();
    SoundResult SetPaused(bool paused);
    bool Paused() const { return m_Paused; }
    // The level that was set, before fades and the master bus.
    SoundResult SetVolume(float volume);
    float Volume() const { return m_Volume; }
    SoundResult Set3DAttributes(Vector3 position);
    Vector3 Position() const { return m_Position; }
    // A name that the event lacks answers `EventNotFound`; the value is kept between the parameter's bounds.
    SoundResult SetParameter(std::string_view name, float value);
    std::optional<float> Parameter(std::string_view name) const;
    const SoundEvent& Description() const { return *m_Event; }
    // How far into its sample it is, in seconds.
    double Cursor() const { return m_Cursor; }

private:
    friend class SoundSystem;
    friend class SoundEvent;

    explicit SoundInstance(Ref<SoundEvent> event);
    void Advance(double seconds, bool heldBack);
    void Push();
    void StopNow();
    void Die();

    Ref<SoundEvent> m_Event;
    PlaybackState m_State = PlaybackState::Stopped;
    bool m_Paused = false;
    bool m_Released = false;
    float m_Volume = 1;
    float m_Fade = 1;
    float m_FadeLeft = 0;
    double m_Cursor = 0;
    Vector3 m_Position;
    std::vector<float> m_Parameters;
    VoiceId m_Voice = 0;
    // Its place in the sound layer's list of instances while it lives.
    std::size_t m_Place = 0;
};

// Dead or empty instances read as stopped.
PlaybackState StateOf(const Handle<SoundInstance>& instance);

// An event of a loaded bank. Its sample is decoded when it is first played or when its data is asked for.
class SoundEvent final : public Quill::Object {
public:
    const SoundEventInfo& Info() const { return m_Info; }
    const SoundGuid& Guid() const { return m_Info.guid; }
    const std::string& Path() const { return m_Info.path; }
    bool HasSample() const { return !m_Info.sample.empty(); }
    Handle<SoundBank> Bank() const { return m_Bank; }

    Handle<SoundInstance> CreateInstance();
    void LoadSampleData();
    // In seconds; 0 for a sample that cannot be decoded.
    double Length();

private:
    friend class SoundSystem;
    friend class SoundInstance;
    friend class SoundBank;

    SoundEvent(SoundEventInfo info, Handle<SoundBank> bank) : m_Info(std::move(info)), m_Bank(bank) {}
    SoundBufferId BufferOn(SoundOutput& output);
    void DropBuffer();

    SoundEventInfo m_Info;
    Handle<SoundBank> m_Bank;
    std::optional<PcmSample> m_Sample;
    bool m_Undecodable = false;
    SoundBufferId m_Buffer = 0;
    Handle<SoundOutput> m_BufferOutput;
};

class SoundBank final : public Quill::Object {
public:
    const SoundGuid& Id() const { return m_Id; }
    const std::vector<Ref<SoundEvent>>& Events() const { return m_Events; }
    // Ends every instance of its events.
    SoundResult Unload();
    SoundResult LoadSampleData();

private:
    friend class SoundSystem;

    SoundGuid m_Id;
    std::vector<Ref<SoundEvent>> m_Events;
};

// The sound layer: banks, events, instances, a master bus and the mixer. Time moves only by `Update`, so that playback
// states change the same way whatever the output does. Main thread only.
class SoundSystem {
public:
    static SoundSystem& Inst();

    // The output, made when first needed: from the source given, else a silent one.
    SoundOutput& Output();
    // Drops the present output and every voice; the instances keep their states. Null gives a silent output.
    void SetOutputSource(Quill::Callback<Ref<SoundOutput>()> source);

    // A bank whose id is loaded already answers `EventAlreadyLoaded` with that bank; bytes that are no bank answer
    // `FileBad` and `error` says why.
    SoundResult LoadBankMemory(ByteView bytes, Handle<SoundBank>& bank, std::string* error = nullptr);
    void UnloadAll();
    const std::vector<Ref<SoundBank>>& Banks() const { return m_Banks; }
    // By any loaded bank that names the event, ignoring case.
    SoundResult LookupId(std::string_view path, SoundGuid& guid) const;
    // The first loaded bank that holds the event's sample.
    SoundResult GetEvent(const SoundGuid& guid, Handle<SoundEvent>& event) const;
    // Samples are decoded as they are asked for, so nothing is left pending.
    void FlushSampleLoading() {}

    // The master bus, "bus:/", through which everything plays.
    void SetMasterPaused(bool paused);
    bool MasterPaused() const { return m_MasterPaused; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return m_MasterVolume; }
    void SuspendMixer();
    void ResumeMixer();
    bool MixerSuspended() const { return m_Suspended; }

    void Update(double seconds);
    std::size_t InstanceCount() const { return m_Instances.size(); }
    // Goes up whenever an instance stops or dies, so that a holder of many instances can tell that none of them has
    // stopped without asking each.
    std::uint64_t StopCount() const { return m_StopCount; }

private:
    friend class SoundInstance;
    friend class SoundEvent;
    friend class SoundBank;

    SoundSystem() = default;
    bool HeldBack(const SoundInstance& instance) const { return instance.m_Paused || m_MasterPaused || m_Suspended; }
    float GainOf(const SoundInstance& instance) const { return instance.m_Volume * instance.m_Fade * m_MasterVolume; }
    void Adopt(Ref<SoundInstance> instance) {
        instance->m_Place = m_Instances.size();
        m_Instances.push_back(std::move(instance));
    }
    void Forget(SoundInstance& instance);
    void Unload(SoundBank& bank);
    void Reindex();

    Quill::Callback<Ref<SoundOutput>()> m_Source;
    Ref<SoundOutput> m_Output;
    std::vector<Ref<SoundBank>> m_Banks;
    std::vector<Ref<SoundInstance>> m_Instances;
    std::vector<Ref<SoundInstance>> m_Walk;
    // Paths ignore case. The table is open and flat, and holds each path's hash, so that a lookup reads one slot and
    // the text of the path it finds.
    struct PathSlot {
        std::uint64_t hash = 0;
        std::uint32_t at = 0;
        std::uint32_t size = UINT32_MAX;
        SoundGuid guid;
        SoundEvent* event = nullptr;

        static bool IsEmpty(const PathSlot& slot) { return slot.size == UINT32_MAX; }
    };
    const PathSlot* FindPath(std::string_view path) const;

    std::vector<PathSlot> m_Paths;
    std::string m_PathText;
    // What the last path lookup found, for the event lookup that follows it.
    mutable const PathSlot* m_LastPath = nullptr;
    std::unordered_map<SoundGuid, Ref<SoundEvent>, SoundGuidHash> m_Events;
    bool m_MasterPaused = false;
    float m_MasterVolume = 1;
    bool m_Suspended = false;
    std::uint64_t m_StopCount = 0;
};

} // namespace Plinth
