/*
 * Fills a toolkit texture widget with materials and textures that are loaded asynchronously by
 * path. A loader turns a name into a path, records it in lastPath and starts a coroutine under
 * that path. When the resource arrives, the coroutine compares its path with lastPath and leaves
 * the widget alone if a newer request has taken over. Clipped images need a second load for the
 * mask before they are shown. A successful load ends by cropping the picture to the widget's
 * shape, unless the alignment is Fill, and by setting the grey state.
 */
#include "ui/ui_texture.h"

#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/log_mgr.h"
#include "game/game_common_defs.h"
#include "patch/patch_mgr.h"
#include "resources/resource_mgr.h"
#include "resources/web_bundle_mgr.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"

namespace Quill::UI {

using Plinth::Material;
using Plinth::Texture;

namespace {

// Each prefix ends in a slash because MaterialPath joins it to the name without adding one.
constexpr std::string_view PET_HEAD = "UI/Texture/ZhuangYuanChongWuHead/Material/";
constexpr std::string_view ACHIEVEMENT = "UI/Texture/Achievement/Material/";
constexpr std::string_view PORTRAIT = "UI/Texture/Portrait/Material/";
constexpr std::string_view SKILL = "UI/Texture/Skill/Material/";
constexpr std::string_view SCENES = "UI/Texture/Scenes/Material/";
constexpr std::string_view STORY = "UI/Texture/Story/Material/";
constexpr std::string_view MAPS = "UI/Texture/Maps/Material/";
constexpr std::string_view CARD_CLOTH = "UI/Texture/CardCloth/Material/";
constexpr std::string_view CARD_SKIN = "UI/Texture/CardSkin/Material/";
constexpr std::string_view CARD_SKIN_BASE = "UI/Texture/CardSkin/BaseImage/Material/";
constexpr std::string_view SMALL_CARDS = "UI/Texture/SmallCards/Material/";
constexpr std::string_view BUILT_IN_LARGE_CARDS = "UI/Texture/BuiltInLargeCards/Material/";
constexpr std::string_view LARGE_CARDS = "UI/Texture/LargeCards/Material/";
constexpr std::string_view HEAD_FRAME = "UI/Texture/Headframe/Material/";
constexpr std::string_view ITEM = "UI/Texture/Item/Material/";
constexpr std::string_view FASHION_CLOTHES = "UI/Texture/FashionClothes/Material/";
constexpr std::string_view EQUIPMENT = "UI/Texture/Equipment/Material/";
constexpr std::string_view CHARACTER = "UI/Texture/Character/Material/";

// Null and empty names mean the same to the loaders. Testing here first is also what makes it
// valid to dereference the name afterwards.
bool IsEmpty(const NullableText& text) {
    return !text || text->empty();
}

// An empty name gives an empty path rather than "<folder>.mat", and LoadMaterial takes an empty
// path as nothing to load. Otherwise ITEM and "a01" give "UI/Texture/Item/Material/a01.mat".
std::string MaterialPath(std::string_view prefix, const NullableText& name) {
    return IsEmpty(name) ? std::string() : std::string(prefix) + *name + ".mat";
}

} // namespace

// A side of zero, as a widget has before its layout or a script may give the design, would make the rectangle
// infinite or not a number; such a side counts as 1.
Plinth::Rect CropToShape(TextureAlign align, Plinth::Vector2 design, Plinth::Vector2 size) {
    for (float* side : {&design.x, &design.y, &size.x, &size.y}) {
        // Written as a negated comparison so that it catches NaN as well as zero and negative
        // sides; `<= 0` would let NaN through.
        if (!(*side > 0))
            *side = 1;
    }
    Plinth::Rect uv;
    // The design is narrower in proportion than the widget, so the full width is shown and the
    // height is cropped. A 100x200 design in a 100x100 widget compares 0.5 with 1 and gets a
    // height of 100 / (200 * 100 / 100) = 0.5. Center then starts at y = 0.25 and LeftOrTop at y =
    // 0.5, since y is measured from the bottom. RightOrBottom keeps the default offset.
    if (design.x / design.y < size.x / size.y) {
        uv.width = 1;
        uv.height = size.y / (design.y * size.x / design.x);
        if (align == TextureAlign::Center)
            uv.y = (1 - uv.height) * 0.5F;
        else if (align == TextureAlign::LeftOrTop)
            uv.y = 1 - uv.height;
    } else {
        // The design is as wide as the widget in proportion or wider, so the width is cropped. A
        // 200x100 design in a 100x100 widget gets a width of 0.5, starting at x = 0.5 for
        // RightOrBottom and 0.25 for Center. Equal proportions end up here with a width of 1,
        // which shows the whole picture.
        uv.height = 1;
        uv.width = size.x / (design.x * size.y / design.y);
        if (align == TextureAlign::RightOrBottom)
            uv.x = 1 - uv.width;
        else if (align == TextureAlign::Center)
            uv.x = (1 - uv.width) * 0.5F;
    }
    return uv;
}

// Works on a copy because a loaded material may be in use by other widgets, which would otherwise
// change shader too. The main texture is assigned after the shader is set, so the copy is sure to
// end with the source's picture.
Ref<Material> CopyOnShader(const Material& source, std::string_view shaderName) {
    Ref<Material> copy = New<Material>(source);
    copy->SetShaderName(std::string(shaderName));
    copy->mainTexture = source.mainTexture;
    return copy;
}

// Looks the widget up on first use and keeps it. While none is found, each call searches again, so
// the result can be null and callers have to check it.
Vellum::ToolkitTexture* CUITexture::texture() {
    if (!m_UiTexture)
        m_UiTexture = Owner().GetComponent<Vellum::ToolkitTexture>();
    return m_UiTexture.Get();
}

Plinth::Color CUITexture::color() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->Color() : Plinth::Color();
}

