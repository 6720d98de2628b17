#pragma once

#include "base/callback.h"
#include "base/date_time.h"
#include "base/object.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "web/http_form.h"
#include "web/personal_space_media.h"
#include "web/personal_space_records.h"
#include "web/personal_space_reply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellum {
class ToolkitScrollView;
class ToolkitTexture;
} // namespace Vellum

namespace Quill::Script {
class ClassInfo;
class Function;
class Value;
} // namespace Quill::Script

namespace Quill::Web {

// The one client of the personal-space service: the login key, the gates, and the signed form POST that every
// request is, with its content plain or LZMA-packed. A reply is converted into a record and handed to the success
// callback whatever its "code"; a transport failure or a reply that does not convert calls the failure callback.
// A closed gate sends nothing and calls nothing. The address and the salt are settings, and neither the key, the
// signature, the salt nor the content is ever logged. Dropped at every player login. Main thread only.
class CPersonalSpaceMgr final : public Object {
public:
    using ExtraFields = OrderedMap<std::string, std::string>;
    // (the transport succeeded, the body or the error text)
    using FinishCallback = Callback<void(bool ok, std::string text)>;
    using FailCallback = Callback<void()>;
    template <class TRet>
    using SuccessCallback = Callback<void(TRet record)>;

    CPersonalSpaceMgr();

    // Made on first use, and anew after `Reset`.
    static Ref<CPersonalSpaceMgr> Inst();
    static void Reset();

    void StartUp(std::optional<std::string> token);
    void SyncData();

    // The login key, sent as "skey".
    std::optional<std::string> Token;

    bool OpenPersonalSpaceCheck();
    static std::int32_t EnterPersonalSpaceMiniLevel();

    // Read from and written to the settings "web.space_base_url" and "web.space_salt".
    static std::string BASE_URL();
    static void SetBASE_URL(const std::string& value);
    static std::string MD5_SALT();
    static void SetMD5_SALT(const std::string& value);

    static inline bool OpenPersonalSpace = true;
    static inline bool OpenPersonalSpaceEntrance = true;
    static inline bool CompressContent = false;
    static inline bool s_DisablePushDataByWWW = true;
    static inline bool s_UseNewDeserializeJson = true;
    static inline bool m_LogineMsgRegistered = false;

    static constexpr int PUSH_TIMEOUT_MS = 1'000'000;

    // The short form: no role, no name, no content, server 0.
    template <class TRet>
    void PushData(const std::string& action, SuccessCallback<TRet> onSuccess, FailCallback onFail,
                  const ExtraFields& param) {
        PushData<TRet>(action, 0, std::nullopt, std::nullopt, 0, std::move(onSuccess), std::move(onFail), param);
    }

    template <class TRet>
    void PushData(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                  const std::optional<std::string>& content, std::int32_t serverId, SuccessCallback<TRet> onSuccess,
                  FailCallback onFail, const ExtraFields& extraContent) {
        PushDataRaw(action, roleId, name, content, serverId,
                    ReplyHandler<TRet>(std::move(onSuccess), std::move(onFail)), extraContent);
    }

    // The object form: the record's JSON text is the content. A record that does not convert is sent without
    // content, with a warning that names the action only.
    template <class TParam, class TRet>
    void PushData(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                  std::int32_t serverId, const std::optional<TParam>& obj, SuccessCallback<TRet> onSuccess,
                  FailCallback onFail, const ExtraFields& extraContent) {
        std::optional<std::string> content;
        if (obj) {
            content = EncodeRequest(*obj);
            if (!content)
                WarnUnconverted(action);
        }
        PushData<TRet>(action, roleId, name, content, serverId, std::move(onSuccess), std::move(onFail), extraContent);
    }

    // The untyped core of every form: `onDone` gets (true, body) or (false, error text) once the request is over.
    // Through a closed gate nothing is sent and `onDone` is never called.
    void PushDataRaw(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                     const std::optional<std::string>& content, std::int32_t serverId, FinishCallback onDone,
                     const ExtraFields& extraContent);

