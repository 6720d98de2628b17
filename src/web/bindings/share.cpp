/*
 * Publishes the share manager and its entry constants to scripts. `BindShare` registers two
 * classes in one pass: first the nested entry class, which holds nothing but constants, then the
 * manager, whose bound members are static throughout. Nothing is computed here; each line ties a
 * script name to a C++ member of the same name.
 */
#include "script/bind.h"
#include "web/bindings/bindings.h"
#include "web/share_mgr.h"

namespace Quill::Web {

using namespace Script;

// The strings are what scripts look members up by, while the second arguments are checked by the
// compiler. Renaming a C++ member therefore breaks the build here, but changing a string breaks
// only the scripts that use it.
void BindShare() {
    using S = ShareMgr;
    using E = ShareMgr::ShareEntry;
    // The entries are registered as a class with constants, not through `Enum`, and get no
    // constructor. `Constant` is handed the value itself, where `StaticField` below is handed the
    // address of a variable.
    Class<E>("Quill.Game.ShareMgr.ShareEntry")
        .Constant("None", E::None)
        .Constant("CARD", E::CARD)
        .Constant("SCENIC", E::SCENIC)
        .Constant("NIELIAN", E::NIELIAN)
        .Constant("VIDEO", E::VIDEO)
        .Constant("HJH", E::HJH)
        .Constant("YOURSTORY", E::YOURSTORY)
        .Constant("CHALLENGE", E::CHALLENGE)
        .Constant("NianHua", E::NianHua);
    // Unlike the entry class, this one gets a constructor, although everything else bound on it is
    // static. `GuildName` goes through a getter and a setter, so script reads and writes run that
    // code, whereas the static fields beside it are bound directly to their variables.
    Class<S>("Quill.Game.ShareMgr")
        .Constructor<>()
        .StaticField("OXLO_SHARE_TYPE_WEIBO", &S::OXLO_SHARE_TYPE_WEIBO)
        .StaticField("OXLO_SHARE_TYPE_WEIXIN_FRIEND", &S::OXLO_SHARE_TYPE_WEIXIN_FRIEND)
        .StaticField("OXLO_SHARE_TYPE_WEIXIN_TIMELINE", &S::OXLO_SHARE_TYPE_WEIXIN_TIMELINE)
        .StaticField("OXLO_SHARE_TYPE_DOVRA_FRIEND", &S::OXLO_SHARE_TYPE_DOVRA_FRIEND)
        .StaticField("OXLO_SHARE_TYPE_DOVRA_TIMELINE", &S::OXLO_SHARE_TYPE_DOVRA_TIMELINE)
        .StaticField("OXLO_SHARE_TYPE_FACEBOOK", &S::OXLO_SHARE_TYPE_FACEBOOK)
        .StaticField("OXLO_SHARE_TYPE_FACEBOOK_MESSENGER", &S::OXLO_SHARE_TYPE_FACEBOOK_MESSENGER)
        .StaticField("OXLO_SHARE_TYPE_TWITTER", &S::OXLO_SHARE_TYPE_TWITTER)
        .StaticField("Platform_Weixin", &S::Platform_Weixin)
        .StaticField("Platform_Weixin_Pengyouquan", &S::Platform_Weixin_Pengyouquan)
        .StaticField("Platform_Weibo", &S::Platform_Weibo)
        .StaticField("Platform_Dovra", &S::Platform_Dovra)
        .StaticField("Platform_Facebook", &S::Platform_Facebook)
        .StaticField("Platform_FacebookMessenger", &S::Platform_FacebookMessenger)
        .StaticField("Platform_Twitter", &S::Platform_Twitter)
        .StaticProperty("GuildName", &S::GuildName, &S::SetGuildName)
        .StaticField("CurrentEntryForReport", &S::CurrentEntryForReport)
        .StaticField("CurrentChannelForReport", &S::CurrentChannelForReport)
        .StaticField("m_PicCoroutine", &S::m_PicCoroutine)
        .StaticField("shareTick", &S::shareTick)
        .Static("GetChannelName", &S::GetChannelName)
        .Static("GetChannelPlatformName", &S::GetChannelPlatformName)
        .Static("IsPlatformInstalled", &S::IsPlatformInstalled)
        .Static("checkInstalled", &S::checkInstalled)
        .Static("ShareCommonUrl", &S::ShareCommonUrl)
        .Static("ShareCommonUrlByWeb", &S::ShareCommonUrlByWeb)
        .Static("ShareVideoUrl", &S::ShareVideoUrl)
        .Static("ShareImage", &S::ShareImage)
        .Static("ShareUrlImage", &S::ShareUrlImage)
        .Static("ShareImage_PC", &S::ShareImage_PC)
        .Static("ShareScenic", &S::ShareScenic)
        .Static("ShareChallenge", &S::ShareChallenge)
        .Static("ShareCard", &S::ShareCard)
        .Static("ShareNielian", &S::ShareNielian)
        .Static("ShareHJH", &S::ShareHJH)
        .Static("ShareYourStory", &S::ShareYourStory)
        .Static("ShareImageWithEntry", &S::ShareImageWithEntry)
        .Static("ShareOK", &S::ShareOK)
        .Static("GetShareId", &S::GetShareId)
        .Static("GenWithRandomString", &S::GenWithRandomString);
}

} // namespace Quill::Web
