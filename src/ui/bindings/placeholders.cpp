/*
 * Declares the names of windows and helpers whose behaviour lives in script, so that they exist
 * under the Quill.UI prefix although no native class is bound for them here. The names sit in one
 * constant array that BindPlaceholders passes on in a single call.
 */
#include "script/placeholder.h"
#include "ui/bindings/bindings.h"

namespace Quill::UI {
namespace {

// The windows, and their helpers, that the scripts implement.
// clang-format off
constexpr std::string_view PLACEHOLDERS[] = {
    "AddFriendWnd", "AllMailListWnd", "CActivityWnd", "CAnnounceListWnd", "CChapterGuideWnd", "CChapterJuQingWnd",
    "CChapterNodeOpenWnd", "CChapterNodeReviewWnd", "CChapterWnd", "CEquipInfoWnd", "CFightingWnd",
    "CFriendGroupModifyWndMgr", "CGuildInfoWnd", "CGuildMemberWnd", "CGuildPowerWnd", "CGuildWnd",
    "CHeadIconEditWnd", "CHeadInfoWnd", "CInviteTeamWnd", "CItemInfoWnd", "CLBSPlayerInfo", "CLBSRankWnd",
    "CLBSWnd", "CLoudSpeakerNoticeWnd", "CMainPlayerInfoWnd", "CMajorWnd", "CMinePwdWnd", "CMineWnd",
    "CMirraChatBindAccountWnd", "CMirraChatChooseCharWnd", "CMirraChatDetailWnd", "CMirraChatEntryWnd",
    "CMirraChatGuideWnd", "CMirraChatListWnd", "CMirraChatMessageBoxWnd", "CMirraChatMoneyWnd",
    "CMirraPersonSetWnd", "CMirraPinchFaceImputCloudWnd", "CMirraPinchFaceImputWnd", "CMirraPinchFaceScoreShareWnd",
    "CMirraSystemWnd", "CMirraVoiceSetWnd", "CNewPinchWnd", "COneKeyAnnounceWnd", "CPackageWnd",
    "CPersonalSpaceSendMomentWnd", "CPersonalSpaceWnd", "CPinchFaceOutputCloudWnd", "CPinchFaceOutputWnd",
    "CPinchFaceWnd", "CPlayerInfoWnd", "CPlayerReportWnd", "CPlotListWnd", "CPlotReviewWnd", "CQuillLBSWndMarker",
    "CQuillPlayerMarkerData", "CRecordingWnd", "CRewardWnd", "CSettingWnd", "CTaskAndTeamWnd", "CTravelWnd",
    "CUnlockScreenWnd", "CWaitingWnd", "CYuanQiCreateRoleWnd", "CYuanQiTabBar", "CardDetailWnd",
    "ChaLouNPCDetailWnd", "ChaLouWnd", "ChangeChannelWnd", "ChannelChatWnd", "ChannelFilterWnd",
    "CharacterSelectWnd", "ChatInputWnd", "ChatWnd", "ChatWndMgr", "ChooseServerWnd", "CollectAttachWnd",
    "FriendGroupModifyWnd", "FriendWnd", "GroupSettingWnd", "GroupSettingWndMgr", "HongChenShopWnd", "LoginWnd",
    "Login_AgreementWnd", "MailDetailWnd", "MailListWnd", "MyCardsWnd", "MyClickInfoWnd", "MyInfoWnd",
    "MyPropertyWnd", "NoticeWnd", "OtherPlayerBaseInfoWnd", "OtherPlayerInfoWnd", "SelectMemberWnd",
    "SettlementWnd", "ShareCardWnd", "TWAgreementWnd", "TakeCardWnd", "ThroughFemaleWnd", "ThroughMaleWnd",
    "ThumbnailChannelWnd", "YinYuanQianShopWnd", "YuanQiEventWnd", "YuanQiWnd",
};
// clang-format on

} // namespace

void BindPlaceholders() {
    // The array goes over whole, so its length never has to be stated and adding a window takes
    // one new string. The strings are literals and live as long as the program, so views of them
    // stay valid after this call. Similar names are separate entries: CWaitingWnd is declared
    // here, while WaitingWnd is a native class bound with the loading windows. Likewise LoginWnd
    // here is a name under Quill.UI, not the LoginWnd property of CUIResources.
    Script::DeclarePlaceholders("Quill.UI", PLACEHOLDERS);
}

} // namespace Quill::UI
