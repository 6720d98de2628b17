#pragma once

#include "engine/behaviour.h"
#include "engine/graphics/mesh_renderer.h"
#include "toolkit/panel.h"

namespace Quill::Render {

// Keeps a 3D mesh inside a toolkit panel drawn just after that panel's own draw calls, by moving the render queue of
// its own copy of the material whenever the panel's number of calls changes. Without a panel above it or a mesh
// renderer beside it, it turns itself off.
class MeshRenderer3DObjectSortUtil final : public Plinth::Behaviour {
public:
    Handle<Vellum::ToolkitPanel> _panel;
    Handle<Plinth::MeshRenderer> _selfRenerer;
    int _lastDrawCalls = 0;

private:
    void OnStart() override;
    void OnUpdate() override { SetWantsUpdate(false); }
    void OnLateUpdate() override;
};

} // namespace Quill::Render
