/*
 * Binds the small records that hold cached moments, messages, pictures and scroll nodes, then adds
 * the media side of CPersonalSpaceMgr to the class that BindPersonalSpace has named. The records
 * have default constructors and plain fields, so scripts can create and fill them. The manager's
 * part covers its cache lists and dictionaries, uploads, downloads and voice playback.
 */
#include "script/bind.h"
#include "toolkit/scroll_view.h"
#include "toolkit/texture.h"
#include "web/bindings/bindings.h"
#include "web/personal_space_mgr.h"

namespace Quill::Web {

using namespace Script;

void BindPersonalSpaceMedia() {
    using Moment = CPersonalSpace_MomentCacheData;
    // Pairs a node with the data it belongs to; the constructor takes no arguments, so a script
    // sets both fields afterwards.
    Class<Moment>("Quill.Game.CPersonalSpace_MomentCacheData")
        .Constructor<>()
        .Field("node", &Moment::node)
        .Field("data", &Moment::data);
    using Message = CPersonalSpace_LeaveMessageCacheData;
    // Has the same two field names as the moment record, but is a separate type, so one can't
    // stand in for the other.
    Class<Message>("Quill.Game.CPersonalSpace_LeaveMessageCacheData")
        .Constructor<>()
        .Field("node", &Message::node)
        .Field("data", &Message::data);
    using Pic = CPersonalSpace_PicCacheData;
    // Keeps the path beside the picture, so an entry taken from a list still tells which path it
    // belongs to.
    Class<Pic>("Quill.Game.CPersonalSpace_PicCacheData")
        .Constructor<>()
        .Field("path", &Pic::path)
        .Field("pic", &Pic::pic);
    using Saved = CPersonalSpace_SaveNodeInfo;
    // Three separate fields that a script fills one by one after construction.
    Class<Saved>("Quill.Game.CPersonalSpace_SaveNodeInfo")
        .Constructor<>()
        .Field("scrollView", &Saved::scrollView)
        .Field("formerNode", &Saved::formerNode)
        .Field("emptyNode", &Saved::emptyNode);

    using M = CPersonalSpaceMgr;
    using Texture = Ref<Plinth::Texture>;
    // No name is given, because this continues the class that BindPersonalSpace registered; it has
    // to run after that. The caches are bound as separate lists and dictionaries, and nothing in
    // the binding keeps a pair in step, so code that changes one must look after the other.
    // UploadPic and UploadEventPic each have a form for a text argument and one for a texture,
    // chosen by Pick. The static limits and photo types are bound by address, so a script that
    // assigns one changes it for C++ as well.
    Class<M>()
        .StaticField("Upload_PortraitPhotoType", &M::Upload_PortraitPhotoType)
        .StaticField("Upload_MomentPhotoType", &M::Upload_MomentPhotoType)
        .StaticField("Upload_EventPhotoType", &M::Upload_EventPhotoType)
        .StaticField("Upload_VoiceMessageType", &M::Upload_VoiceMessageType)
        .StaticField("Upload_CJBPicType", &M::Upload_CJBPicType)
        .StaticField("Upload_CJBSharePicType", &M::Upload_CJBSharePicType)
        .StaticField("MinPicWidth", &M::MinPicWidth)
        .StaticField("MaxPicHeight", &M::MaxPicHeight)
        .StaticField("MaxSmallPicCacheNum", &M::MaxSmallPicCacheNum)
        .StaticField("MaxPicCacheNum", &M::MaxPicCacheNum)
        .Field("momentCacheList", &M::momentCacheList)
        .Field("momentCacheDic", &M::momentCacheDic)
        .Field("hotMomentList", &M::hotMomentList)
        .Field("hotMomentDic", &M::hotMomentDic)
        .Field("allhotMomentList", &M::allhotMomentList)
        .Field("allhotMomentDic", &M::allhotMomentDic)
        .Field("hotMomentSaveNodeInfo", &M::hotMomentSaveNodeInfo)
        .Field("leaveMessageCacheList", &M::leaveMessageCacheList)
        .Field("leaveMessageCacheDic", &M::leaveMessageCacheDic)
        .Field("smallPicCacheList", &M::smallPicCacheList)
        .Field("smallPicCacheDic", &M::smallPicCacheDic)
        .Field("picCacheList", &M::picCacheList)
        .Field("picCacheDic", &M::picCacheDic)
        .Field("shareText", &M::shareText)
        .Field("shareImg", &M::shareImg)
        .Field("OnShareTextComplete", &M::OnShareTextComplete)
        .Method("ClearShareContent", &M::ClearShareContent)
        .Method("UploadPic", Pick<const std::string&, const NullableText&, M::UrlCallback>(&M::UploadPic))
        .Method("UploadPic", Pick<const std::string&, const Texture&, M::UrlCallback>(&M::UploadPic))
        .Method("UploadEventPic", Pick<const NullableText&, M::UrlCallback>(&M::UploadEventPic))
        .Method("UploadEventPic", Pick<const Texture&, M::UrlCallback>(&M::UploadEventPic))
        .Method("GetPhotoTokenBack", &M::GetPhotoTokenBack)
        .Method("UploadSpaceVoice", &M::UploadSpaceVoice)
        .Method("GetVioceTokenBack", &M::GetVioceTokenBack)
        .Method("PlaySpaceVoice", &M::PlaySpaceVoice)
        .StaticField("s_PlaySpaceVoice", &M::s_PlaySpaceVoice)
        .Method("DownLoadPortraitPic", &M::DownLoadPortraitPic)
        .Static("DownLoadPic", &M::DownLoadPic)
        .Static("DownLoadTexture", &M::DownLoadTexture)
        .Method("ClearCacheData", &M::ClearCacheData)
        .Method("updateMomentCacheList", &M::updateMomentCacheList)
        .Method("SetNodeDragScroll", &M::SetNodeDragScroll);
}

} // namespace Quill::Web
