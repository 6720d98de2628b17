/*
 * Turns sound banks into playing voices on an output. `LoadBankMemory` parses a bank and `Reindex`
 * rebuilds the tables through which `LookupId` takes a path to an id and `GetEvent` an id to an
 * event. `CreateInstance` then puts an instance in the system's list, `Start` opens a voice for
 * it, and `Update` advances it and sends its level, hold and position to that voice through
 * `Push`. Playback state is kept apart from the voice, so an event that makes no sound still runs
 * through its states. `Die` takes an instance off the list, once it is both released and stopped
 * or when its bank is unloaded.
 */
#include "engine/sound/sound_system.h"

#include "base/open_table.h"
#include "base/text.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Plinth {
namespace {

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Of the path in lower case, eight letters at a time.
std::uint64_t HashOfPath(std::string_view path) {
    // Multiplying by ONES repeats a small value in each of the eight bytes; HIGH picks the top bit
    // of each.
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t HIGH = 0x8080808080808080ULL;
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL ^ path.size();
    const auto mix = [&](std::uint64_t word) {
        // Capitals gain the bit that makes them small letters; other bytes stay as they are.
        const std::uint64_t low = word & ~HIGH;
        // Tests eight bytes at once. A byte from 'A' up reaches 0x80 in the first sum, one past
        // 'Z' also in the second: 'Z' (0x5A) gives 0x99 and 0x7F and is marked, '[' (0x5B) gives
        // 0x9A and 0x80 and is not. With the top bits cleared first, no sum passes 0xBE, so
        // nothing carries into the next byte.
        const std::uint64_t capital = (low + (0x80 - 'A') * ONES) & ~(low + (0x80 - 'Z' - 1) * ONES) & ~word & HIGH;
        // The mark 0x80 moved down two places is 0x20, the gap between 'A' (0x41) and 'a' (0x61).
        word |= capital >> 2;
        hash = (hash ^ word) * 0xff51afd7ed558ccdULL;
        hash ^= hash >> 29;
    };
    std::size_t i = 0;
    for (; i + 8 <= path.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, path.data() + i, 8);
        mix(word);
    }
    // The last one to seven bytes are padded with zeros. The size mixed into the starting value
    // keeps a path apart from the same path with zero bytes after it.
    if (i < path.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, path.data() + i, path.size() - i);
        mix(word);
    }
    return hash ^ (hash >> 32);
}

// A hint to bring an object into the cache, for a read that comes a little later.
template <class T>
void FetchSoon(const T* object) {
    // A path slot whose event has no sample in a loaded bank holds null.
    if (!object)
        return;
    constexpr std::size_t LINE = 64;
    for (std::size_t at = 0; at < sizeof(T); at += LINE)
        __builtin_prefetch(reinterpret_cast<const char*>(object) + at);
}

// Folds the same letters as `HashOfPath`, A to Z only. The two must agree, or paths that count as
// equal here would hash apart and never be compared. The size test comes first because
// `std::equal` takes its length from `a` alone.
bool SamePath(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a == b || std::equal(a.begin(), a.end(), b.begin(),
                                                         [](char x, char y) { return LowerOf(x) == LowerOf(y); }));
}

} // namespace

using Quill::New;

