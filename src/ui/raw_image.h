#pragma once

#include "base/ordered_map.h"
#include "base/routine.h"
#include "base/text.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "engine/canvas/raw_image.h"
#include "ui/ui_texture.h"

#include <string>

namespace Vellum {
class ToolkitTexture;
} // namespace Vellum

namespace Quill::UI {

// Shows on the canvas raw image of its own object a material that is loaded by its asset path. Only the newest
// request reaches the element; it crops to the element's shape after each load and shows grey (at local z -1000,
// where the UI materials draw it grey). Main thread only.
class CRawImage final : public Plinth::Behaviour {
public:
    static constexpr std::string_view Transparent_Colored = CUITexture::Transparent_Colored;

    // Of the newest request; null once the element has been cleared by an empty name.
    NullableText lastPath;
    TextureAlign _textureAlign = TextureAlign::Fill;
    float _imageDesignWidth = 1080;
    float _imageDesignHeight = 1920;

    // The element on its own object, or null.
    Plinth::RawImage* texture();
    // Null, or nothing done, without an element.
    Plinth::Texture* mainTexture();
    void SetMainTexture(Plinth::Texture* texture);
    Plinth::Material* material();
    void SetMaterial(Plinth::Material* material);

    // An empty name clears the element; otherwise the material "<dirpath><name>.mat".
    void LoadMaterial(const NullableText& dirpath, const NullableText& name, bool showGrey);
    // An empty path is taken as the newest request but leaves the element as it is.
    void LoadMaterial(const NullableText& materialPath, bool showGrey, bool useCopy);
    Routine LoadMaterialAsync(std::string materialPath, bool showGrey, bool useMaterialCopy);
    void ShowGrey(bool showGrey);
    void SetMaterialToCenter();
    void Clear();

    int LoadingCount() const { return static_cast<int>(m_LoadingDict.Size()); }

private:
    void OnDestroy() override;

    Handle<Plinth::RawImage> m_UiTexture;
    Core::LatestRequests<> m_LoadingDict;
};

// Dims what lies behind its texture widget with a generated dark, translucent texture, for panels without an image.
class EmptyTexture final : public Plinth::Behaviour {
public:
    // The widget on its own object, or null.
    Vellum::ToolkitTexture* texture();
    // White, or null, without a widget; setting them without one does nothing.
    Plinth::Color color();
    void SetColor(Plinth::Color color);
    Plinth::Texture* mainTexture();
    void SetMainTexture(Plinth::Texture* texture);
    Plinth::Material* material();
    void SetMaterial(Plinth::Material* material);

    void Clear();

private:
    void OnStart() override;

    Handle<Vellum::ToolkitTexture> m_UiTexture;
};

} // namespace Quill::UI