void CUITexture::SetColor(Plinth::Color color) {
    if (Vellum::ToolkitTexture* widget = texture())
        widget->SetColor(color);
}

Texture* CUITexture::mainTexture() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->MainTexture() : nullptr;
}

void CUITexture::SetMainTexture(Texture* texture) {
    // The parameter hides the method of the same name, hence the explicit `this->`.
    if (Vellum::ToolkitTexture* widget = this->texture())
        widget->SetMainTexture(texture);
}

// This is the widget's own pointer, not a copy. After a plain LoadMaterial it is the loaded
// material itself, so changes made through it reach everyone who holds that material.
Material* CUITexture::material() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->Material() : nullptr;
}

void CUITexture::SetMaterial(Material* material) {
    if (Vellum::ToolkitTexture* widget = texture())
        widget->SetMaterial(material);
}

void CUITexture::OnCreate() {
    if (Vellum::ToolkitTexture* widget = texture()) {
        widget->onChange.Add({this, &CUITexture::OnDimensionsChanged});
        // Remembered separately so that OnDestroy unregisters from the very widget that was
        // registered with, without a component lookup during teardown.
        m_Listened = widget;
    }
}

void CUITexture::OnDestroy() {
    if (Vellum::ToolkitTexture* widget = m_Listened.Get())
        widget->onChange.Remove({this, &CUITexture::OnDimensionsChanged});
    // The running coroutines use this object's members after they resume, so they have to be
    // stopped before it goes away.
    m_LoadingDict.CancelAll();
    // Pays back a LoadingStart that was broadcast but not yet matched; without it the listeners
    // would never get the LoadingEnd.
    HideLoadingView();
}

// The path doubles as the key, so a routine must be started under the same path that it later
// passes to Forget.
void CUITexture::Track(const std::string& path, Routine routine) {
    m_LoadingDict.Start(*this, path, std::move(routine));
}

void CUITexture::Untrack(const std::string& path) {
    m_LoadingDict.Cancel(path);
}

