/*
 * Carries changes of the settings and of the recording flag over to sounds that already play.
 * Volume and flag changes run the same three update methods, which work out the level afresh and
 * pass it to the live instances, while the on and off switches start or stop sounds instead. The
 * static handlers look up `Inst` on each call, so they may be registered before there is a
 * manager.
 */
#include "audio/sound/sound_manager.h"
#include "game/player_settings.h"
#include "script/hotfix.h"

#include <cmath>

namespace Quill::Audio {
namespace {

// The float nearest to one millionth.
constexpr float VOLUME_STEP = 1e-6F;

} // namespace

void SoundManager::UpdateVolume(const std::optional<EventInstance>& e, float volume) {
    HOTFIX(SoundManager, UpdateVolume, e, volume);
    if (!e)
        return;
    // Differences too small to hear are not passed on: going from 0.5 to 0.5000001 leaves the
    // sound alone. An instance that is gone is skipped.
    if (const Ref<Plinth::SoundInstance> sound = e->Get(); sound && std::fabs(sound->Volume() - volume) > VOLUME_STEP)
        sound->SetVolume(volume);
}

void SoundManager::UpdateBGMusicVolume() {
    HOTFIX(SoundManager, UpdateBGMusicVolume);
    if (Game::PlayerSettings::MusicEnabled())
        UpdateVolume(m_BgMusic, bgMusicVolume() * allVolume());
}

void SoundManager::UpdateSoundVolume() {
    HOTFIX(SoundManager, UpdateSoundVolume);
    if (!Game::PlayerSettings::SoundEnabled())
        return;
    const float volume = soundVolume() * allVolume();
    UpdateVolume(m_StoryFxSound, volume);
    // Walks the ring from its oldest entry and wraps at the end: with start 28 and count 4 it
    // visits slots 28, 29, 0 and 1.
    for (std::int32_t i = 0; i < m_PlayingEventCount; ++i)
        UpdateVolume(m_PlayingEvent[(m_PlayingEventStart + i) % MAX_PLAYING_EVENT_COUNT].inst, volume);
}

// A dialogue line keeps the volume it started with.
void SoundManager::UpdateDialogVolume() {
    HOTFIX(SoundManager, UpdateDialogVolume);
}

void SoundManager::OnVolumeSettingChange() {
    HOTFIX_STATIC(SoundManager, OnVolumeSettingChange);
    if (SoundManager* inst = Inst()) {
        inst->UpdateBGMusicVolume();
        inst->UpdateSoundVolume();
        inst->UpdateDialogVolume();
    }
}

void SoundManager::OnSoundSettingChanged() {
    HOTFIX_STATIC(SoundManager, OnSoundSettingChanged);
    SoundManager* inst = Inst();
    if (!inst)
        return;
    // Only music comes back when its switch is turned on; for dialogue and effects this method
    // stops sounds but starts none.
    if (Game::PlayerSettings::MusicEnabled() && Game::PlayerSettings::AllSoundEnabled())
        inst->StartBGMusic();
    else
        inst->StopBGMusic();
    if (!Game::PlayerSettings::DialogEnabled() || !Game::PlayerSettings::AllSoundEnabled())
        inst->StopDialogSound();
    if (!Game::PlayerSettings::SoundEnabled() || !Game::PlayerSettings::AllSoundEnabled())
        inst->StopAllEvent();
}

void SoundManager::FollowSettings() {
    // The exchange returns the old value, so the first call goes on and later ones leave.
    // Registering twice would run each handler twice per change.
    if (static bool following = false; std::exchange(following, true))
        return;
    Game::PlayerSettings::SoundSettingChanged().Add(&SoundManager::OnSoundSettingChanged);
    Game::PlayerSettings::VolumeSettingChanged().Add(&SoundManager::OnVolumeSettingChange);
}

void SoundManager::SetIsRecordingOrSpeaking(bool value) {
    HOTFIX(SoundManager, SetIsRecordingOrSpeaking, value);
    // Stored first, because the volume getters used by the updates read it.
    m_IsRecordingOrSpeaking = value;
    UpdateBGMusicVolume();
    UpdateSoundVolume();
    UpdateDialogVolume();
}

void SoundManager::MuteAllSound(bool mute) {
    HOTFIX(SoundManager, MuteAllSound, mute);
    // Muting shares the recording flag, so `IsRecordingOrSpeaking` is also true while all sound is
    // muted.
    SetIsRecordingOrSpeaking(mute);
}

// Unmuting brings the music back to the level it starts at, the master volume included.
void SoundManager::MuteMusic(bool mute) {
    HOTFIX(SoundManager, MuteMusic, mute);
    if (Game::PlayerSettings::MusicEnabled())
        UpdateVolume(m_BgMusic, mute ? 0 : bgMusicVolume() * allVolume());
}

} // namespace Quill::Audio
