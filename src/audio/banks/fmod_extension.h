#pragma once

#include "audio/banks/event_instance.h"

namespace Quill::Audio {

// What the emitters and the held buttons do with the instances they keep.
class FMODExtension {
public:
    // Stops a valid instance at once unless it has stopped already, then releases it.
    static void StopAndRelease(const EventInstance& instance);
    // True for the empty instance, a dead one and a stopped one.
    static bool IsFinished(const EventInstance& instance);
};

} // namespace Quill::Audio