// The request is recorded before anything else, so an older load that finishes later no longer
// matches lastPath. This holds for an empty path too: the widget is cleared and stays so. With
// useCopy the material is shown as a private copy on the Transparent_Colored shader.
void CUITexture::LoadMaterial(const NullableText& materialPath, bool showGrey, bool useCopy) {
    HOTFIX(CUITexture, LoadMaterial, materialPath, showGrey, useCopy);
    lastPath = materialPath;
    if (!texture())
        return;
    Clear();
    if (IsEmpty(materialPath))
        return;
    Track(*materialPath, LoadMaterialAsync(*materialPath, showGrey, nullptr, useCopy));
}

// The folder must bring its own closing slash; a null folder counts as an empty prefix.
void CUITexture::LoadMaterial(const NullableText& dirpath, const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadMaterial, dirpath, name, showGrey);
    if (IsEmpty(name)) {
        ClearByEmptyName();
        return;
    }
    LoadMaterial(dirpath.value_or("") + *name + ".mat", showGrey, false);
}

// Shows a copy of the material on the given shader, masked by the texture at clipPath. A null
// clipPath skips the mask and shows the copy as soon as the material is there. An empty material
// path is not filtered out here, so the loaders in this file test the name before they call.
void CUITexture::LoadMaterialAndClip(const NullableText& materialPath, bool showGrey, const NullableText& clipPath,
                                     const std::string& shadername) {
    HOTFIX(CUITexture, LoadMaterialAndClip, materialPath, showGrey, clipPath, shadername);
    lastPath = materialPath;
    if (!texture())
        return;
    Clear();
    const std::string path = materialPath.value_or("");
    Track(path, LoadMaterialAndClipAsync(path, showGrey, clipPath, shadername));
}

// Takes only the main texture out of the material, so the widget keeps its own material and
// shader. Nothing is cleared beforehand, and the old picture stays until the new one arrives. The
// callback is told whether the material was found, but it isn't called at all when the path is
// empty, the widget is missing or a newer request takes over.
void CUITexture::LoadTextureFromMaterial(const NullableText& materialPath, bool showGrey,
                                         Callback<void(bool)> callback) {
    HOTFIX(CUITexture, LoadTextureFromMaterial, materialPath, showGrey, callback);
    lastPath = materialPath;
    if (!texture() || IsEmpty(materialPath))
        return;
    // Captures a handle instead of `this`, so the component is checked for being alive at the
    // moment the callback runs.
    Callback<void(Material*)> show = [self = Handle<CUITexture>(this), callback](Material* material) {
        if (CUITexture* alive = self.Get(); alive && material)
            alive->SetMainTexture(material->mainTexture.Get());
        if (callback)
            callback(material != nullptr);
    };
    // Passing a custom callback keeps LoadMaterialAsync from replacing the widget's material. No
    // copy is needed, as the material is only read.
    Track(*materialPath, LoadMaterialAsync(*materialPath, showGrey, std::move(show), false));
}

void CUITexture::LoadTexture(const NullableText& texturePath, bool clearImmediate, bool showGrey) {
    HOTFIX(CUITexture, LoadTexture, texturePath, clearImmediate, showGrey);
    lastPath = texturePath;
    Vellum::ToolkitTexture* widget = texture();
    if (!widget)
        return;
    // Without clearImmediate the old texture stays up until the new one is loaded, which avoids a
    // blank moment. Only the texture is cleared; the widget's material is left in place.
    if (clearImmediate || IsEmpty(texturePath))
        widget->SetMainTexture(nullptr);
    if (IsEmpty(texturePath))
        return;
    Track(*texturePath, LoadTextureAsync(*texturePath, showGrey));
}

