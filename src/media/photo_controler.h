#pragma once

#include "base/callback.h"
#include "engine/behaviour.h"
#include "media/native_handle.h"

#include <array>

namespace Vellum {
class ToolkitTexture;
}

namespace Quill::UI {
class BexaButton;
}

namespace Quill::Media {

// A window's eight photo slots, filled from the gallery. A click on a slot's button asks the activity for a picture
// (or, without the storage permission, asks for that); the answer comes back to `GetPhoto` as a message, so the
// behaviour sits on the object "otoContainer". Slots count from 1, and their buttons and pictures are the children
// "photoBtn1" … "photoBtn8" and "texture1" … "texture8" unless they are linked.
class PhotoControler : public Plinth::Behaviour {
public:
    static constexpr int SLOT_COUNT = 8;
    static constexpr std::string_view STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr int STORAGE_REQUEST_CODE = 1167;

    using OnUsePersonalInfo = Callback<void(std::string eventName, std::string paramsStr)>;
    using OnGetPhotoFunc = Callback<void(std::string pathStr, int photoIndex)>;
    using OnGetPhotoFunc1 = Callback<void(int code, std::string backstr)>;

    // Shared by every slot window, and kept from one pick to the next.
    static inline std::string PortraitSaveName = "default.png";

    void GetPhoto(const std::string& retStr);
    void FileGetTex(const std::string& path);

    int IndexFlag() const { return indexFlag; }
    void SetIndexFlag(int value) { indexFlag = value; }

    std::array<Handle<UI::BexaButton>, SLOT_COUNT> photoBtn;
    std::array<Handle<Vellum::ToolkitTexture>, SLOT_COUNT> texture;
    Ref<NativeHandle> m_Native;
    // The slot being filled; 0 until a slot is clicked.
    int indexFlag = 0;
    OnUsePersonalInfo personalInfoCallback;
    OnGetPhotoFunc callBackFunc;
    // For the scripts; compiled code never calls it.
    OnGetPhotoFunc1 callBackFunc1;

private:
    void OnStart() override;
    void OpenLibery(Plinth::SceneObject* go);
    Vellum::ToolkitTexture* Slot(int index) const;
};

} // namespace Quill::Media
