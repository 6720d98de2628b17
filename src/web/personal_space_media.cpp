/*
 * Moves pictures and voice clips to and from the personal space's file storage and orders its
 * cached moments. An upload has two steps: a token is asked for, and only a granted one starts the
 * transfer, whose URL goes to the caller's function or, for a voice clip, into the signature. A
 * download decodes its bytes, fills the widget as the chosen fit tells and then calls back. The
 * transfers run as routines on the main behaviour, so their answers come after the call that began
 * them, and what they need is captured by value.
 */
#include "engine/graphics/picture.h"
#include "game/message_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/drag_scroll_view.h"
#include "toolkit/scroll_view.h"
#include "toolkit/texture.h"
#include "web/http_helper.h"
#include "web/image_codec.h"
#include "web/personal_space_mgr.h"

#include <stdexcept>

namespace Quill::Web {
namespace {

using Plinth::SceneObject;

// Looks the host up anew at every call and throws when the finder is unset or finds nothing, so no
// caller has to test the result.
Plinth::Behaviour& MainBehaviour() {
    Plinth::Behaviour* host = Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
    if (!host)
        throw std::logic_error("there is no main behaviour to run the personal space's transfers on");
    return *host;
}

// Only a picture's pixels are at hand to encode; a texture that cameras draw into is not one.
const Plinth::PictureTexture& RequirePicture(const Plinth::Texture& texture) {
    const auto* picture = dynamic_cast<const Plinth::PictureTexture*>(&texture);
    if (!picture)
        throw std::invalid_argument("CPersonalSpaceMgr.UploadPic: only a picture texture can be uploaded");
    return *picture;
}

// A token that names no upload is refused like one with a failing code: nothing would be stored under it.
bool Grants(const CPersonalSpace_GetFileTokenRet& reply) {
    // The object name is not tested here: an upload without one passes an empty name on.
    const CPersonalSpace_PicToken& token = reply.data;
    return reply.code == 0 && token.token && !token.token->empty() && token.bucketname && !token.bucketname->empty();
}

// Takes 64-bit operands so that a product of two sizes cannot overflow before the division. The
// quotient loses its fraction, 7 / 2 giving 3, and a picture side of zero gives 0 instead of a
// division by zero.
std::int32_t Divide(std::int64_t numerator, std::int64_t denominator) {
    return denominator == 0 ? 0 : static_cast<std::int32_t>(numerator / denominator);
}

// Wide enough to read, and not so tall that it runs off the screen; a narrow, tall picture may end narrower.
void FitPicture(Vellum::ToolkitTexture& widget, int width, int height) {
    // Both corrections start from the picture's own sides, so the rounding of the first does not
    // carry into the second. With a minimum width of 200 and a maximum height of 600, a picture of
    // 100 by 400 would first become 200 by 800 and then 150 by 600.
    widget.SetWidth(width);
    widget.SetHeight(height);
    if (widget.Width() < CPersonalSpaceMgr::MinPicWidth) {
        widget.SetWidth(CPersonalSpaceMgr::MinPicWidth);
        widget.SetHeight(Divide(std::int64_t{height} * CPersonalSpaceMgr::MinPicWidth, width));
    }
    // Reads the height back from the widget, since widening may just have pushed it over the
    // maximum.
    if (widget.Height() > CPersonalSpaceMgr::MaxPicHeight) {
        widget.SetHeight(CPersonalSpaceMgr::MaxPicHeight);
        widget.SetWidth(Divide(std::int64_t{width} * CPersonalSpaceMgr::MaxPicHeight, height));
    }
}

// `None` touches no widget, `Widget` sets the texture and leaves the size alone, and `Picture`
// also sizes the widget from the picture.
enum class Fit { None, Widget, Picture };

// The widget forms end silently once their widget is gone, whatever the download brought.
void ShowDownloaded(bool success, const std::optional<Bytes>& bytes, Fit fit,
                    const Handle<Vellum::ToolkitTexture>& widget,
                    const CPersonalSpaceMgr::TextureCallback& backAction) {
    // Passing this test is what allows the widget to be dereferenced below; `None` passes with an
    // empty handle because it never does so.
    if (fit != Fit::None && !widget)
        return;
    std::optional<Plinth::Picture> picture;
    if (success && bytes) {
        try {
            picture = Plinth::Picture::Decode(*bytes);
        } catch (const FormatError&) {
            // Bytes that are no picture fail as a download that brought nothing does.
        }
    }
    // A failed download, missing bytes and undecodable bytes all end here with the message, and
    // the callback is not called.
    if (!picture) {
        Game::MessageMgr::Inst().ShowMessageByName("PICTURE_DOWNLOAD_FAIL", false, true);
        return;
    }
    // This reference holds the texture until the callback has returned, even when no widget took
    // it.
    const Ref<Plinth::Texture> texture = New<Plinth::PictureTexture>(std::move(*picture));
    if (fit == Fit::Picture)
        FitPicture(*widget, texture->Width(), texture->Height());
    if (fit != Fit::None)
        widget->SetMainTexture(texture.Get());
    if (backAction)
        backAction(texture);
}

void Download(const std::string& path, Fit fit, const Handle<Vellum::ToolkitTexture>& widget,
              CPersonalSpaceMgr::TextureCallback backAction) {
    // The handle is captured as it is and tested only when the answer comes, as the widget may go
    // in the meantime.
    MainBehaviour().StartRoutine(HTTPHelper::DownloadFileData(
        path, [fit, widget, backAction = std::move(backAction)](bool success, std::optional<Bytes> bytes) {
            ShowDownloaded(success, bytes, fit, widget, backAction);
        }));
}

// The upload of a granted token; only a stored file's URL is handed on.
void UploadFile(const CPersonalSpace_GetFileTokenRet& reply, const std::string& path,
                CPersonalSpaceMgr::UrlCallback backFunction) {
    // The token and the bucket name are dereferenced below without a test, so the reply must have
    // passed `Grants` first.
    const CPersonalSpace_PicToken& token = reply.data;
    MainBehaviour().StartRoutine(
        HTTPHelper::KestorUploadFileData(path, *token.bucketname, *token.token, token.objectname.value_or(""),
                                         [backFunction = std::move(backFunction)](
                                             std::optional<std::string>, bool success, std::optional<std::string> url) {
                                             // A failed upload ends without a call and without a
                                             // message.
                                             if (success && url && backFunction)
                                                 backFunction(*url);
                                         }));
}

void UploadBytes(const CPersonalSpace_GetFileTokenRet& reply, Bytes bytes, HTTPHelper::UploadCallback done) {
    const CPersonalSpace_PicToken& token = reply.data;
    // Wrapping the bytes in an optional picks the upload form that takes data instead of a file
    // path. The same precondition holds as for `UploadFile`: `Grants` comes first.
    MainBehaviour().StartRoutine(HTTPHelper::KestorUploadFileData(std::optional(std::move(bytes)), *token.bucketname,
                                                                  *token.token, token.objectname.value_or(""),
                                                                  std::move(done)));
}

// Entries without a node are skipped. The list keeps its entries, now with destroyed nodes, so the
// caller has to clear it straight after.
template <class Entry>
void DestroyNodes(std::vector<Entry>& list) {
    for (Entry& entry : list) {
        if (entry.node)
            entry.node->Destroy();
    }
}

// Where an entry goes in a list being built: ordinary moments before the first with a smaller id, hot ones before
// the first with a greater hot index; after the items already there when they tie.
std::size_t PlaceOf(const std::vector<CPersonalSpace_MomentCacheData>& list,
                    const CPersonalSpace_GetMomentItem& moment) {
    // The moment being placed picks the rule. Among ids 9, 7, 4 an ordinary moment with id 5 gets
    // place 2, before the 4; among hot indexes 1, 2, 4 a hot one with index 2 also gets place 2,
    // after its equal.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CPersonalSpace_GetMomentItem& other = list[i].data;
        if (moment.hot_index <= 0 ? other.id < moment.id : other.hot_index > moment.hot_index)
            return i;
    }
    return list.size();
}

} // namespace

