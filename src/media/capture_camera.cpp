#include "media/capture_camera.h"

#include "base/numbers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_pass.h"
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <stdexcept>

namespace Quill::Media {

void CaptureCamera::OnStart() {
    _camera = Owner().GetComponent<Plinth::Camera>();
}

Ref<Plinth::PictureTexture> CaptureCamera::GetCameraPhoto() {
    HOTFIX(CaptureCamera, GetCameraPhoto);
    Plinth::Camera* camera = _camera.Get();
    if (!camera)
        throw std::logic_error("CaptureCamera has no camera on its object");
    const Plinth::RenderTexture* own = camera->TargetTexture();
    const int pixelWidth = own ? own->Width() : Plinth::Screen::width;
    const int pixelHeight = own ? own->Height() : Plinth::Screen::height;
    if (pixelWidth <= 0 || pixelHeight <= 0)
        throw std::logic_error("CaptureCamera's camera has no pixels");
    if (static_cast<double>(pixelWidth) / pixelHeight <
        static_cast<double>(_designWidth) / static_cast<double>(_designHeight)) {
        _computeWidth = _designWidth;
        _computeHeight = static_cast<int>(static_cast<std::int64_t>(_designWidth) * pixelHeight / pixelWidth);
    } else {
        _computeHeight = _designHeight;
        _computeWidth = static_cast<int>(static_cast<std::int64_t>(_designHeight) * pixelWidth / pixelHeight);
    }

    const Ref<Plinth::RenderTexture> previous = camera->TargetTexture();
    const auto target = New<Plinth::RenderTexture>(_computeWidth, _computeHeight, false);
    Plinth::RenderPass(*target).Clear(Plinth::Color{0, 0, 0, 0});
    camera->SetTargetTexture(target.Get());
    Plinth::Picture rendered(1, 1);
    try {
        camera->Render();
        rendered = target->ReadBack();
    } catch (const std::exception&) {
        camera->SetTargetTexture(previous.Get());
        throw;
    }
    camera->SetTargetTexture(previous.Get());

    if (!m_UseDesignAspectRatio) {
        auto photo = New<Plinth::PictureTexture>(std::move(rendered));
        photo->SetName("CameraPhoto");
        return photo;
    }
    // The render covers the design size, so the middle band of that size lies inside it.
    const int left = (_computeWidth - _designWidth) / 2, bottom = (_computeHeight - _designHeight) / 2;
    Plinth::Picture band(_designWidth, _designHeight);
    for (int y = 0; y < _designHeight; ++y)
        for (int x = 0; x < _designWidth; ++x)
            band.Set(x, y, rendered.At(left + x, bottom + y));
    auto photo = New<Plinth::PictureTexture>(std::move(band));
    photo->SetName("CameraPhoto");
    return photo;
}

} // namespace Quill::Media
