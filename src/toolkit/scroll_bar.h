#pragma once

#include "toolkit/progress_bar.h"
#include "toolkit/touch_handler.h"

namespace Vellum {

// A progress bar whose foreground is a handle of `barSize` that slides along the background: its value is the place
// of the handle, 0 at the start of the fill direction. Dragging the handle changes the value, and a scroll view
// that listens moves with it. A collider on its own object lets the UI camera drag it.
class ToolkitScrollBar : public ToolkitProgressBar, public TouchHandler {
public:
    // Told when a drag of the handle ends.
    Quill::Event<> onDragFinished;

    // The share of the background that the handle covers.
    float BarSize() const { return m_BarSize; }
    void SetBarSize(float size);

    // The input of a finger or a mouse on the handle: down and up, and a move in screen pixels while down.
    void Press(bool pressed);
    void Drag(Vector2 screenDelta);

    void ForceUpdate() override;

private:
    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vector2 screenDelta) override { Drag(screenDelta); }

    float m_BarSize = 1;
    bool m_Pressed = false;
    bool m_Dragged = false;
};

} // namespace Vellum