// Drops the completion without calling it.
void CPersonalSpaceMgr::ClearShareContent() {
    HOTFIX(CPersonalSpaceMgr, ClearShareContent);
    shareText.reset();
    shareImg.reset();
    OnShareTextComplete = nullptr;
}

void CPersonalSpaceMgr::UploadPic(const std::string& uploadType, const NullableText& picturePath,
                                  UrlCallback backFunction) {
    HOTFIX(CPersonalSpaceMgr, UploadPic, uploadType, picturePath, backFunction);
    // Without a path nothing is asked for, and the callback is not called.
    if (!picturePath)
        return;
    GetFileUploadToken(
        uploadType,
        [path = *picturePath, backFunction = std::move(backFunction)](CPersonalSpace_GetFileTokenRet reply) {
            if (Grants(reply))
                UploadFile(reply, path, backFunction);
        },
        nullptr);
}

void CPersonalSpaceMgr::UploadPic(const std::string& uploadType, const Ref<Plinth::Texture>& pic,
                                  UrlCallback backFunction) {
    HOTFIX(CPersonalSpaceMgr, UploadPic, uploadType, pic, backFunction);
    if (!pic || !pic->IsAlive())
        return;
    // Tested before the token is asked for, so that a wrong kind of texture throws to the caller
    // and not later inside the reply.
    RequirePicture(*pic);
    // The reply calls a member function, so the captured reference keeps the manager alive until
    // then.
    const Ref<CPersonalSpaceMgr> self(this);
    GetFileUploadToken(
        uploadType,
        [self, pic, backFunction = std::move(backFunction)](CPersonalSpace_GetFileTokenRet reply) {
            self->GetPhotoTokenBack(reply, pic, backFunction);
        },
        nullptr);
}

