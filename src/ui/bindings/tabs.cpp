#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/table.h"
#include "ui/bindings/bindings.h"
#include "ui/tab_bar.h"
#include "ui/tab_button.h"

namespace Quill::UI {

using namespace Script;

namespace {

// A field of the looks that both tab buttons share, as a field of the button, which is what scripts hold.
template <class Button, class F>
constexpr F Button::*Own(F TabButtonLooks::*field) {
    return field;
}

} // namespace

void BindTabs() {
    Enum<CButton::State>("Quill.UI.CButton.State", {{"Normal", CButton::State::Normal},
                                                    {"Highlighted", CButton::State::Highlighted},
                                                    {"Disabled", CButton::State::Disabled}});
    Class<CButton, Plinth::Behaviour>("Quill.UI.CButton")
        .Constructor<>()
        .StaticField("s_EnableResetScaleWhenOnEnable", &CButton::s_EnableResetScaleWhenOnEnable)
        .Field("normalSprite", Own<CButton>(&CButton::normalSprite))
        .Field("normalForeSprite", &CButton::normalForeSprite)
        .Field("normalFontColor", Own<CButton>(&CButton::normalFontColor))
        .Field("normalOutlineColor", Own<CButton>(&CButton::normalOutlineColor))
        .Field("normalFontSize", Own<CButton>(&CButton::normalFontSize))
        .Stored("enableHighlightedSprite", Own<CButton>(&CButton::enableHighlightedSprite))
        .Stored("enableHighlightedForeSprite", &CButton::enableHighlightedForeSprite)
        .Stored("enableHighlightedFontColor", Own<CButton>(&CButton::enableHighlightedFontColor))
        .Stored("enableHighlightedOutlineColor", Own<CButton>(&CButton::enableHighlightedOutlineColor))
        .Stored("enableHighlightedFontSize", Own<CButton>(&CButton::enableHighlightedFontSize))
        .Stored("enableAnimation", Own<CButton>(&CButton::enableAnimation))
        .Stored("highlightedFontSize", Own<CButton>(&CButton::highlightedFontSize))
        .Stored("highlightedSprite", Own<CButton>(&CButton::highlightedSprite))
        .Stored("highlightedForeSprite", &CButton::highlightedForeSprite)
        .Stored("disabledSprite", Own<CButton>(&CButton::disabledSprite))
        .Stored("highlightedFontColor", Own<CButton>(&CButton::highlightedFontColor))
        .Stored("highlightedOutlineColor", Own<CButton>(&CButton::highlightedOutlineColor))
        .Stored("animationScale", Own<CButton>(&CButton::animationScale))
        .Stored("background", Own<CButton>(&CButton::background))
        .Stored("foreground", Own<CButton>(&CButton::foreground))
        .Stored("label", Own<CButton>(&CButton::label))
        .Field("inited", Own<CButton>(&CButton::inited))
        .Field("selected", Own<CButton>(&CButton::selected))
        .Field("height", Own<CButton>(&CButton::height))
        .Field("width", Own<CButton>(&CButton::width))
        .Field("col", Own<CButton>(&CButton::col))
        .Stored("EnableSound", &CButton::EnableSound)
        .Stored("CustomSound", &CButton::CustomSound)
        .Stored("PlaySoundWhenPressed", &CButton::PlaySoundWhenPressed)
        .Stored("SoundEvent", &CButton::SoundEvent)
        .Property("Text", &CButton::Text, &CButton::SetText)
        .Property("Selected", &CButton::Selected, &CButton::SetSelected)
        .Property("Enabled", &CButton::IsEnabled, &CButton::SetIsEnabled)
        .Method("Init", &CButton::Init)
        .Method("SetBackgroundSprite", &CButton::SetBackgroundSprite)
        .Method("SetState", &CButton::SetState)
        .Method("SetSprite", &CButton::SetSprite)
        .Method("SetForeSprite", &CButton::SetForeSprite)
        .Method("SetFontColor", &CButton::SetFontColor)
        .Method("SetOutlineColor", &CButton::SetOutlineColor)
        .Method("SetFontSize", &CButton::SetFontSize)
        .Method("SetAnimation", &CButton::SetAnimation);
    Class<BexaTabButton, CBaseWidget>("Quill.UI.BexaTabButton")
        .Constructor<>()
        .Field("normalSprite", Own<BexaTabButton>(&BexaTabButton::normalSprite))
        .Field("normalFontColor", Own<BexaTabButton>(&BexaTabButton::normalFontColor))
        .Field("normalOutlineColor", Own<BexaTabButton>(&BexaTabButton::normalOutlineColor))
        .Field("normalFontSize", Own<BexaTabButton>(&BexaTabButton::normalFontSize))
        .Field("normalBgDepth", &BexaTabButton::normalBgDepth)
        .Stored("enableHighlightedSprite", Own<BexaTabButton>(&BexaTabButton::enableHighlightedSprite))
        .Stored("enableHighlightedFontColor", Own<BexaTabButton>(&BexaTabButton::enableHighlightedFontColor))
        .Stored("enableHighlightedOutlineColor", Own<BexaTabButton>(&BexaTabButton::enableHighlightedOutlineColor))
        .Stored("enableHighlightedFontSize", Own<BexaTabButton>(&BexaTabButton::enableHighlightedFontSize))
        .Stored("enableHighlightedBgDepth", &BexaTabButton::enableHighlightedBgDepth)
        .Stored("enableAnimation", Own<BexaTabButton>(&BexaTabButton::enableAnimation))
        .Stored("highlightedFontSize", Own<BexaTabButton>(&BexaTabButton::highlightedFontSize))
        .Stored("highlightedBgDepth", &BexaTabButton::highlightedBgDepth)
        .Stored("highlightedSprite", Own<BexaTabButton>(&BexaTabButton::highlightedSprite))
        .Stored("disabledSprite", Own<BexaTabButton>(&BexaTabButton::disabledSprite))
        .Stored("highlightedFontColor", Own<BexaTabButton>(&BexaTabButton::highlightedFontColor))
        .Stored("highlightedOutlineColor", Own<BexaTabButton>(&BexaTabButton::highlightedOutlineColor))
        .Stored("animationScale", Own<BexaTabButton>(&BexaTabButton::animationScale))
        .Stored("background", Own<BexaTabButton>(&BexaTabButton::background))
        .Stored("foreground", Own<BexaTabButton>(&BexaTabButton::foreground))
        .Stored("label", Own<BexaTabButton>(&BexaTabButton::label))
        .Field("inited", Own<BexaTabButton>(&BexaTabButton::inited))
        .Field("selected", Own<BexaTabButton>(&BexaTabButton::selected))
        .Field("height", Own<BexaTabButton>(&BexaTabButton::height))
        .Field("width", Own<BexaTabButton>(&BexaTabButton::width))
        .Field("col", Own<BexaTabButton>(&BexaTabButton::col))
        .Field("onClick", &BexaTabButton::onClick)
        .Property("Text", &BexaTabButton::Text, &BexaTabButton::SetText)
        .Property("Selected", &BexaTabButton::Selected, &BexaTabButton::SetSelected)
        .Property("Enabled", &BexaTabButton::IsEnabled, &BexaTabButton::SetIsEnabled)
        .Method("Init", &BexaTabButton::Init)
        .Method("SetState", &BexaTabButton::SetState)
        .Method("SetSprite", &BexaTabButton::SetSprite)
        .Method("SetFontColor", &BexaTabButton::SetFontColor)
        .Method("SetOutlineColor", &BexaTabButton::SetOutlineColor)
        .Method("SetFontSize", &BexaTabButton::SetFontSize)
        .Method("SetBgDepth", &BexaTabButton::SetBgDepth)
        .Method("SetAnimation", &BexaTabButton::SetAnimation);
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
