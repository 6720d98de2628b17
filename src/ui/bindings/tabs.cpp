/*
 * Publishes the tab buttons, and the bars and the view that work with them, to scripts under their
 * `Quill.UI` names. Both button classes pass through one template, which binds the members they
 * share and hands the binding back, so that the caller can chain what is particular to its own
 * class. `Own` turns a member declared in a shared base into one of the concrete button, the type
 * the binding is made for. The strings are the names scripts look up: a C++ member can be renamed
 * freely as long as its string stays.
 */
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "ui/bindings/bindings.h"
#include "ui/tab_bar.h"
#include "ui/tab_button.h"

#include <utility>

namespace Quill::UI {

using namespace Script;

namespace {

// A field that both tab buttons share, as a field of the button, which is what scripts hold.
template <class Button, class F, class Shared>
constexpr F Button::*Own(F Shared::*field) {
    // The language converts a pointer to a base's member into a pointer to the derived class's
    // member by itself, so no cast is needed. This compiles only while the declaring class is
    // `Button` or an accessible, unambiguous, non-virtual base of it. `Button` is named by the
    // caller; the other parameters are deduced.
    return field;
}

// A member function that both tab buttons share, called on the button. It goes through the button's own base rather
// than through a member pointer converted to the button's, which the sanitizer takes for a call on the wrong type.
template <class Button, class R, class Shared, class... A>
constexpr auto Own(R (Shared::*member)(A...)) {
    // The member pointer is captured by value, so the callable may outlive this call. Parameters
    // keep the member's exact types: for `A` = `const std::string&` the reference is passed
    // through, for `A` = `std::string` the argument is moved on. The signature carries no const,
    // so a const member function is taken by the overload above instead, with `F` deduced as a
    // function type.
    return [member](Button& button, A... arguments) -> R { return (button.*member)(std::forward<A>(arguments)...); };
}

// The looks and the members that both tab buttons share.
template <class Button, class Base>
Class<Button, Base>& BindTabButton(Class<Button, Base>&& button) {
    // The parameter is an rvalue reference so that a freshly made `Class` can be passed in, and
    // the chain returns a reference to that same temporary. The temporary dies at the end of the
    // caller's full statement, so whatever the caller adds must be chained on in that statement
    // and the reference must not be kept. `IsEnabled`, `SetIsEnabled`, `Init` and `SetState` are
    // passed as they are, without `Own`.
    return button.Field("normalSprite", Own<Button>(&Button::normalSprite))
        .Field("normalFontColor", Own<Button>(&Button::normalFontColor))
        .Field("normalOutlineColor", Own<Button>(&Button::normalOutlineColor))
        .Field("normalFontSize", Own<Button>(&Button::normalFontSize))
        .Stored("enableHighlightedSprite", Own<Button>(&Button::enableHighlightedSprite))
        .Stored("enableHighlightedFontColor", Own<Button>(&Button::enableHighlightedFontColor))
        .Stored("enableHighlightedOutlineColor", Own<Button>(&Button::enableHighlightedOutlineColor))
        .Stored("enableHighlightedFontSize", Own<Button>(&Button::enableHighlightedFontSize))
        .Stored("enableAnimation", Own<Button>(&Button::enableAnimation))
        .Stored("highlightedFontSize", Own<Button>(&Button::highlightedFontSize))
        .Stored("highlightedSprite", Own<Button>(&Button::highlightedSprite))
        .Stored("disabledSprite", Own<Button>(&Button::disabledSprite))
        .Stored("highlightedFontColor", Own<Button>(&Button::highlightedFontColor))
        .Stored("highlightedOutlineColor", Own<Button>(&Button::highlightedOutlineColor))
        .Stored("animationScale", Own<Button>(&Button::animationScale))
        .Stored("background", Own<Button>(&Button::background))
        .Stored("foreground", Own<Button>(&Button::foreground))
        .Stored("label", Own<Button>(&Button::label))
        .Field("inited", Own<Button>(&Button::inited))
        .Field("selected", Own<Button>(&Button::selected))
        .Field("height", Own<Button>(&Button::height))
        .Field("width", Own<Button>(&Button::width))
        .Field("col", Own<Button>(&Button::col))
        .Property("Text", Own<Button>(&Button::Text), Own<Button>(&Button::SetText))
        .Property("Selected", Own<Button>(&Button::Selected), Own<Button>(&Button::SetSelected))
        .Property("Enabled", &Button::IsEnabled, &Button::SetIsEnabled)
        .Method("Init", &Button::Init)
        .Method("SetState", &Button::SetState)
        .Method("SetSprite", Own<Button>(&Button::SetSprite))
        .Method("SetFontColor", Own<Button>(&Button::SetFontColor))
        .Method("SetOutlineColor", Own<Button>(&Button::SetOutlineColor))
        .Method("SetFontSize", Own<Button>(&Button::SetFontSize))
        .Method("SetAnimation", Own<Button>(&Button::SetAnimation));
}

} // namespace

void BindTabs() {
    // Each state is listed by hand, so a new enumerator in `CButton::State` has no script name
    // until a pair is added here.
    Enum<CButton::State>("Quill.UI.CButton.State", {{"Normal", CButton::State::Normal},
                                                    {"Highlighted", CButton::State::Highlighted},
                                                    {"Disabled", CButton::State::Disabled}});
    // The shared members come first, then the chain goes on with those of `CButton` alone. The
    // foreground sprite follows the pattern of the shared looks: a normal value, a highlighted
    // value and a switch that enables the highlighted one.
    BindTabButton(Class<CButton, Plinth::Behaviour>("Quill.UI.CButton"))
        .Constructor<>()
        .StaticField("s_EnableResetScaleWhenOnEnable", &CButton::s_EnableResetScaleWhenOnEnable)
        .Field("normalForeSprite", &CButton::normalForeSprite)
        .Stored("enableHighlightedForeSprite", &CButton::enableHighlightedForeSprite)
        .Stored("highlightedForeSprite", &CButton::highlightedForeSprite)
        .Stored("EnableSound", &CButton::EnableSound)
        .Stored("CustomSound", &CButton::CustomSound)
        .Stored("PlaySoundWhenPressed", &CButton::PlaySoundWhenPressed)
        .Stored("SoundEvent", &CButton::SoundEvent)
        .Method("SetBackgroundSprite", &CButton::SetBackgroundSprite)
        .Method("SetForeSprite", &CButton::SetForeSprite);
    // The same template serves a button with another base class, `CBaseWidget` in place of
    // `Plinth::Behaviour`. Here the extra look is the background's depth, again as normal value,
    // highlighted value and switch.
    BindTabButton(Class<BexaTabButton, CBaseWidget>("Quill.UI.BexaTabButton"))
        .Constructor<>()
        .Field("normalBgDepth", &BexaTabButton::normalBgDepth)
        .Stored("enableHighlightedBgDepth", &BexaTabButton::enableHighlightedBgDepth)
        .Stored("highlightedBgDepth", &BexaTabButton::highlightedBgDepth)
        .Field("onClick", &BexaTabButton::onClick)
        .Method("SetBgDepth", &BexaTabButton::SetBgDepth);
    // `CurrentSelectTab` is given a getter and no setter. `CurrentIndex` is bound straight to the
    // data member, so reaching it runs none of the view's code, whereas `ChangeTo` is a call into
    // the view.
    Class<BexaTabView, CBaseWidget>("Quill.UI.BexaTabView")
        .Constructor<>()
        .Stored("m_TabButtons", &BexaTabView::m_TabButtons)
        .Stored("m_TabWindows", &BexaTabView::m_TabWindows)
        .Field("CurrentIndex", &BexaTabView::CurrentIndex)
        .Field("OnSelect", &BexaTabView::OnSelect)
        .Field("m_FunctionNotOpen", &BexaTabView::m_FunctionNotOpen)
        .Property("CurrentSelectTab", &BexaTabView::CurrentSelectTab)
        .Method("ChangeTo", &BexaTabView::ChangeTo)
        .Method("IsFunctionNotOpen", &BexaTabView::IsFunctionNotOpen)
        .Method("SetTabsNotOpen", &BexaTabView::SetTabsNotOpen)
        .Method("GetTabStagel", &BexaTabView::GetTabStagel);
    // The selection has two script names: `selectedIndex` is the data member itself, and
    // `SelectedIndex` goes through the getter and has no setter. The names differ only in the case
    // of their first letter, so a script must spell them exactly. The same holds for
    // `ignoreRepeatClick`, the member, beside `IgonreRepeatClick`, the accessor pair.
    Class<UITabBar, Plinth::Behaviour>("Quill.UI.UITabBar")
        .Constructor<>()
        .Stored("tabRoot", &UITabBar::tabRoot)
        .Stored("delayInit", &UITabBar::delayInit)
        .Field("inited", &UITabBar::inited)
        .Field("selectedIndex", &UITabBar::selectedIndex)
        .Stored("ignoreRepeatClick", &UITabBar::ignoreRepeatClick)
        .Stored("useValidator", &UITabBar::useValidator)
        .Field("validator", &UITabBar::validator)
        .Field("OnTabChange", &UITabBar::OnTabChange)
        .Field("OnPreTabChange", &UITabBar::OnPreTabChange)
        .Field("tabButtons", &UITabBar::tabButtons)
        .Property("SelectedIndex", &UITabBar::SelectedIndex)
        .Property("IgonreRepeatClick", &UITabBar::IgonreRepeatClick, &UITabBar::SetIgonreRepeatClick)
        .Property("tabCount", &UITabBar::TabCount)
        .Method("Init", &UITabBar::Init)
        .Method("ChangeTab", &UITabBar::ChangeTab)
        .Method("InitWithLabels", &UITabBar::InitWithLabels)
        .Method("GetTabGoByIndex", &UITabBar::GetTabGoByIndex);
    // `ChangeTab` is registered twice, for two C++ functions with different names, so scripts have
    // one name where native code has `ChangeTab` and `ChangeTabByValue`. The rest follows the
    // names of `UITabBar` where the two bars overlap, so script code that uses only those names
    // can address either bar.
    Class<UIBottomBar, Plinth::Behaviour>("Quill.UI.UIBottomBar")
        .Constructor<>()
        .Stored("tabRoot", &UIBottomBar::tabRoot)
        .Stored("_scrollView", &UIBottomBar::_scrollView)
        .Stored("buttonTemplate", &UIBottomBar::buttonTemplate)
        .Field("selectedIndex", &UIBottomBar::selectedIndex)
        .Stored("ignoreRepeatClick", &UIBottomBar::ignoreRepeatClick)
        .Field("OnTabChange", &UIBottomBar::OnTabChange)
        .Field("tabButtons", &UIBottomBar::tabButtons)
        .Property("SelectedIndex", &UIBottomBar::SelectedIndex)
        .Property("tabCount", &UIBottomBar::tabCount)
        .Property("IgonreRepeatClick", &UIBottomBar::IgonreRepeatClick, &UIBottomBar::SetIgonreRepeatClick)
        .Method("InitWithLabels", &UIBottomBar::InitWithLabels)
        .Method("ChangeTab", &UIBottomBar::ChangeTab)
        .Method("ChangeTab", &UIBottomBar::ChangeTabByValue)
        .Method("GetTabGoByIndex", &UIBottomBar::GetTabGoByIndex);
}

} // namespace Quill::UI
