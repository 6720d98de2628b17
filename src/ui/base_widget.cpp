/*
 * Loads templates for widgets in a routine that waits for the resource and then hands it to a
 * callback; `m_Loading` holds the requests by path until they finish or the widget is destroyed.
 */
#include "ui/base_widget.h"

#include "core/waitable.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"

#include <utility>

namespace Quill::UI {

using Plinth::SceneObject;

SceneObject* CBaseWidget::GetGuideGo(const std::string& method) {
    HOTFIX(CBaseWidget, GetGuideGo, method);
    return nullptr;
}

void CBaseWidget::OnCreate() {
    m_Inited = true;
}

// The loads end with the widget by themselves; this lets go of what they hold at once.
void CBaseWidget::OnDestroy() {
    m_Loading.CancelAll();
}

void CBaseWidget::LoadPrefab(const std::string& path, Callback<void(SceneObject*)> onLoadFinish) {
    m_Loading.Start(*this, path, LoadRoutine(path, std::move(onLoadFinish)));
}

Routine CBaseWidget::LoadRoutine(std::string path, Callback<void(SceneObject*)> onLoadFinish) {
    if (!onLoadFinish)
        co_return;
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<SceneObject>(path, true, false);
    co_yield load;
    // Let go before the callback runs, so that loading the same path again from there does not
    // replace this routine while it is still running.
    m_Loading.Forget(path);
    onLoadFinish(load->Resource.As<SceneObject>().Get());
}

} // namespace Quill::UI
