#pragma once

#include "base/callback.h"
#include "base/object.h"
#include "base/text.h"
#include "data/properties/varbinary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quill::Voice {

// The chat panel or feature that a recording or a played message belongs to. Which of them get the upload's finish
// callback is `VoiceMgr`'s rule.
enum class EBelongToPanel : std::int32_t {
    Im = 0,
    GroupIm = 1,
    World = 2,
    Guild = 3,
    Team = 4,
    Current = 5,
    SameLevel = 6,
    PersonalSpace = 7,
    EventChat = 8,
    SystemRecord = 99,
    Undefined = 100,
};

// The pieces of a voice chat line, as the reader finds them; views into the line it read.
struct VoiceTextPieces {
    std::string_view url;
    std::string_view duration;
    std::string_view text;
};

// Finds the first "voice://voiceurl=URL,duration=LENGTH,text=TEXT" in a line, as the shortest non-empty URL and
// length that leave a ",text=" after them, and the text up to the next line feed. Linear in the line whatever it
// holds: a start whose line holds no complete message rules out every later start of that line. `steps`, when
// given, grows by the bytes looked at.
std::optional<VoiceTextPieces> FindVoiceText(std::string_view line, std::size_t* steps = nullptr);

// A length as chat lines carry it: a finite decimal number, blanks around it, sign, point and exponent allowed.
std::optional<double> ReadVoiceLength(std::string_view text);

// One request to play a voice message. The player holds the one that plays; `PasueOtherSound` silences the game's
// sound while it plays.
class VoicePlayInfo final : public Object {
public:
    VoicePlayInfo();
    VoicePlayInfo(NullableText urlPath, EBelongToPanel belongToPanel, bool pauseOtherSound);

    EBelongToPanel BelongToPanel = EBelongToPanel::Im;
    NullableText UrlPath;
    NullableText LocalPath;
    bool PasueOtherSound = true;
};

// One voice chat message: the address of its recording, its length in seconds and the words heard in it, carried in
// chat as one line of text behind "voice://". Nothing in the line is escaped, so a URL that holds ",duration=" or
// a line feed, and whatever follows a line feed in the text, do not come back.
class VoiceMsg final : public Object {
public:
    static inline const std::string VoicePrefix = "voice://";

    NullableText UrlPath;
    double Duration = 0;
    NullableText Text;
    NullableText LocalPath;

    std::string EncapsulateToMsg();
    // Null for every line that is not a voice message; never raises.
    static Ref<VoiceMsg> Parse(const NullableText& msg);
    Ref<VoicePlayInfo> GetVoicePlayInfo(EBelongToPanel belongToPanel);
    // The length shown to the player: whole seconds rounded up, at most 30.
    std::int32_t DurationDisplayValue();
};

// One recording, from the request to record until its upload has finished. The caller fills the panel, the ids and
// the limit; the recorder the length, the file and the object name; the upload the token, the address and the text,
// and then it hands the same record to `FinishCallback`.
class VoiceRecordInfo final : public Object {
public:
    using FinishCallbackType = Callback<void(Ref<VoiceRecordInfo> info)>;

    // An 11-second limit with speech-to-text, for no panel in particular.
    VoiceRecordInfo();
    explicit VoiceRecordInfo(std::uint32_t channelId);
    explicit VoiceRecordInfo(Ref<Data::VARBINARY> groupImId);
    explicit VoiceRecordInfo(std::uint64_t receiverId);

    std::uint64_t PlayerId = 0;
    std::uint64_t ReceiverId = 0;
    Ref<Data::VARBINARY> GroupImId;
    std::uint32_t ChannelId = 0;
    bool needTranslate = false;
    std::int32_t MaxRecordTime = 0;
    EBelongToPanel BelongToPanel = EBelongToPanel::Im;
    FinishCallbackType FinishCallback;
    bool NeedLoadingWnd = false;
    NullableText RecordingText;
    NullableText CancelRecordingText;
    double TimeDuration = 0;
    NullableText LocalFilePath;
    NullableText UploadToken;
    NullableText UploadFileName;
    NullableText UploadBucketName;
    NullableText UrlPath;
    NullableText Text;

    std::string GetVoiceMsgString();
};

} // namespace Quill::Voice