std::string_view NameOf(SoundResult result) {
    switch (result) {
    case SoundResult::Ok:
        return "OK";
    case SoundResult::FileBad:
        return "ERR_FILE_BAD";
    case SoundResult::InvalidHandle:
        return "ERR_INVALID_HANDLE";
    case SoundResult::InvalidParam:
        return "ERR_INVALID_PARAM";
    case SoundResult::EventAlreadyLoaded:
        return "ERR_EVENT_ALREADY_LOADED";
    case SoundResult::EventNotFound:
        return "ERR_EVENT_NOTFOUND";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an integer.
    return "ERR_UNKNOWN";
}

PlaybackState StateOf(const Handle<SoundInstance>& instance) {
    const SoundInstance* alive = instance.Get();
    return alive ? alive->State() : PlaybackState::Stopped;
}

// `m_Parameters` runs parallel to the event's parameter list: `SetParameter` and `Parameter` find
// a name's index there and use it here.
SoundInstance::SoundInstance(Ref<SoundEvent> event) : m_Event(std::move(event)) {
    for (const SoundParameterInfo& parameter : m_Event->Info().parameters)
        m_Parameters.push_back(parameter.initial);
}

SoundResult SoundInstance::Start() {
    SoundSystem& system = SoundSystem::Inst();
    SoundOutput& output = system.Output();
    // A restart drops the old voice first, so an instance has at most one. Zero means no voice.
    if (m_Voice)
        output.StopVoice(std::exchange(m_Voice, 0));
    // `BufferOn` answers 0 for an event with nothing to play. The instance then starts without a
    // voice, and its length of 0 ends it at the first `Advance` that is not held back.
    if (const SoundBufferId buffer = m_Event->BufferOn(output))
        m_Voice = output.StartVoice(buffer, m_Event->Info().loop, m_Event->Info().spatial);
    m_State = PlaybackState::Starting;
    m_Cursor = 0;
    // A restart during a fade-out comes back at full level.
    m_Fade = 1;
    Push();
    return SoundResult::Ok;
}

SoundResult SoundInstance::Stop(StopMode mode) {
    if (m_State == PlaybackState::Stopped)
        return SoundResult::Ok;
    if (mode == StopMode::AllowFadeOut && m_Event->Info().fadeOut > 0) {
        // A second call during the fade leaves `m_FadeLeft` alone, so repeated stops do not draw
        // the fade out. The fade itself runs in `Advance`, and so stands still while the instance
        // is held back.
        if (m_State != PlaybackState::Stopping) {
            m_State = PlaybackState::Stopping;
            m_FadeLeft = m_Event->Info().fadeOut;
        }
        return SoundResult::Ok;
    }
    StopNow();
    return SoundResult::Ok;
}

SoundResult SoundInstance::Release() {
    m_Released = true;
    // An instance that is still playing, or fading, is left to `StopNow`, which sees `m_Released`
    // and calls `Die`.
    if (m_State == PlaybackState::Stopped)
        Die();
    return SoundResult::Ok;
}

SoundResult SoundInstance::SetPaused(bool paused) {
    m_Paused = paused;
    Push();
    return SoundResult::Ok;
}

SoundResult SoundInstance::SetVolume(float volume) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative levels.
    if (!(volume >= 0))
        return SoundResult::InvalidParam;
    m_Volume = volume;
    Push();
    return SoundResult::Ok;
}

SoundResult SoundInstance::Set3DAttributes(Vector3 position) {
    m_Position = position;
    Push();
    return SoundResult::Ok;
}

SoundResult SoundInstance::SetParameter(std::string_view name, float value) {
    const auto& parameters = m_Event->Info().parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (Quill::ToLower(parameters[i].name) == Quill::ToLower(name)) {
            // `std::clamp` would let NaN through, since it is neither below the minimum nor above
            // the maximum.
            if (value != value)
                return SoundResult::InvalidParam;
            m_Parameters[i] = std::clamp(value, parameters[i].minimum, parameters[i].maximum);
            return SoundResult::Ok;
        }
    }
    return SoundResult::EventNotFound;
}

std::optional<float> SoundInstance::Parameter(std::string_view name) const {
    const auto& parameters = m_Event->Info().parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (Quill::ToLower(parameters[i].name) == Quill::ToLower(name))
            return m_Parameters[i];
    }
    return std::nullopt;
}

void SoundInstance::Advance(double seconds, bool heldBack) {
    if (m_State == PlaybackState::Stopped || heldBack)
        return;
    // The output plays from the start, so the time since then counts.
    if (m_State == PlaybackState::Starting)
        m_State = PlaybackState::Playing;
    const double length = m_Event->Length();
    m_Cursor += seconds;
    // A loop keeps what it ran over: with a length of 2 s, a cursor of 1.9 s and a step of 0.25 s,
    // it wraps to 0.15 s. A length of 0 stops even a looping event, as `fmod` by zero gives NaN.
    if (m_Cursor >= length) {
        if (!m_Event->Info().loop || length <= 0)
            return StopNow();
        m_Cursor = std::fmod(m_Cursor, length);
        // A fading instance stays `Stopping` when it wraps; changing its state here would cancel
        // the fade.
        if (m_State == PlaybackState::Playing)
            m_State = PlaybackState::Sustaining;
    }
    if (m_State == PlaybackState::Stopping) {
        m_FadeLeft -= static_cast<float>(seconds);
        if (m_FadeLeft <= 0)
            return StopNow();
        // The level falls in a straight line: with a fade of 0.5 s and 0.4 s left, it is 0.8.
        m_Fade = m_FadeLeft / m_Event->Info().fadeOut;
    }
    Push();
}