    // The form that `PushDataRaw` posts; null when a gate is closed.
    std::optional<Ref<CHTTPForm>> MakeForm(std::uint64_t roleId, const std::optional<std::string>& name,
                                           const std::optional<std::string>& content, std::int32_t serverId,
                                           const ExtraFields& extraContent);

    // A null encoding reads the body as the request's text; otherwise only UTF-8 is known.
    static Routine DoPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback, int timeout);
    static Routine DoPost(std::string url, Ref<CHTTPForm> form, std::optional<std::string> encoding,
                          FinishCallback onFinishCallback, int timeout);
    static Routine DoWWWPost(std::string url, Ref<CHTTPForm> form, FinishCallback onFinishCallback, int timeout);

    // The signature: md5(time + id + md5(content) + salt), each as lower-case hex.
    static std::optional<std::string> MakeToken(std::uint64_t id, std::uint64_t time,
                                                const std::optional<std::string>& content);
    static std::optional<std::string> GetHexMd5_Internal(const std::optional<std::string>& inputStr);
    // An LZMA stream with its size known and no end marker, each byte as "%XX".
    static std::optional<std::string> CompressLZMA(const std::optional<std::string>& inputStr);
    // Raises on text that is not such a stream, or whose output and dictionary window together would take more than
    // "web.space_unpack_limit" bytes.
    static std::optional<std::string> DecompressLZMA(const std::optional<std::string>& inputStr);

    // The requests built from typed arguments, in personal_space_ops.cpp. Each posts the short form, so none sends a
    // role, a signature or content; the callbacks may be null.
    void SetPhoto(std::optional<std::string> photoUrl, SuccessCallback<CPersonalSpace_BaseRet> onSuccess,
                  FailCallback onFail);
    // Sends nothing without a URL.
    void SetSignatureVoice(std::optional<std::string> voiceUrl, double time,
                           SuccessCallback<CPersonalSpace_BaseRet> onSuccess, FailCallback onFail);
    // Sends nothing without a type.
    void GetFileUploadToken(std::optional<std::string> uploadType,
                            SuccessCallback<CPersonalSpace_GetFileTokenRet> onSuccess, FailCallback onFail);
    void SetPrivacy(CPersonalSpace_Privacy privacy, SuccessCallback<CPersonalSpace_BaseRet> onSuccess,
                    FailCallback onFail);
    // Sends nothing unless both are given.
    void SaveUploadPic(std::optional<std::string> pictype, std::optional<std::string> url,
                       SuccessCallback<CPersonalSpace_BaseRet> onSuccess, FailCallback onFail);
    void GetUploadPic(std::int64_t id, SuccessCallback<CPersonalSpace_PhotoRet> onSuccess, FailCallback onFail);

    // The scripts' `PushData`: `replyType` names the record of the family that the reply becomes, and is checked
    // before anything is sent. `obj`, when given, is a record of the family sent as the content.
    void PushDataNamed(const std::string& action, const Script::ClassInfo* replyType, const Script::Function& onSuccess,
                       const Script::Function& onFail, const ExtraFields& param);
    void PushDataNamed(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                       const std::optional<std::string>& content, std::int32_t serverId,
                       const Script::ClassInfo* replyType, const Script::Function& onSuccess,
                       const Script::Function& onFail, const ExtraFields& extraContent);
    // The object form, for every record of the family.
    template <class TParam>
    void PushDataObject(const std::string& action, std::uint64_t roleId, const std::optional<std::string>& name,
                        std::int32_t serverId, const TParam& obj, const Script::ClassInfo* replyType,
                        const Script::Function& onSuccess, const Script::Function& onFail,
                        const ExtraFields& extraContent);

    // A record of the family as the writer's tree (tables and values, null as nil) and as JSON text; both null for a
    // null record or at a depth of 100 or more.
    template <class T>
    Script::Value BuildJsonStruct(const T& obj, int layer);
    template <class T>
    std::optional<std::string> Object2Json(const T& jsonStruct);
    // A record of `type` read from JSON text at depth `layer`, as replies are; nil when the text gives no record, or
    // when the source is no text. Raises for a type that is not of the family.
    Script::Value Json2Object(const Script::ClassInfo* type, const Script::Value& sourceObj, int layer);

