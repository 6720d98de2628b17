#include "media/bindings/bindings.h"
#include "media/native_handle.h"
#include "media/photo_controler.h"
#include "media/video_player.h"
#include "script/bind.h"
#include "toolkit/texture.h"
#include "ui/bexa_button.h"

namespace Quill::Media {

using namespace Script;

void BindPictures() {
    using R = ENUM_AVATAR_RESULT;
    Enum<R>("ENUM_AVATAR_RESULT", {{"eResult_Failed", R::eResult_Failed},
                                   {"eResult_Camera", R::eResult_Camera},
                                   {"eResult_Picture", R::eResult_Picture},
                                   {"eResult_Cancel", R::eResult_Cancel},
                                   {"eResult_Success", R::eResult_Success},
                                   {"eResult_Finish", R::eResult_Finish}});

    using N = NativeHandle;
    Class<N>("NativeHandle")
        .Constructor<>()
        .StaticField("strObjectName", &N::strObjectName)
        .StaticField("strFuncName", &N::strFuncName)
        .StaticProperty("AlertString", &N::AlertString)
        .StaticProperty("AlertString1", &N::AlertString1)
        .Field("m_NativeObj", &N::m_NativeObj)
        .Method(
            "SettingAvaterFormMobile",
            Pick<const NullableText&, const NullableText&, const NullableText&, int, int>(&N::SettingAvaterFormMobile))
        .Method("SettingAvaterFormMobile", Pick<const NullableText&>(&N::SettingAvaterFormMobile))
        .Method("LoadPicture", &N::LoadPicture);

    Class<ReplayManager>("ReplayManager")
        .Static("IsSupportReplay", &ReplayManager::IsSupportReplay)
        .Static("IsRecording", &ReplayManager::IsRecording)
        .Static("StartRecording", &ReplayManager::StartRecording)
        .Static("StopRecording", &ReplayManager::StopRecording)
        .Static("DiscardRecording", &ReplayManager::DiscardRecording)
        .Static("DisplayRecordingContent", &ReplayManager::DisplayRecordingContent);
    Class<NativeCommon>("NativeCommon").Constructor<>();

    using P = Media::PhotoControler;
    Class<P, Plinth::Behaviour>("Quill.UI.PhotoControler")
        .Constructor<>()
        .StaticField("PortraitSaveName", &P::PortraitSaveName)
        .Field("m_Native", &P::m_Native)
        .Stored("indexFlag", &P::indexFlag)
        .Property("IndexFlag", &P::IndexFlag, &P::SetIndexFlag)
        .Field("personalInfoCallback", &P::personalInfoCallback)
        .Field("callBackFunc", &P::callBackFunc)
        .Field("callBackFunc1", &P::callBackFunc1)
        .Method("GetPhoto", &P::GetPhoto)
        .Method("FileGetTex", &P::FileGetTex);

    using V = Media::CVideoPlayer;
    Class<V, Plinth::Behaviour>("Quill.UI.CVideoPlayer")
        .Constructor<>()
        .Stored("timeout", &V::timeout)
        .Stored("url", &V::url)
        .Stored("m_skipButton", &V::m_skipButton)
        .Stored("player", &V::player);
}

} // namespace Quill::Media
