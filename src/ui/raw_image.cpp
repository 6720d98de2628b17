/*
 * Loads materials by path onto a canvas image and, separately, gives a texture widget a generated
 * dimming texture. Both classes find their element on their own object on first use and do nothing
 * when it is absent. For CRawImage, LoadMaterial records the path in `lastPath` and starts a
 * routine; when the resource arrives, the routine compares its own path with `lastPath` and
 * applies the material only if they still match. Every new way of requesting or cancelling an
 * image must therefore update `lastPath`.
 */
#include "ui/raw_image.h"

#include "core/extensions.h"
#include "engine/graphics/picture.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "toolkit/texture.h"

namespace Quill::UI {

using Plinth::Material;
using Plinth::Texture;

Plinth::RawImage* CRawImage::texture() {
    // Looks again for as long as the handle is empty, so an element added later is still found.
    if (!m_UiTexture)
        m_UiTexture = Owner().GetComponent<Plinth::RawImage>();
    return m_UiTexture.Get();
}

Texture* CRawImage::mainTexture() {
    const Plinth::RawImage* element = texture();
    return element ? element->Texture() : nullptr;
}

void CRawImage::SetMainTexture(Texture* texture) {
    // Needs `this->`, because the parameter hides the method of the same name.
    if (Plinth::RawImage* element = this->texture())
        element->SetTexture(texture);
}

Material* CRawImage::material() {
    const Plinth::RawImage* element = texture();
    return element ? element->Material() : nullptr;
}

void CRawImage::SetMaterial(Material* material) {
    if (Plinth::RawImage* element = texture())
        element->SetMaterial(material);
}

void CRawImage::LoadMaterial(const NullableText& dirpath, const NullableText& name, bool showGrey) {
    HOTFIX(CRawImage, LoadMaterial, dirpath, name, showGrey);
    if (!name || name->empty()) {
        // Forgetting the request keeps a load that is still running from showing over the cleared element.
        lastPath = std::nullopt;
        Clear();
        return;
    }
    // A null folder counts as empty, so "ui/" with "hero" gives "ui/hero.mat" and a null folder
    // gives "hero.mat".
    LoadMaterial(dirpath.value_or("") + *name + ".mat", showGrey, false);
}

void CRawImage::LoadMaterial(const NullableText& materialPath, bool showGrey, bool useCopy) {
    HOTFIX(CRawImage, LoadMaterial, materialPath, showGrey, useCopy);
    // Recorded before the checks below, so even a request that loads nothing makes older loads
    // that are still running obsolete.
    lastPath = materialPath;
    if (!texture() || !materialPath || materialPath->empty())
        return;
    const std::string& path = *materialPath;
    m_LoadingDict.Start(*this, path, LoadMaterialAsync(path, showGrey, useCopy));
}

// Takes the path by value, because the routine goes on after its caller has returned and a
// reference could dangle by then.
Routine CRawImage::LoadMaterialAsync(std::string materialPath, bool showGrey, bool useMaterialCopy) {
    HOTFIX_ROUTINE(CRawImage, LoadMaterialAsync, materialPath, showGrey, useMaterialCopy);
    const Ref<Core::WaitForResourceLoad> load =
        Resources::CResourceMgr::Inst().Load<Material>(materialPath, true, true);
    co_yield load;
    // Done before the early exits, so outdated loads leave the count of running loads too.
    m_LoadingDict.Forget(materialPath);
    // If A is requested and then B, and A arrives last, `lastPath` holds B and A stops here
    // instead of covering it.
    if (lastPath != materialPath)
        co_return;
    Ref<Material> loaded = load->Resource.As<Material>();
    Plinth::RawImage* element = texture();
    if (!element)
        co_return;
    // A load that yields no material skips the copy, and the element is then given a null
    // material.
    if (useMaterialCopy && loaded)
        loaded = CopyOnShader(*loaded, Transparent_Colored);
    // Removes a texture set earlier, so that the element is left with the new material alone.
    element->SetTexture(nullptr);
    element->SetMaterial(loaded.Get());
    if (_textureAlign != TextureAlign::Fill)
        SetMaterialToCenter();
    ShowGrey(showGrey);
}

// Overwrites the object's local z with -1000 or 0, so nothing else can keep a depth of its own
// there.
void CRawImage::ShowGrey(bool showGrey) {
    HOTFIX(CRawImage, ShowGrey, showGrey);
    if (Plinth::RawImage* element = texture())
        Core::Extensions::SetLocalPositionZ(element->Owner(), showGrey ? -1000.0F : 0.0F);
}

void CRawImage::SetMaterialToCenter() {
    HOTFIX(CRawImage, SetMaterialToCenter);
    Plinth::RawImage* element = texture();
    if (!element)
        return;
    const Plinth::Rect area = element->Area();
    // Crops by the design size, not by the size of the loaded image, so the design fields must be
    // set before loading if the image has other proportions.
    element->SetUvRect(CropToShape(_textureAlign, {_imageDesignWidth, _imageDesignHeight}, {area.width, area.height}));
}

// Leaves `lastPath` alone, so a load still running will fill the element again. To cancel that as
// well, call LoadMaterial with an empty name.
void CRawImage::Clear() {
    HOTFIX(CRawImage, Clear);
    if (Plinth::RawImage* element = texture()) {
        element->SetMaterial(nullptr);
        element->SetTexture(nullptr);
    }
}

void CRawImage::OnDestroy() {
    // The routines use this object's members when they resume, so they must not outlive it.
    m_LoadingDict.CancelAll();
}

Vellum::ToolkitTexture* EmptyTexture::texture() {
    if (!m_UiTexture)
        m_UiTexture = Owner().GetComponent<Vellum::ToolkitTexture>();
    return m_UiTexture.Get();
}

Plinth::Color EmptyTexture::color() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->Color() : Plinth::Color();
}

void EmptyTexture::SetColor(Plinth::Color color) {
    if (Vellum::ToolkitTexture* widget = texture())
        widget->SetColor(color);
}

Texture* EmptyTexture::mainTexture() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->MainTexture() : nullptr;
}

void EmptyTexture::SetMainTexture(Texture* texture) {
    if (Vellum::ToolkitTexture* widget = this->texture())
        widget->SetMainTexture(texture);
}

Material* EmptyTexture::material() {
    const Vellum::ToolkitTexture* widget = texture();
    return widget ? widget->Material() : nullptr;
}

void EmptyTexture::SetMaterial(Material* material) {
    if (Vellum::ToolkitTexture* widget = texture())
        widget->SetMaterial(material);
}

// Takes away the dimming as well, since the generated texture is set in OnStart and nothing here
// sets it again.
void EmptyTexture::Clear() {
    HOTFIX(EmptyTexture, Clear);
    if (Vellum::ToolkitTexture* widget = texture()) {
        widget->SetMaterial(nullptr);
        widget->SetMainTexture(nullptr);
    }
}

void EmptyTexture::OnStart() {
    HOTFIX(EmptyTexture, OnStart);
    constexpr int SIDE = 4;
    const Ref<Plinth::PictureTexture> dim = New<Plinth::PictureTexture>(Plinth::Picture(SIDE, SIDE));
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            dim->SetPixel(x, y, Plinth::Color{0, 0, 0, 0.8F});
    SetMainTexture(dim.Get());
}

} // namespace Quill::UI
