#include "script/bind.h"
#include "ui/bindings/bindings.h"
#include "ui/markers.h"
#include "ui/scene_root_mgr.h"
#include "ui/ui_common_def.h"

namespace Quill::UI {

using namespace Script;

void BindCommon() {
    Class<CUICommonDef>("Quill.UI.CUICommonDef")
        .Static("IsOverUI", &CUICommonDef::IsOverUI)
        .Static("SelectedUIWithRacast", &CUICommonDef::SelectedUIWithRacast)
        .Static("SelectedUI", &CUICommonDef::SelectedUI)
        .Static("IsChild", &CUICommonDef::IsChild)
        .Static("GetNearestPanelDepth", &CUICommonDef::GetNearestPanelDepth);

    Class<CSceneRootMgr, Plinth::Behaviour>("Quill.UI.CSceneRootMgr")
        .StaticProperty("Inst", &CSceneRootMgr::Inst)
        .StaticField("CurrentTabIndex", &CSceneRootMgr::CurrentTabIndex)
        .Stored("_Scenes", &CSceneRootMgr::_Scenes)
        .Method("SetSceneVisible", &CSceneRootMgr::SetSceneVisible);

    Class<AutoResolution, Plinth::Behaviour>("AutoResolution");
    Class<C3DTouchMgr, Plinth::Behaviour>("Quill.UI.C3DTouchMgr");
    Class<SpriteUsageAttribute>("Quill.UI.SpriteUsageAttribute").Constructor<>();
}

} // namespace Quill::UI
