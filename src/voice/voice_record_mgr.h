#pragma once

#include "base/object.h"
#include "voice/voice_msg.h"
#include "voice/voice_play_mgr.h"

#include <cstdint>
#include <string_view>

namespace Quill::Voice {

// Starts and stops recordings on the voice service and takes its answers. A recording shorter than a second is
// refused and its file removed; an accepted one gets the object name it is uploaded under and goes to the upload,
// except for recordings that stay on the device. The game is silent from the start of a recording until its stop or
// its answer. Main thread only.
class VoiceRecordMgr final : public Object {
public:
    void StartRecord(Ref<VoiceRecordInfo> voiceRecordInfo);
    void StopRecord(bool cancel);
    // "path,seconds".
    void OnRecordSuccess(std::string_view arg);
    void OnRecordFailed(std::string_view arg);

    const Ref<VoiceRecordInfo>& CurrentRecord() const { return m_CurrentVoiceRecordInfo; }

private:
    std::string GetUploadVoiceName(const NullableText& filePath, std::uint64_t playerId);
    std::string GetMirraUploadVoiceName(const NullableText& filePath);

    Ref<VoiceRecordInfo> m_CurrentVoiceRecordInfo;
};

// The game's entry to voice messages: one player and one recorder, the service's answers routed to them, and the
// flag that silences the game's sound while a voice is recorded or heard. Main thread only.
class VoicePlayAndRecordMgr final : public Object {
public:
    static VoicePlayAndRecordMgr& Inst();

    // The sound manager's flag; false while there is no sound manager.
    static bool IsRecordingOrSpeaking();
    static void SetIsRecordingOrSpeaking(bool value);

    // Fills the service's answer slots for the recorder, the player and the log; the other slots are the scripts'.
    void SetVoiceListeners();

    static void StartRecord(Ref<VoiceRecordInfo> voiceRecordInfo);
    static void StopRecord(bool cancel);
    static void PlayVoice(Ref<VoicePlayInfo> playInfo);
    static Ref<VoicePlayInfo> GetCurrentPlayingVoice();
    static void StopPlay();

    VoicePlayMgr& Player() { return *m_VoicePlayMgr; }
    VoiceRecordMgr& Recorder() { return *m_VoiceRecordMgr; }

private:
    VoicePlayAndRecordMgr();

    Ref<VoicePlayMgr> m_VoicePlayMgr;
    Ref<VoiceRecordMgr> m_VoiceRecordMgr;
};

} // namespace Quill::Voice
