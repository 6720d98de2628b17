/*
 * Registers CPersonalSpaceMgr under its script name with its start-up, token, posting and
 * compression members; the media members are added to the same class by BindPersonalSpaceMedia,
 * which relies on this having run.
 */
#include "script/bind.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"

namespace Quill::Web {

using namespace Script;

void BindPersonalSpace() {
    using M = CPersonalSpaceMgr;
    // BASE_URL and MD5_SALT are assigned through setter functions, whereas the static fields are
    // bound by address and written directly. The two DoPost overloads differ only in the optional
    // string between form and callback, so each Pick must repeat its overload's parameter list
    // exactly; a changed signature no longer compiles until its Pick is changed too.
    Class<M>("Quill.Game.CPersonalSpaceMgr")
        .StaticProperty("Inst", &M::Inst)
        .Static("Reset", &M::Reset)
        .Method("StartUp", &M::StartUp)
        .Method("SyncData", &M::SyncData)
        .Field("Token", &M::Token)
        .Method("OpenPersonalSpaceCheck", &M::OpenPersonalSpaceCheck)
        .StaticProperty("EnterPersonalSpaceMiniLevel", &M::EnterPersonalSpaceMiniLevel)
        .StaticProperty("BASE_URL", &M::BASE_URL, &M::SetBASE_URL)
        .StaticProperty("MD5_SALT", &M::MD5_SALT, &M::SetMD5_SALT)
        .StaticField("OpenPersonalSpace", &M::OpenPersonalSpace)
        .StaticField("OpenPersonalSpaceEntrance", &M::OpenPersonalSpaceEntrance)
        .StaticField("CompressContent", &M::CompressContent)
        .StaticField("s_DisablePushDataByWWW", &M::s_DisablePushDataByWWW)
        .StaticField("s_UseNewDeserializeJson", &M::s_UseNewDeserializeJson)
        .StaticField("m_LogineMsgRegistered", &M::m_LogineMsgRegistered)
        .Method("PushDataRaw", &M::PushDataRaw)
        .Static("DoPost", Pick<std::string, Ref<CHTTPForm>, M::FinishCallback, int>(&M::DoPost))
        .Static("DoPost",
                Pick<std::string, Ref<CHTTPForm>, std::optional<std::string>, M::FinishCallback, int>(&M::DoPost))
        .Static("DoWWWPost", &M::DoWWWPost)
        .Static("MakeToken", &M::MakeToken)
        .Static("GetHexMd5_Internal", &M::GetHexMd5_Internal)
        .Static("CompressLZMA", &M::CompressLZMA)
        .Static("DecompressLZMA", &M::DecompressLZMA);
}

} // namespace Quill::Web
