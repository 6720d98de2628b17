#pragma once

#include "base/text.h"
#include "engine/canvas/raw_image.h"

namespace Quill::Launch {

// The picture that the player has chosen for the login screen. That screen is up before the resource manager is, so
// the picture's material is fetched directly. Its routines are engine routines, and their failures are only logged.
class CoverManageCtrl final : public Plinth::Behaviour {
public:
    using MaterialCallback = Callback<void(Plinth::Material*)>;

    static constexpr std::string_view ScenesMaterialDir = "UI/Texture/Scenes/Material/";
    static constexpr std::string_view CardMaterialDir = "UI/Texture/LargeCards/Material/";
    // The preference, of the form "id|name|True" for a scene card and "id|name|False" for a large card.
    static constexpr std::string_view Key_LoginCover = "Key_LoginCover";

    CoverManageCtrl();

    // False, with 0, null and false, when no cover is chosen or the preference does not parse.
    bool TryGetCover(std::uint32_t& cardId, NullableText& coverName, bool& isScene) const;
    void SetGoShowStatus(bool useCover);

    Routine SetUpLoadCoverBG();
    Routine LoadMaterialFromBundle(std::string path, MaterialCallback callback);
    Routine LoadMaterialFromResource(std::string path, MaterialCallback callback);

    Handle<Plinth::RawImage> m_Cover2;
    // Active with a cover, and without one.
    std::vector<Handle<Plinth::SceneObject>> showGos;
    std::vector<Handle<Plinth::SceneObject>> hiddenGos;

private:
    void OnCreate() override;
    void ShowCover(Plinth::Material* material);
};

} // namespace Quill::Launch
