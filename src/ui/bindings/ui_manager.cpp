/*
 * Publishes the UI manager to scripts: its two enums, the model texture loader interface, and the
 * manager's static and instance members. Most entries hand a member pointer straight to the
 * binding. Lambdas stand in where the native signature does not suit a script, which is the case
 * for lists of names and for the map of model figures. Control also runs the other way: a script
 * table can act as a texture loader, and the adapter class here forwards the native `Load` call to
 * it.
 */
#include "ui/ui_manager.h"

#include "records/bindings/script_enum_convert.h"
#include "render/render_object.h"
#include "script/bind.h"
#include "ui/bindings/bindings.h"

#include <map>
#include <optional>

namespace Quill::UI {
namespace {

using namespace Script;
using Names = std::optional<std::vector<std::string>>;
using Group = CUIManager::EUIModuleGroup;

// Gives the manager a view of the names without copying a string. An absent list and an empty one
// look the same afterwards: both become a span of length 0, while {"A", "B"} becomes a span of
// length 2. The span points into `names`, so it is valid only as long as that object lives and its
// vector is not changed.
std::span<const std::string> Listed(const Names& names) {
    return names ? std::span<const std::string>(*names) : std::span<const std::string>();
}

// Adapter that lets native code call a loader written in script. It holds the script's table and
// turns the virtual call into a call of the table's function of the same name.
class ScriptModelTextureLoader final : public CUIManager::IModelTextureLoader {
public:
    // Taken by value and moved into the member, so the adapter keeps its own `Table` and does not
    // depend on the caller's.
    explicit ScriptModelTextureLoader(Table table) : m_Table(std::move(table)) {}
    // The function is named by a string, so nothing checks at compile time that the table has a
    // `Load`. Whatever it returns is ignored, since the interface returns nothing.
    void Load(Render::CRenderObject* renderObj) override { m_Table.CallMethod("Load", renderObj); }

private:
    Table m_Table;
};

} // namespace

// Functions that take a span of names are bound through lambdas with a `Names` parameter: a span
// owns nothing, so something has to hold the strings converted from the script while the native
// call runs. The optional around the vector lets a script leave the list out.
void BindUIManager() {
    // The string is the script's name for the value and is independent of the C++ spelling. A new
    // group has to be added here before scripts can name it.
    Enum<Group>("Quill.UI.CUIManager.EUIModuleGroup", {{"ENone", Group::ENone},
                                                       {"EServerWndUI", Group::EServerWndUI},
                                                       {"ELoginUI", Group::ELoginUI},
                                                       {"EGameUI", Group::EGameUI},
                                                       {"EAllGameUI", Group::EAllGameUI},
                                                       {"EBgGameUI", Group::EBgGameUI},
                                                       {"EYuanQiUI", Group::EYuanQiUI},
                                                       {"EMirraPinchFace", Group::EMirraPinchFace},
                                                       {"EGarden", Group::EGarden}});
    using Mode = CUIManager::ShowMode;
    // These are the values of the manager's `showMode`, bound further down as a field.
    Enum<Mode>("Quill.UI.CUIManager.ShowMode",
               {{"Normal", Mode::Normal}, {"HideExcept", Mode::HideExcept}, {"ShowExcept", Mode::ShowExcept}});

    // The interface is bound in both directions. `ImplementedByTables` names the adapter that
    // wraps a script table where a loader is expected, and `Method` lets scripts call `Load` on a
    // loader object they are given.
    Class<CUIManager::IModelTextureLoader>("Quill.UI.CUIManager.IModelTextureLoader")
        .ImplementedByTables<ScriptModelTextureLoader>()
        .Method("Load", &CUIManager::IModelTextureLoader::Load);
    // The address of an overloaded function is ambiguous by itself, so `Pick` names the parameter
    // list of the overload meant. Some names are registered both as static and as method: `ShowUI`
    // and `HideUI` take one module as statics and a list of names as methods, and `IsLoading`
    // takes a module as a static and nothing as a method. When an overload is added in the
    // manager, the entries bound without `Pick` are the ones that stop compiling.
    Class<CUIManager, Plinth::Behaviour>("Quill.UI.CUIManager")
        .StaticProperty("instance", &CUIManager::Instance)
        .StaticField("UILayer", &CUIManager::UILayer)
        .StaticField("UIHideLayer", &CUIManager::UIHideLayer)
        .StaticField("CutSceneLayer", &CUIManager::CutSceneLayer)
        .StaticField("ItemTemplate", &CUIManager::ItemTemplate)
        .StaticField("ItemTemplate2", &CUIManager::ItemTemplate2)
        .Constant("MAX_DEPTH", CUIManager::MAX_DEPTH)
        .Constant("COMMON_UI_FX_WND_DEPTH", CUIManager::COMMON_UI_FX_WND_DEPTH)
        .Constant("GUIDE_MASK_DEPTH", CUIManager::GUIDE_MASK_DEPTH)
        .Constant("QUIT_GAME_MESSAGE_BOX_DEPTH", CUIManager::QUIT_GAME_MESSAGE_BOX_DEPTH)
        .StaticProperty("UIMainCamera", &CUIManager::UIMainCamera)
        .StaticProperty("blockAllEvent", &CUIManager::blockAllEvent, &CUIManager::SetBlockAllEvent)
        .StaticProperty("MultiTouchEnabled", &CUIManager::MultiTouchEnabled, &CUIManager::SetMultiTouchEnabled)
        .Static("ShowUI", Pick<CUIModule*>(&CUIManager::ShowUI))
        .Static("ShowUI", Pick<CUIModule*, int>(&CUIManager::ShowUI))
        .Static("HideUI", Pick<CUIModule*, int>(&CUIManager::HideUI))
        .Static("CloseUI", &CUIManager::CloseUI)
        .Static("ShowOrCloseUI", &CUIManager::ShowOrCloseUI)
        .Static("IsLoaded", &CUIManager::IsLoaded)
        .Static("IsWndLoaded", &CUIManager::IsWndLoaded)
        .Static("IsLoading", Pick<CUIModule*>(&CUIManager::IsLoading))
        .Static("ShowUIGroup", &CUIManager::ShowUIGroup)
        .Static("CloseUIGroup", &CUIManager::CloseUIGroup)
        .Static("BringToTop", &CUIManager::BringToTop)
        .Static("ShowUIByChangeLayer", &CUIManager::ShowUIByChangeLayer)
        .Static("HideUIByChangeLayer", &CUIManager::HideUIByChangeLayer)
        .Static("ShowUIGroupByChangeLayer",
                [](Group group, const Names& excepts, bool animated, bool changeLayer) {
                    // `excepts` outlives the call, so the span made from it is valid throughout,
                    // but not after the lambda returns.
                    CUIManager::ShowUIGroupByChangeLayer(group, Listed(excepts), animated, changeLayer);
                })
        .Static("HideUIGroupByChangeLayer",
                [](Group group, const Names& excepts, bool animated, bool changeLayer) {
                    // The arguments are treated as in the showing counterpart above: without a
                    // list, no name is excepted.
                    CUIManager::HideUIGroupByChangeLayer(group, Listed(excepts), animated, changeLayer);
                })
        .Constant("MODEL_POSITIONS", CUIManager::MODEL_POSITIONS)
        .StaticField("identifier2posDict", &CUIManager::identifier2posDict)
        .StaticField("posDict", &CUIManager::posDict)
        .StaticField("increment", &CUIManager::increment)
        .StaticProperty("s_Identifier2Ro",
                        [] {
                            // Each read builds a new map of plain pointers out of the manager's
                            // handles. Changing the result therefore leaves the manager's own map
                            // as it was, and a script that reads the property repeatedly in a loop
                            // pays for a full copy each time.
                            std::map<std::string, Render::CRenderObject*> figures;
                            for (const auto& [identifier, figure] : CUIManager::s_Identifier2Ro)
                                figures.emplace(identifier, figure.Get());
                            return figures;
                        })
        .Field("modelDirectionalLight", &CUIManager::modelDirectionalLight)
        .Static("CreatePlayerModelTexture", &CUIManager::CreatePlayerModelTexture)
        .Static("DestroyModelTexture", &CUIManager::DestroyModelTexture)
        .Static("SetModelRotation", &CUIManager::SetModelRotation)
        .StaticProperty("ModelLightEnabled", &CUIManager::ModelLightEnabled, &CUIManager::SetModelLightEnabled)
        .Static("UseMultiColorShader", &CUIManager::UseMultiColorShader)
        .Static("IsPortrait", &CUIManager::IsPortrait)
        .Static("IsLandscape", &CUIManager::IsLandscape)
        .Static("ScreenToPortrait", &CUIManager::ScreenToPortrait)
        .Static("ScreenToLandscape", &CUIManager::ScreenToLandscape)
        .Stored("BgUIRoot", &CUIManager::BgUIRoot)
        .Stored("BaseUIRoot", &CUIManager::BaseUIRoot)
        .Stored("PopUIRoot", &CUIManager::PopUIRoot)
        .Stored("MainCamera", &CUIManager::MainCamera)
        .Stored("MainRoot", &CUIManager::MainRoot)
        .Field("showMode", &CUIManager::showMode)
        .Property("baseDepth", &CUIManager::BaseDepth)
        .Property("popupUIStack", &CUIManager::PopupUIStack)
        .Property("mCurGroup", &CUIManager::CurGroup)
        .Method("IsLoading", Pick<>(&CUIManager::IsLoading))
        .Method("CloseAllPopupViews", &CUIManager::CloseAllPopupViews)
        .Method("GetTopPopUI", &CUIManager::GetTopPopUI)
        .Method("GetStagel", Pick<const CUIModule*>(&CUIManager::GetStagel))
        .Method("GetStagel", Pick<std::string_view>(&CUIManager::GetStagel))
        .Method("GetBgUIRoot", &CUIManager::GetBgUIRoot)
        .Method("GetBaseUIRoot", &CUIManager::GetBaseUIRoot)
        .Method("GetPopUIRoot", &CUIManager::GetPopUIRoot)
        .Method("GetViewGo", &CUIManager::GetViewGo)
        .Method("GetGuideGo", &CUIManager::GetGuideGo)
        .Method("IsRelatedWithGuide", &CUIManager::IsRelatedWithGuide)
        .Method("HideOverlayUI", &CUIManager::HideOverlayUI)
        .Method("HideUIExcept", [](CUIManager& self, const Names& names) { self.HideUIExcept(Listed(names)); })
        .Method("ShowUIExcept", [](CUIManager& self, const Names& names) { self.ShowUIExcept(Listed(names)); })
        .Method("ShowAll", &CUIManager::ShowAll)
        .Method("HideUI", [](CUIManager& self, const Names& names) { self.HideUI(Listed(names)); })
        .Method("ShowUI", [](CUIManager& self, const Names& names) { self.ShowUI(Listed(names)); });
}

} // namespace Quill::UI
