/*
 * Hands picture requests to the Android activity through a Java object, and loads pictures from a
 * file or the web into a toolkit texture. The short SettingAvaterFormMobile fills in the static
 * receiver names and goes through the long one, which checks its texts before the Java call.
 * LoadPicture borrows a behaviour from s_FindMain and runs LoadPhotoTexture on it as a routine, so
 * the hook has to be set before the first load.
 */
#include "media/native_handle.h"

#include "core/common_info.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "core/switch_mgr.h"
#include "engine/graphics/texture.h"
#include "engine/web_request.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"

namespace Quill::Media {

// The text is looked up on the first call and then kept, so a later change in what GetString
// returns does not reach it.
const std::string& NativeHandle::AlertString() {
    static const std::string text = Core::LocalString::GetString("PC版本暂不支持图片上传，请在移动端使用此功能");
    return text;
}

const std::string& NativeHandle::AlertString1() {
    static const std::string text = Core::LocalString::GetString("PC版本暂不支持拍照，请在移动端使用此功能");
    return text;
}

NativeHandle::NativeHandle() : m_NativeObj(Plinth::JavaClass::CurrentActivity()) {
    HOTFIX_CTOR(NativeHandle);
}

void NativeHandle::SettingAvaterFormMobile(const NullableText& strObjectName, const NullableText& strFuncName,
                                           const NullableText& strFileName, int picWidth, int picHeight) {
    HOTFIX(NativeHandle, SettingAvaterFormMobile, strObjectName, strFuncName, strFileName, picWidth, picHeight);
    const auto invalid = [](const NullableText& text) { return !text || text->empty(); };
    // All three texts must be present and not empty, since the Java call below dereferences them
    // without another check.
    if (invalid(strObjectName) || invalid(strFuncName) || invalid(strFileName)) {
        Core::CLogMgr::Log("NativeHandle::SettingAvaterFormMobile params is invalid");
        return;
    }
    if (!m_NativeObj)
        return;
    m_NativeObj->Call("SettingAvaterFormMobile", *strObjectName, *strFuncName, *strFileName);
}

void NativeHandle::SettingAvaterFormMobile(const NullableText& strFileName) {
    HOTFIX(NativeHandle, SettingAvaterFormMobile, strFileName);
    // The first two names are the static members, while strFileName is the parameter, which hides
    // nothing here.
    SettingAvaterFormMobile(strObjectName, strFuncName, strFileName, 0, 0);
}

void NativeHandle::LoadPicture(Vellum::ToolkitTexture* uiTexture, std::string imgPath) {
    HOTFIX(NativeHandle, LoadPicture, uiTexture, imgPath);
    // An unset hook and a hook that answers null end the same way: an error is logged and no
    // routine starts.
    Plinth::Behaviour* main = s_FindMain ? s_FindMain() : nullptr;
    if (!main) {
        Core::CLogMgr::LogError("NativeHandle::LoadPicture has no behaviour to load on");
        return;
    }
    // The widget may be gone by the time the picture arrives.
    main->StartRoutine(LoadPhotoTexture(
        std::move(imgPath), [widget = Handle<Vellum::ToolkitTexture>(uiTexture)](const Ref<Plinth::Texture>& texture) {
            if (Vellum::ToolkitTexture* shown = widget.Get())
                shown->SetMainTexture(texture.Get());
        }));
}

// The path is taken by value because the routine outlives the call that starts it and needs its
// own copy across the waits.
Routine NativeHandle::LoadPhotoTexture(std::string imgPath, Callback<void(Ref<Plinth::Texture>)> callback) {
    if (!imgPath.starts_with("http") && !imgPath.starts_with(Core::CommonInfo::WWW_LOCAL_PREFIX))
        imgPath = Core::CommonInfo::WWW_LOCAL_PREFIX + imgPath;
    const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(imgPath);
    co_yield request;
    // With the switch on, one more frame passes before the result is read.
    if (Core::CSwitchMgr::SafeWWWEnabled())
        co_yield nullptr;
    // The callback is not called on a failed request, so the widget keeps what it showed before.
    if (request->Failed())
        co_return;
    Ref<Plinth::Texture> texture;
    try {
        texture = Plinth::PictureTexture::Decode(request->Body());
    } catch (const std::exception& error) {
        // A body that is no picture shows as the engine shows any picture that it cannot decode.
        Core::CLogMgr::LogWarning(std::string("NativeHandle::LoadPicture: ") + error.what());
        texture = New<Plinth::PictureTexture>(Plinth::Picture(8, 8));
    }
    if (callback)
        callback(texture);
}

} // namespace Quill::Media
