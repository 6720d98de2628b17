#include "toolkit/render_queue_manage.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene_object.h"
#include "script/hotfix.h"
#include "toolkit/panel.h"

#include <algorithm>

namespace Vellum {

void RenderQueueManage::OnStart() {
    HOTFIX(RenderQueueManage, OnStart);
    listMaterial.clear();
    if (auto* renderer = Owner().GetComponent<Plinth::MeshRenderer>(); renderer && renderer->material) {
        // Its own copy, so that numbering it leaves the other users of a shared material alone.
        renderer->material = Quill::New<Plinth::Material>(*renderer->material);
        listMaterial.push_back(renderer->material);
    }
    std::ranges::stable_sort(listMaterial, {},
                             [](const Quill::Ref<Plinth::Material>& each) { return each->RenderQueue(); });
    if (!listMaterial.empty())
        _minRenderQueueValue = listMaterial.front()->RenderQueue();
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
