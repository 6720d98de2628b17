/*
 * Registers bounds math, tables and grids, scroll views, springs and progress bars for scripts and
 * templates. BindLayout runs one private function for each of these groups. Where C++ relies on
 * default arguments or overloads, the script side gets one entry for each accepted argument list,
 * made with a lambda or with Pick. Optional name lists from scripts pass through Listed, which
 * turns them into the spans that VellumMath takes.
 */
#include "script/bind.h"
#include "toolkit/bindings/bindings.h"
#include "toolkit/center_on_child.h"
#include "toolkit/drag_scroll_view.h"
#include "toolkit/grid.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_view.h"
#include "toolkit/spring_panel.h"
#include "toolkit/table.h"
#include "toolkit/widget.h"

#include <optional>

namespace Vellum {
namespace {

using namespace Quill::Script;
using Names = std::optional<std::vector<std::string>>;

// Turns an optional list of names into a span. No list and an empty list both give a span of
// length 0, so the callee cannot tell them apart; a list of two names gives a span of length 2.
// The span does not own the strings, so it may be used only while the names argument is alive, as
// it is for the length of the calls below.
std::span<const std::string> Listed(const Names& names) {
    // Both arms are spelled as spans because a vector and an empty span would otherwise need a
    // common type. Building from *names refers to the caller's vector and copies no strings.
    return names ? std::span<const std::string>(*names) : std::span<const std::string>();
}

// Default arguments are not part of a function pointer, so the bounds functions are wrapped in
// lambdas, one for each argument count that scripts may use.
void BindMath() {
    // "center" and "size" are what a template stores; "min" and "max" are read-only, so a script
    // changes the box through the first two or makes a new one with FromMinMax.
    Class<Bounds>("VellumMath.Bounds")
        .Constructor<>()
        .Static("FromMinMax", &Bounds::FromMinMax)
        .Stored("center", &Bounds::center)
        .Stored("size", &Bounds::size)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max);

