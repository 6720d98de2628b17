/*
 * Declares the sound manager, its nested types and the sound emitter to scripts. The manager's
 * entries fall into groups that share state behind them: volumes and switches, background music,
 * scene events, one-shot sounds, and single-slot sounds such as dialogue and story effects.
 * Entries are bound by member pointer, so a changed signature in C++ changes what scripts must
 * pass, while the quoted names are the contract that scripts depend on.
 */
#include "audio/bindings/bindings.h"
#include "audio/sound/sound_event_emitter.h"
#include "audio/sound/sound_manager.h"
#include "script/bind.h"

namespace Quill::Audio {

using namespace Script;

void BindAudioSound() {
    using Manager = SoundManager;
    // One entry of the ring in which the manager records one-shot sounds. Reset clears the name
    // and releases the instance, but it does not stop the sound and leaves the handle in inst.
    Class<Manager::EventData>("SoundManager.EventData")
        .Constructor<>()
        .Field("name", &Manager::EventData::name)
        .Field("inst", &Manager::EventData::inst)
        .Method("Reset", &Manager::EventData::Reset);
    // Has only static fields, so no constructor is declared and scripts read the event names from
    // the class itself.
    Class<Manager::UISoundEvents>("SoundManager.UISoundEvents")
        .StaticField("ButtonClick", &Manager::UISoundEvents::ButtonClick)
        .StaticField("DisabledButtonClick", &Manager::UISoundEvents::DisabledButtonClick);

    // DialogSound and VoiceSound read the same slot through one getter, but only VoiceSound can be
    // written; a write replaces the handle without stopping what played before. StartDialogSound
    // is bound twice, so Pick tells the overloads apart by their second parameter: the dialogue's
    // text, or a ready set of parameters. The text form builds the parameters and then calls the
    // other. PlayOneShot passes MAX_SAME_EVENT_COUNT as its limit, while
    // PlayOneShotWithMaxSameEventLimit lets the caller choose one.
    Class<Manager, Plinth::Behaviour>("SoundManager")
        .StaticProperty("Inst", &Manager::Inst)
        .StaticField("s_LoginMusic", &Manager::s_LoginMusic)
        .StaticField("s_MainMusic", &Manager::s_MainMusic)
        .Constant("MAX_PLAYING_EVENT_COUNT", Manager::MAX_PLAYING_EVENT_COUNT)
        .Constant("MAX_SAME_EVENT_COUNT", Manager::MAX_SAME_EVENT_COUNT)
        .Static("OnVolumeSettingChange", &Manager::OnVolumeSettingChange)
        .Static("OnSoundSettingChanged", &Manager::OnSoundSettingChanged)
        .Property("EnableSound", &Manager::EnableSound)
        .Property("allVolume", &Manager::allVolume)
        .Property("bgMusicVolume", &Manager::bgMusicVolume)
        .Property("soundVolume", &Manager::soundVolume)
        .Property("dialogVolume", &Manager::dialogVolume)
        .Property("IsRecordingOrSpeaking", &Manager::IsRecordingOrSpeaking, &Manager::SetIsRecordingOrSpeaking)
        .Property("DialogSound", &Manager::DialogSound)
        .Property("VoiceSound", &Manager::DialogSound, &Manager::SetVoiceSound)
        .Property("StoryFxSound", &Manager::StoryFxSound)
        .Method("Init", &Manager::Init)
        .Method("GetEvent", &Manager::GetEvent)
        .Method("GetEventOrNull", &Manager::GetEventOrNull)
        .Method("PlaySound", &Manager::PlaySound)
        .Method("StopSound", &Manager::StopSound)
        .Method("PlayMusic", &Manager::PlayMusic)
        .Method("StartBGMusic", &Manager::StartBGMusic)
        .Method("StopBGMusic", &Manager::StopBGMusic)
        .Method("RevertMusic", &Manager::RevertMusic)
        .Method("RevertToDefaultMusic", &Manager::RevertToDefaultMusic)
        .Method("SaveLastMusic", &Manager::SaveLastMusic)
        .Method("GetPlayingMusicPath", &Manager::GetPlayingMusicPath)
        .Method("PauseMusic", &Manager::PauseMusic)
        .Method("isPlayingMMirra", &Manager::isPlayingMMirra)
        .Method("OnSceneChange", &Manager::OnSceneChange)
        .Method("OnMainPlayerCreated", &Manager::OnMainPlayerCreated)
        .Method("OnEnterScene", &Manager::OnEnterScene)
        .Method("OnLoadScene", &Manager::OnLoadScene)
        .Method("OnUnloadScene", &Manager::OnUnloadScene)
        .Method("PlayOneShot", &Manager::PlayOneShot)
        .Method("PlayOneShotWithMaxSameEventLimit", &Manager::PlayOneShotWithMaxSameEventLimit)
        .Method("StopAllEvent", &Manager::StopAllEvent)
        .Method("StartDialogSound", Pick<const std::string&, const NullableText&>(&Manager::StartDialogSound))
        .Method("StartDialogSound", Pick<const std::string&, const SoundParameters&>(&Manager::StartDialogSound))
        .Method("StopDialogSound", &Manager::StopDialogSound)
        .Method("StopVoice", &Manager::StopVoice)
        .Method("PlayStoryFxSound", &Manager::PlayStoryFxSound)
        .Method("StopStoryFxSound", &Manager::StopStoryFxSound)
        .Method("StartHeartBeatSound", &Manager::StartHeartBeatSound)
        .Method("StopHeartBeatSound", &Manager::StopHeartBeatSound)
        .Method("StartProgressSound", &Manager::StartProgressSound)
        .Method("StopProgressSound", &Manager::StopProgressSound)
        .Method("UpdateVolume", &Manager::UpdateVolume)
        .Method("UpdateBGMusicVolume", &Manager::UpdateBGMusicVolume)
        .Method("UpdateSoundVolume", &Manager::UpdateSoundVolume)
        .Method("UpdateDialogVolume", &Manager::UpdateDialogVolume)
        .Method("MuteAllSound", &Manager::MuteAllSound)
        .Method("MuteMusic", &Manager::MuteMusic);

    // Scripts see the names with an Object prefix, apart from None: ObjectStart stands for the C++
    // value Start, for example. Looking up the plain C++ name would therefore miss.
    Enum<EmitterTriggerTime>("EmitterTriggerTime", {{"None", EmitterTriggerTime::None},
                                                    {"ObjectStart", EmitterTriggerTime::Start},
                                                    {"ObjectEnable", EmitterTriggerTime::Enable},
                                                    {"ObjectDisable", EmitterTriggerTime::Disable},
                                                    {"ObjectDestroy", EmitterTriggerTime::Destroy}});
    // The event and its two trigger times are declared as Stored, while the playing instance is a
    // plain Field, since it belongs to a running emitter and not to its setup.
    Class<SoundEventEmitter, Plinth::Behaviour>("SoundEventEmitter")
        .Stored("Event", &SoundEventEmitter::Event)
        .Stored("startTime", &SoundEventEmitter::startTime)
        .Stored("stopTime", &SoundEventEmitter::stopTime)
        .Field("_eventInstance", &SoundEventEmitter::_eventInstance);
}

} // namespace Quill::Audio