    // A fresh role record for scripts to fill before they push it.
    Ref<CPersonalSpace_RoleInfo> GetRoleInfo();
    CPersonalSpace_RoleEquip GetRoleEquip();
    // A Unix time in seconds as its date in UTC+8, "2019-3-7".
    static std::string GetTimeString(double time);
    // Reports nothing: the screens call it, and the service has no report to take.
    void DoReport(std::optional<std::string> content);

    std::uint64_t GM_ID() const { return m_GMID; }
    void SetGM_ID(std::uint64_t value) { m_GMID = value; }
    const std::optional<std::string>& GM_Name() const { return m_GMName; }
    void SetGM_Name(std::optional<std::string> value) { m_GMName = std::move(value); }

    // What the screens keep between openings; compiled code only sets it up.
    DateTime PushRoleSaveTime;
    static inline double PushRoleTimeDisMinutes = 30.0;
    std::uint64_t openSpacePersonId = 0;
    std::uint64_t firstSpacePersonId = 0;
    std::int32_t openCount = 0;
    std::int32_t openDefaultTab = 0;
    OrderedMap<std::uint32_t, std::uint32_t> playerCapacity_detailData;
    std::uint64_t playerCapacity_totalZhanli = 0;
    std::uint64_t playerCapacity_playerid = 0;
    std::optional<std::string> playerCapacity_playername;
    // Localised when the first manager is made, once the texts are loaded.
    static inline std::string ServerSplitChar;
    static inline std::vector<std::string> MonthNameArray;

    // Switches that only the screens read.
    static inline bool TotalSetPortraitEnable = true;
    static inline bool AndroidSetPortraitEnable = true;
    static inline bool AndroidSpeSetPortraitEnable = true;
    static inline std::int32_t AndroidSetPortraitNotSupportMaxVersion = 182003;
    static inline bool AutoGetPositionSign = true;
    static inline bool MomentAddPicEnable = true;
    static inline bool SignatureVoice = true;
    static inline bool LBSEnable = true;
    static inline bool LBSWINEnable = false;
    static inline bool EnableHideUsedName = true;
    static inline bool EnableGMSpace = true;
    // Media: uploads to object storage, picture downloads into texture widgets, and the screens' caches.
    using UrlCallback = Callback<void(std::string url)>;
    using TextureCallback = Callback<void(Ref<Plinth::Texture> texture)>;

    // The "type" of a token request.
    static inline std::string Upload_PortraitPhotoType = "photo";
    static inline std::string Upload_MomentPhotoType = "moment";
    static inline std::string Upload_EventPhotoType = "event";
    static inline std::string Upload_VoiceMessageType = "tape";
    static inline std::string Upload_CJBPicType = "cjbpic";
    static inline std::string Upload_CJBSharePicType = "cjbsharepic";

    static inline std::int32_t MinPicWidth = 500;
    static inline std::int32_t MaxPicHeight = 1500;
    // For the scripts that fill the picture caches; nothing compiled trims them.
    static inline std::int32_t MaxSmallPicCacheNum = 10;
    static inline std::int32_t MaxPicCacheNum = 5;

    std::vector<CPersonalSpace_MomentCacheData> momentCacheList;
    OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData> momentCacheDic;
    std::vector<CPersonalSpace_MomentCacheData> hotMomentList;
    OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData> hotMomentDic;
    std::vector<CPersonalSpace_MomentCacheData> allhotMomentList;
    OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData> allhotMomentDic;
    CPersonalSpace_SaveNodeInfo hotMomentSaveNodeInfo;
    std::vector<CPersonalSpace_LeaveMessageCacheData> leaveMessageCacheList;
    OrderedMap<std::uint64_t, CPersonalSpace_LeaveMessageCacheData> leaveMessageCacheDic;
    std::vector<CPersonalSpace_PicCacheData> smallPicCacheList;
    OrderedMap<std::string, CPersonalSpace_PicCacheData> smallPicCacheDic;
    std::vector<CPersonalSpace_PicCacheData> picCacheList;
    OrderedMap<std::string, CPersonalSpace_PicCacheData> picCacheDic;

