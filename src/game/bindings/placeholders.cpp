/*
 * Names the managers that have no C++ class behind them here and declares them in one call, so
 * that their names exist for the scripts that fill them in. Adding one takes only a new string in
 * the list.
 */
#include "game/bindings/bindings.h"
#include "script/placeholder.h"

namespace Quill::Game {
namespace {

// The managers that the scripts implement.
// clang-format off
constexpr std::string_view PLACEHOLDERS[] = {
    "CChatMgr", "CCurrentChannelMsgDisplayMgr", "CEquipHelperMgr", "CEquipmentProcessMgr", "CExploreMgr", "CFFMgr",
    "CFightChannelMsgDisplayMgr", "CFightStatisticsMgr", "CFightingMgr", "CGuildChannelMsgDisplayMgr", "CGuildMgr",
    "CItemMgr", "CLabaMgr", "CLoginMgr", "CMailMgr", "CMajorMgr", "CMirraSystemMgr", "CMiscSettingMgr",
    "CNoticeWndMgr", "CPinchFaceMgr", "CPlayerDataMgr", "CPlayerReportMgr", "CRelaxModelMgr", "CRunTimeMgr",
    "CSkillMgr", "CSystemChannelMsgDisplayMgr", "CTaskMgr", "CTeamChannelMsgDisplayMgr", "CTeamMgr",
    "CTessikChatMgr", "CTravelDataMgr", "CWorldChannelMsgDisplayMgr", "CYuanQiEventMgr", "CardManager", "ChaLouMgr",
    "ChannelChatMgr", "ChannelMsgMgr", "ChatConfigMgr", "ChooseServerMgr", "CreateRoleMgr", "GroupImMgr",
    "GroupImMsgMgr", "ImMgr", "ImMsgMgr", "MirraLoginMgr", "PlotReviewMgr", "RecentMgr", "SettlementMgr",
    "SkillLearnInfoMgr",
};
// clang-format on

} // namespace

void BindPlaceholders() {
    // The first argument is the namespace the names belong to. The list is a constant with static
    // storage, so its views stay valid after this returns.
    Script::DeclarePlaceholders("Quill.Game", PLACEHOLDERS);
}

} // namespace Quill::Game
