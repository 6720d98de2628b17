/*
 * Fills three static hooks that join the voice code and the personal space service. Until it has
 * run, none of these hooks is set by this code; running it again just assigns the same functions.
 */
#include "voice/personal_space_voice.h"

#include "voice/voice_mgr.h"
#include "voice/voice_msg.h"
#include "voice/voice_record_mgr.h"
#include "web/personal_space_mgr.h"

namespace Quill::Voice {

void InstallPersonalSpaceVoice() {
    Web::CPersonalSpaceMgr::s_PlaySpaceVoice = [](std::string url) {
        const auto request = New<VoicePlayInfo>(std::move(url), EBelongToPanel::PersonalSpace, true);
        // A request that ends up without a local path is dropped silently.
        if (request->LocalPath && !request->LocalPath->empty())
            VoicePlayAndRecordMgr::PlayVoice(request);
    };
    VoiceMgr::s_GetFileUploadToken = [](std::string uploadType, VoiceMgr::SpaceTokenCallback onSuccess) {
        Web::CPersonalSpaceMgr::Inst()->GetFileUploadToken(
            std::move(uploadType),
            [onSuccess](Web::CPersonalSpace_GetFileTokenRet reply) {
                const Web::CPersonalSpace_PicToken& data = reply.data;
                // A token or a bucket that is missing leaves nothing to upload to.
                const bool granted = data.token && !data.token->empty() && data.bucketname && !data.bucketname->empty();
                // The callback also runs for a refusal, with `granted` false: a token with an
                // empty bucket name, for instance. The object name plays no part in that decision.
                if (onSuccess)
                    onSuccess({reply.code, reply.msg, granted, data.token, data.bucketname, data.objectname});
            },
            nullptr);
    };
    VoiceMgr::s_SetSignatureVoice = [](std::string voiceUrl, double time) {
        Web::CPersonalSpaceMgr::Inst()->SetSignatureVoice(std::move(voiceUrl), time, nullptr, nullptr);
    };
}

} // namespace Quill::Voice
