/*
 * Publishes the window classes to scripts, from the plain widget through the base window to the
 * window driven by a Lua class. Each binding names its C++ base, so the chain `LuaBaseWnd`,
 * `CBaseWnd`, `CBaseWidget` appears in the bindings as it does in the code, and a class lists here
 * mainly what it adds. No constructor is bound for any of these classes. The tab bindings name
 * `CBaseWidget` as a base as well, so a change to its entry concerns them too.
 */
#include "script/bind.h"
#include "toolkit/widget.h"
#include "ui/base_wnd.h"
#include "ui/bindings/bindings.h"
#include "ui/lua_base_wnd.h"

namespace Quill::UI {

using namespace Script;

// The classes are bound from base to derived, so a base's entry stands before the entry of each
// class here that names it.
void BindWindows() {
    // Scripts see these values by the names in the strings. An enumerator added to `WndType` needs
    // its own pair here to become reachable by name.
    Enum<WndType>("Quill.UI.WndType", {{"Normal", WndType::Normal},
                                       {"Modal", WndType::Modal},
                                       {"Tooltip", WndType::Tooltip},
                                       {"ModalWithBlackBg", WndType::ModalWithBlackBg},
                                       {"TooltipWithBlackBg", WndType::TooltipWithBlackBg},
                                       {"TooltipWithoutMask", WndType::TooltipWithoutMask},
                                       {"Primary", WndType::Primary},
                                       {"Secondary", WndType::Secondary},
                                       {"GlassBlur", WndType::GlassBlur},
                                       {"WndWithBg1", WndType::WndWithBg1},
                                       {"WndWithBg2", WndType::WndWithBg2},
                                       {"DialogWithBg", WndType::DialogWithBg},
                                       {"DialogWithBg2", WndType::DialogWithBg2},
                                       {"DialogWithBgModal", WndType::DialogWithBgModal}});
    // Only the type and its base are registered. No members are listed, so the entry adds nothing
    // of its own beyond the type's name.
    Class<CUIVorbel, Plinth::Behaviour>("Quill.UI.CUIVorbel");
    // `Visible` has a getter and a setter, while `Inited` has a getter alone: this binding offers
    // scripts no way to set the initialised state.
    Class<CBaseWidget, Plinth::Behaviour>("Quill.UI.CBaseWidget")
        .Property("Visible", &CBaseWidget::Visible, &CBaseWidget::SetVisible)
        .Property("Inited", &CBaseWidget::Inited)
        .Method("GetGuideGo", &CBaseWidget::GetGuideGo);
    // `Pick` selects the `AddBgMask` overload that takes an object, a flag and a `WndType`.
    // `maskTexture`, `bgMask` and `bg` are bound with getters only. `GetGuideGo` is bound again
    // although `CBaseWidget` has an entry of that name, this time from the window's own class.
    // `Init` likewise returns in the entry of `LuaBaseWnd` below, so a signature change has to be
    // followed in both places.
    Class<CBaseWnd, CBaseWidget>("Quill.UI.CBaseWnd")
        .StaticField("Bg1", &CBaseWnd::Bg1)
        .StaticField("Bg2", &CBaseWnd::Bg2)
        .StaticField("BgDialog", &CBaseWnd::BgDialog)
        .StaticField("BgDialog2", &CBaseWnd::BgDialog2)
        .StaticField("s_fixBgMaskBug", &CBaseWnd::s_fixBgMaskBug)
        .StaticProperty("maskTexture", &CBaseWnd::MaskTexture)
        .Static("AddBgMask", Pick<Plinth::SceneObject*, bool, WndType>(&CBaseWnd::AddBgMask))
        .Field("WndModule", &CBaseWnd::WndModule)
        .Stored("TypeOfWnd", &CBaseWnd::TypeOfWnd)
        .Stored("hasCloseBG", &CBaseWnd::hasCloseBG)
        .Stored("ShowTitle", &CBaseWnd::ShowTitle)
        .Stored("ShowOKButton", &CBaseWnd::ShowOKButton)
        .Stored("Title", &CBaseWnd::Title)
        .Stored("ShowBackButton", &CBaseWnd::ShowBackButton)
        .Stored("CustomBackButton", &CBaseWnd::CustomBackButton)
        .Stored("DialogContainer", &CBaseWnd::DialogContainer)
        .Field("EnableSound", &CBaseWnd::EnableSound)
        .Stored("CustomSound", &CBaseWnd::CustomSound)
        .Stored("SoundEvent", &CBaseWnd::SoundEvent)
        .Stored("CustomOpenAnim", &CBaseWnd::CustomOpenAnim)
        .Stored("CustomCloseAnim", &CBaseWnd::CustomCloseAnim)
        .Stored("CustomCloseAnimName", &CBaseWnd::CustomCloseAnimName)
        .Stored("bForbidExit", &CBaseWnd::bForbidExit)
        .Field("CloseAction", &CBaseWnd::CloseAction)
        .Property("bgMask", &CBaseWnd::BgMask)
        .Property("bg", &CBaseWnd::Bg)
        .Method("PreInit", &CBaseWnd::PreInit)
        .Method("Init", &CBaseWnd::Init)
        .Method("DoAppearAnimation", &CBaseWnd::DoAppearAnimation)
        .Method("DoDisappearAnimation", &CBaseWnd::DoDisappearAnimation)
        .Method("ConfigWndType", &CBaseWnd::ConfigWndType)
        .Method("GetGuideGo", &CBaseWnd::GetGuideGo)
        .Method("DoPlayOpenSound", &CBaseWnd::DoPlayOpenSound)
        .Method("ChangeWndTitle", &CBaseWnd::ChangeWndTitle)
        .Method("OnBackButtonClick", &CBaseWnd::OnBackButtonClick)
        .Method("OnBgMaskClick", &CBaseWnd::OnBgMaskClick)
        .Method("OnWillClose", &CBaseWnd::OnWillClose)
        .Method("Close", &CBaseWnd::Close)
        .Method("TryClickBackBtn", &CBaseWnd::TryClickBackBtn)
        .Method("ResetDialogBgSize", &CBaseWnd::ResetDialogBgSize)
        .Method("SetTitle", &CBaseWnd::SetTitle)
        .Method("SetTitleShow", &CBaseWnd::SetTitleShow)
        .Method("GetBackBtn", &CBaseWnd::GetBackBtn)
        .Method("SetBackButtonShow", &CBaseWnd::SetBackButtonShow)
        .Method("CloseMe", &CBaseWnd::CloseMe)
        .Method("ClickThroughToClose", &CBaseWnd::ClickThroughToClose);
    // The script name `__GestureCallbackForLua` differs from the C++ name because C++ reserves
    // identifiers that contain a double underscore; scripts depend on the string, not on the
    // member's name. `lastGCTime` has only a getter, and `GCInterval` and `NewLuaClassFormat` are
    // bound as constants. `luaClassName` and `injections` are bound as data members, so reaching
    // them runs no window code.
    Class<LuaBaseWnd, CBaseWnd>("Quill.UI.LuaBaseWnd")
        .Constant("GCInterval", LuaBaseWnd::GCInterval)
        .Constant("NewLuaClassFormat", LuaBaseWnd::NewLuaClassFormat)
        .StaticProperty("lastGCTime", &LuaBaseWnd::LastGCTime)
        .Stored("luaClassName", &LuaBaseWnd::luaClassName)
        .Stored("injections", &LuaBaseWnd::injections)
        .Method("CreateLuaEnv", &LuaBaseWnd::CreateLuaEnv)
        .Method("GetLuaObj", &LuaBaseWnd::GetLuaObj)
        .Method("Init", &LuaBaseWnd::Init)
        .Method("AnimationAction1", &LuaBaseWnd::AnimationAction1)
        .Method("AnimationAction2", &LuaBaseWnd::AnimationAction2)
        .Method("__GestureCallbackForLua", &LuaBaseWnd::GestureCallbackForLua)
        .Field("luaFuncName2luaGestureCallback", &LuaBaseWnd::luaFuncName2luaGestureCallback)
        .Field("gestureLua", &LuaBaseWnd::gestureLua);
}

} // namespace Quill::UI