void SoundInstance::Push() {
    if (m_Voice) {
        const SoundSystem& system = SoundSystem::Inst();
        // `m_Output` can be used directly because a voice implies an output: `SetOutputSource`
        // clears the voices of the listed instances before it drops the output. The level is a
        // product, so a volume of 0.5, a fade of 0.8 and a master of 0.5 give 0.2.
        system.m_Output->SetVoice(m_Voice, system.GainOf(*this), system.HeldBack(*this), m_Position);
    }
}

void SoundInstance::StopNow() {
    m_State = PlaybackState::Stopped;
    ++SoundSystem::Inst().m_StopCount;
    m_Fade = 1;
    if (m_Voice)
        SoundSystem::Inst().Output().StopVoice(std::exchange(m_Voice, 0));
    // Comes last, and callers return straight after, because `Die` may let go of the last
    // reference to this object.
    if (m_Released)
        Die();
}

void SoundInstance::Die() {
    // Makes a second call harmless, so that the instance is not taken off the list twice.
    if (!IsAlive())
        return;
    m_State = PlaybackState::Stopped;
    ++SoundSystem::Inst().m_StopCount;
    if (m_Voice)
        SoundSystem::Inst().Output().StopVoice(std::exchange(m_Voice, 0));
    Invalidate();
    // The list's reference may be the last one, so no member is touched after this.
    SoundSystem::Inst().Forget(*this);
}

Handle<SoundInstance> SoundEvent::CreateInstance() {
    if (!IsAlive())
        return nullptr;
    // The instance holds a reference to its event, so `m_Event` can still be read after the bank
    // is unloaded. The system's list holds the instance itself until it dies.
    const auto instance = Ref<SoundInstance>::Adopt(new SoundInstance(Ref<SoundEvent>(this)));
    SoundSystem::Inst().Adopt(instance);
    return instance;
}

void SoundEvent::LoadSampleData() {
    // Decoding is tried once. A failure is remembered, so a broken sample costs one warning and
    // not one for each play.
    if (m_Sample || m_Undecodable || !HasSample())
        return;
    try {
        m_Sample = DecodeSample(m_Info.sample);
    } catch (const std::exception& error) {
        m_Undecodable = true;
        Log::Warning(m_Info.path + " is silent: " + error.what());
    }
}

double SoundEvent::Length() {
    LoadSampleData();
    return m_Sample ? m_Sample->Seconds() : 0;
}

SoundBufferId SoundEvent::BufferOn(SoundOutput& output) {
    // The buffer belongs to the output that made it. Its id is used again only while that same
    // output is the one asked for.
    if (m_Buffer && m_BufferOutput.Get() == &output)
        return m_Buffer;
    LoadSampleData();
    if (!m_Sample || m_Sample->frames.empty())
        return 0;
    m_Buffer = output.AddBuffer(*m_Sample);
    m_BufferOutput = &output;
    return m_Buffer;
}

void SoundEvent::DropBuffer() {
    if (SoundOutput* output = m_BufferOutput.Get(); output && m_Buffer)
        output->RemoveBuffer(m_Buffer);
    m_Buffer = 0;
    m_BufferOutput = nullptr;
}

SoundResult SoundBank::Unload() {
    SoundSystem::Inst().Unload(*this);
    return SoundResult::Ok;
}

SoundResult SoundBank::LoadSampleData() {
    // A sample that cannot be decoded is logged by its event and does not change the answer.
    for (const Ref<SoundEvent>& event : m_Events)
        event->LoadSampleData();
    return SoundResult::Ok;
}

SoundSystem& SoundSystem::Inst() {
    // Runs once, at the first call. The hooks call `Inst` only when their events fire, after this
    // has finished. The object is never deleted, so its members stay usable while other statics
    // are destroyed at exit.
    static SoundSystem& inst = []() -> SoundSystem& {
        Application::FrameEnded().Add([] { SoundSystem::Inst().Update(Clock::UnscaledDeltaTime()); });
        // So that the device is closed.
        Application::ShutDown().Add([] { SoundSystem::Inst().SetOutputSource(nullptr); });
        return *new SoundSystem;
    }();
    return inst;
}

SoundOutput& SoundSystem::Output() {
    if (!m_Output) {
        if (m_Source)
            m_Output = m_Source();
        // Covers both no source and a source that answers null, so callers always get an output.
        if (!m_Output)
            m_Output = New<SilentOutput>();
        // The mixer may have been suspended before this output existed.
        m_Output->Suspend(m_Suspended);
    }
    return *m_Output;
}

