/*
 * Keeps an overlay matched to a scroll view. Enabling finds the view, lays out the gradient and
 * the bar against its panel's corners and subscribes to its drag and stop notifications. From then
 * on each update sets the gradient and the arrow from the view's state, while the notifications
 * turn the bar's sprites on and off. The custom variant hooks into the same steps through the
 * three virtual calls, so their order in OnEnable matters to it. Child sprites and the bar are
 * looked up by path when first needed and then kept in handles.
 */
#include "ui/scroll_view_indicator.h"

#include "base/numbers.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "toolkit/widget.h"

#include <cmath>

namespace Quill::UI {
namespace {

using Plinth::Vector3;

Vellum::ToolkitPanel* PanelOf(const Vellum::ToolkitScrollView* view) {
    return view ? view->Panel() : nullptr;
}

} // namespace

void UIScrollViewIndicator::Init() {
    HOTFIX(UIScrollViewIndicator, Init);
    inited = true;
}

void UIScrollViewIndicator::Layout() {
    HOTFIX(UIScrollViewIndicator, Layout);
    LayoutGradient();
    LayoutScrollBar();
    const Vellum::ToolkitPanel* listPanel = PanelOf(mScrollView.Get());
    auto* own = Owner().GetComponent<Vellum::ToolkitPanel>();
    // The depth is taken again on each Layout, so a list whose depth changes needs another Layout
    // to keep the indicator above it.
    if (listPanel && own)
        own->SetDepth(listPanel->Depth() + 1);
}

void UIScrollViewIndicator::SetArrowSpriteVisible(bool visible) {
    HOTFIX(UIScrollViewIndicator, SetArrowSpriteVisible, visible);
    if (Vellum::ToolkitSprite* arrow = ArrowSprite())
        arrow->SetEnabled(visible);
}

void UIScrollViewIndicator::SetArrowSpriteAlpha(float alpha) {
    HOTFIX(UIScrollViewIndicator, SetArrowSpriteAlpha, alpha);
    if (Vellum::ToolkitSprite* arrow = ArrowSprite())
        arrow->SetAlpha(alpha);
}

void UIScrollViewIndicator::OnCreate() {
    Init();
}

void UIScrollViewIndicator::OnEnable() {
    FindScrollView();
    Layout();
    if (Vellum::ToolkitScrollView* view = mScrollView.Get()) {
        view->onDragStarted.Add({this, &UIScrollViewIndicator::OnDragStarted});
        view->onStoppedMoving.Add({this, &UIScrollViewIndicator::OnStoppedMoving});
        // Remembered apart from mScrollView, which is public and may be pointed at another view
        // before OnDisable; the handlers must come off the view they were added to.
        m_Listened = view;
    }
    // Comes before the first UpdateState, so that what the hook resets can be set right in the
    // same call instead of a frame later.
    OnShown();
    UpdateState();
    SetWantsUpdate(true);
}

void UIScrollViewIndicator::OnDisable() {
    if (Vellum::ToolkitScrollView* view = m_Listened.Get()) {
        view->onDragStarted.Remove({this, &UIScrollViewIndicator::OnDragStarted});
        view->onStoppedMoving.Remove({this, &UIScrollViewIndicator::OnStoppedMoving});
    }
    m_Listened = nullptr;
}

void UIScrollViewIndicator::OnUpdate() {
    UpdateState();
}

void UIScrollViewIndicator::FindScrollView() {
    if (mScrollView)
        return;
    Plinth::SceneObject* parent = Owner().Parent();
    if (!parent)
        return;
    auto* found = parent->GetComponent<Vellum::ToolkitScrollView>(Plinth::SceneObject::Reach::ActiveChildren);
    // A scroll view on the parent itself is not taken. The handle then stays empty, and the next
    // Layout searches again.
    if (found && &found->Owner() != parent)
        mScrollView = found;
}

void UIScrollViewIndicator::LayoutGradient() {
    FindScrollView();
    if (!mGradientSprite) {
        Plinth::SceneObject* child = Owner().Find(GradientSpritePath);
        mGradientSprite = child ? child->GetComponent<Vellum::ToolkitSprite>() : nullptr;
        SetArrowSpriteVisible(true);
    }
    const Vellum::ToolkitPanel* panel = PanelOf(mScrollView.Get());
    Vellum::ToolkitSprite* gradient = mGradientSprite.Get();
    if (!panel || !gradient)
        return;
    const Vellum::Corners corners = panel->WorldCorners();
    // Corner 0 is the bottom left, 2 the top right and 3 the bottom right. They are turned from
    // world space into this object's own, so the sizes and places below are in its local units
    // whatever the list's scale.
    const Vector3 bottomLeft = Owner().InverseTransformPoint(corners[0]);
    const Vector3 bottomRight = Owner().InverseTransformPoint(corners[3]);
    gradient->SetWidth(Saturate<int>(std::fabs(bottomLeft.x - bottomRight.x)));
    const Vector3 place = (bottomLeft + bottomRight) * 0.5F;
    gradient->Owner().SetLocalPosition(place);
    OnGradientPlaced(place);
}

void UIScrollViewIndicator::LayoutScrollBar() {
    FindScrollView();
    if (!mVerticalScrollBar) {
        Plinth::SceneObject* child = Owner().Find(VerticalScrollBarPath);
        mVerticalScrollBar = child ? child->GetComponent<Vellum::ToolkitScrollBar>() : nullptr;
    }
    Vellum::ToolkitScrollBar* bar = mVerticalScrollBar.Get();
    // Done before the view is checked, so the flag takes effect even while there is no list to fit
    // the bar to.
    if (bar)
        bar->Owner().SetActive(showVerticalScrollBar);
    Vellum::ToolkitScrollView* view = mScrollView.Get();
    const Vellum::ToolkitPanel* panel = PanelOf(view);
    if (!bar || !panel)
        return;
    view->SetVerticalScrollBar(bar);
    const Vellum::Corners corners = panel->WorldCorners();
    const Vector3 topRight = Owner().InverseTransformPoint(corners[2]);
    const Vector3 bottomRight = Owner().InverseTransformPoint(corners[3]);
    const int height = Saturate<int>(std::fabs(topRight.y - bottomRight.y));
    Vellum::ToolkitWidget* background = bar->backgroundWidget.Get();
    Vellum::ToolkitWidget* foreground = bar->foregroundWidget.Get();
    if (background)
        background->SetHeight(height);
    if (foreground)
        foreground->SetHeight(height);
    // The foreground's width counts first, then the background's, else 0. With the list's right
    // edge at 200 and a foreground 10 wide, the bar's centre goes to 195, half a width inside the
    // edge.
    const int width = foreground ? foreground->Width() : background ? background->Width() : 0;
    bar->Owner().SetLocalPosition((topRight + bottomRight) * 0.5F + Vector3{-static_cast<float>(width) / 2, 0, 0});
}

// Runs once on enabling and then on each update. Without a panel it leaves everything as it is and
// does not reach the OnUpdated hook.
void UIScrollViewIndicator::UpdateState() {
    const Vellum::ToolkitScrollView* view = mScrollView.Get();
    const Vellum::ToolkitPanel* panel = PanelOf(view);
    if (!panel)
        return;
    if (Vellum::ToolkitSprite* gradient = mGradientSprite.Get()) {
        // Rounding forgives a fraction of a unit: content 0.4 taller than the clip still fits,
        // while 0.6 taller shows the gradient.
        const bool fits = std::nearbyint(view->GetBounds().size.y - panel->BaseClipRegion().w) <= 0;
        gradient->SetAlpha(fits ? 0 : 1);
    }
    // The arrow goes away at the bottom and while a press has turned into a drag. This overrides
    // what SetArrowSpriteVisible was last told, whereas an alpha given through SetArrowSpriteAlpha
    // is left alone.
    SetArrowSpriteVisible(!view->ReachBottom() && !(view->IsPressed() && view->IsDragStarted()));
    OnUpdated();
}

Vellum::ToolkitSprite* UIScrollViewIndicator::ArrowSprite() {
    // A failed lookup is not remembered, so a sprite added later is picked up by a following call.
    if (!mGradientArrowSprite) {
        Plinth::SceneObject* child = Owner().Find(ArrowSpritePath);
        mGradientArrowSprite = child ? child->GetComponent<Vellum::ToolkitSprite>() : nullptr;
    }
    return mGradientArrowSprite.Get();
}

void UIScrollViewIndicator::OnDragStarted() {
    ShowBar(true);
}

void UIScrollViewIndicator::OnStoppedMoving() {
    ShowBar(false);
}

void UIScrollViewIndicator::ShowBar(bool shown) {
    Vellum::ToolkitScrollBar* bar = mVerticalScrollBar.Get();
    // A bar that Layout switched off through showVerticalScrollBar stays untouched by drags.
    if (!bar || !bar->IsActiveAndEnabled())
        return;
    if (Vellum::ToolkitWidget* foreground = bar->foregroundWidget.Get())
        foreground->SetEnabled(shown);
    if (Vellum::ToolkitWidget* background = bar->backgroundWidget.Get())
        background->SetEnabled(shown);
}

void UIScrollViewIndicatorCustom::OnGradientPlaced(Plinth::Vector3 place) {
    // The place is in the indicator's own space but is set as a local position, so the node
    // belongs under a parent that shares that space, such as the indicator itself.
    if (Plinth::SceneObject* node = showNode.Get())
        node->SetLocalPosition(place);
}

void UIScrollViewIndicatorCustom::OnShown() {
    if (Plinth::SceneObject* node = showNode.Get())
        node->SetActive(false);
}

void UIScrollViewIndicatorCustom::OnUpdated() {
    Plinth::SceneObject* node = showNode.Get();
    if (!node)
        return;
    if (enableShowNode) {
        // Follows the view both ways: the node is hidden again once the list is scrolled back from
        // its end.
        if (const Vellum::ToolkitScrollView* view = mScrollView.Get())
            node->SetActive(view->ReachBottom());
    } else if (node->ActiveSelf()) {
        node->SetActive(false);
    }
}

} // namespace Quill::UI
