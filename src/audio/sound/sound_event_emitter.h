#pragma once

#include "audio/banks/event_instance.h"
#include "engine/behaviour.h"

namespace Quill::Audio {

enum class EmitterTriggerTime : std::int32_t { None = 0, Start = 1, Enable = 2, Disable = 3, Destroy = 4 };

// Plays one event when its object starts or is enabled, and stops it when the object is disabled or destroyed, as
// its fields say. The sound plays at the origin.
class SoundEventEmitter final : public Plinth::Behaviour {
public:
    SoundEventEmitter();

    std::string Event;
    EmitterTriggerTime startTime = EmitterTriggerTime::None;
    EmitterTriggerTime stopTime = EmitterTriggerTime::None;
    std::optional<EventInstance> _eventInstance;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Play();
    void StopPlayed();
};

} // namespace Quill::Audio
