/*
 * Gives scripts the sound types: playback states, stop modes, result codes, sound identifiers and
 * playing instances. The enums are registered first, then the two classes. Script names are chosen
 * apart from the C++ ones, so both sides of a pair must be checked when either changes.
 */
#include "engine/bindings/bindings.h"
#include "engine/sound/sound_system.h"
#include "script/bind.h"

namespace Plinth {

using namespace Quill::Script;

void BindSound() {
    Enum<PlaybackState>("Plinth.PlaybackState", {{"PLAYING", PlaybackState::Playing},
                                                 {"SUSTAINING", PlaybackState::Sustaining},
                                                 {"STOPPED", PlaybackState::Stopped},
                                                 {"STARTING", PlaybackState::Starting},
                                                 {"STOPPING", PlaybackState::Stopping}});
    Enum<StopMode>("Plinth.StopMode", {{"ALLOWFADEOUT", StopMode::AllowFadeOut}, {"IMMEDIATE", StopMode::Immediate}});
    // The strings are what scripts compare against, for example "ERR_FILE_BAD" for
    // SoundResult::FileBad, so renaming one breaks scripts and not the C++ build.
    Enum<SoundResult>("Plinth.SoundResult", {{"OK", SoundResult::Ok},
                                             {"ERR_FILE_BAD", SoundResult::FileBad},
                                             {"ERR_INVALID_HANDLE", SoundResult::InvalidHandle},
                                             {"ERR_INVALID_PARAM", SoundResult::InvalidParam},
                                             {"ERR_EVENT_ALREADY_LOADED", SoundResult::EventAlreadyLoaded},
                                             {"ERR_EVENT_NOTFOUND", SoundResult::EventNotFound}});

    // Under Lua's rules two userdata objects are equal only if they are the same object, unless
    // __eq says otherwise. Binding it makes == compare the identifiers by value.
    Class<SoundGuid>("Plinth.SoundGuid")
        .Constructor<>()
        .Static("Parse", &SoundGuid::Parse)
        .Property("IsZero", &SoundGuid::IsZero)
        .Method("ToString", &SoundGuid::ToString)
        .Operator("__eq", [](const SoundGuid& a, const SoundGuid& b) { return a == b; })
        .Operator("__tostring", &SoundGuid::ToString);

    // No constructor is registered, so a script has to be handed an instance. Writing Position
    // calls Set3DAttributes, and Path is fetched through the instance's description.
    Class<SoundInstance>("Plinth.SoundInstance")
        .Property("State", &SoundInstance::State)
        .Property("Paused", &SoundInstance::Paused, &SoundInstance::SetPaused)
        .Property("Volume", &SoundInstance::Volume, &SoundInstance::SetVolume)
        .Property("Position", &SoundInstance::Position, &SoundInstance::Set3DAttributes)
        .Property("Path", [](const SoundInstance& self) { return self.Description().Path(); })
        .Method("Start", &SoundInstance::Start)
        .Method("Stop", &SoundInstance::Stop)
        .Method("Release", &SoundInstance::Release)
        .Method("SetParameter", &SoundInstance::SetParameter)
        .Method("GetParameter", &SoundInstance::Parameter);
}

} // namespace Plinth
