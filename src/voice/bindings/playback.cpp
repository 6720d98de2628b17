/*
 * Publishes voice playback and recording to scripts at two levels: a player and a recorder that
 * scripts can construct, and a shared manager whose static calls cover both. The completion, error
 * and interrupt handlers are bound as well, so scripts can call them directly.
 */
#include "script/bind.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_play_mgr.h"
#include "voice/voice_record_mgr.h"

namespace Quill::Voice {

using namespace Script;
using namespace Voice;

void BindVoicePlayback() {
    Class<VoicePlayMgr>("Quill.Game.VoicePlayMgr")
        .Constructor<>()
        .Method("PlayVoice", &VoicePlayMgr::PlayVoice)
        .Method("GetPlayingVoide", &VoicePlayMgr::GetPlayingVoide)
        .Method("StopPlay", &VoicePlayMgr::StopPlay)
        .Method("OnPlayCompletion", &VoicePlayMgr::OnPlayCompletion)
        .Method("OnPlayError", &VoicePlayMgr::OnPlayError)
        .Method("OnPlayInterrupt", &VoicePlayMgr::OnPlayInterrupt)
        .Method("OnForceCompletion", &VoicePlayMgr::OnForceCompletion);

    Class<VoiceRecordMgr>("Quill.Game.VoiceRecordMgr")
        .Constructor<>()
        .Method("StartRecord", &VoiceRecordMgr::StartRecord)
        .Method("StopRecord", &VoiceRecordMgr::StopRecord)
        .Method("OnRecordSuccess", &VoiceRecordMgr::OnRecordSuccess)
        .Method("OnRecordFailed", &VoiceRecordMgr::OnRecordFailed);

    using M = VoicePlayAndRecordMgr;
    // Starting, stopping and playing are static here, whereas `SetVoiceListeners` needs the object
    // from `Inst`. `IsRecordingOrSpeaking` is given a setter besides its getter, so scripts can
    // change the state as well as read it.
    Class<M>("Quill.Game.VoicePlayAndRecordMgr")
        .StaticProperty("Inst", &M::Inst)
        .StaticProperty("IsRecordingOrSpeaking", &M::IsRecordingOrSpeaking, &M::SetIsRecordingOrSpeaking)
        .Method("SetVoiceListeners", &M::SetVoiceListeners)
        .Static("StartRecord", &M::StartRecord)
        .Static("StopRecord", &M::StopRecord)
        .Static("PlayVoice", &M::PlayVoice)
        .Static("GetCurrentPlayingVoice", &M::GetCurrentPlayingVoice)
        .Static("StopPlay", &M::StopPlay);
}

} // namespace Quill::Voice