    // The relative form accepts one, two, three or five arguments. The two forms with two
    // arguments are told apart by the second one: a bool means considerInactive, an object means
    // the content to measure. With a single object it serves as both reference and content.
    // SpringLerp has one form with two floats and three with four arguments, which differ in
    // whether they take floats, Vector2 or Vector3 values.
    Class<VellumMath>("VellumMath")
        .Static("CalculateAbsoluteWidgetBounds",
                [](const SceneObject* trans) { return VellumMath::CalculateAbsoluteWidgetBounds(trans); })
        .Static("CalculateAbsoluteWidgetBounds",
                [](const SceneObject* trans, const Names& exclude) {
                    // The optional lets a script pass no list here, which then excludes no names.
                    return VellumMath::CalculateAbsoluteWidgetBounds(trans, Listed(exclude));
                })
        .Static("CalculateRelativeWidgetBounds",
                [](const SceneObject* trans) { return VellumMath::CalculateRelativeWidgetBounds(trans, trans); })
        .Static("CalculateRelativeWidgetBounds",
                [](const SceneObject* trans, bool considerInactive) {
                    // A call with (a, true) becomes (a, a, true): the object is measured relative
                    // to itself, with considerInactive set.
                    return VellumMath::CalculateRelativeWidgetBounds(trans, trans, considerInactive);
                })
        .Static("CalculateRelativeWidgetBounds",
                [](const SceneObject* relativeTo, const SceneObject* content) {
                    // Here the two objects may differ, and considerInactive and what follows it
                    // keep their C++ defaults.
                    return VellumMath::CalculateRelativeWidgetBounds(relativeTo, content);
                })
        .Static("CalculateRelativeWidgetBounds",
                [](const SceneObject* relativeTo, const SceneObject* content, bool considerInactive) {
                    // considerChildren and the exclusion list still take their defaults in this
                    // form.
                    return VellumMath::CalculateRelativeWidgetBounds(relativeTo, content, considerInactive);
                })
        .Static("CalculateRelativeWidgetBounds",
                [](const SceneObject* relativeTo, const SceneObject* content, bool considerInactive,
                   bool considerChildren, const Names& exclude) {
                    // The only form that lets a script set considerChildren or exclude names. Both
                    // must be given together, since no form with four arguments is registered.
                    return VellumMath::CalculateRelativeWidgetBounds(relativeTo, content, considerInactive,
                                                                     considerChildren, Listed(exclude));
                })
        .Static("ConstrainRect", &VellumMath::ConstrainRect)
        .Static("CalculateConstrainOffset", &VellumMath::CalculateConstrainOffset)
        .Static("ScreenDeltaToWorld", &VellumMath::ScreenDeltaToWorld)
        .Static("Lerp", &VellumMath::Lerp)
        .Static("SpringLerp", Pick<float, float>(&VellumMath::SpringLerp))
        .Static("SpringLerp", Pick<float, float, float, float>(&VellumMath::SpringLerp))
        .Static("SpringLerp", Pick<Vector2, Vector2, float, float>(&VellumMath::SpringLerp))
        .Static("SpringLerp", Pick<Vector3, Vector3, float, float>(&VellumMath::SpringLerp));
}

// Registers the shared layout base and then the table and grid built on it. Only the two concrete
// classes get a constructor here.
void BindLayouts() {
    Enum<ToolkitLayout::Sorting>("ToolkitLayout.Sorting", {{"None", ToolkitLayout::Sorting::None},
                                                           {"Alphabetic", ToolkitLayout::Sorting::Alphabetic}});
    // "repositionNow" goes through SetRepositionNow even when it comes from a template, whereas
    // "hideInactive" and "sorting" are written directly. Changing those two from a script
    // therefore runs no setter, and a new arrangement has to be asked for through "repositionNow"
    // or Reposition.
    Class<ToolkitLayout, Plinth::Behaviour>("ToolkitLayout")
        .Stored("hideInactive", &ToolkitLayout::hideInactive)
        .Stored("sorting", &ToolkitLayout::sorting)
        .Stored("repositionNow", &ToolkitLayout::RepositionNow, &ToolkitLayout::SetRepositionNow)
        .Field("onReposition", &ToolkitLayout::onReposition)
        .Method("GetChildList", &ToolkitLayout::GetChildList)
        .Method("Reposition", &ToolkitLayout::Reposition);

    Enum<ToolkitTable::Direction>("ToolkitTable.Direction",
                                  {{"Down", ToolkitTable::Direction::Down}, {"Up", ToolkitTable::Direction::Up}});
    // "columns", "padding" and the other members are plain, so writing them runs no code in the
    // table. "m_ExcludeGoNameList" keeps its C++ spelling as its script name.
    Class<ToolkitTable, ToolkitLayout>("ToolkitTable")
        .Constructor<>()
        .Stored("columns", &ToolkitTable::columns)
        .Stored("direction", &ToolkitTable::direction)
        .Stored("pivot", &ToolkitTable::pivot)
        .Stored("cellAlignment", &ToolkitTable::cellAlignment)
        .Stored("padding", &ToolkitTable::padding)
        .Stored("keepWithinPanel", &ToolkitTable::keepWithinPanel)
        .Stored("m_ExcludeGoNameList", &ToolkitTable::m_ExcludeGoNameList);

    Enum<ToolkitGrid::Arrangement>("ToolkitGrid.Arrangement", {{"Horizontal", ToolkitGrid::Arrangement::Horizontal},
                                                               {"Vertical", ToolkitGrid::Arrangement::Vertical}});
    // Has its own "pivot", separate from the table's, because the base class does not declare one.
    Class<ToolkitGrid, ToolkitLayout>("ToolkitGrid")
        .Constructor<>()
        .Stored("arrangement", &ToolkitGrid::arrangement)
        .Stored("maxPerLine", &ToolkitGrid::maxPerLine)
        .Stored("cellWidth", &ToolkitGrid::cellWidth)
        .Stored("cellHeight", &ToolkitGrid::cellHeight)
        .Stored("pivot", &ToolkitGrid::pivot);
}

void BindScrollView() {
    using View = ToolkitScrollView;
    Enum<View::Movement>("ToolkitScrollView.Movement", {{"Horizontal", View::Movement::Horizontal},
                                                        {"Vertical", View::Movement::Vertical},
                                                        {"Unrestricted", View::Movement::Unrestricted},
                                                        {"Custom", View::Movement::Custom}});
    Enum<View::DragEffect>("ToolkitScrollView.DragEffect",
                           {{"None", View::DragEffect::None},
                            {"Momentum", View::DragEffect::Momentum},
                            {"MomentumAndSpring", View::DragEffect::MomentumAndSpring}});
    // The settings are Stored, while the motion state, "currentMomentum" and "scrollAmount", and
    // the callbacks are fields for run time only. The scroll bars use accessors, so assigning one
    // runs its setter. The members from "panel" to "ReachBottom" have no setter; scripts move the
    // view through methods such as SetDragAmount and MoveRelative. RestrictWithinBounds is
    // registered with one bool and with three, and UpdateScrollbars with none and with one, so the
    // argument count picks the form.
    Class<View, Plinth::Behaviour>("ToolkitScrollView")
        .Constructor<>()
        .Constant("SPRING_STRENGTH", View::SPRING_STRENGTH)
        .Stored("movement", &View::movement)
        .Stored("customMovement", &View::customMovement)
        .Stored("dragEffect", &View::dragEffect)
        .Stored("momentumAmount", &View::momentumAmount)
        .Stored("scrollWheelFactor", &View::scrollWheelFactor)
        .Stored("restrictWithinPanel", &View::restrictWithinPanel)
        .Stored("disableDragIfFits", &View::disableDragIfFits)
        .Stored("smoothDragStart", &View::smoothDragStart)
        .Stored("contentPivot", &View::contentPivot)
        .Stored("horizontalScrollBar", &View::HorizontalScrollBar, &View::SetHorizontalScrollBar)
        .Stored("verticalScrollBar", &View::VerticalScrollBar, &View::SetVerticalScrollBar)
        .Field("currentMomentum", &View::currentMomentum)
        .Field("scrollAmount", &View::scrollAmount)
        .Field("onDragStarted", &View::onDragStarted)
        .Field("onDragFinished", &View::onDragFinished)
        .Field("onMomentumMove", &View::onMomentumMove)
        .Field("onStoppedMoving", &View::onStoppedMoving)
        .Property("panel", &View::Panel)
        .Property("bounds", &View::GetBounds)
        .Property("canMoveHorizontally", &View::CanMoveHorizontally)
        .Property("canMoveVertically", &View::CanMoveVertically)
        .Property("shouldMoveHorizontally", &View::ShouldMoveHorizontally)
        .Property("shouldMoveVertically", &View::ShouldMoveVertically)
        .Property("isPressed", &View::IsPressed)
        .Property("isDragStarted", &View::IsDragStarted)
        .Property("isDragging", &View::IsDragging)
        .Property("dragTravel", &View::DragTravel)
        .Property("ReachBottom", &View::ReachBottom)
        .Method("CalTargetDragAmoutPos", &View::CalTargetDragAmoutPos)
        .Method("InvalidateBounds", &View::InvalidateBounds)
        .Method("ResetPosition", &View::ResetPosition)
        .Method("SetDragAmount", &View::SetDragAmount)
        .Method("MoveRelative", &View::MoveRelative)
        .Method("MoveAbsolute", &View::MoveAbsolute)
        .Method("Press", &View::Press)
        .Method("Drag", &View::Drag)
        .Method("Scroll", &View::Scroll)
        .Method("Pan", &View::Pan)
        .Method("RestrictWithinBounds", Pick<bool>(&View::RestrictWithinBounds))
        .Method("RestrictWithinBounds", Pick<bool, bool, bool>(&View::RestrictWithinBounds))
        .Method("DisableSpring", &View::DisableSpring)
        .Method("UpdateScrollbars", [](View& self) { self.UpdateScrollbars(); })
        .Method("UpdateScrollbars", Pick<bool>(&View::UpdateScrollbars))
        .Method("UpdatePosition", &View::UpdatePosition);

    // The target view is set through SetScrollView, from templates as well as scripts. The On
    // methods are bound so that scripts can also call them directly.
    Class<ToolkitDragScrollView, Plinth::Behaviour>("ToolkitDragScrollView")
        .Constructor<>()
        .Stored("scrollView", &ToolkitDragScrollView::ScrollView, &ToolkitDragScrollView::SetScrollView)
        .Method("OnPress", &ToolkitDragScrollView::OnPress)
        .Method("OnDrag", &ToolkitDragScrollView::OnDrag)
        .Method("OnScroll", &ToolkitDragScrollView::OnScroll)
        .Method("OnPan", &ToolkitDragScrollView::OnPan);
}

void BindSprings() {
    // Begin is static, so a script calls it on the class, while Stop is called on an instance.
    // "onFinished" is a plain field and has to be attached at run time, as a template does not
    // carry it.
    Class<ToolkitSpringPanel, Plinth::Behaviour>("ToolkitSpringPanel")
        .Constructor<>()
        .Static("Begin", &ToolkitSpringPanel::Begin)
        .Stored("target", &ToolkitSpringPanel::target)
        .Stored("strength", &ToolkitSpringPanel::strength)
        .Field("onFinished", &ToolkitSpringPanel::onFinished)
        .Method("Stop", &ToolkitSpringPanel::Stop);

    // "centeredObject" and "scrollView" have no setter. A script chooses the child with CenterOn
    // and does not assign the property.
    Class<ToolkitCenterOnChild, Plinth::Behaviour>("ToolkitCenterOnChild")
        .Constructor<>()
        .Stored("springStrength", &ToolkitCenterOnChild::springStrength)
        .Stored("nextPageThreshold", &ToolkitCenterOnChild::nextPageThreshold)
        .Field("onCenter", &ToolkitCenterOnChild::onCenter)
        .Property("centeredObject", &ToolkitCenterOnChild::CenteredObject)
        .Property("scrollView", &ToolkitCenterOnChild::ScrollView)
        .Method("Recenter", &ToolkitCenterOnChild::Recenter)
        .Method("CenterOn", &ToolkitCenterOnChild::CenterOn);
}

// Registers the progress bar before the scroll bar, which has it as its base.
void BindBars() {
    using Fill = ToolkitProgressBar::FillDirection;
    Enum<Fill>("ToolkitProgressBar.FillDirection", {{"LeftToRight", Fill::LeftToRight},
                                                    {"RightToLeft", Fill::RightToLeft},
                                                    {"BottomToTop", Fill::BottomToTop},
                                                    {"TopToBottom", Fill::TopToBottom}});
    // "value" comes after the widgets, fill direction and step count, so a template that is filled
    // in this order calls SetValue with those already in place. "alpha" is a property and not
    // Stored, so it is left to scripts at run time.
    Class<ToolkitProgressBar, Plinth::Behaviour>("ToolkitProgressBar")
        .Constructor<>()
        .Stored("foregroundWidget", &ToolkitProgressBar::foregroundWidget)
        .Stored("backgroundWidget", &ToolkitProgressBar::backgroundWidget)
        .Stored("thumb", &ToolkitProgressBar::thumb)
        .Stored("fillDirection", &ToolkitProgressBar::fillDirection)
        .Stored("numberOfSteps", &ToolkitProgressBar::numberOfSteps)
        .Stored("value", &ToolkitProgressBar::Value, &ToolkitProgressBar::SetValue)
        .Property("alpha", &ToolkitProgressBar::Alpha, &ToolkitProgressBar::SetAlpha)
        .Field("onChange", &ToolkitProgressBar::onChange)
        .Method("ForceUpdate", &ToolkitProgressBar::ForceUpdate);

    // Inherits "value", "onChange" and the widgets from the progress bar, and adds the bar size
    // and dragging. "barSize" goes through SetBarSize, so a template's value runs the setter too.
    Class<ToolkitScrollBar, ToolkitProgressBar>("ToolkitScrollBar")
        .Constructor<>()
        .Stored("barSize", &ToolkitScrollBar::BarSize, &ToolkitScrollBar::SetBarSize)
        .Field("onDragFinished", &ToolkitScrollBar::onDragFinished)
        .Method("Press", &ToolkitScrollBar::Press)
        .Method("Drag", &ToolkitScrollBar::Drag);
}

} // namespace

// Each group registers the base classes it needs, apart from Plinth::Behaviour, which comes from
// outside, so a new class that derives from one of these belongs after its base.
void BindLayout() {
    BindMath();
    BindLayouts();
    BindScrollView();
    BindSprings();
    BindBars();
}

} // namespace Vellum
