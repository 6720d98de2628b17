#include "device/bindings/bindings.h"
#include "device/notification_server_mgr.h"
#include "script/bind.h"

namespace Quill::Device {

void BindNotifications() {
    using N = NotificationServerMgr;
    using enum N::LocalPushType;
    Script::Enum<N::LocalPushType>("NotificationServerMgr.LocalPushType",
                                   {{"None", None}, {"InExplore", InExplore}, {"NpcFDegree", NpcFDegree}});
    Script::Class<N, Plinth::Behaviour>("NotificationServerMgr")
        .Constructor<>()
        .StaticProperty("Inst", &N::Inst)
        .StaticField("m_Inst", &N::m_Inst)
        .Static("ConvertDateTimeInt", &N::ConvertDateTimeInt)
        .Static("ConvertIntDateTime", &N::ConvertIntDateTime)
        .Static("ToHexString", &N::ToHexString)
        .Method("NotificationMessage", &N::NotificationMessage)
        .Method("CleanNotification", &N::CleanNotification)
        .Method("CleanAllNotification", &N::CleanAllNotification)
        .Method("GetDevId", &N::GetDevId)
        .Method("CleanBadge", &N::CleanBadge)
        .Method("IosRegHalvex", &N::IosRegHalvex)
        .Method("GetDeviceToken", &N::GetDeviceToken)
        .Method("OnGetTokenId", &N::OnGetTokenId)
        .Method("GetIosHalvexToken", &N::GetIosHalvexToken)
        .Method("OnGetDeviceToken", &N::OnGetDeviceToken)
        .Method("GetIosDeviceToken", &N::GetIosDeviceToken)
        .Field("m_NativeObj", &N::m_NativeObj)
        .Field("iosHalvexToken", &N::iosHalvexToken)
        .Field("iosDeviceToken", &N::iosDeviceToken)
        .Field("npcNames", &N::npcNames);
}

} // namespace Quill::Device
