/*
 * Plays and stops the manager's one-shot, dialogue and story sounds. One-shots are recorded in a
 * ring of fixed size, oldest first, described by a start, a count and a parallel array of keys.
 * When the ring is full, the next one-shot drops stopped entries or, failing that, evicts the
 * oldest. Dialogue and story effects each have a single slot, whose old sound is stopped before a
 * new one takes its place.
 */
#include "audio/sound/sound_manager.h"
#include "core/lua.h"
#include "engine/sound/sound_system.h"
#include "game/player_settings.h"
#include "script/hotfix.h"

#include <charconv>

namespace Quill::Audio {
namespace {

using Plinth::PlaybackState;
using Plinth::SoundInstance;
using Plinth::StopMode;

constexpr std::int32_t RING = SoundManager::MAX_PLAYING_EVENT_COUNT;
// The opening bracket is part of the pattern, so the digits must begin directly after a match.
constexpr std::string_view TASK_CALL = "CheckTaskFinish(";

void Release(const EventInstance& instance) {
    if (const Ref<SoundInstance> sound = instance.Get())
        sound->Release();
}

void StopAndRelease(const EventInstance& instance) {
    if (const Ref<SoundInstance> sound = instance.Get()) {
        sound->Stop(StopMode::Immediate);
        // Asked again because the stop itself can end an instance, above all one that was released
        // earlier.
        if (sound->IsAlive())
            sound->Release();
    }
}

// Compared before the names themselves, which are mostly of one length and alike at the start.
std::size_t NameKey(const NullableText& name) {
    // A missing name gets key 0. Equal keys prove nothing by themselves, so callers compare the
    // names as well.
    return name ? std::hash<std::string_view>()(*name) : 0;
}

// The task of the first "CheckTaskFinish(digits)" in the text. Digits beyond 32 bits raise.
std::optional<std::uint32_t> FindTask(std::string_view text) {
    for (std::size_t at = text.find(TASK_CALL); at != std::string_view::npos; at = text.find(TASK_CALL, at + 1)) {
        const std::size_t first = at + TASK_CALL.size();
        std::size_t end = first;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        // No digits, text that ends too early, or another character before the bracket: the search
        // goes on one character past this match. "CheckTaskFinish(x) CheckTaskFinish(42)" skips
        // the first call and yields 42.
        if (end == first || end == text.size() || text[end] != ')')
            continue;
        std::uint32_t task = 0;
        if (std::from_chars(text.data() + first, text.data() + end, task).ec != std::errc())
            throw std::out_of_range("the task in a dialogue is too large: " +
                                    std::string(text.substr(first, end - first)));
        return task;
    }
    return std::nullopt;
}

} // namespace

void SoundManager::EventData::Reset() {
    name = std::nullopt;
    Release(inst);
}

EventInstance SoundManager::PlayOneShot(const NullableText& eventName, Plinth::Vector3 position,
                                        const SoundParameters& parameters) {
    HOTFIX(SoundManager, PlayOneShot, eventName, position, parameters);
    // A missing or empty name ends here; the method below has no such check and turns a missing
    // name into "" for PlaySound.
    if (!eventName || eventName->empty())
        return nullptr;
    return PlayOneShotWithMaxSameEventLimit(eventName, MAX_SAME_EVENT_COUNT, position, parameters);
}

EventInstance SoundManager::PlayOneShotWithMaxSameEventLimit(const NullableText& eventName,
                                                             std::int32_t maxSameEvenCount, Plinth::Vector3 position,
                                                             const SoundParameters& parameters) {
    HOTFIX(SoundManager, PlayOneShotWithMaxSameEventLimit, eventName, maxSameEvenCount, position, parameters);
    if (!EnableSound() || !Game::PlayerSettings::SoundEnabled())
        return nullptr;
    const std::size_t key = NameKey(eventName);
    // Until the ring is full, nothing is walked and the same-event limit is not tested.
    if (m_PlayingEventCount >= RING) {
        const Plinth::SoundSystem& system = Plinth::SoundSystem::Inst();
        std::int32_t freed = 0;
        std::int32_t same = 0;
        // m_PlayingEventSounding holds the stop count at which every entry was known to be
        // sounding. When it is empty it equals no count, which forces the full walk.
        if (m_PlayingEventSounding == system.StopCount()) {
            // Nothing has stopped since every entry was last seen sounding, so a walk would keep them all: the
            // entries that no walk has released yet are released, and the names are counted.
            for (std::int32_t i = RING - m_PlayingEventFresh; i < RING; ++i)
                Release(m_PlayingEvent[(m_PlayingEventStart + i) % RING].inst);
            for (std::int32_t k = 0; k < RING; ++k) {
                if (m_PlayingEventKey[k].name == key && m_PlayingEvent[k].name == eventName)
                    ++same;
            }
        } else {
            // Each entry is released, and those still sounding move up over the ones that have stopped, in order.
            for (std::int32_t j = 0; j < RING; ++j) {
                const std::int32_t k = (m_PlayingEventStart + j) % RING;
                EventData& entry = m_PlayingEvent[k];
                const Ref<SoundInstance> sound = entry.inst.Get();
                // Read before the release, so the answer does not depend on what releasing does to
                // a stopped instance.
                const bool stopped = !sound || sound->State() == PlaybackState::Stopped;
                if (sound)
                    sound->Release();
                if (stopped) {
                    entry.name = std::nullopt;
                    ++freed;
                    continue;
                }
                if (m_PlayingEventKey[k].name == key && entry.name == eventName)
                    ++same;
                if (freed > 0) {
                    // With start 0 and entries 0 and 2 stopped, entry 1 moves to 0 and entry 3 to
                    // 1. The target always lies behind the entry being read, so no unread entry is
                    // overwritten.
                    const std::int32_t to = (m_PlayingEventStart + j - freed) % RING;
                    EventData& target = m_PlayingEvent[to];
                    target.name = std::move(entry.name);
                    target.inst = entry.inst;
                    m_PlayingEventKey[to] = m_PlayingEventKey[k];
                    // A moved-from optional still holds a value, so the vacated slot's name has to
                    // be cleared explicitly.
                    entry.name = std::nullopt;
                }
            }
        }
        m_PlayingEventFresh = 0;
        m_PlayingEventSounding = system.StopCount();
        m_PlayingEventCount -= freed;
        // The ring's counters are already up to date here, so a refused sound still leaves the
        // stopped entries removed.
        if (same >= maxSameEvenCount)
            return nullptr;
        if (freed == 0) {
            const std::uint64_t evicted = m_PlayingEventKey[m_PlayingEventStart].inst;
            StopAndRelease(m_PlayingEvent[m_PlayingEventStart].inst);
            m_PlayingEventStart = (m_PlayingEventStart + 1) % RING;
            --m_PlayingEventCount;
            // Stopping it stopped no other entry, unless the same instance was recorded twice. The ring is full, so
            // every key is an entry's, the evicted one's among them.
            std::int32_t holders = 0;
            for (const RingKey& held : m_PlayingEventKey)
                holders += held.inst == evicted;
            // The count is read again after the eviction, so that this stop alone does not force a
            // full walk next time. A second holder of the evicted instance has now stopped too, so
            // the walk is then needed.
            m_PlayingEventSounding = holders > 1 ? std::nullopt : std::optional<std::uint64_t>(system.StopCount());
        }
    }
    const EventInstance inst =
        PlaySound(eventName.value_or(""), position, soundVolume() * allVolume(), parameters, false);
    // The first slot after the newest entry. In a ring of 10 with start 3, an eviction leaves
    // start 4 and count 9, and (4 + 9) % 10 is 3, the slot just freed.
    const std::int32_t at = (m_PlayingEventStart + m_PlayingEventCount) % RING;
    EventData& added = m_PlayingEvent[at];
    added.name = eventName;
    added.inst = inst;
    m_PlayingEventKey[at] = {key, inst.Id()};
    ++m_PlayingEventCount;
    ++m_PlayingEventFresh;
    // A sound that is already stopped breaks the claim that every entry is sounding, so the next
    // full ring must be walked.
    if (Plinth::StateOf(inst) == PlaybackState::Stopped)
        m_PlayingEventSounding = std::nullopt;
    return inst;
}

void SoundManager::StopAllEvent() {
    HOTFIX(SoundManager, StopAllEvent);
    for (std::int32_t i = 0; i < m_PlayingEventCount; ++i) {
        EventData& entry = m_PlayingEvent[(m_PlayingEventStart + i) % RING];
        StopAndRelease(entry.inst);
        // The sound is stopped first because Reset only clears the name and releases.
        entry.Reset();
    }
    m_PlayingEventStart = 0;
    m_PlayingEventCount = 0;
    m_PlayingEventFresh = 0;
    m_PlayingEventSounding = std::nullopt;
}

void SoundManager::StartDialogSound(const std::string& eventName, const NullableText& tblDialogData) {
    HOTFIX(SoundManager, StartDialogSound, eventName, tblDialogData);
    SoundParameters parameters;
    if (tblDialogData && !tblDialogData->empty()) {
        parameters.emplace();
        // A finished task gives 0 and an unfinished one 1. Text without such a call gives an empty
        // set of parameters; missing or empty text gives none at all.
        if (const std::optional<std::uint32_t> task = FindTask(*tblDialogData))
            parameters->try_emplace("task", Core::Lua::CheckTaskFinish(*task) ? 0.0F : 1.0F);
    }
    StartDialogSound(eventName, parameters);
}

void SoundManager::StartDialogSound(const std::string& eventName, const SoundParameters& parameters) {
    HOTFIX(SoundManager, StartDialogSound, eventName, parameters);
    float volume = dialogVolume();
    // Switched-off dialogue is still started, at volume 0, so the slot is filled as usual;
    // one-shots are not started at all in that case.
    if (!EnableSound() || !Game::PlayerSettings::DialogEnabled())
        volume = 0;
    StopDialogSound();
    m_DialogSound = PlaySound(eventName, {}, volume, parameters, true);
}

void SoundManager::StopDialogSound() {
    HOTFIX(SoundManager, StopDialogSound);
    if (m_DialogSound.Get())
        StopSound(m_DialogSound);
}

EventInstance SoundManager::DialogSound() {
    HOTFIX(SoundManager, DialogSound);
    return m_DialogSound;
}

void SoundManager::SetVoiceSound(const EventInstance& value) {
    HOTFIX(SoundManager, SetVoiceSound, value);
    // The previous sound is not stopped here, and after this the manager no longer holds its
    // handle. StopVoice and StopDialogSound then act on the new one.
    m_DialogSound = value;
}

void SoundManager::StopVoice() {
    HOTFIX(SoundManager, StopVoice);
    StopDialogSound();
}

void SoundManager::PlayStoryFxSound(const NullableText& eventName) {
    HOTFIX(SoundManager, PlayStoryFxSound, eventName);
    // Asking again for the recorded name changes nothing, so repeated calls do not restart the
    // effect.
    if (!eventName || eventName->empty() || eventName == m_StoryFxName || !EnableSound() ||
        !Game::PlayerSettings::SoundEnabled())
        return;
    // Stopping clears m_StoryFxName, so the new name must be recorded after this call.
    StopStoryFxSound();
    m_StoryFxSound = PlaySound(*eventName, {}, soundVolume() * allVolume(), std::nullopt, false);
    m_StoryFxName = eventName;
}

void SoundManager::StopStoryFxSound() {
    HOTFIX(SoundManager, StopStoryFxSound);
    if (!m_StoryFxSound.Get())
        return;
    StopSound(m_StoryFxSound);
    m_StoryFxName = std::nullopt;
}

EventInstance SoundManager::StoryFxSound() {
    HOTFIX(SoundManager, StoryFxSound);
    return m_StoryFxSound;
}

// Nothing fills the heart-beat and progress slots yet, so starting either plays nothing.
void SoundManager::StartHeartBeatSound() {
    HOTFIX(SoundManager, StartHeartBeatSound);
    if (EnableSound() && Game::PlayerSettings::SoundEnabled() && m_HeartBeatSound.Get())
        StopHeartBeatSound();
}

void SoundManager::StopHeartBeatSound() {
    HOTFIX(SoundManager, StopHeartBeatSound);
    if (m_HeartBeatSound.Get())
        StopSound(m_HeartBeatSound);
}

void SoundManager::StartProgressSound() {
    HOTFIX(SoundManager, StartProgressSound);
    // With sound switched off this does nothing, and does not stop a sound in the slot either.
    if (EnableSound() && Game::PlayerSettings::SoundEnabled())
        StopProgressSound();
}

void SoundManager::StopProgressSound() {
    HOTFIX(SoundManager, StopProgressSound);
    if (m_ProgressSound.Get())
        StopSound(m_ProgressSound);
}

} // namespace Quill::Audio