void CPersonalSpaceMgr::UploadEventPic(const NullableText& path, UrlCallback backFunction) {
    HOTFIX(CPersonalSpaceMgr, UploadEventPic, path, backFunction);
    UploadPic(Upload_EventPhotoType, path, std::move(backFunction));
}

void CPersonalSpaceMgr::UploadEventPic(const Ref<Plinth::Texture>& pic, UrlCallback backFunction) {
    HOTFIX(CPersonalSpaceMgr, UploadEventPic, pic, backFunction);
    UploadPic(Upload_EventPhotoType, pic, std::move(backFunction));
}

void CPersonalSpaceMgr::GetPhotoTokenBack(const CPersonalSpace_GetFileTokenRet& data, const Ref<Plinth::Texture>& pic,
                                          UrlCallback backFunction) {
    HOTFIX(CPersonalSpaceMgr, GetPhotoTokenBack, data, pic, backFunction);
    // The texture may have gone while the token was on its way.
    if (!Grants(data) || !pic || !pic->IsAlive())
        return;
    // The picture is encoded only after the grant, so a refused token costs no encoding, and the
    // pixels sent are those of this moment, not those of the `UploadPic` call.
    UploadBytes(data, Quill::Web::ImageCodec::EncodeJpeg(RequirePicture(*pic).Pixels()),
                [backFunction = std::move(backFunction)](bool success, std::optional<std::string> url) {
                    if (success && url && backFunction)
                        backFunction(*url);
                });
}

void CPersonalSpaceMgr::UploadSpaceVoice(const Bytes& uploadData, double time) {
    HOTFIX(CPersonalSpaceMgr, UploadSpaceVoice, uploadData, time);
    const Ref<CPersonalSpaceMgr> self(this);
    // The clip arrives by reference, so the reply captures a copy that outlasts the caller's
    // buffer.
    GetFileUploadToken(
        Upload_VoiceMessageType,
        [self, uploadData, time](CPersonalSpace_GetFileTokenRet reply) {
            self->GetVioceTokenBack(reply, uploadData, time);
        },
        nullptr);
}

void CPersonalSpaceMgr::GetVioceTokenBack(const CPersonalSpace_GetFileTokenRet& data, const Bytes& uploadData,
                                          double time) {
    HOTFIX(CPersonalSpaceMgr, GetVioceTokenBack, data, uploadData, time);
    if (!Grants(data))
        return;
    const Ref<CPersonalSpaceMgr> self(this);
    // The message and the new signature wait for the stored file's URL; a failed upload changes
    // nothing and shows nothing.
    UploadBytes(data, uploadData, [self, time](bool success, std::optional<std::string> url) {
        if (!success || !url)
            return;
        Game::MessageMgr::Inst().ShowMessageByName("Voice_Send_Success", false, true);
        self->SetSignatureVoice(url, time, nullptr, nullptr);
    });
}

