/*
 * Registers three camera filters with the script layer, each on top of Plinth::Behaviour and under
 * the exact string scripts use to find it. The shock wave and water wave filters expose a removal
 * method and a _tickAction beside their settings; the blur exposes data members alone. Script
 * names are separate strings from the C++ members, so a C++ rename leaves scripts working while an
 * edited string does not.
 */
#include "render/camera_filters.h"

#include "render/bindings/bindings.h"
#include "script/bind.h"

namespace Quill::Render {

using namespace Script;

// Scripts get each timed filter's removal as the action that cancels it, as they get every tick.
void BindCameraFilters() {
    using Render::CameraControl::CameraFilterDistortionShockWave;
    using Render::CameraControl::CameraFilterGaussianBlur;
    using Render::CameraControl::WaterWaveFilter;
    // The lambda builds an Action from self._tickAction on each read, so scripts hold that wrapper
    // and not the member itself. No setter goes with it.
    Class<CameraFilterDistortionShockWave, Plinth::Behaviour>(
        "Quill.Engine.CameraControl.CameraFilterDistortionShockWave")
        .Method("RemoveSelfScript", &CameraFilterDistortionShockWave::RemoveSelfScript)
        .Stored("SCShader", &CameraFilterDistortionShockWave::SCShader)
        .Stored("TimeX", &CameraFilterDistortionShockWave::TimeX)
        .Field("SCMaterial", &CameraFilterDistortionShockWave::SCMaterial)
        .Stored("PosX", &CameraFilterDistortionShockWave::PosX)
        .Stored("PosY", &CameraFilterDistortionShockWave::PosY)
        .Stored("Speed", &CameraFilterDistortionShockWave::Speed)
        .Stored("Size", &CameraFilterDistortionShockWave::Size)
        .Property("_tickAction", [](CameraFilterDistortionShockWave& self) { return Action(self._tickAction); });
    // Two members here differ by one capital: _Material goes through an accessor, _material
    // straight to the field. GenerateMaterial is static, so it needs no filter instance.
    Class<WaterWaveFilter, Plinth::Behaviour>("Quill.Engine.CameraControl.WaterWaveFilter")
        .Property("_Material", &WaterWaveFilter::_Material)
        .Static("GenerateMaterial", &WaterWaveFilter::GenerateMaterial)
        .Method("RemoveSelfScript", &WaterWaveFilter::RemoveSelfScript)
        .Stored("shader", &WaterWaveFilter::shader)
        .Field("_material", &WaterWaveFilter::_material)
        .Stored("distanceFactor", &WaterWaveFilter::distanceFactor)
        .Stored("timeFactor", &WaterWaveFilter::timeFactor)
        .Stored("totalFactor", &WaterWaveFilter::totalFactor)
        .Stored("waveWidth", &WaterWaveFilter::waveWidth)
        .Stored("waveSpeed", &WaterWaveFilter::waveSpeed)
        .Stored("waveStartTime", &WaterWaveFilter::waveStartTime)
        .Property("_tickAction", [](WaterWaveFilter& self) { return Action(self._tickAction); });
    // Unlike the two names above, this one has no namespace prefix, and scripts must use it bare.
    Class<CameraFilterGaussianBlur, Plinth::Behaviour>("CameraFilterGaussianBlur")
        .Stored("SCShader", &CameraFilterGaussianBlur::SCShader)
        .Stored("BlurRadius", &CameraFilterGaussianBlur::BlurRadius)
        .Stored("TextureSize", &CameraFilterGaussianBlur::TextureSize)
        .Field("m_material", &CameraFilterGaussianBlur::m_material);
}

} // namespace Quill::Render
