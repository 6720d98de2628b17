/*
 * Starts and stops single sounds and decides which background track is heard. `PlayMusic` and the
 * two reverts only change the request, `m_PlayMusicName`, and its stack; `StartBGMusic` then
 * compares it with `m_BGMusicName`, the track last started, and switches if they differ. The scene
 * hooks call `StartBGMusic` too, so it must stay cheap to repeat. The volume getters read the
 * player's settings but give zero while `m_IsRecordingOrSpeaking` is set.
 */
#include "audio/sound/sound_manager.h"

#include "audio/banks/fmod_mgr.h"
#include "audio/banks/runtime_manager.h"
#include "core/log_mgr.h"
#include "engine/log.h"
#include "game/player_settings.h"
#include "script/hotfix.h"

namespace Quill::Audio {
namespace {

bool IsMissing(const NullableText& name) {
    return !name || name->empty();
}

} // namespace

Handle<SoundManager> SoundManager::s_Inst;

SoundManager::SoundManager() {
    HOTFIX_CTOR(SoundManager);
}

void SoundManager::OnCreate() {
    HOTFIX(SoundManager, OnCreate);
    if (s_Inst.Get())
        Core::CLogMgr::LogError("more than one instance running!SoundManager");
    // `s_Inst` is not set here but at the end of `Init`. When another copy already holds it,
    // `Init` returns at once and that copy stays in place.
    StartRoutine(Init());
}

// A copy that was never `Inst` leaves the one that is alone.
void SoundManager::OnDestroy() {
    HOTFIX(SoundManager, OnDestroy);
    // An `Init` that still waits for the banks must not go on to set `s_Inst` to an object that is
    // being destroyed.
    StopAllRoutines();
    if (s_Inst.Get() == this)
        s_Inst = nullptr;
}

Routine SoundManager::Init() {
    HOTFIX_ROUTINE(SoundManager, Init);
    if (s_Inst.Get())
        co_return;
    co_yield Audio::FMODMgr::Inst().StartUp();
    s_Inst = this;
}

EventInstance SoundManager::GetEvent(const std::string& eventPath) {
    HOTFIX(SoundManager, GetEvent, eventPath);
    return RuntimeManager::CreateInstance(eventPath);
}

std::optional<EventInstance> SoundManager::GetEventOrNull(const NullableText& eventPath) {
    HOTFIX(SoundManager, GetEventOrNull, eventPath);
    // No path names no event, which is a failed lookup like any other.
    if (!eventPath)
        return std::nullopt;
    // A failed lookup arrives as an exception, which becomes an empty result here so that callers
    // can simply test for it.
    try {
        return GetEvent(*eventPath);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives null while the game is quitting and when creating the sound fails, so callers need no
// handler of their own but must expect an instance with nothing behind it.
EventInstance SoundManager::PlaySound(const std::string& eventName, Plinth::Vector3 pos, float volume,
                                      const SoundParameters& parameters, bool enableExtraParams) {
    HOTFIX(SoundManager, PlaySound, eventName, pos, volume, parameters, enableExtraParams);
    if (RuntimeManager::IsQuitting())
        return nullptr;
    try {
        const EventInstance instance = GetEvent(eventName);
        if (const Ref<Plinth::SoundInstance> sound = instance.Get()) {
            // Position, volume and parameters are set before the start, so the sound has them from
            // its first moment.
            sound->Set3DAttributes(pos);
            sound->SetVolume(volume);
            if (parameters) {
                for (const auto& [name, value] : *parameters)
                    sound->SetParameter(name, value);
            }
            sound->Start();
        }
        return instance;
    } catch (const std::exception&) {
        Plinth::Log::Error("---->>>>create sound fail:" + eventName);
        return nullptr;
    }
}

void SoundManager::StopSound(const EventInstance& music) {
    HOTFIX(SoundManager, StopSound, music);
    if (const Ref<Plinth::SoundInstance> sound = music.Get()) {
        sound->Stop(Plinth::StopMode::AllowFadeOut);
        // The stop may already have ended the instance, so it is asked again before the release.
        // One that is still fading out is released as well and needs no later call.
        if (sound->IsAlive())
            sound->Release();
    }
}

bool SoundManager::EnableSound() {
    HOTFIX(SoundManager, EnableSound);
    return Game::PlayerSettings::AllSoundEnabled();
}

float SoundManager::allVolume() {
    HOTFIX(SoundManager, allVolume);
    // A master factor that callers multiply with the volume of one kind of sound: music at 0.5 and
    // a master of 0.8 play at 0.4.
    return m_IsRecordingOrSpeaking ? 0 : Game::PlayerSettings::VolumeSetting();
}

float SoundManager::bgMusicVolume() {
    HOTFIX(SoundManager, bgMusicVolume);
    return m_IsRecordingOrSpeaking ? 0 : Game::PlayerSettings::MusicVolumeSetting();
}

float SoundManager::soundVolume() {
    HOTFIX(SoundManager, soundVolume);
    return m_IsRecordingOrSpeaking ? 0 : Game::PlayerSettings::SoundVolumeSetting();
}

float SoundManager::dialogVolume() {
    HOTFIX(SoundManager, dialogVolume);
    return m_IsRecordingOrSpeaking ? 0 : Game::PlayerSettings::DialogVolumeSetting();
}

bool SoundManager::IsRecordingOrSpeaking() {
    HOTFIX(SoundManager, IsRecordingOrSpeaking);
    return m_IsRecordingOrSpeaking;
}

void SoundManager::PlayMusic(const NullableText& eventPath, bool saveLastToStack) {
    HOTFIX(SoundManager, PlayMusic, eventPath, saveLastToStack);
    if (!s_Inst.Get() || IsMissing(eventPath))
        return;
    // The old request is saved before it is overwritten. With A requested, `PlayMusic(B, true)`
    // leaves A on the stack, and `RevertMusic` brings it back. Asking for the same track again
    // pushes it too, so each saving call is matched by one revert.
    if (saveLastToStack && !IsMissing(m_PlayMusicName))
        m_PlayMusicQueue.push_back(*m_PlayMusicName);
    m_PlayMusicName = eventPath;
    StartBGMusic();
}

void SoundManager::StartBGMusic() {
    HOTFIX(SoundManager, StartBGMusic);
    // The request survives the stop, so a later call with music switched on again plays what was
    // last asked for.
    if (!Game::PlayerSettings::MusicEnabled() || !EnableSound())
        return StopBGMusic();
    const std::string wanted = IsMissing(m_PlayMusicName) ? s_LoginMusic : *m_PlayMusicName;
    // The wanted track already plays and goes on without a restart, which lets the scene hooks
    // call this freely.
    if (m_BGMusicName == wanted && m_BgMusic.Get())
        return;
    StopBGMusic();
    m_BgMusic = PlaySound(wanted, {}, bgMusicVolume() * allVolume(), std::nullopt, false);
    // The name is kept even if the sound could not be created. `m_BgMusic` is then null, the test
    // above fails, and the next call tries again.
    m_BGMusicName = wanted;
}

void SoundManager::StopBGMusic() {
    HOTFIX(SoundManager, StopBGMusic);
    if (m_BgMusic.Get())
        StopSound(m_BgMusic);
    // Without this, the next `StartBGMusic` could take the fading instance for the wanted track
    // and start nothing.
    m_BGMusicName = std::nullopt;
}

void SoundManager::RevertMusic() {
    HOTFIX(SoundManager, RevertMusic);
    if (!m_PlayMusicQueue.empty()) {
        m_PlayMusicName = std::move(m_PlayMusicQueue.back());
        m_PlayMusicQueue.pop_back();
    } else {
        // With the stack empty there is no request left, and `StartBGMusic` falls back to the
        // login music.
        m_PlayMusicName = std::nullopt;
    }
    StartBGMusic();
}

void SoundManager::RevertToDefaultMusic() {
    HOTFIX(SoundManager, RevertToDefaultMusic);
    m_PlayMusicQueue.clear();
    m_PlayMusicName = std::nullopt;
    StartBGMusic();
}

// Saves the request without changing it, for a caller that then uses `PlayMusic` with
// `saveLastToStack` false; with true, the same track would be pushed twice.
void SoundManager::SaveLastMusic() {
    HOTFIX(SoundManager, SaveLastMusic);
    if (!IsMissing(m_PlayMusicName))
        m_PlayMusicQueue.push_back(*m_PlayMusicName);
}

NullableText SoundManager::GetPlayingMusicPath() {
    HOTFIX(SoundManager, GetPlayingMusicPath);
    // This is the request, not what is heard: it is null while the login music plays as the
    // fallback, and stays set while music is switched off.
    return m_PlayMusicName;
}

void SoundManager::PauseMusic(bool pause) {
    HOTFIX(SoundManager, PauseMusic, pause);
    if (const Ref<Plinth::SoundInstance> music = m_BgMusic.Get(); music && Game::PlayerSettings::MusicEnabled())
        music->SetPaused(pause);
}

bool SoundManager::isPlayingMMirra() {
    HOTFIX(SoundManager, isPlayingMMirra);
    return m_PlayMusicName && m_PlayMusicName->find("event:/Music/MMirra") != std::string::npos;
}

void SoundManager::OnSceneChange(std::int32_t sceneId) {
    HOTFIX(SoundManager, OnSceneChange, sceneId);
    StartBGMusic();
}

void SoundManager::OnMainPlayerCreated() {
    HOTFIX(SoundManager, OnMainPlayerCreated);
    StartBGMusic();
}

void SoundManager::OnEnterScene() {
    HOTFIX(SoundManager, OnEnterScene);
    if (!s_Inst.Get())
        return;
    // Cleared before the music starts, because a track started while the flag is set begins at
    // volume zero.
    m_IsRecordingOrSpeaking = false;
    StartBGMusic();
}

void SoundManager::OnLoadScene(const NullableText& sceneName) {
    HOTFIX(SoundManager, OnLoadScene, sceneName);
}

void SoundManager::OnUnloadScene(const NullableText& sceneName) {
    HOTFIX(SoundManager, OnUnloadScene, sceneName);
}

bool SoundManager::RecordingOrSpeaking() {
    HOTFIX_STATIC(SoundManager, RecordingOrSpeaking);
    const SoundManager* inst = Inst();
    return inst && inst->m_IsRecordingOrSpeaking;
}

void SoundManager::SetRecordingOrSpeaking(bool value) {
    HOTFIX_STATIC(SoundManager, SetRecordingOrSpeaking, value);
    if (SoundManager* inst = Inst())
        inst->SetIsRecordingOrSpeaking(value);
}

} // namespace Quill::Audio