// Takes a complete material path, unlike the loaders that add a folder and ".mat" to a bare name.
void CUITexture::LoadIconWithCircleClip(const NullableText& IconMatPath, bool showGrey) {
    HOTFIX(CUITexture, LoadIconWithCircleClip, IconMatPath, showGrey);
    if (IsEmpty(IconMatPath)) {
        ClearByEmptyName();
        return;
    }
    LoadMaterialAndClip(IconMatPath, showGrey, std::string(clipTexPath), std::string(Quill_Transparent_Colored));
}

void CUITexture::ClearByEmptyName() {
    // Forgetting the request keeps a load that is still running from showing over the cleared widget.
    lastPath = std::nullopt;
    Clear();
}

// The common route of the loaders that need only a folder and a name. The material is shown
// without copying, so it is shared with whatever else has loaded it.
void CUITexture::LoadNamed(std::string_view prefix, const NullableText& name, bool showGrey) {
    if (IsEmpty(name)) {
        ClearByEmptyName();
        return;
    }
    LoadMaterial(MaterialPath(prefix, name), showGrey, false);
}

void CUITexture::LoadPetHeadIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadPetHeadIcon, name, showGrey);
    LoadNamed(PET_HEAD, name, showGrey);
}

void CUITexture::LoadAchievementIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadAchievementIcon, name, showGrey);
    LoadNamed(ACHIEVEMENT, name, showGrey);
}

void CUITexture::LoadNPCPortrait(const NullableText& portraitName, bool circle, bool showGrey) {
    HOTFIX(CUITexture, LoadNPCPortrait, portraitName, circle, showGrey);
    // An empty name takes the plain route even when a circle is asked for, because LoadNamed
    // clears the widget and forgets the request.
    if (!circle || IsEmpty(portraitName)) {
        LoadNamed(PORTRAIT, portraitName, showGrey);
        return;
    }
    LoadMaterialAndClip(MaterialPath(PORTRAIT, portraitName), showGrey, std::string(clipTexPath),
                        std::string(Quill_Transparent_Colored));
}

void CUITexture::LoadPlayerPortrait(Records::EnumPlayerClass cls, Records::EnumGender gender, bool showGrey) {
    HOTFIX(CUITexture, LoadPlayerPortrait, cls, gender, showGrey);
    LoadNPCPortrait(Game::GameCommonDefs::GetPortraitName(cls, gender), false, showGrey);
}

void CUITexture::LoadSkillIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadSkillIcon, name, showGrey);
    LoadNamed(SKILL, name, showGrey);
}

void CUITexture::LoadSkillIconWithClip(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadSkillIconWithClip, name, showGrey);
    if (IsEmpty(name)) {
        ClearByEmptyName();
        return;
    }
    LoadMaterialAndClip(MaterialPath(SKILL, name), showGrey, std::string(clipTexPath),
                        std::string(Quill_Transparent_Colored));
}

// Does not go through LoadNamed because it needs a copied material in both cases: the round
// version gets one from the clipping route, the plain version by passing useCopy.
void CUITexture::LoadScenesBG(const NullableText& sceneMapName, bool showGrey, bool circle) {
    HOTFIX(CUITexture, LoadScenesBG, sceneMapName, showGrey, circle);
    if (IsEmpty(sceneMapName)) {
        ClearByEmptyName();
        return;
    }
    const std::string path = MaterialPath(SCENES, sceneMapName);
    if (circle)
        LoadMaterialAndClip(path, showGrey, std::string(clipTexPath), std::string(Quill_Transparent_Colored));
    else
        LoadMaterial(path, showGrey, true);
}

void CUITexture::LoadStoryPicture(const NullableText& pictureName) {
    HOTFIX(CUITexture, LoadStoryPicture, pictureName);
    // The grey flag is fixed to false, so a grey state left by an earlier image is reset once the
    // picture loads.
    LoadNamed(STORY, pictureName, false);
}

void CUITexture::LoadMapsBG(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadMapsBG, name, showGrey);
    LoadNamed(MAPS, name, showGrey);
}

void CUITexture::LoadCardClothImage(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadCardClothImage, name, showGrey);
    LoadNamed(CARD_CLOTH, name, showGrey);
}