    // Slots for the scripts' share flow; nothing compiled reads them.
    NullableText shareText;
    NullableText shareImg;
    Action OnShareTextComplete;
    void ClearShareContent();

    // The URL of the stored file reaches `backFunction` only when the upload succeeded. A refused token (a code
    // other than 0, or no token or bucket) starts nothing and calls nothing.
    void UploadPic(const std::string& uploadType, const NullableText& picturePath, UrlCallback backFunction);
    // Uploaded as JPEG; a picture texture only.
    void UploadPic(const std::string& uploadType, const Ref<Plinth::Texture>& pic, UrlCallback backFunction);
    void UploadEventPic(const NullableText& path, UrlCallback backFunction);
    void UploadEventPic(const Ref<Plinth::Texture>& pic, UrlCallback backFunction);
    void GetPhotoTokenBack(const CPersonalSpace_GetFileTokenRet& data, const Ref<Plinth::Texture>& pic,
                           UrlCallback backFunction);
    // Makes the uploaded voice the signature voice.
    void UploadSpaceVoice(const Bytes& uploadData, double time);
    void GetVioceTokenBack(const CPersonalSpace_GetFileTokenRet& data, const Bytes& uploadData, double time);

    // A failed download, or bytes that are no picture, show "PICTURE_DOWNLOAD_FAIL"; a widget destroyed meanwhile
    // ends it silently. Each call makes a new texture, which no cache keeps.
    void DownLoadPortraitPic(const std::string& path, const Handle<Vellum::ToolkitTexture>& uiTexture,
                             TextureCallback backAction);
    // At least `MinPicWidth` wide and at most `MaxPicHeight` high, keeping the picture's shape.
    static void DownLoadPic(const std::string& path, const Handle<Vellum::ToolkitTexture>& uiTexture,
                            TextureCallback backAction);
    static void DownLoadTexture(const std::string& path, TextureCallback backAction);

    // Destroys the moment and message nodes and empties those caches and the picture caches; the hot moments stay.
    void ClearCacheData();
    // Refills the list from the map: ordinary moments by descending id, then hot ones by ascending hot index, each
    // node moved under `poolNode`.
    void updateMomentCacheList(const OrderedMap<std::uint64_t, CPersonalSpace_MomentCacheData>& momentCacheDic,
                               std::vector<CPersonalSpace_MomentCacheData>& momentCacheList,
                               Plinth::SceneObject* poolNode);
    // Plays a voice of the personal space through the voice player, which fills `s_PlaySpaceVoice`; without it, or
    // for an address that names no file of the voice cache, nothing plays.
    void PlaySpaceVoice(const std::string& url);
    static inline Callback<void(std::string url)> s_PlaySpaceVoice;
    // So that dragging an entry of a list scrolls that list.
    void SetNodeDragScroll(Plinth::SceneObject& node, Vellum::ToolkitScrollView* scrollView);

private:
    // The screens' state that needs the localised texts; in personal_space_ops.cpp.
    void SetUpScreenState();

    std::uint64_t m_GMID = 0;
    std::optional<std::string> m_GMName;
    template <class TRet>
    static FinishCallback ReplyHandler(SuccessCallback<TRet> onSuccess, FailCallback onFail) {
        return [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool ok, const std::string& text) {
            if (ok) {
                TRet record{};
                std::string error;
                if (DecodeReply<TRet>(text, record, s_UseNewDeserializeJson, error)) {
                    if (onSuccess)
                        onSuccess(std::move(record));
                    return;
                }
                WarnUndecoded(error);
            }
            if (onFail)
                onFail();
        };
    }

    static void WarnUnconverted(const std::string& action);
    static void WarnUndecoded(const std::string& error);
};

} // namespace Quill::Web
