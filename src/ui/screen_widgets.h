#pragma once

#include "engine/behaviour.h"

namespace Vellum {
class ToolkitPanel;
} // namespace Vellum

namespace Quill::UI {

// Keeps the widget on its object two units larger than the screen, so that a backdrop never shows an edge, on start
// and whenever the screen changes size.
class UIWidgetFullScreen final : public Plinth::Behaviour {
private:
    void OnStart() override;
    void OnUpdate() override;
    void Fit();

    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};

// Has the panel on its object rebuild its geometry every frame, for content that changes in ways no widget reports.
class PanelUpdate final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitPanel> m_Panel;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace Quill::UI
