#pragma once

#include "base/text.h"
#include "engine/behaviour.h"

#include <string_view>

namespace Quill::Voice {

// The receiver of the voice service's messages, on the object "Main/VoiceListener": each message goes unchanged to
// its slot of `VoiceManager`, and is lost while the slot is empty. It also takes the photo picker's answer, the
// request to suspend or resume sound output, and the notices of a share and an invitation. Every listener forwards
// what is sent to its own object; `Instance` is the newest one, until that one is destroyed.
class VoiceListener final : public Plinth::Behaviour {
public:
    static VoiceListener* Instance() { return s_Instance.Get(); }

    bool Win_Can_Record = true;

    void OnRecordStart(std::string_view arg);
    void OnRecordSuccess(std::string_view arg);
    void OnRecordFailed(std::string_view arg);
    void OnRecordCancel(std::string_view arg);
    void OnRecordReachedMaxTime(std::string_view arg);
    void OnPlayPrepare(std::string_view arg);
    void OnPlayCompletion(std::string_view arg);
    void OnPlayInterrupt(std::string_view arg);
    void OnPlayError(std::string_view arg);
    void LogMsg(std::string_view arg);
    void OnAvaterCallBack(std::string_view arg);
    // A whole number: above 0 suspends the sound output, else resumes it; nil resumes it too. Ignored until sound
    // is set up; anything else raises and leaves the output as it was.
    void OnResumeFmod(const NullableText& arg);
    void OnShareSuccess();
    void OnInviteSuccess();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Handle<VoiceListener> s_Instance;
};

} // namespace Quill::Voice
