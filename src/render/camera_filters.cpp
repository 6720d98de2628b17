/*
 * Draws three full-screen effects by copying the source picture to the destination through a
 * material, or plainly when there is no shader to make one from. The shock wave and the water wave
 * register a one-shot tick in their `OnStart` that destroys them; the blur has no such tick.
 * Materials are made by the first draw that needs them and made again if the old one is gone, so a
 * draw may find the field empty.
 */
#include "render/camera_filters.h"

#include "engine/clock.h"
#include "script/hotfix.h"

namespace Quill::Render::CameraControl {
namespace {

using Plinth::Graphics::Blit;

void SetFloat(Plinth::Material& material, std::string_view name, float value) {
    material.floats[std::string(name)] = value;
}

// Time runs on from 1 and starts again from 0 once it would pass 100.
float NextTimeX(float timeX) {
    const float next = timeX + Plinth::Clock::DeltaTime();
    return next > 100 ? 0 : next;
}

} // namespace

void CameraFilterDistortionShockWave::OnStart() {
    SCShader = Plinth::Shader::Find(SHADER);
    if (!Plinth::Graphics::SupportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    _tickAction = Core::CTickMgr::Register({this, &CameraFilterDistortionShockWave::RemoveSelfScript},
                                           LIFE_MILLISECONDS, Core::ETickType::Once);
}

void CameraFilterDistortionShockWave::OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) {
    if (!SCShader || !SCShader->IsAlive()) {
        Blit(source, destination);
        return;
    }
    // This also serves the first draw after `OnDisable`, which empties the field.
    if (!SCMaterial || !SCMaterial->IsAlive())
        SCMaterial = New<Plinth::Material>(*SCShader);
    // Moves on with drawn frames only, so time stands still for the shader while the filter isn't
    // drawing. From the initial 1, a frame of 0.02 s gives 1.02.
    TimeX = NextTimeX(TimeX);
    Plinth::Material& material = *SCMaterial;
    SetFloat(material, "_TimeX", TimeX);
    SetFloat(material, "_Value", PosX);
    SetFloat(material, "_Value2", PosY);
    SetFloat(material, "_Value3", Speed);
    SetFloat(material, "_Value4", Size);
    // Read from the source at each draw, so a change of picture size is followed.
    material.vectors["_ScreenResolution"] = {static_cast<float>(source.Width()), static_cast<float>(source.Height()), 0,
                                             0};
    Blit(source, destination, &material);
}

void CameraFilterDistortionShockWave::RemoveSelfScript() {
    HOTFIX(CameraFilterDistortionShockWave, RemoveSelfScript);
    Destroy();
}

void CameraFilterDistortionShockWave::OnDisable() {
    // The field is emptied before the material is destroyed, so the next draw sees null and builds
    // a new one.
    if (SCMaterial)
        std::exchange(SCMaterial, nullptr)->DestroyImmediate();
}

void WaterWaveFilter::OnEnable() {
    // Enabling again restarts the wave from distance 0, but not the life tick, which `OnStart`
    // registers.
    waveStartTime = static_cast<float>(Plinth::Clock::Time());
}

void WaterWaveFilter::OnStart() {
    _tickAction =
        Core::CTickMgr::Register({this, &WaterWaveFilter::RemoveSelfScript}, LIFE_MILLISECONDS, Core::ETickType::Once);
}

Plinth::Material* WaterWaveFilter::_Material() {
    // A shader that wasn't found is looked up again on each call, so the wave can begin to draw
    // once it is there.
    if (!shader || !shader->IsAlive())
        shader = Plinth::Shader::Find(SHADER);
    if (!_material || !_material->IsAlive())
        _material = GenerateMaterial(shader.Get());
    return _material.Get();
}

Ref<Plinth::Material> WaterWaveFilter::GenerateMaterial(Plinth::Shader* shader) {
    HOTFIX_STATIC(WaterWaveFilter, GenerateMaterial, shader);
    if (!shader || !shader->IsAlive())
        return nullptr;
    return New<Plinth::Material>(*shader);
}

void WaterWaveFilter::OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) {
    Plinth::Material* material = _Material();
    // Without a material there is no wave to draw, and the picture must still reach the screen.
    if (!material) {
        Blit(source, destination);
        return;
    }
    SetFloat(*material, "_distanceFactor", distanceFactor);
    SetFloat(*material, "_timeFactor", timeFactor);
    SetFloat(*material, "_totalFactor", totalFactor);
    SetFloat(*material, "_waveWidth", waveWidth);
    // The distance the wave has travelled since it was enabled: at the default speed of 0.7, it is
    // 0.35 after half a second and 1.05 after 1.5 s.
    SetFloat(*material, "_curWaveDis", (static_cast<float>(Plinth::Clock::Time()) - waveStartTime) * waveSpeed);
    Blit(source, destination, material);
}

void WaterWaveFilter::RemoveSelfScript() {
    HOTFIX(WaterWaveFilter, RemoveSelfScript);
    Destroy();
}

void CameraFilterGaussianBlur::OnStart() {
    if (!Plinth::Graphics::SupportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    // Looked up only where image effects are supported; otherwise `SCShader` stays as it was.
    SCShader = Plinth::Shader::Find(SHADER);
}

void CameraFilterGaussianBlur::OnRenderImage(Plinth::RenderTexture& source, Plinth::RenderTexture& destination) {
    if (!SCShader || !SCShader->IsAlive()) {
        Plinth::Graphics::Blit(source, destination);
        return;
    }
    if (!m_material || !m_material->IsAlive())
        m_material = Quill::New<Plinth::Material>(*SCShader);
    m_material->floats["_BlurRadius"] = BlurRadius;
    m_material->floats["_TextureSize"] = static_cast<float>(TextureSize);
    Plinth::Graphics::Blit(source, destination, m_material.Get());
}

void CameraFilterGaussianBlur::OnDisable() {
    if (m_material)
        std::exchange(m_material, nullptr)->DestroyImmediate();
}

} // namespace Quill::Render::CameraControl