void SoundSystem::SetOutputSource(Quill::Callback<Ref<SoundOutput>()> source) {
    // Voices stop before buffers go, and both go before the output does. Only `Start` opens a
    // voice, so instances in play run on unheard until they are started again.
    for (const Ref<SoundInstance>& instance : m_Instances) {
        if (instance->m_Voice && m_Output)
            m_Output->StopVoice(instance->m_Voice);
        instance->m_Voice = 0;
    }
    for (const Ref<SoundBank>& bank : m_Banks) {
        for (const Ref<SoundEvent>& event : bank->m_Events)
            event->DropBuffer();
    }
    m_Output = nullptr;
    m_Source = std::move(source);
}

SoundResult SoundSystem::LoadBankMemory(ByteView bytes, Handle<SoundBank>& bank, std::string* error) {
    SoundBankContent content;
    try {
        // Parsing comes before any change, so bytes that fail leave the loaded banks and `bank` as
        // they were.
        content = ReadSoundBank(bytes);
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return SoundResult::FileBad;
    }
    for (const Ref<SoundBank>& loaded : m_Banks) {
        if (loaded->m_Id == content.id) {
            bank = loaded;
            return SoundResult::EventAlreadyLoaded;
        }
    }
    const auto made = New<SoundBank>();
    made->m_Id = content.id;
    for (SoundEventInfo& info : content.events) {
        made->m_Events.push_back(Ref<SoundEvent>::Adopt(new SoundEvent(std::move(info), Handle<SoundBank>(made))));
    }
    m_Banks.push_back(made);
    Reindex();
    bank = made;
    return SoundResult::Ok;
}

void SoundSystem::UnloadAll() {
    // `Unload` takes the bank out of `m_Banks`, which brings the loop to its end.
    while (!m_Banks.empty())
        Unload(*m_Banks.back());
}

void SoundSystem::Unload(SoundBank& bank) {
    if (!bank.IsAlive())
        return;
    // The list may hold the last reference to the bank, and it is erased below while `bank` is
    // still in use.
    const Ref<SoundBank> keep(&bank);
    // `Die` removes an instance from `m_Instances`, so those to end are gathered first.
    std::vector<Ref<SoundInstance>> ending;
    for (const Ref<SoundInstance>& instance : m_Instances) {
        if (instance->m_Event->m_Bank.Get() == &bank)
            ending.push_back(instance);
    }
    for (const Ref<SoundInstance>& instance : ending)
        instance->Die();
    // The instances are dead by now, so no voice still plays from a buffer that is removed here.
    for (const Ref<SoundEvent>& event : bank.m_Events) {
        event->DropBuffer();
        event->Invalidate();
    }
    bank.Invalidate();
    std::erase_if(m_Banks, [&](const Ref<SoundBank>& loaded) { return loaded.Get() == &bank; });
    // A path or id that this bank held first may now pass to another loaded bank.
    Reindex();
}

// Works in two passes, because a path slot points at an event that the first pass has put in
// `m_Events`. In both tables the earliest loaded bank wins: `try_emplace` keeps an id's first
// entry, and a path already found is skipped.
void SoundSystem::Reindex() {
    m_Events.clear();
    std::size_t paths = 0;
    for (const Ref<SoundBank>& bank : m_Banks) {
        for (const Ref<SoundEvent>& event : bank->m_Events) {
            paths += event->Path().empty() ? 0 : 1;
            if (event->HasSample())
                m_Events.try_emplace(event->Guid(), event);
        }
    }
    // It points into `m_Paths`, which is about to be refilled.
    m_LastPath = nullptr;
    m_PathText.clear();
    m_Paths.assign(Quill::OpenTableSize(paths), PathSlot{});
    for (const Ref<SoundBank>& bank : m_Banks) {
        for (const Ref<SoundEvent>& event : bank->m_Events) {
            const std::string& path = event->Path();
            if (path.empty() || FindPath(path))
                continue;
            const std::uint64_t hash = HashOfPath(path);
            // The path is known to be absent, so the match always answers false and the probe ends
            // at an empty slot.
            PathSlot& slot = Quill::Probe(m_Paths, hash, PathSlot::IsEmpty, [](const PathSlot&) { return false; });
            slot.hash = hash;
            // An offset and not a pointer, since `m_PathText` may move as it grows.
            slot.at = static_cast<std::uint32_t>(m_PathText.size());
            slot.size = static_cast<std::uint32_t>(path.size());
            slot.guid = event->Guid();
            const auto found = m_Events.find(slot.guid);
            // This may be an event of another bank: one bank can name the path while another holds
            // the sample for the same id. The raw pointer lasts because `m_Events` holds a
            // reference until the next `Reindex`.
            slot.event = found != m_Events.end() ? found->second.Get() : nullptr;
            m_PathText += path;
        }
    }
}

