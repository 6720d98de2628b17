/*
 * Ties one sound event to the life of its object: each engine hook compares its own moment with
 * `startTime` or `stopTime` and, on a match, plays or stops. `Play` leaves the work to the sound
 * manager and keeps the instance it returns, because `StopPlayed` can reach the sound only through
 * that.
 */
#include "audio/sound/sound_event_emitter.h"

#include "audio/banks/fmod_extension.h"
#include "audio/sound/sound_manager.h"
#include "script/hotfix.h"

namespace Quill::Audio {

SoundEventEmitter::SoundEventEmitter() {
    HOTFIX_CTOR(SoundEventEmitter);
}

void SoundEventEmitter::OnStart() {
    HOTFIX(SoundEventEmitter, OnStart);
    if (startTime == EmitterTriggerTime::Start)
        Play();
}

void SoundEventEmitter::OnEnable() {
    HOTFIX(SoundEventEmitter, OnEnable);
    if (startTime == EmitterTriggerTime::Enable)
        Play();
}

void SoundEventEmitter::OnDisable() {
    HOTFIX(SoundEventEmitter, OnDisable);
    if (stopTime == EmitterTriggerTime::Disable)
        StopPlayed();
}

void SoundEventEmitter::OnDestroy() {
    HOTFIX(SoundEventEmitter, OnDestroy);
    if (stopTime == EmitterTriggerTime::Destroy)
        StopPlayed();
}

// Without a sound manager there is nothing to play, and the last instance is kept.
void SoundEventEmitter::Play() {
    if (SoundManager* manager = SoundManager::Inst())
        _eventInstance = manager->PlayOneShot(Event, {}, std::nullopt);
}

void SoundEventEmitter::StopPlayed() {
    // Still empty if `Play` has not run or found no manager, and then there is nothing to stop.
    if (_eventInstance)
        FMODExtension::StopAndRelease(*_eventInstance);
}

} // namespace Quill::Audio
