/*
 * Publishes to scripts the data side of voice chat: the panel enum, the play, message and record
 * objects, and the manager that tracks and uploads them. Nothing here runs voice logic; it pairs
 * script names with native members once, when `BindVoice` calls it. The quoted names are the
 * contract with scripts, so a native member can be renamed freely as long as its string stays
 * exactly as spelled.
 */
#include "script/bind.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_mgr.h"
#include "voice/voice_msg.h"

namespace Quill::Voice {

using namespace Script;
using namespace Voice;

void BindVoiceMessages() {
    using P = EBelongToPanel;
    // Values come from the native enumerators, so their numbering is not repeated here. A new
    // enumerator stays unknown to scripts by name until it gets a pair in this list.
    Enum<P>("Quill.Game.EBelongToPanel", {{"Im", P::Im},
                                          {"GroupIm", P::GroupIm},
                                          {"World", P::World},
                                          {"Guild", P::Guild},
                                          {"Team", P::Team},
                                          {"Current", P::Current},
                                          {"SameLevel", P::SameLevel},
                                          {"PersonalSpace", P::PersonalSpace},
                                          {"EventChat", P::EventChat},
                                          {"SystemRecord", P::SystemRecord},
                                          {"Undefined", P::Undefined}});

    // Scripts can build an empty request and fill its fields, or pass the text, the panel and the
    // flag at once.
    Class<VoicePlayInfo>("Quill.Game.VoicePlayInfo")
        .Constructor<>()
        .Constructor<NullableText, P, bool>()
        .Field("BelongToPanel", &VoicePlayInfo::BelongToPanel)
        .Field("UrlPath", &VoicePlayInfo::UrlPath)
        .Field("LocalPath", &VoicePlayInfo::LocalPath)
        .Field("PasueOtherSound", &VoicePlayInfo::PasueOtherSound);

    // `VoicePrefix` goes through a lambda because a static property takes a getter, not a value;
    // with no setter given, scripts can only read it. `Parse` is static since it is called without
    // a message at hand, while `EncapsulateToMsg` needs an existing one.
    Class<VoiceMsg>("Quill.Game.VoiceMsg")
        .Constructor<>()
        .StaticProperty("VoicePrefix", [] { return VoiceMsg::VoicePrefix; })
        .Field("UrlPath", &VoiceMsg::UrlPath)
        .Field("Duration", &VoiceMsg::Duration)
        .Field("Text", &VoiceMsg::Text)
        .Field("LocalPath", &VoiceMsg::LocalPath)
        .Property("DurationDisplayValue", &VoiceMsg::DurationDisplayValue)
        .Method("EncapsulateToMsg", &VoiceMsg::EncapsulateToMsg)
        .Static("Parse", &VoiceMsg::Parse)
        .Method("GetVoicePlayInfo", &VoiceMsg::GetVoicePlayInfo);

    using R = VoiceRecordInfo;
    // Three constructors take a single argument and differ only in its type: 32-bit number, binary
    // reference or 64-bit number. Changing one of these types changes which overload a script call
    // can reach. The remaining members are plain fields, so scripts read and write them without
    // any check in between.
    Class<R>("Quill.Game.VoiceRecordInfo")
        .Constructor<>()
        .Constructor<std::uint32_t>()
        .Constructor<Ref<Data::VARBINARY>>()
        .Constructor<std::uint64_t>()
        .Field("PlayerId", &R::PlayerId)
        .Field("ReceiverId", &R::ReceiverId)
        .Field("GroupImId", &R::GroupImId)
        .Field("ChannelId", &R::ChannelId)
        .Field("needTranslate", &R::needTranslate)
        .Field("MaxRecordTime", &R::MaxRecordTime)
        .Field("BelongToPanel", &R::BelongToPanel)
        .Field("FinishCallback", &R::FinishCallback)
        .Field("NeedLoadingWnd", &R::NeedLoadingWnd)
        .Field("RecordingText", &R::RecordingText)
        .Field("CancelRecordingText", &R::CancelRecordingText)
        .Field("TimeDuration", &R::TimeDuration)
        .Field("LocalFilePath", &R::LocalFilePath)
        .Field("UploadToken", &R::UploadToken)
        .Field("UploadFileName", &R::UploadFileName)
        .Field("UploadBucketName", &R::UploadBucketName)
        .Field("UrlPath", &R::UrlPath)
        .Field("Text", &R::Text)
        .Method("GetVoiceMsgString", &R::GetVoiceMsgString);

    // No constructor is bound, so scripts reach the shared manager through `Inst`. The last three
    // entries are static and are called on the class itself, not on that instance.
    Class<VoiceMgr>("Quill.Game.VoiceMgr")
        .StaticProperty("Inst", &VoiceMgr::Inst)
        .Method("IsAlreadyBeenPlayed", &VoiceMgr::IsAlreadyBeenPlayed)
        .Method("SetAlreadyBeenPlayed", &VoiceMgr::SetAlreadyBeenPlayed)
        .Method("ClearAutoPlayVoice", &VoiceMgr::ClearAutoPlayVoice)
        .Method("AddToVoiceRecordUploatList", &VoiceMgr::AddToVoiceRecordUploatList)
        .Method("FindVoidRecordFromUploatList", &VoiceMgr::FindVoidRecordFromUploatList)
        .Method("ResponseRecordKestorToken", &VoiceMgr::ResponseRecordKestorToken)
        .Static("UploadVoice", &VoiceMgr::UploadVoice)
        .Static("OnUploadVoiceFinishCallBack", &VoiceMgr::OnUploadVoiceFinishCallBack)
        .Static("GetDownloadFilePath", &VoiceMgr::GetDownloadFilePath);
}

} // namespace Quill::Voice
