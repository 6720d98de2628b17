/*
 * Carries a photo from the click on a slot's button to the picture shown in that slot. OpenLibery
 * notes the slot in indexFlag and the file name in PortraitSaveName, then asks the native side;
 * GetPhoto turns the answer into a path and gives it to callBackFunc with the slot; FileGetTex
 * decodes a file into the current slot. The answer carries no slot number, so indexFlag has to
 * stay unchanged from the click until the picture is shown.
 */
#include "media/photo_controler.h"

#include "base/files.h"
#include "base/text.h"
#include "core/log_mgr.h"
#include "device/native_utility.h"
#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"
#include "toolkit/input_relay.h"
#include "toolkit/texture.h"
#include "ui/bexa_button.h"

#include <fmt/format.h>

namespace Quill::Media {

void PhotoControler::OnStart() {
    m_Native = New<NativeHandle>();
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        auto& button = photoBtn[slot - 1];
        auto& picture = texture[slot - 1];
        // The search by name fills only links that are still empty; slot 1 is stored at index 0.
        if (!button)
            if (Plinth::SceneObject* found = Owner().FindByName(fmt::format("photoBtn{}", slot)))
                button = found->GetComponent<UI::BexaButton>();
        if (!picture)
            if (Plinth::SceneObject* found = Owner().FindByName(fmt::format("texture{}", slot)))
                picture = found->GetComponent<Vellum::ToolkitTexture>();
        if (UI::BexaButton* linked = button.Get())
            Vellum::ToolkitInputRelay::Get(linked->Owner())->onClick.Set({this, &PhotoControler::OpenLibery});
        // Pictures start hidden, and FileGetTex turns on the one it fills.
        if (Vellum::ToolkitTexture* shown = picture.Get())
            shown->Owner().SetActive(false);
    }
}

void PhotoControler::OpenLibery(Plinth::SceneObject* go) {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const UI::BexaButton* button = photoBtn[slot - 1].Get();
        if (button && go && &button->Owner() == go) {
            indexFlag = slot;
            // Slot 3 asks for "Croped_Photo3.png", so a pick for one slot does not overwrite
            // another slot's file.
            PortraitSaveName = fmt::format("Croped_Photo{}.png", slot);
            break;
        }
    }
    // A click that no slot owns, before any slot was clicked, has no slot to fill.
    if (indexFlag < 1 || indexFlag > SLOT_COUNT)
        return;
    if (Device::NativeUtility::hasPermission(STORAGE_PERMISSION)) {
        if (personalInfoCallback)
            personalInfoCallback("photos", "NULL");
        m_Native->SettingAvaterFormMobile("otoContainer", "GetPhoto", PortraitSaveName, 300, 300);
    } else {
        // The method ends after this request, so the pick itself needs another click once the
        // permission is there.
        Device::NativeUtility::requestPermission(STORAGE_PERMISSION, STORAGE_REQUEST_CODE);
    }
}

void PhotoControler::GetPhoto(const std::string& retStr) {
    HOTFIX(PhotoControler, GetPhoto, retStr);
    Plinth::Log::Info("android give strResult ==> " + retStr);
    const std::vector<std::string_view> pieces = Split(retStr, '|');
    // A cancelled or failed pick stops here, and callBackFunc hears nothing of it.
    if (pieces.empty() || pieces[0] != "eResult_Success")
        return;
    // "eResult_Success|/a/b.png" gives "/a/b.png"; "eResult_Success" alone gives the name from the
    // last click in the persistent folder.
    const std::string path =
        pieces.size() > 1 ? std::string(pieces[1]) : Plinth::Paths::PersistentData() + "/" + PortraitSaveName;
    if (callBackFunc)
        callBackFunc(path, indexFlag);
}

void PhotoControler::FileGetTex(const std::string& path) {
    HOTFIX(PhotoControler, FileGetTex, path);
    Plinth::Log::Info("LOAD IMG -_____" + path);
    Vellum::ToolkitTexture* shown = Slot(indexFlag);
    if (!shown)
        return;
    const auto picture = Plinth::PictureTexture::Decode(ReadFile(path));
    shown->Owner().SetActive(true);
    shown->SetMainTexture(picture.Get());
}

Vellum::ToolkitTexture* PhotoControler::Slot(int index) const {
    // Slots 1 to 8 map to indexes 0 to 7; 0, which means that nothing was clicked yet, gives null.
    return index >= 1 && index <= SLOT_COUNT ? texture[index - 1].Get() : nullptr;
}

} // namespace Quill::Media
