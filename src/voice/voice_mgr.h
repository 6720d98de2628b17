#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/text.h"
#include "voice/voice_msg.h"

#include <map>
#include <string>
#include <vector>

namespace Quill::Voice {

// Turns a finished recording into a voice message that others can play: an upload token, the upload into object
// storage, speech-to-text when the record asks for it, the file moved into the voice cache under the name its address
// maps to, and the record handed back to its finish callback. A recording for the personal space takes its token
// from the personal-space service instead, and its address becomes the player's signature voice. Records are kept
// for the life of the process, and so are the addresses of voices already played. Main thread only.
class VoiceMgr final : public Object {
public:
    // The personal space's answer to a request for an upload token; `data` is missing when the reply had none.
    struct SpaceFileToken {
        int code = 0;
        NullableText msg;
        bool hasData = false;
        NullableText token;
        NullableText bucketname;
        NullableText objectname;
    };
    using SpaceTokenCallback = Callback<void(SpaceFileToken reply)>;

    static VoiceMgr& Inst();

    bool IsAlreadyBeenPlayed(const std::string& urlPath);
    void SetAlreadyBeenPlayed(const std::string& urlPath);
    void ClearAutoPlayVoice(std::uint32_t channelId);

    void AddToVoiceRecordUploatList(Ref<VoiceRecordInfo> voiceRecordInfo);
    Ref<VoiceRecordInfo> FindVoidRecordFromUploatList(const NullableText& fileName);
    void ResponseRecordKestorToken(const std::string& token, const std::string& fileName,
                                   const std::string& bucketName);
    static void UploadVoice(Ref<VoiceRecordInfo> voiceRecordInfo);
    static void OnUploadVoiceFinishCallBack(bool success, Ref<VoiceRecordInfo> voiceRecordInfo);

    // The voice cache's file for an address: the cache folder and the address's last segment. Null when that segment
    // is empty or could not be a file of the cache (".", "..", a NUL).
    static NullableText GetDownloadFilePath(const NullableText& urlPath);

    // The personal-space service, which lives on the floor of the web services: asks for an upload token of a type,
    // and sets the player's signature voice. Unset, nothing is asked.
    static inline Callback<void(std::string uploadType, SpaceTokenCallback onSuccess)> s_GetFileUploadToken;
    static inline Callback<void(std::string voiceUrl, double time)> s_SetSignatureVoice;
    static inline const std::string Upload_VoiceMessageType = "tape";

    const std::vector<Ref<VoiceRecordInfo>>& UploadList() const { return m_VoiceRecordUploadList; }

private:
    VoiceMgr() = default;
    void OnSpaceToken(SpaceFileToken reply, NullableText fileName);

    std::vector<Ref<VoiceRecordInfo>> m_VoiceRecordUploadList;
    std::map<std::string, bool> m_UrlPath2PlayStateDict;
};

// Whether a regular file lies at the path; folders and broken names are no files.
bool IsVoiceFile(const NullableText& path);

} // namespace Quill::Voice
