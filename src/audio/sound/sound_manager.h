#pragma once

#include "audio/banks/event_instance.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "engine/behaviour.h"

#include <array>

namespace Quill::Audio {

// The parameters that a sound starts with; null for none.
using SoundParameters = std::optional<OrderedMap<std::string, float>>;

// The one behaviour through which the game plays sound: background music with a stack of earlier requests, one-shot
// effects in a ring that limits copies of one event, dialogue, story effects, and the player's switches and volumes.
// It becomes `Inst` once the banks have started up. Main thread only.
class SoundManager final : public Plinth::Behaviour {
public:
    struct EventData {
        NullableText name;
        EventInstance inst;

        // Releases the instance, which plays on to its end.
        void Reset();
    };

    struct UISoundEvents {
        static inline std::string ButtonClick = "event:/UI/UI_Click_Common";
        static inline std::string DisabledButtonClick = "event:/UI/UI_Click_Negative";
    };

    static constexpr std::int32_t MAX_PLAYING_EVENT_COUNT = 30;
    static constexpr std::int32_t MAX_SAME_EVENT_COUNT = 5;
    static inline std::string s_LoginMusic = "event:/Music/MUS_Login";
    static inline std::string s_MainMusic = "event:/Music/MUS_Map1";

    SoundManager();

    static SoundManager* Inst() { return s_Inst.Get(); }
    Routine Init();

    EventInstance GetEvent(const std::string& eventPath);
    std::optional<EventInstance> GetEventOrNull(const NullableText& eventPath);
    EventInstance PlaySound(const std::string& eventName, Plinth::Vector3 pos, float volume,
                            const SoundParameters& parameters, bool enableExtraParams);
    void StopSound(const EventInstance& music);

    bool EnableSound();
    float allVolume();
    float bgMusicVolume();
    float soundVolume();
    float dialogVolume();
    bool IsRecordingOrSpeaking();
    void SetIsRecordingOrSpeaking(bool value);

    // Music.
    void PlayMusic(const NullableText& eventPath, bool saveLastToStack);
    void StartBGMusic();
    void StopBGMusic();
    void RevertMusic();
    void RevertToDefaultMusic();
    void SaveLastMusic();
    NullableText GetPlayingMusicPath();
    void PauseMusic(bool pause);
    bool isPlayingMMirra();

    // Scene hooks.
    void OnSceneChange(std::int32_t sceneId);
    void OnMainPlayerCreated();
    void OnEnterScene();
    void OnLoadScene(const NullableText& sceneName);
    void OnUnloadScene(const NullableText& sceneName);

    // Effects and dialogue.
    EventInstance PlayOneShot(const NullableText& eventName, Plinth::Vector3 position,
                              const SoundParameters& parameters);
    EventInstance PlayOneShotWithMaxSameEventLimit(const NullableText& eventName, std::int32_t maxSameEvenCount,
                                                   Plinth::Vector3 position, const SoundParameters& parameters);
    void StopAllEvent();
    void StartDialogSound(const std::string& eventName, const NullableText& tblDialogData);
    void StartDialogSound(const std::string& eventName, const SoundParameters& parameters);
    void StopDialogSound();
    EventInstance DialogSound();
    void SetVoiceSound(const EventInstance& value);
    void StopVoice();
    void PlayStoryFxSound(const NullableText& eventName);
    void StopStoryFxSound();
    EventInstance StoryFxSound();
    void StartHeartBeatSound();
    void StopHeartBeatSound();
    void StartProgressSound();
    void StopProgressSound();

    // Volumes and muting.
    void UpdateVolume(const std::optional<EventInstance>& e, float volume);
    void UpdateBGMusicVolume();
    void UpdateSoundVolume();
    void UpdateDialogVolume();
    static void OnVolumeSettingChange();
    static void OnSoundSettingChanged();
    // Makes the stored settings call the two above when they change. Calling it again does nothing.
    static void FollowSettings();
    void MuteAllSound(bool mute);
    void MuteMusic(bool mute);

    // For the voice messages, which may start before the sound manager has: false, and a write does nothing, until
    // there is an `Inst`.
    static bool RecordingOrSpeaking();
    static void SetRecordingOrSpeaking(bool value);

    // The one-shot ring, for whoever needs to see it.
    const std::array<EventData, MAX_PLAYING_EVENT_COUNT>& PlayingEvents() const { return m_PlayingEvent; }
    std::int32_t PlayingEventStart() const { return m_PlayingEventStart; }
    std::int32_t PlayingEventCount() const { return m_PlayingEventCount; }
    const std::vector<std::string>& MusicQueue() const { return m_PlayMusicQueue; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static Handle<SoundManager> s_Inst;

    EventInstance m_BgMusic;
    EventInstance m_DialogSound;
    EventInstance m_HeartBeatSound;
    EventInstance m_ProgressSound;
    EventInstance m_StoryFxSound;
    NullableText m_PlayMusicName;
    // Newest last.
    std::vector<std::string> m_PlayMusicQueue;
    NullableText m_BGMusicName;
    bool m_IsRecordingOrSpeaking = false;
    NullableText m_StoryFxName;
    std::array<EventData, MAX_PLAYING_EVENT_COUNT> m_PlayingEvent;
    std::int32_t m_PlayingEventStart = 0;
    std::int32_t m_PlayingEventCount = 0;

    // Beside each ring entry, what the walk compares without reaching into it: a hash of its name and its instance.
    struct RingKey {
        std::size_t name = 0;
        std::uint64_t inst = 0;
    };
    std::array<RingKey, MAX_PLAYING_EVENT_COUNT> m_PlayingEventKey;
    // The newest entries that no walk has released yet.
    std::int32_t m_PlayingEventFresh = 0;
    // The sound layer's stop count at which every entry was known to sound; none while that is not known.
    std::optional<std::uint64_t> m_PlayingEventSounding;
};

} // namespace Quill::Audio
