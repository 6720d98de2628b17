/*
 * Moves a mesh into the render queue just behind a toolkit panel's draw calls. OnStart finds the
 * panel and the renderer and gives the mesh its own material; OnLateUpdate then rewrites the queue
 * when the panel's number of calls differs from the last one seen.
 */
#include "render/mesh_renderer_3d_object_sort_util.h"

#include "engine/scene_object.h"

namespace Quill::Render {

void MeshRenderer3DObjectSortUtil::OnStart() {
    _panel = Vellum::ToolkitPanel::Find(Owner());
    _selfRenerer = Owner().GetComponent<Plinth::MeshRenderer>();
    if (Plinth::MeshRenderer* renderer = _selfRenerer.Get()) {
        renderer->castShadows = false;
        renderer->receiveShadows = false;
        // Its own copy, so that the queue leaves the other users of a shared material alone.
        if (renderer->material)
            renderer->material = New<Plinth::Material>(*renderer->material);
    }
    if (!_panel || !_selfRenerer)
        SetEnabled(false);
}

void MeshRenderer3DObjectSortUtil::OnLateUpdate() {
    Vellum::ToolkitPanel* panel = _panel.Get();
    Plinth::MeshRenderer* renderer = _selfRenerer.Get();
    // The remembered count starts at 0, so a panel without calls leaves the queue untouched.
    if (!panel || !renderer || panel->DrawCallCount() == _lastDrawCalls)
        return;
    _lastDrawCalls = panel->DrawCallCount();
    if (!renderer->material)
        renderer->material = New<Plinth::Material>();
    // A panel that starts at 3000 with 5 calls puts the mesh at 3006.
    renderer->material->SetRenderQueue(panel->StartingRenderQueue() + _lastDrawCalls + 1);
}

} // namespace Quill::Render
