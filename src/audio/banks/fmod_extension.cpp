/*
 * Ends and tests sound instances through handles that may already be empty or dead.
 */
#include "audio/banks/fmod_extension.h"

#include "script/hotfix.h"

namespace Quill::Audio {

void FMODExtension::StopAndRelease(const EventInstance& instance) {
    HOTFIX_STATIC(FMODExtension, StopAndRelease, instance);
    // The counted reference keeps the object in being until both steps are done.
    const Ref<Plinth::SoundInstance> alive = instance.Get();
    if (!alive)
        return;
    if (alive->State() != Plinth::PlaybackState::Stopped)
        alive->Stop(Plinth::StopMode::Immediate);
    // The stop may already have ended the instance, so this is asked again before the release.
    if (alive->IsAlive())
        alive->Release();
}

bool FMODExtension::IsFinished(const EventInstance& instance) {
    HOTFIX_STATIC(FMODExtension, IsFinished, instance);
    return Plinth::StateOf(instance) == Plinth::PlaybackState::Stopped;
}

} // namespace Quill::Audio