void CPersonalSpaceMgr::PlaySpaceVoice(const std::string& url) {
    HOTFIX(CPersonalSpaceMgr, PlaySpaceVoice, url);
    // Without a player set, the request is dropped.
    if (s_PlaySpaceVoice)
        s_PlaySpaceVoice(url);
}

void CPersonalSpaceMgr::DownLoadPortraitPic(const std::string& path, const Handle<Vellum::ToolkitTexture>& uiTexture,
                                            TextureCallback backAction) {
    HOTFIX(CPersonalSpaceMgr, DownLoadPortraitPic, path, uiTexture, backAction);
    Download(path, Fit::Widget, uiTexture, std::move(backAction));
}

void CPersonalSpaceMgr::DownLoadPic(const std::string& path, const Handle<Vellum::ToolkitTexture>& uiTexture,
                                    TextureCallback backAction) {
    HOTFIX_STATIC(CPersonalSpaceMgr, DownLoadPic, path, uiTexture, backAction);
    Download(path, Fit::Picture, uiTexture, std::move(backAction));
}

void CPersonalSpaceMgr::DownLoadTexture(const std::string& path, TextureCallback backAction) {
    HOTFIX_STATIC(CPersonalSpaceMgr, DownLoadTexture, path, backAction);
    // With no widget to fill, the callback is the only receiver of the texture.
    Download(path, Fit::None, nullptr, std::move(backAction));
}

void CPersonalSpaceMgr::ClearCacheData() {
    HOTFIX(CPersonalSpaceMgr, ClearCacheData);
    // The nodes are reached through the list, so they have to be destroyed before it is cleared.
    DestroyNodes(momentCacheList);
    momentCacheList.clear();
    // The dictionary has to go too: rebuilding a list from it with `updateMomentCacheList` would
    // bring destroyed nodes back.
    momentCacheDic.clear();
    DestroyNodes(leaveMessageCacheList);
    leaveMessageCacheList.clear();
    leaveMessageCacheDic.clear();
    // The textures may still be shown elsewhere.
    smallPicCacheList.clear();
    smallPicCacheDic.clear();
    picCacheList.clear();
    picCacheDic.clear();
}

// The parameters hide the members of the same names, so only the list passed in is rebuilt. Each
// entry is copied into its sorted place: moments coming with ids 3, 8 and 5 end as 8, 5, 3.
void CPersonalSpaceMgr::updateMomentCacheList(
    const OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData>& momentCacheDic,
    std::vector<CPersonalSpace_MomentCacheData>& momentCacheList, SceneObject* poolNode) {
    HOTFIX(CPersonalSpaceMgr, updateMomentCacheList, momentCacheDic, Script::Out(momentCacheList), poolNode);
    momentCacheList.clear();
    for (const auto& [id, entry] : momentCacheDic) {
        // Nodes are parked under the pool node, and the position is reset after the move because
        // it is relative to the new parent. An entry without a node is listed all the same.
        if (entry.node) {
            entry.node->SetParent(poolNode);
            entry.node->SetLocalPosition({0, 0, 0});
        }
        momentCacheList.insert(
            momentCacheList.begin() + static_cast<std::ptrdiff_t>(PlaceOf(momentCacheList, entry.data)), entry);
    }
}

void CPersonalSpaceMgr::SetNodeDragScroll(SceneObject& node, Vellum::ToolkitScrollView* scrollView) {
    HOTFIX(CPersonalSpaceMgr, SetNodeDragScroll, node, scrollView);
    // The view is handed on untested, null included. The search runs once, so drag components
    // added under the node later need another call.
    for (const Ref<Vellum::ToolkitDragScrollView>& drag :
         node.GetComponents<Vellum::ToolkitDragScrollView>(SceneObject::Reach::ActiveChildren))
        drag->SetScrollView(scrollView);
}

} // namespace Quill::Web