void CUITexture::LoadCardSkinImage(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadCardSkinImage, name, showGrey);
    LoadNamed(CARD_SKIN, name, showGrey);
}

void CUITexture::LoadCardSkinBaseImage(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadCardSkinBaseImage, name, showGrey);
    LoadNamed(CARD_SKIN_BASE, name, showGrey);
}

void CUITexture::LoadSmallCardImage(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadSmallCardImage, name, showGrey);
    LoadNamed(SMALL_CARDS, name, showGrey);
}

void CUITexture::LoadLargeCardImage(const NullableText& cardName, int imgeSource, bool showGrey) {
    HOTFIX(CUITexture, LoadLargeCardImage, cardName, imgeSource, showGrey);
    if (IsEmpty(cardName)) {
        ClearByEmptyName();
        return;
    }
    // 3 selects the built-in cards and 2 the scene pictures; other values fall back to the large
    // cards. With 2 and the name "a" the path is "UI/Texture/Scenes/Material/a.mat".
    const std::string_view prefix = imgeSource == 3 ? BUILT_IN_LARGE_CARDS : imgeSource == 2 ? SCENES : LARGE_CARDS;
    const std::string path = MaterialPath(prefix, cardName);
    Resources::WebBundleMgr& web = Resources::WebBundleMgr::Inst();
    // The corrected path serves only the questions to the patch and web bundle managers; the load
    // itself is given the uncorrected one.
    const std::string corrected = web.GetCorrectPath(path);
    // Loading starts if any one of three things holds: the file has a patch status other than
    // NotPatched, it does not belong to a web bundle, or its bundle has already been downloaded.
    // Otherwise the widget is left blank and no load is started from here.
    if (Patch::PatchMgr::Inst().GetFilePatchStatus(corrected) != Patch::EnumFilePatchStatus::NotPatched ||
        !web.IsWebBundle(corrected) || web.HasDownloaded(corrected)) {
        LoadMaterial(path, showGrey, false);
        return;
    }
    // Taking the request keeps an older card from showing while this one is still to be downloaded.
    Clear();
    lastPath = path;
}

void CUITexture::LoadHeadFrameIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadHeadFrameIcon, name, showGrey);
    LoadNamed(HEAD_FRAME, name, showGrey);
}

void CUITexture::LoadItemsIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadItemsIcon, name, showGrey);
    LoadNamed(ITEM, name, showGrey);
}

void CUITexture::LoadFashionClothes(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadFashionClothes, name, showGrey);
    LoadNamed(FASHION_CLOTHES, name, showGrey);
}

void CUITexture::LoadEquipmentsIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadEquipmentsIcon, name, showGrey);
    LoadNamed(EQUIPMENT, name, showGrey);
}

void CUITexture::LoadPinchIcon(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadPinchIcon, name, showGrey);
    LoadNamed(CHARACTER, name, showGrey);
}

// Changes the texture only, so the material already on the widget keeps deciding how the icon is
// drawn. LoadPinchIcon replaces the material instead.
void CUITexture::LoadPinchIconForCircle(const NullableText& name, bool showGrey) {
    HOTFIX(CUITexture, LoadPinchIconForCircle, name, showGrey);
    if (IsEmpty(name)) {
        ClearByEmptyName();
        return;
    }
    LoadTextureFromMaterial(MaterialPath(CHARACTER, name), showGrey, nullptr);
}

// Gives the path that LoadSkillIcon would request, without touching a widget; an empty name gives
// an empty string.
std::string CUITexture::GetSkillIconPath(const NullableText& name) {
    HOTFIX_STATIC(CUITexture, GetSkillIconPath, name);
    return MaterialPath(SKILL, name);
}

std::string CUITexture::GetItemIconPath(const NullableText& name) {
    HOTFIX_STATIC(CUITexture, GetItemIconPath, name);
    return MaterialPath(ITEM, name);
}