const SoundSystem::PathSlot* SoundSystem::FindPath(std::string_view path) const {
    if (m_Paths.empty())
        return nullptr;
    const std::uint64_t hash = HashOfPath(path);
    const PathSlot& slot = Quill::Probe(m_Paths, hash, PathSlot::IsEmpty, [&](const PathSlot& slot) {
        if (slot.hash != hash)
            return false;
        // A path is looked up to make an instance of its event, which lies far from the table: it is fetched while
        // the path is compared.
        FetchSoon(slot.event);
        return SamePath(std::string_view(m_PathText).substr(slot.at, slot.size), path);
    });
    return PathSlot::IsEmpty(slot) ? nullptr : &slot;
}

SoundResult SoundSystem::LookupId(std::string_view path, SoundGuid& guid) const {
    const PathSlot* found = FindPath(path);
    if (!found)
        return SoundResult::EventNotFound;
    m_LastPath = found;
    guid = found->guid;
    return SoundResult::Ok;
}

SoundResult SoundSystem::GetEvent(const SoundGuid& guid, Handle<SoundEvent>& event) const {
    // Skips hashing the id when this call follows a `LookupId` for the same event. A slot without
    // an event falls through to the map.
    if (m_LastPath && m_LastPath->event && m_LastPath->guid == guid) {
        event = m_LastPath->event;
        return SoundResult::Ok;
    }
    const auto found = m_Events.find(guid);
    if (found == m_Events.end())
        return SoundResult::EventNotFound;
    event = found->second;
    return SoundResult::Ok;
}

void SoundSystem::SetMasterPaused(bool paused) {
    m_MasterPaused = paused;
    for (const Ref<SoundInstance>& instance : m_Instances)
        instance->Push();
}

void SoundSystem::SetMasterVolume(float volume) {
    // Negative levels and NaN both become 0.
    m_MasterVolume = volume >= 0 ? volume : 0;
    for (const Ref<SoundInstance>& instance : m_Instances)
        instance->Push();
}

void SoundSystem::SuspendMixer() {
    m_Suspended = true;
    Output().Suspend(true);
}

void SoundSystem::ResumeMixer() {
    // A voice last pushed during the suspension was told to hold; the `Push` in the next `Update`
    // releases it.
    m_Suspended = false;
    Output().Suspend(false);
}

void SoundSystem::Update(double seconds) {
    // Refuses NaN as well as negative time. A step of 0 goes through and can still turn `Starting`
    // into `Playing`.
    if (m_Suspended || !(seconds >= 0))
        return;
    // An instance that dies leaves the list, so the walk is over a copy, into room that a steady frame has already.
    // The room is taken for the walk, so that an update from inside one copies into room of its own.
    std::vector<Ref<SoundInstance>> instances = std::move(m_Walk);
    instances.assign(m_Instances.begin(), m_Instances.end());
    for (const Ref<SoundInstance>& instance : instances) {
        // The copy may hold an instance that died earlier in this same walk.
        if (instance->IsAlive())
            instance->Advance(seconds, HeldBack(*instance));
    }
    // Lets go of dead instances now and not at the next frame, while the vector keeps its room.
    instances.clear();
    m_Walk = std::move(instances);
}

void SoundSystem::Forget(SoundInstance& instance) {
    // Copied out because the assignment below may destroy `instance`.
    const std::size_t at = instance.m_Place;
    if (at >= m_Instances.size() || m_Instances[at].Get() != &instance)
        return;
    // The last entry fills the gap, so removal takes the same time at any list length but does not
    // keep the order. With five entries, removing place 1 moves the one at place 4 there, and its
    // `m_Place` becomes 1.
    if (at + 1 != m_Instances.size()) {
        m_Instances[at] = std::move(m_Instances.back());
        m_Instances[at]->m_Place = at;
    }
    m_Instances.pop_back();
}

} // namespace Plinth
