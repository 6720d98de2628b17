#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/material.h"

#include <vector>

namespace Vellum {

class ToolkitPanel;

// Lets the renderer on its object take part in the toolkit's render-queue numbering, so that a 3D effect among a
// window's widgets is drawn right after the draw calls of the panel it belongs to, and before the next panel. It
// takes the renderer's material once, when it starts, as a copy of its own, and registers with the nearest panel
// above it; each frame that panel hands it consecutive queues. A material given to the renderer later is not managed.
class RenderQueueManage final : public Plinth::Behaviour {
public:
    // Answers whether it manages any material.
    bool setRenderQueueValue(int renderQueueValue);
    // How many queues it takes.
    int getAddMaxRenderQueueValue() const { return static_cast<int>(listMaterial.size()); }
    int getMinRenderQueueValue() const { return _minRenderQueueValue; }

    // The panel it belongs to; found in the parents when not set.
    Quill::Handle<ToolkitPanel> panel;
    // By render queue.
    std::vector<Quill::Ref<Plinth::Material>> listMaterial;

private:
    void OnStart() override;
    void OnDestroy() override;

    int _minRenderQueueValue = -1;
};

} // namespace Vellum