std::string CUITexture::GetEquipmentIconPath(const NullableText& name) {
    HOTFIX_STATIC(CUITexture, GetEquipmentIconPath, name);
    return MaterialPath(EQUIPMENT, name);
}

// The grey state is carried by the local z of the widget's object, -1 for grey and 0 for normal,
// and not by its colour. Any other z set on that object is therefore overwritten whenever an image
// finishes loading.
void CUITexture::ShowGrey(bool showGrey) {
    HOTFIX(CUITexture, ShowGrey, showGrey);
    if (Vellum::ToolkitTexture* widget = texture())
        Core::Extensions::SetLocalPositionZ(widget->Owner(), showGrey ? -1.0F : 0.0F);
}

// Applies whichever alignment is set, not just the centred one. It does not test for Fill itself,
// so callers have to skip it in that case or the picture gets cropped.
void CUITexture::SetMaterialToCenter() {
    HOTFIX(CUITexture, SetMaterialToCenter);
    Vellum::ToolkitTexture* widget = texture();
    if (!widget)
        return;
    widget->SetUvRect(CropToShape(_textureAlign, {_imageDesignWidth, _imageDesignHeight},
                                  {static_cast<float>(widget->Width()), static_cast<float>(widget->Height())}));
}

// The crop depends on the widget's proportions, so it has to be worked out again after a resize.
// Under Fill the rectangle is left as it is.
void CUITexture::OnDimensionsChanged() {
    HOTFIX(CUITexture, OnDimensionsChanged);
    if (_textureAlign != TextureAlign::Fill)
        SetMaterialToCenter();
}

// Empties the widget but leaves lastPath and the running loads alone, so a pending image can still
// appear afterwards. ClearByEmptyName is the one that also drops the request.
void CUITexture::Clear() {
    HOTFIX(CUITexture, Clear);
    if (Vellum::ToolkitTexture* widget = texture()) {
        widget->SetMaterial(nullptr);
        widget->SetMainTexture(nullptr);
    }
}

// Changes the material in place, unlike CopyOnShader, so everything that shares this material
// switches shader with it.
void CUITexture::SwitchShader(const std::string& shadername) {
    HOTFIX(CUITexture, SwitchShader, shadername);
    if (Material* shared = material())
        shared->SetShaderName(shadername);
}

void CUITexture::ShowLoadingView() {
    HOTFIX(CUITexture, ShowLoadingView);
    _hasShowLoadingView = true;
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingStart, false);
}

void CUITexture::HideLoadingView() {
    HOTFIX(CUITexture, HideLoadingView);
    // Tests and resets the flag in one step, so a second call sends no second LoadingEnd. The flag
    // is already down during the broadcast, so a listener that calls back in here does nothing.
    if (!std::exchange(_hasShowLoadingView, false))
        return;
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
}

// The parameters are taken by value because the coroutine resumes long after the caller's strings
// are gone.
Routine CUITexture::LoadMaterialAsync(std::string path, bool showGrey, Callback<void(Material*)> custom,
                                      bool useMaterialCopy) {
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<Material>(path, true, false);
    co_yield load;
    // Done before the check below, so a load that has been overtaken doesn't leave its entry
    // behind.
    m_LoadingDict.Forget(path);
    // If A is requested and then B, lastPath holds B when A arrives, and A ends here without
    // touching the widget.
    if (lastPath != path)
        co_return;
    // A failed load is logged but carries on with null, so the widget is emptied and the callbacks
    // still hear of the failure.
    Ref<Material> loaded = load->Resource.As<Material>();
    if (!loaded)
        Core::CLogMgr::LogError(path + " not found");
    Vellum::ToolkitTexture* widget = texture();
    if (!widget)
        co_return;
    // Comes before the display and the callbacks, so they all work with the copy and none of them
    // with the shared original.
    if (useMaterialCopy && loaded)
        loaded = CopyOnShader(*loaded, Transparent_Colored);
    if (custom) {
        custom(loaded.Get());
    } else {
        // Drops a texture set by an earlier LoadTexture, which would otherwise stay on the widget
        // next to the new material.
        widget->SetMainTexture(nullptr);
        widget->SetMaterial(loaded.Get());
    }
    // While other downloads are still queued the loading view stays up, to be closed by a later
    // load of this component or by OnDestroy.
    if (_hasShowLoadingView && !Resources::WebBundleMgr::Inst().IsDownloadingInQueue())
        HideLoadingView();
    // Runs for failed loads too, with null, and before the crop and the grey state are applied.
    if (m_LoadCallback)
        m_LoadCallback(loaded ? loaded->mainTexture.Get() : nullptr);
    if (loaded) {
        if (_textureAlign != TextureAlign::Fill)
            SetMaterialToCenter();
        ShowGrey(showGrey);
    }
}

