/*
 * Shows the login picture that the player has stored in the preferences. The stored text is parsed
 * into a card id, a name and a scene flag, from which a material path is built; whether that
 * succeeds decides which scene objects are active. The material itself is loaded only when
 * `SetUpLoadCoverBG` is run: it opens the material's own bundle, takes the asset out and hands it
 * to `ShowCover` through a callback.
 */
#include "launch/cover_manage_ctrl.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "engine/preferences.h"
#include "launch/launch_bundles.h"
#include "launch/launch_widgets.h"
#include "patch/patch_mgr.h"
#include "script/hotfix.h"

#include <fmt/core.h>

namespace Quill::Launch {
namespace {

constexpr const char* COVER_SHADER = "Unlit/Transparent Colored";

// Nothing when no cover is chosen.
NullableText CoverPathOf(const CoverManageCtrl& ctrl) {
    std::uint32_t cardId = 0;
    NullableText name;
    bool isScene = false;
    if (!ctrl.TryGetCover(cardId, name, isScene))
        return std::nullopt;
    const std::string_view folder = isScene ? CoverManageCtrl::ScenesMaterialDir : CoverManageCtrl::CardMaterialDir;
    // The whole path is lowered, name included: "7|Rose|True" gives
    // "assets/res/ui/texture/scenes/material/rose.mat". The id plays no part in it.
    return ToLower(fmt::format("assets/res/{}{}.mat", folder, name.value_or("")));
}

} // namespace

CoverManageCtrl::CoverManageCtrl() {
    HOTFIX_CTOR(CoverManageCtrl);
}

void CoverManageCtrl::OnCreate() {
    HOTFIX(CoverManageCtrl, OnCreate);
    // This only switches the objects, going by the preference alone; no material has been loaded
    // yet, and a later loading failure does not switch them back.
    SetGoShowStatus(CoverPathOf(*this).has_value());
}

bool CoverManageCtrl::TryGetCover(std::uint32_t& cardId, NullableText& coverName, bool& isScene) const {
    HOTFIX(CoverManageCtrl, TryGetCover, Script::Out(cardId), Script::Out(coverName), Script::Out(isScene));
    const std::string stored = Plinth::Preferences::GetString(Key_LoginCover);
    // The fields are views into `stored`, which must therefore outlive them.
    const std::vector<std::string_view> fields = Split(stored, '|');
    // With any other number of fields the id stays empty, and that alone makes the cover count as
    // not chosen.
    const auto id = fields.size() == 3 ? ParseNumber<std::uint32_t>(fields[0]) : std::nullopt;
    const std::string flag = ToLower(Trim(fields.back()));
    const bool chosen = id && (flag == "true" || flag == "false");

    // All outputs hang on the one test, so a half-valid preference such as "7|Rose|maybe" yields
    // 0, null and false and not a mixture.
    cardId = chosen ? *id : 0;
    coverName = chosen ? NullableText(fields[1]) : std::nullopt;
    isScene = chosen && flag == "true";
    return chosen;
}

void CoverManageCtrl::SetGoShowStatus(bool useCover) {
    HOTFIX(CoverManageCtrl, SetGoShowStatus, useCover);
    SetAllActive(showGos, useCover);
    SetAllActive(hiddenGos, !useCover);
}

Routine CoverManageCtrl::SetUpLoadCoverBG() {
    HOTFIX_ROUTINE(CoverManageCtrl, SetUpLoadCoverBG);
    const MaterialCallback show(this, &CoverManageCtrl::ShowCover);
    if (const NullableText path = CoverPathOf(*this))
        co_yield LoadMaterialFromBundle(*path, show);
}

void CoverManageCtrl::ShowCover(Plinth::Material* material) {
    // Loading takes time, so the image is checked when the material arrives and not when the load
    // begins.
    if (!m_Cover2 || !material)
        return;
    Core::CLogMgr::Log("--->OnLoadFinish:" + material->Name());
    material->SetShaderName(COVER_SHADER);
    m_Cover2->SetTexture(nullptr);
    m_Cover2->SetMaterial(material);
}

Routine CoverManageCtrl::LoadMaterialFromBundle(std::string path, MaterialCallback callback) {
    HOTFIX_ROUTINE(CoverManageCtrl, LoadMaterialFromBundle, path, callback);
    // One path serves twice: with this suffix it names the bundle, and without it the asset
    // inside.
    const std::string bundleName = path + ".assetbundle";
    // A bundle marked as deleted ends the routine quietly, whereas the failures below are logged.
    // In each of these cases the callback is not called.
    if (Patch::PatchMgr::Inst().GetFilePatchStatus(bundleName) == Patch::EnumFilePatchStatus::Deleted)
        co_return;
    const OpenedBundle opened = New<Patch::WaitForBundleLoadPatch>();
    co_yield OpenLaunchBundle(bundleName, opened);
    if (!opened->bundle)
        co_return Core::CLogMgr::LogError("LoadBundle Fail:" + path);

    const Ref<Plinth::Material> material = TakeAsset(opened, path).As<Plinth::Material>();
    if (!material)
        Core::CLogMgr::LogError("LoadMaterial Fail:" + path);
    else if (callback)
        callback(material.Get());
}

Routine CoverManageCtrl::LoadMaterialFromResource(std::string path, MaterialCallback callback) {
    HOTFIX_ROUTINE(CoverManageCtrl, LoadMaterialFromResource, path, callback);
    co_yield nullptr;
}

} // namespace Quill::Launch
