#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace Vellum {
class ToolkitScrollBar;
class ToolkitScrollView;
class ToolkitSprite;
} // namespace Vellum

namespace Quill::UI {

// Beside a scroll view, on a sibling with its own panel drawn just above the list's: a gradient strip with a down
// arrow along the list's bottom edge while more content lies below, and a thin bar at its right edge whose sprites
// show only while the content is dragged or still moving. Main thread only.
class UIScrollViewIndicator : public Plinth::Behaviour {
public:
    static constexpr const char* GradientSpritePath = "GradientSprite";
    static constexpr const char* ArrowSpritePath = "GradientSprite/ArrowSprite";
    static constexpr const char* VerticalScrollBarPath = "VerticalScrollBar";

    bool showVerticalScrollBar = true;
    // When not set, the first scroll view below the parent.
    Handle<Vellum::ToolkitScrollView> mScrollView;
    Handle<Vellum::ToolkitSprite> mGradientSprite;
    Handle<Vellum::ToolkitSprite> mGradientArrowSprite;
    Handle<Vellum::ToolkitScrollBar> mVerticalScrollBar;
    bool inited = false;

    void Init();
    // Fits the gradient and the bar to the list's clip, and draws above the list.
    void Layout();
    void SetArrowSpriteVisible(bool visible);
    void SetArrowSpriteAlpha(float alpha);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    // Where the gradient went: the custom indicator puts its node there too.
    virtual void OnGradientPlaced(Plinth::Vector3 /*place*/) {}
    virtual void OnShown() {}
    virtual void OnUpdated() {}

    void FindScrollView();

private:
    void LayoutGradient();
    void LayoutScrollBar();
    void UpdateState();
    Vellum::ToolkitSprite* ArrowSprite();
    void OnDragStarted();
    void OnStoppedMoving();
    void ShowBar(bool shown);

    // The scroll view whose notifications it listens to.
    Handle<Vellum::ToolkitScrollView> m_Listened;
};

// An indicator that also shows a node of the window's, such as an end-of-list mark, once the list has been scrolled
// to its end.
class UIScrollViewIndicatorCustom final : public UIScrollViewIndicator {
public:
    bool enableShowNode = false;
    Handle<Plinth::SceneObject> showNode;

private:
    void OnGradientPlaced(Plinth::Vector3 place) override;
    void OnShown() override;
    void OnUpdated() override;
};

} // namespace Quill::UI
