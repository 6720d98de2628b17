/*
 * Publishes the window descriptions and resource paths that scripts use to refer to UI.
 * BindModules registers the module type and its parent enum, then two classes whose static
 * properties give out ready-made modules. The effect, directory and material paths follow, mostly
 * generated by looping over native tables, so a row added to one of those tables reaches scripts
 * without an edit here.
 */
#include "script/bind.h"
#include "ui/bindings/bindings.h"
#include "ui/ui_module.h"
#include "ui/ui_paths.h"

namespace Quill::UI {

using namespace Script;

void BindModules() {
    Enum<UIParentType>("Quill.UI.UIParentType", {{"BG_UI_ROOT", UIParentType::BG_UI_ROOT},
                                                 {"BASE_UI_ROOT", UIParentType::BASE_UI_ROOT},
                                                 {"POP_UI_ROOT", UIParentType::POP_UI_ROOT},
                                                 {"DO_NOT_CARE", UIParentType::DO_NOT_CARE}});
    // The constructor ends in three bools in a row, so swapped arguments still match the signature
    // and have to be checked by eye. Of the six properties, DontResetDepth alone has a setter.
    Class<CUIModule>("Quill.UI.CUIModule")
        .Constructor<std::string, std::string, UIParentType, bool, bool, bool>()
        .Property("Name", &CUIModule::Name)
        .Property("Path", &CUIModule::Path)
        .Property("Type", &CUIModule::Type)
        .Property("CloseWhenAcrossScene", &CUIModule::CloseWhenAcrossScene)
        .Property("DontDestroy", &CUIModule::DontDestroy)
        .Property("DontResetDepth", &CUIModule::DontResetDepth, &CUIModule::SetDontResetDepth);
    // Each lambda takes the address of what the accessor returns, so scripts get the very object
    // the native side refers to and not a copy. The accessor runs when the property is read, not
    // during registration.
    Class<CUIResources>("Quill.UI.CUIResources")
        .StaticProperty("LoginWnd", [] { return &CUIResources::LoginWnd(); })
        .StaticProperty("MainWnd", [] { return &CUIResources::MainWnd(); })
        .StaticProperty("GMTWnd", [] { return &CUIResources::GMTWnd(); })
        .StaticProperty("MiddleNoticeCenter", [] { return &CUIResources::MiddleNoticeCenter(); });
    Class<CIndirectUIResources>("Quill.UI.CIndirectUIResources")
        .StaticProperty("ActionSheetMenu", [] { return &CIndirectUIResources::ActionSheetMenu(); })
        .StaticProperty("PopupMenu", [] { return &CIndirectUIResources::PopupMenu(); })
        .StaticProperty("MessageBoxBgCanClick", [] { return &CIndirectUIResources::MessageBoxBgCanClick(); })
        .StaticProperty("MessageBox", [] { return &CIndirectUIResources::MessageBox(); })
        .StaticProperty("MessageBoxSecond", [] { return &CIndirectUIResources::MessageBoxSecond(); })
        .StaticProperty("TipWnd", [] { return &CIndirectUIResources::TipWnd(); });

    // The builder is kept in a variable because the loop adds one constant per table row before
    // the chain below continues on the same class.
    auto fx = Class<CUIFxPaths>("Quill.UI.CUIFxPaths");
    for (const PathEntry& entry : UI_FX_PATHS)
        fx.Constant(entry.name, entry.path);
    // These paths are bound by address as static fields, unlike the rows above, which are passed
    // as name and path values.
    fx.StaticField("LoginGenderCellFx", &CUIFxPaths::LoginGenderCellFx)
        .StaticField("LoginRadarMapFx", &CUIFxPaths::LoginRadarMapFx)
        .StaticField("LoginCenterFx", &CUIFxPaths::LoginCenterFx)
        .StaticField("GuildChallengeRefreshOccupyFx", &CUIFxPaths::GuildChallengeRefreshOccupyFx)
        .StaticField("YuanDanXinNianYanHuoFx", &CUIFxPaths::YuanDanXinNianYanHuoFx)
        .StaticField("ChristmasSnow", &CUIFxPaths::ChristmasSnow)
        .StaticField("ChristmasGiftFront", &CUIFxPaths::ChristmasGiftFront)
        .StaticField("ChristmasGiftBack", &CUIFxPaths::ChristmasGiftBack)
        .StaticField("CJBMakeFront", &CUIFxPaths::CJBMakeFront)
        .StaticField("CJBMakeBack", &CUIFxPaths::CJBMakeBack)
        .StaticField("CJBMakeStar", &CUIFxPaths::CJBMakeStar)
        .StaticField("ExchangePlantWordFx", &CUIFxPaths::ExchangePlantWordFx)
        .StaticField("ExchangePlantSliderFx", &CUIFxPaths::ExchangePlantSliderFx);
    // An empty local type, needed only as the template argument that gives this script class an
    // identity of its own. The class gets nothing but constants: three rows in UI_DIRECTORIES
    // would give three constants, and an empty table none.
    struct CUIDirectories {};
    auto directories = Class<CUIDirectories>("Quill.UI.CUIDirectories");
    for (const PathEntry& entry : UI_DIRECTORIES)
        directories.Constant(entry.name, entry.path);
    struct CUIMaterialPaths {};
    auto materials = Class<CUIMaterialPaths>("Quill.UI.CUIMaterialPaths");
    for (const PathEntry& entry : UI_MATERIAL_PATHS)
        materials.Constant(entry.name, entry.path);
}

} // namespace Quill::UI
