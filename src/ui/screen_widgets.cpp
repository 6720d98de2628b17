/*
 * Two small per-frame helpers: one compares the screen size with the last one it fitted and
 * resizes its widget on a change, the other marks a panel dirty in the late update.
 */
#include "ui/screen_widgets.h"

#include "base/numbers.h"
#include "engine/screen.h"
#include "toolkit/panel.h"
#include "toolkit/root.h"
#include "toolkit/widget.h"

namespace Quill::UI {

void UIWidgetFullScreen::OnStart() {
    Fit();
}

void UIWidgetFullScreen::OnUpdate() {
    if (m_ScreenWidth != Plinth::Screen::width || m_ScreenHeight != Plinth::Screen::height)
        Fit();
}

void UIWidgetFullScreen::Fit() {
    // Recorded before the widget is looked up, so an object without one is not searched again
    // until the screen changes.
    m_ScreenWidth = Plinth::Screen::width;
    m_ScreenHeight = Plinth::Screen::height;
    auto* widget = Owner().GetComponent<Vellum::ToolkitWidget>();
    if (!widget)
        return;
    const float adjustment = Vellum::ToolkitRoot::GetPixelSizeAdjustment(&Owner());
    // At an adjustment of 0.5, a 1920 by 1080 screen gives 962 by 542.
    widget->SetDimensions(Saturate<int>(adjustment * static_cast<float>(m_ScreenWidth) + 2),
                          Saturate<int>(adjustment * static_cast<float>(m_ScreenHeight) + 2));
}

void PanelUpdate::OnStart() {
    m_Panel = Owner().GetComponent<Vellum::ToolkitPanel>();
}

void PanelUpdate::OnLateUpdate() {
    if (Vellum::ToolkitPanel* panel = m_Panel.Get())
        panel->MarkDirty();
}

} // namespace Quill::UI
