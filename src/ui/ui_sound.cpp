/*
 * Forwards interface sounds to the sound manager, fetched afresh on each call and possibly absent.
 */
#include "ui/ui_sound.h"

#include "audio/sound/sound_manager.h"

namespace Quill::UI {

void PlayUISound(const std::string& eventName) {
    if (eventName.empty())
        return;
    if (Audio::SoundManager* sound = Audio::SoundManager::Inst())
        sound->PlayOneShot(eventName, {}, std::nullopt);
}

} // namespace Quill::UI
