#pragma once

#include "base/object.h"
#include "voice/voice_msg.h"

#include <string_view>

namespace Quill::Voice {

// Plays one voice message at a time through the voice service: from the voice cache when the file is there, else
// once it is downloaded and saved there. The current voice is the request being downloaded or played; asking for it
// again stops it, and asking for another replaces it without a finish event. A voice that asks for it silences the
// game while it is current. A download that finishes after its voice stopped being current is only kept in the
// cache. Main thread only.
class VoicePlayMgr final : public Object {
public:
    void PlayVoice(Ref<VoicePlayInfo> playInfo);
    Ref<VoicePlayInfo> GetPlayingVoide();
    void StopPlay();

    // The service's answers, with the path that the playback was started with.
    void OnPlayCompletion(std::string_view localPath);
    void OnPlayError(std::string_view localPath);
    void OnPlayInterrupt(std::string_view localPath);
    void OnForceCompletion();

private:
    // The recorder's start stops the service's playback, after which the stopped voice never answers.
    friend class VoiceRecordMgr;

    void OnDownloaded(const Ref<VoicePlayInfo>& playInfo, bool success, const std::optional<Bytes>& data);
    void OnDownloadFailed(const Ref<VoicePlayInfo>& playInfo);
    bool IsCurrentPath(std::string_view localPath) const;
    void CompleteCurrent();
    void EndCurrent();
    // What an exception from the service leaves: nothing current and the game's sound back.
    void Abandon();

    Ref<VoicePlayInfo> m_PlayInfo;
};

} // namespace Quill::Voice
