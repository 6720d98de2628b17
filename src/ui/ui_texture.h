#pragma once

#include "base/callback.h"
#include "base/ordered_map.h"
#include "base/routine.h"
#include "base/text.h"
#include "core/latest_requests.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "records/enums/script_enums.h"

#include <string>
#include <string_view>

namespace Plinth {
class Material;
class Texture;
} // namespace Plinth

namespace Vellum {
class ToolkitTexture;
} // namespace Vellum

namespace Quill::UI {

// How a UI image is cut to the shape of what shows it: `Fill` stretches the whole image, the others crop it to the
// shape's aspect ratio and keep the named side, or the middle, in view.
enum class TextureAlign { Fill = 0, LeftOrTop = 1, Center = 2, RightOrBottom = 3 };

// The UV rectangle that crops an image of the design size `design` to a shape of `size`, keeping `align` in view.
Plinth::Rect CropToShape(TextureAlign align, Plinth::Vector2 design, Plinth::Vector2 size);

// Shows on the texture widget of its own object an image that is loaded by its asset path: icons, portraits, cards
// and backgrounds. Loads run in the background; only the newest request of a widget ever reaches it, so an image
// that arrives late never replaces a newer one. It crops to the widget's shape, clips to a circle and shows grey
// (by moving the widget behind its panel, where the UI materials draw it grey). Main thread only.
class CUITexture final : public Plinth::Behaviour {
public:
    static constexpr std::string_view clipTexPath = "UI/Texture/circle_clip_texture.png";
    static constexpr std::string_view Quill_Transparent_Colored = "Unlit/Quill Transparent Colored And Cut";
    static constexpr std::string_view Transparent_Colored = "Unlit/Transparent Colored";

    TextureAlign _textureAlign = TextureAlign::Fill;
    float _imageDesignWidth = 1080;
    float _imageDesignHeight = 1920;
    // Of the newest request; null once the widget has been cleared by an empty name.
    NullableText lastPath;
    // Told the main texture of each loaded material, null when the material was not found.
    Callback<void(Plinth::Texture*)> m_LoadCallback;
    bool _hasShowLoadingView = false;

    float DesignWidth() const { return _imageDesignWidth; }
    void SetDesignWidth(float width) { _imageDesignWidth = width; }
    float DesignHeight() const { return _imageDesignHeight; }
    void SetDesignHeight(float height) { _imageDesignHeight = height; }

    // The widget on its own object, or null.
    Vellum::ToolkitTexture* texture();
    // White, or null, without a widget; setting them without one does nothing.
    Plinth::Color color();
    void SetColor(Plinth::Color color);
    Plinth::Texture* mainTexture();
    void SetMainTexture(Plinth::Texture* texture);
    Plinth::Material* material();
    void SetMaterial(Plinth::Material* material);

    void LoadMaterial(const NullableText& materialPath, bool showGrey, bool useCopy);
    // An empty name clears the widget; otherwise the material "<dirpath><name>.mat".
    void LoadMaterial(const NullableText& dirpath, const NullableText& name, bool showGrey);
    // The material's image on the shader `shadername`, masked by the texture at `clipPath` when that is not null.
    void LoadMaterialAndClip(const NullableText& materialPath, bool showGrey, const NullableText& clipPath,
                             const std::string& shadername);
    // Shows only the material's main texture; `callback` is told whether the material was found.
    void LoadTextureFromMaterial(const NullableText& materialPath, bool showGrey, Callback<void(bool)> callback);
    void LoadTexture(const NullableText& texturePath, bool clearImmediate, bool showGrey);
    void LoadIconWithCircleClip(const NullableText& IconMatPath, bool showGrey);

    // By asset name. An empty name clears the widget and drops what is still loading for it.
    void LoadPetHeadIcon(const NullableText& name, bool showGrey);
    void LoadAchievementIcon(const NullableText& name, bool showGrey);
    void LoadNPCPortrait(const NullableText& portraitName, bool circle, bool showGrey);
    void LoadPlayerPortrait(Records::EnumPlayerClass cls, Records::EnumGender gender, bool showGrey);
    void LoadSkillIcon(const NullableText& name, bool showGrey);
    void LoadSkillIconWithClip(const NullableText& name, bool showGrey);
    void LoadScenesBG(const NullableText& sceneMapName, bool showGrey, bool circle);
    void LoadStoryPicture(const NullableText& pictureName);
    void LoadMapsBG(const NullableText& name, bool showGrey);
    void LoadCardClothImage(const NullableText& name, bool showGrey);
    void LoadCardSkinImage(const NullableText& name, bool showGrey);
    void LoadCardSkinBaseImage(const NullableText& name, bool showGrey);
    void LoadSmallCardImage(const NullableText& name, bool showGrey);
    // `imgeSource` 3 is the built-in cards, 2 the scenes, others the downloaded cards. A card that must still be
    // downloaded clears the widget and is not loaded.
    void LoadLargeCardImage(const NullableText& cardName, int imgeSource, bool showGrey);
    void LoadHeadFrameIcon(const NullableText& name, bool showGrey);
    void LoadItemsIcon(const NullableText& name, bool showGrey);
    void LoadFashionClothes(const NullableText& name, bool showGrey);
    void LoadEquipmentsIcon(const NullableText& name, bool showGrey);
    void LoadPinchIcon(const NullableText& name, bool showGrey);
    void LoadPinchIconForCircle(const NullableText& name, bool showGrey);

    // Empty for an empty or null name.
    static std::string GetSkillIconPath(const NullableText& name);
    static std::string GetItemIconPath(const NullableText& name);
    static std::string GetEquipmentIconPath(const NullableText& name);

    bool IsLastPath(const NullableText& path) const { return path == lastPath; }
    // Grey sits at local z -1.
    void ShowGrey(bool showGrey);
    void SetMaterialToCenter();
    void OnDimensionsChanged();
    void Clear();
    // Changes the shader of the widget's material, which others may share.
    void SwitchShader(const std::string& shadername);
    void ShowLoadingView();
    void HideLoadingView();

    // How many loads are running.
    int LoadingCount() const { return static_cast<int>(m_LoadingDict.Size()); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    // Clears the widget and forgets the newest request.
    void ClearByEmptyName();
    // The material "<prefix><name>.mat", or a cleared widget for an empty name.
    void LoadNamed(std::string_view prefix, const NullableText& name, bool showGrey);
    void Track(const std::string& path, Routine routine);
    void Untrack(const std::string& path);

    Routine LoadMaterialAsync(std::string path, bool showGrey, Callback<void(Plinth::Material*)> custom,
                              bool useMaterialCopy);
    Routine LoadTextureAsync(std::string path, bool showGrey);
    Routine LoadMaterialAndClipAsync(std::string path, bool showGrey, NullableText clipPath, std::string shadername);
    Routine LoadClipTextureAsync(std::string clipPath, Ref<Plinth::Material> clipped, bool showGrey,
                                 std::string owningPath);

    Handle<Vellum::ToolkitTexture> m_UiTexture;
    Handle<Vellum::ToolkitTexture> m_Listened;
    Core::LatestRequests<> m_LoadingDict;
};

// A copy of `source` on the shader `shaderName`, showing `source`'s main texture.
Ref<Plinth::Material> CopyOnShader(const Plinth::Material& source, std::string_view shaderName);

} // namespace Quill::UI
