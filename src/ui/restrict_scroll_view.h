#pragma once

#include "toolkit/scroll_view.h"

namespace Quill::UI {

// A scroll view that keeps content shorter than its clip against a chosen edge, instead of anywhere within it:
// its top, its left or its right edge, or its middle. Content longer than the clip keeps to the toolkit's rule: it
// may slide as far as it still covers the clip.
class CUIRestrictScrollView : public Vellum::ToolkitScrollView {
public:
    enum class RestrictDirection { Top, Center, Left, Right };

    RestrictDirection restrictDirection = RestrictDirection::Top;

    // How far the box from `min` to `max`, in the content's space, must move to sit as the restriction says.
    Plinth::Vector3 CalculateConstrainOffset(Plinth::Vector2 min, Plinth::Vector2 max) const;
    Plinth::Vector2 ConstrainRect(Plinth::Vector2 minRect, Plinth::Vector2 maxRect, Plinth::Vector2 minArea,
                                  Plinth::Vector2 maxArea) const;
    using ToolkitScrollView::RestrictWithinBounds;
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical) override;
    // Brings content taller than the clip to its bottom end; shorter content stays at the top.
    void AlignToEnd();
};

} // namespace Quill::UI
