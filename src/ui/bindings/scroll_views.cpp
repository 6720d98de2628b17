/*
 * Exposes scrolling helpers to scripts: a looping list, edge indicators, a restricted scroll view
 * and a few scroll-related behaviours. BindScrollViews calls three local functions, one per group,
 * and the two indicator classes share a template that binds their common members. Most classes
 * here are registered without the Quill.UI prefix; CUIRestrictScrollView and its enum are the
 * exception, so scripts have to look them up under a different path.
 */
#include "script/bind.h"
#include "toolkit/center_on_child.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "ui/bindings/bindings.h"
#include "ui/restrict_scroll_view.h"
#include "ui/scroll_behaviours.h"
#include "ui/scroll_view_indicator.h"
#include "ui/scroll_view_loop.h"

namespace Quill::UI {
namespace {

using namespace Script;

void BindLoop() {
    using Loop = UIScrollViewLoop;
    using Info = Loop::LoopItemInfo;
    Enum<Loop::ArrangementDir>("UIScrollViewLoop.ArrangementDir", {{"Horizontal", Loop::ArrangementDir::Horizontal},
                                                                   {"Vertical", Loop::ArrangementDir::Vertical}});
    // These records are what a script meets when it works with the loop's items: dataIndex and
    // gridPos are bound next to the scene object and widget they belong to.
    Class<Info>("UIScrollViewLoop.LoopItemInfo")
        .Constructor<>()
        .Field("itemObj", &Info::itemObj)
        .Field("widget", &Info::widget)
        .Field("dataIndex", &Info::dataIndex)
        .Field("gridPos", &Info::gridPos);
    Class<Loop, Plinth::Behaviour>("UIScrollViewLoop")
        .Constructor<>()
        .Stored("arrangement", &Loop::arrangement)
        .Stored("itemParent", &Loop::itemParent)
        .Stored("maxPerLine", &Loop::maxPerLine)
        .Stored("itemGap", &Loop::itemGap)
        .Field("scrollView", &Loop::scrollView)
        .Field("itemObj", &Loop::itemObj)
        .Field("datasList", &Loop::datasList)
        .Field("itemsList", &Loop::itemsList)
        .Field("firstItem", &Loop::firstItem)
        .Field("lastItem", &Loop::lastItem)
        .Field("OnItemInit", &Loop::OnItemInit)
        .Field("itemLoop", &Loop::itemLoop)
        .Method("Init", &Loop::Init)
        .Method("RefreshPosition", &Loop::RefreshPosition);
}

// Indicator has to be named by the caller, while Builder is deduced from the argument. Members are
// looked up through Indicator, so if the custom class redeclares one, its own version is bound for
// it.
template <class Indicator, class Builder>
void BindIndicatorMembers(Builder& builder) {
    // The template keyword is required because the type of builder depends on a template
    // parameter; without it the angle brackets would be parsed as comparisons.
    builder.template Constructor<>()
        .Constant("GradientSpritePath", std::string_view(Indicator::GradientSpritePath))
        .Constant("ArrowSpritePath", std::string_view(Indicator::ArrowSpritePath))
        .Constant("VerticalScrollBarPath", std::string_view(Indicator::VerticalScrollBarPath))
        .Stored("showVerticalScrollBar", &Indicator::showVerticalScrollBar)
        .Stored("mScrollView", &Indicator::mScrollView)
        .Stored("mGradientSprite", &Indicator::mGradientSprite)
        .Stored("mGradientArrowSprite", &Indicator::mGradientArrowSprite)
        .Stored("mVerticalScrollBar", &Indicator::mVerticalScrollBar)
        .Field("inited", &Indicator::inited)
        .Method("Init", &Indicator::Init)
        .Method("Layout", &Indicator::Layout)
        .Property(
            "ArrowSpriteVisible",
            [](const Indicator& self) {
                // The arrow sprite may be absent, so the pointer is tested before use. A missing
                // arrow and a disabled one both read as not visible.
                const Vellum::ToolkitSprite* arrow = self.mGradientArrowSprite.Get();
                return arrow && arrow->Enabled();
            },
            &Indicator::SetArrowSpriteVisible)
        .Property(
            "ArrowSpriteAlpha",
            [](const Indicator& self) {
                // Alpha ignores whether the sprite is enabled: a disabled arrow with alpha 0.8
                // reads 0.8 here but false from ArrowSpriteVisible. Only a missing arrow gives 0.
                const Vellum::ToolkitSprite* arrow = self.mGradientArrowSprite.Get();
                return arrow ? arrow->Alpha() : 0.0F;
            },
            &Indicator::SetArrowSpriteAlpha);
}

void BindIndicators() {
    auto indicator = Class<UIScrollViewIndicator, Plinth::Behaviour>("UIScrollViewIndicator");
    BindIndicatorMembers<UIScrollViewIndicator>(indicator);
    // Names UIScrollViewIndicator as its script base, which is why that class is registered first.
    auto custom = Class<UIScrollViewIndicatorCustom, UIScrollViewIndicator>("UIScrollViewIndicatorCustom");
    custom.Stored("enableShowNode", &UIScrollViewIndicatorCustom::enableShowNode)
        .Stored("showNode", &UIScrollViewIndicatorCustom::showNode);
    // The shared members are bound again for the custom class, so its constructor makes the custom
    // type and its property getters take the custom type as self.
    BindIndicatorMembers<UIScrollViewIndicatorCustom>(custom);
}

void BindRestricted() {
    using View = CUIRestrictScrollView;
    Enum<View::RestrictDirection>("Quill.UI.CUIRestrictScrollView.RestrictDirection",
                                  {{"Top", View::RestrictDirection::Top},
                                   {"Center", View::RestrictDirection::Center},
                                   {"Left", View::RestrictDirection::Left},
                                   {"Right", View::RestrictDirection::Right}});
    // RestrictWithinBounds is bound twice under one name. The one-bool form is fetched through the
    // base class name, because a declaration of the same name in the derived view hides the
    // base's; the three-bool form comes from the view itself. Pick names the parameter types so
    // that the address of each overload is unambiguous.
    Class<View, Vellum::ToolkitScrollView>("Quill.UI.CUIRestrictScrollView")
        .Constructor<>()
        .Stored("restrictDirection", &View::restrictDirection)
        .Method("CalculateConstrainOffset", &View::CalculateConstrainOffset)
        .Method("ConstrainRect", &View::ConstrainRect)
        .Method("RestrictWithinBounds", Pick<bool>(&View::ToolkitScrollView::RestrictWithinBounds))
        .Method("RestrictWithinBounds", Pick<bool, bool, bool>(&View::RestrictWithinBounds))
        .Method("AlignToEnd", &View::AlignToEnd);

    Class<QuillCenterOnChild, Plinth::Behaviour>("QuillCenterOnChild")
        .Constructor<>()
        .Stored("m_Root", &QuillCenterOnChild::m_Root)
        .Field("m_CenterOnChild", &QuillCenterOnChild::m_CenterOnChild)
        .Field("m_Panel", &QuillCenterOnChild::m_Panel)
        .Method("CenterOnChild", &QuillCenterOnChild::CenterOnChild);

    // Radius and Rotate are plain data, so setting them runs no layout code by itself; Reposition
    // is bound for scripts to call.
    Class<UIRotTable, Plinth::Behaviour>("UIRotTable")
        .Constructor<>()
        .Stored("Radius", &UIRotTable::Radius)
        .Stored("Rotate", &UIRotTable::Rotate)
        .Method("Reposition", &UIRotTable::Reposition);

    // Holds one scroll view per axis and binds the press, drag, scroll and pan handlers, so a
    // script can pass input on by calling them directly.
    Class<UIXYTwoDragScrollView, Plinth::Behaviour>("UIXYTwoDragScrollView")
        .Constructor<>()
        .Stored("XScrollView", &UIXYTwoDragScrollView::XScrollView)
        .Stored("YScrollView", &UIXYTwoDragScrollView::YScrollView)
        .Method("OnPress", &UIXYTwoDragScrollView::OnPress)
        .Method("OnDrag", &UIXYTwoDragScrollView::OnDrag)
        .Method("OnScroll", &UIXYTwoDragScrollView::OnScroll)
        .Method("OnPan", &UIXYTwoDragScrollView::OnPan);
}

} // namespace

// The sole entry point visible outside this source, since the helpers above sit in an unnamed
// namespace. A new group of bindings has to be called from here to take effect.
void BindScrollViews() {
    BindLoop();
    BindIndicators();
    BindRestricted();
}

} // namespace Quill::UI
