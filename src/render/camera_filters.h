#pragma once

#include "core/tick_mgr.h"
#include "engine/behaviour.h"
#include "engine/graphics/image_effect.h"

namespace Quill::Render::CameraControl {

// A ring that ripples the picture outwards from (`PosX`, `PosY`) for 0.8 s, then takes itself off its camera. The
// removal is counted from the start, disabled or not, and ends with the filter. Without its shader the picture
// passes unchanged.
class CameraFilterDistortionShockWave final : public Plinth::Behaviour, public Plinth::ImageEffect {
public:
    static constexpr std::string_view SHADER = "Quill/FX/Distortion_ShockWave";
    static constexpr std::uint32_t LIFE_MILLISECONDS = 800;

    void RemoveSelfScript();
    void OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) override;

    Ref<Plinth::Shader> SCShader;
    float TimeX = 1;
    Ref<Plinth::Material> SCMaterial;
    float PosX = 0.5F;
    float PosY = 0.5F;
    float Speed = 0.8F;
    float Size = 1;
    Core::TickHandle _tickAction;

private:
    void OnStart() override;
    void OnUpdate() override {}
    void OnDisable() override;
    void OnDestroy() override { _tickAction(); }
};

// A wave that spreads over the picture from the moment it is enabled, for 1.5 s from its start, after which it takes
// itself off its camera. Without its shader the picture passes unchanged.
class WaterWaveFilter final : public Plinth::Behaviour, public Plinth::ImageEffect {
public:
    static constexpr std::string_view SHADER = "Quill/CameraFilter/WaterWaveFilter";
    static constexpr std::uint32_t LIFE_MILLISECONDS = 1500;

    // Made when first asked for; null while the shader is missing.
    Plinth::Material* _Material();
    static Ref<Plinth::Material> GenerateMaterial(Plinth::Shader* shader);
    void RemoveSelfScript();
    void OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) override;

    Ref<Plinth::Shader> shader;
    Ref<Plinth::Material> _material;
    Core::TickHandle _tickAction;
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.4F;
    float waveSpeed = 0.7F;
    float waveStartTime = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { _tickAction(); }
};

// A blur over the whole picture while it is enabled. Its material is let go when it is disabled and made again when
// it next draws; without its shader the picture passes unchanged.
class CameraFilterGaussianBlur final : public Plinth::Behaviour, public Plinth::ImageEffect {
public:
    static constexpr std::string_view SHADER = "Quill/FX/GaussBlur";

    void OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) override;

    Quill::Ref<Plinth::Shader> SCShader;
    float BlurRadius = 2;
    int TextureSize = 256;
    Quill::Ref<Plinth::Material> m_material;

private:
    void OnStart() override;
    void OnDisable() override;
};

} // namespace Quill::Render::CameraControl
