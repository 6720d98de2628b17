#include "toolkit/render_queue_manage.h"

#include "engine/graphics/renderer.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"

#include <algorithm>

namespace Vellum {

void RenderQueueManage::OnStart() {
    HOTFIX(RenderQueueManage, OnStart);
    listMaterial.clear();
    if (auto* renderer = Owner().GetComponent<Plinth::Renderer>()) {
        std::vector<Quill::Ref<Plinth::Material>> materials = renderer->SharedMaterials();
        // Its own copies, so that numbering them leaves the other users of a shared material alone. An empty slot,
        // as that of a renderer given no material, stays empty and still takes its queue; the default material that
        // it draws with is not its own to number.
        for (Quill::Ref<Plinth::Material>& material : materials) {
            if (material)
                material = Quill::New<Plinth::Material>(*material);
        }
        renderer->SetSharedMaterials(materials);
        listMaterial = std::move(materials);
    }
    // Empty slots go last, so that the first entry gives the lowest queue.
    std::ranges::stable_sort(listMaterial,
                             [](const Quill::Ref<Plinth::Material>& a, const Quill::Ref<Plinth::Material>& b) {
                                 return a && (!b || a->RenderQueue() < b->RenderQueue());
                             });
    if (!listMaterial.empty() && listMaterial.front())
        m_MinRenderQueueValue = listMaterial.front()->RenderQueue();
    if (!panel)
        panel = ToolkitPanel::Find(Owner());
    if (panel)
        panel->addRenderQueueManage(*this);
}

void RenderQueueManage::OnDestroy() {
    if (panel)
        panel->removeRenderQueueManage(*this);
    listMaterial.clear();
}

bool RenderQueueManage::setRenderQueueValue(int renderQueueValue) {
    for (std::size_t i = 0; i < listMaterial.size(); ++i) {
        if (listMaterial[i])
            listMaterial[i]->SetRenderQueue(renderQueueValue + static_cast<int>(i));
    }
    return !listMaterial.empty();
}

} // namespace Vellum
