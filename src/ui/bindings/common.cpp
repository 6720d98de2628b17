/*
 * Declares the shared interface helpers to scripts: static utility functions, a string builder,
 * the scene root manager and a few scene behaviours. The two helper classes are bound through
 * static members alone, so scripts call them on the class and need no instance. The behaviours at
 * the end expose little or nothing beyond their base.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "records/bindings/script_enum_convert.h"
#include "records/enums/script_enums.h"
#include "script/bind.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_view.h"
#include "toolkit/sprite.h"
#include "ui/bindings/bindings.h"
#include "ui/markers.h"
#include "ui/scene_root_mgr.h"
#include "ui/screen_widgets.h"
#include "ui/ui_common_def.h"
#include "ui/utils.h"

namespace Quill::UI {

using namespace Script;

// Some script names below carry the Quill.UI prefix and some do not. Scripts find a type by the
// exact string, so adding a prefix for uniformity would break them.
void BindCommon() {
    // GetItemCellBorder is bound twice under one name because it is overloaded. Pick names the
    // parameter types of the wanted overload, EnumQualityType in one entry and none in the other;
    // a bare member address would be ambiguous to the compiler. No constructor is declared.
    Class<CUICommonDef>("Quill.UI.CUICommonDef")
        .Static("IsOverUI", &CUICommonDef::IsOverUI)
        .Static("SelectedUIWithRacast", &CUICommonDef::SelectedUIWithRacast)
        .Static("SelectedUI", &CUICommonDef::SelectedUI)
        .Static("IsChild", &CUICommonDef::IsChild)
        .Static("GetNearestPanelDepth", &CUICommonDef::GetNearestPanelDepth)
        .Static("GetItemCellBg", &CUICommonDef::GetItemCellBg)
        .Static("GetItemCellDownBg", &CUICommonDef::GetItemCellDownBg)
        .Static("GetColorIcon", &CUICommonDef::GetColorIcon)
        .Static("GetColorRGBValue", &CUICommonDef::GetColorRGBValue)
        .Static("GetRGBValueInWhiteBG", &CUICommonDef::GetRGBValueInWhiteBG)
        .Static("GetItemCellBorder", Pick<CUICommonDef::EnumQualityType>(&CUICommonDef::GetItemCellBorder))
        .Static("GetItemCellBorder", Pick<>(&CUICommonDef::GetItemCellBorder))
        .Static("GetItemCellScoreBg", &CUICommonDef::GetItemCellScoreBg)
        .Static("GetStar", &CUICommonDef::GetStar)
        .Static("UpdatePerFectionIcons", &CUICommonDef::UpdatePerFectionIcons)
        .Static("GetItemTypeById", &CUICommonDef::GetItemTypeById)
        .Static("GetShortExpStr", &CUICommonDef::GetShortExpStr)
        .Static("ConvertLargeNumber2String", &CUICommonDef::ConvertLargeNumber2String)
        .Static("ConvertDouble2String", &CUICommonDef::ConvertDouble2String)
        .Static("SecondsToTimeString", &CUICommonDef::SecondsToTimeString)
        .Static("FormatTime", &CUICommonDef::FormatTime)
        .Static("IsInSameWeek", &CUICommonDef::IsInSameWeek)
        .Static("GetStrByteLength", &CUICommonDef::GetStrByteLength)
        .Static("GetStrChsLength", &CUICommonDef::GetStrChsLength)
        .Static("NumberToLetter", &CUICommonDef::NumberToLetter)
        .Static("GetVerticalLayoutText", &CUICommonDef::GetVerticalLayoutText)
        .Static("SetClampLabelText", &CUICommonDef::SetClampLabelText)
        .Static("InstantiateUniformItem", &CUICommonDef::InstantiateUniformItem)
        .Static("AddChild", &CUICommonDef::AddChild)
        .Static("TraverseFindChild", &CUICommonDef::TraverseFindChild)
        .Static("ClearTransform", &CUICommonDef::ClearTransform)
        .Static("SetActive", &CUICommonDef::SetActive)
        .Static("SetColliderActive", &CUICommonDef::SetColliderActive)
        .Static("AddButtonScale", &CUICommonDef::AddButtonScale)
        .Static("SetRectAnchors", &CUICommonDef::SetRectAnchors)
        .Static("SetFullyVisible", &CUICommonDef::SetFullyVisible)
        .Static("GetWayPoints", &CUICommonDef::GetWayPoints)
        .StaticProperty("CommonStringBuilder", &CUICommonDef::CommonStringBuilder)
        .Static("WorldToViewportPointInOrthographicMode", &CUICommonDef::WorldToViewportPointInOrthographicMode);

    // ToString is bound a second time as __tostring, the Lua metamethod behind tostring(), so
    // printing a builder and calling ToString give the same text. Length can be read but has no
    // setter; Clear is the entry for emptying the builder.
    Class<StringBuilder>("Quill.UI.StringBuilder")
        .Constructor<>()
        .Method("Append", &StringBuilder::Append)
        .Method("AppendLine", &StringBuilder::AppendLine)
        .Method("Clear", &StringBuilder::Clear)
        .Property("Length", &StringBuilder::Length)
        .Method("ToString", &StringBuilder::ToString)
        .Operator("__tostring", &StringBuilder::ToString);

    // Static functions only, with no constructor, so scripts have no instance to hold or release.
    Class<Utils>("Quill.UI.Utils")
        .Static("GetTime", &Utils::GetTime)
        .Static("GetTimeByFormat", &Utils::GetTimeByFormat)
        .Static("TimeRemainingString", &Utils::TimeRemainingString)
        .Static("ConvertSpecialColorString", &Utils::ConvertSpecialColorString)
        .Static("TranslateToVellumText", &Utils::TranslateToVellumText)
        .Static("GetCameraPhoto", &Utils::GetCameraPhoto)
        .Static("SaveShareImg", &Utils::SaveShareImg);

    // Inst has no setter and no constructor is declared, so scripts reach the manager through Inst
    // but cannot replace it here. CurrentTabIndex is static: one value is shared, not one per
    // manager.
    Class<CSceneRootMgr, Plinth::Behaviour>("Quill.UI.CSceneRootMgr")
        .StaticProperty("Inst", &CSceneRootMgr::Inst)
        .StaticField("CurrentTabIndex", &CSceneRootMgr::CurrentTabIndex)
        .Stored("_Scenes", &CSceneRootMgr::_Scenes)
        .Method("SetSceneVisible", &CSceneRootMgr::SetSceneVisible);

    // Bound with a name and a base only, which lets scripts refer to the type and use what
    // Plinth::Behaviour offers.
    Class<AutoResolution, Plinth::Behaviour>("AutoResolution");
    Class<UIWidgetFullScreen, Plinth::Behaviour>("UIWidgetFullScreen");
    // The lambda resolves the handle, so scripts receive the panel itself and not the handle. With
    // no setter given, they cannot assign another panel.
    Class<PanelUpdate, Plinth::Behaviour>("PanelUpdate").Property("m_Panel", [](const PanelUpdate& self) {
        return self.m_Panel.Get();
    });
    Class<C3DTouchMgr, Plinth::Behaviour>("Quill.UI.C3DTouchMgr");
    Class<SpriteUsageAttribute>("Quill.UI.SpriteUsageAttribute").Constructor<>();
}

} // namespace Quill::UI
