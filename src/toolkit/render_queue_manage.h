#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/material.h"

#include <vector>

namespace Vellum {

class ToolkitPanel;

// Lets the renderer on its object take part in the toolkit's render-queue numbering, so that a 3D effect among a
// window's widgets is drawn right after the draw calls of the panel it belongs to, and before the next panel. It
// takes all of the renderer's materials once, when it starts, each as a copy of its own, and registers with the
// nearest panel above it; each frame that panel hands it one queue for each material, in a row. A material given to
// the renderer later is not managed.
class RenderQueueManage final : public Plinth::Behaviour {
public:
    // Answers whether it manages any material.
    bool setRenderQueueValue(int renderQueueValue);
    // How many queues it takes: one for each material of its renderer.
    int getAddMaxRenderQueueValue() const { return static_cast<int>(listMaterial.size()); }
    int getMinRenderQueueValue() const { return m_MinRenderQueueValue; }

    // The panel it belongs to; found in the parents when not set.
    Quill::Handle<ToolkitPanel> panel;
    // By render queue; an empty slot of the renderer stays empty, after the others.
    std::vector<Quill::Ref<Plinth::Material>> listMaterial;

private:
    void OnStart() override;
    void OnDestroy() override;

    int m_MinRenderQueueValue = -1;
};

} // namespace Vellum
