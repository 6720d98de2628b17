/*
 * Builds the window descriptors that compiled code opens by itself. Each accessor keeps a
 * function-local static reference, so the first call creates the descriptor and later calls return
 * that same object, which callers may compare by address. Creation runs through one helper, and a
 * second helper fixes the settings shared by the pop-ups that close across scenes.
 */
#include "ui/ui_module.h"

namespace Quill::UI {
namespace {

// Both flags are plain bools, so swapping them at a call would still compile: keeping the window
// comes first, closing it across scenes second. The last constructor argument is false, so depths
// are reset until SetDontResetDepth says otherwise.
CUIModule& Made(std::string name, std::string path, UIParentType type, bool dontDestroy, bool acrossScene) {
    // Descriptors live for the whole process.
    return *new CUIModule(std::move(name), std::move(path), type, dontDestroy, acrossScene, false);
}

CUIModule& Popup(std::string name, std::string path) {
    return Made(std::move(name), std::move(path), UIParentType::POP_UI_ROOT, false, true);
}

} // namespace

// The fourth and fifth parameters stand in the opposite order to the members they fill. The
// initializer list follows the members' declaration order, which is the order in which C++ runs
// it.
CUIModule::CUIModule(std::string name, std::string path, UIParentType type, bool dontDestory, bool closeWhenAcrossScene,
                     bool dontdepth)
    : m_Name(std::move(name)),
      m_Path(std::move(path)),
      m_Type(type),
      m_CloseWhenAcrossScene(closeWhenAcrossScene),
      m_DontDestroy(dontDestory),
      m_DontResetDepth(dontdepth) {}

CUIModule& CUIResources::LoginWnd() {
    static CUIModule& module =
        Made("LoginWnd", "UI/Prefab/Login/LoginWnd.prefab", UIParentType::BASE_UI_ROOT, false, false);
    return module;
}

CUIModule& CUIResources::MainWnd() {
    static CUIModule& module =
        Made("MainWnd", "UI/Prefab/Main/MaininterfaceWnd.prefab", UIParentType::BASE_UI_ROOT, false, false);
    return module;
}

CUIModule& CUIResources::MiddleNoticeCenter() {
    // Calls Made rather than Popup, because Popup would turn on closing across scenes.
    static CUIModule& module = Made("MiddleNoticeCenter", "UI/Prefab/Common/MiddleNoticeCenter.prefab",
                                    UIParentType::POP_UI_ROOT, false, false);
    return module;
}

CUIModule& CUIResources::GMTWnd() {
    static CUIModule& module = Made("GMTWnd", "UI/Prefab/GMTWnd.prefab", UIParentType::POP_UI_ROOT, false, false);
    return module;
}

CUIModule& CIndirectUIResources::ActionSheetMenu() {
    static CUIModule& module = Popup("ActionSheetMenu", "UI/Prefab/ActionSheetDialog.prefab");
    return module;
}

CUIModule& CIndirectUIResources::PopupMenu() {
    static CUIModule& module = Popup("PopupMenu", "UI/Prefab/PopupMenu.prefab");
    return module;
}

CUIModule& CIndirectUIResources::MessageBoxBgCanClick() {
    static CUIModule& module = Popup("MessageBoxBgCanClick", "UI/Prefab/MessageBoxBgCanClick.prefab");
    return module;
}

CUIModule& CIndirectUIResources::MessageBox() {
    static CUIModule& module = Popup("MessageBox", "UI/Prefab/MessageBox.prefab");
    return module;
}

CUIModule& CIndirectUIResources::MessageBoxSecond() {
    static CUIModule& module = Popup("MessageBox", "UI/Prefab/MessageBoxSecond.prefab");
    return module;
}

CUIModule& CIndirectUIResources::TipWnd() {
    static CUIModule& module = Popup("TipWnd", "UI/Prefab/Common/CommonTip.prefab");
    return module;
}

} // namespace Quill::UI