Routine CUITexture::LoadTextureAsync(std::string path, bool showGrey) {
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<Texture>(path, true, false);
    co_yield load;
    m_LoadingDict.Forget(path);
    if (lastPath != path)
        co_return;
    if (Vellum::ToolkitTexture* widget = texture()) {
        // A failed load sets null here, which removes the old texture; the crop and the grey state
        // are still applied.
        widget->SetMainTexture(load->Resource.As<Texture>().Get());
        if (_textureAlign != TextureAlign::Fill)
            SetMaterialToCenter();
        ShowGrey(showGrey);
    }
}

Routine CUITexture::LoadMaterialAndClipAsync(std::string path, bool showGrey, NullableText clipPath,
                                             std::string shadername) {
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<Material>(path, true, false);
    co_yield load;
    m_LoadingDict.Forget(path);
    if (lastPath != path)
        co_return;
    const Ref<Material> loaded = load->Resource.As<Material>();
    Vellum::ToolkitTexture* widget = texture();
    if (!widget)
        co_return;
    widget->SetMainTexture(nullptr);
    if (!loaded)
        co_return;
    // The shader and the mask are written into this copy, so the loaded material stays unmasked
    // for its other users.
    const Ref<Material> clipped = CopyOnShader(*loaded, shadername);
    if (clipPath) {
        // The mask is tracked under its own path while lastPath still names the image, so the
        // image's path goes along for the second check. The widget has no material in the
        // meantime, so the picture doesn't appear unmasked first.
        Track(*clipPath, LoadClipTextureAsync(*clipPath, clipped, showGrey, path));
        co_return;
    }
    widget->SetMaterial(clipped.Get());
    if (_textureAlign != TextureAlign::Fill)
        SetMaterialToCenter();
    ShowGrey(showGrey);
}

// Holding the material by reference count keeps the copy alive while the mask loads, when the
// widget doesn't yet have it.
Routine CUITexture::LoadClipTextureAsync(std::string clipPath, Ref<Material> clipped, bool showGrey,
                                         std::string owningPath) {
    const Ref<Core::WaitForResourceLoad> load = Resources::CResourceMgr::Inst().Load<Texture>(clipPath, true, false);
    co_yield load;
    m_LoadingDict.Forget(clipPath);
    // The mask is shared by every clipped image, so only the request that asked for it may still show its image.
    if (lastPath != owningPath)
        co_return;
    Vellum::ToolkitTexture* widget = texture();
    if (!widget)
        co_return;
    // If the mask can't be loaded, an entry copied from the source material is removed and the
    // image is shown without a mask rather than not at all.
    if (const Ref<Texture> mask = load->Resource.As<Texture>())
        clipped->textures.insert_or_assign("_CutTex", mask);
    else
        clipped->textures.erase("_CutTex");
    widget->SetMaterial(clipped.Get());
    if (_textureAlign != TextureAlign::Fill)
        SetMaterialToCenter();
    ShowGrey(showGrey);
}

} // namespace Quill::UI
