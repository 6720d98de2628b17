/*
 * Keeps a list of cameras with the functions that open them, and shows the newest frame of an
 * opened one as a texture. Playing finds the camera by name, opens its feed and joins the frame
 * event, which from then on fetches pictures and marks the texture stale. Stopping leaves the
 * event and drops the feed but keeps the last picture, which stays on show.
 */
#include "engine/graphics/device_camera.h"

#include "engine/application.h"

#include <stdexcept>

namespace Plinth {
namespace {

struct Known {
    CameraDeviceInfo info;
    DeviceCameraTexture::Opener open;
};

std::vector<Known>& KnownDevices() {
    static auto& devices = *new std::vector<Known>;
    return devices;
}

Known* FindDevice(std::string_view name) {
    for (Known& known : KnownDevices())
        if (known.info.name == name)
            return &known;
    return nullptr;
}

} // namespace

std::vector<CameraDeviceInfo> DeviceCameraTexture::Devices() {
    std::vector<CameraDeviceInfo> devices;
    for (const Known& known : KnownDevices())
        devices.push_back(known.info);
    return devices;
}

void DeviceCameraTexture::AddDevice(CameraDeviceInfo info, Opener open) {
    // A known name is overwritten where it stands, so the order of the list does not change.
    if (Known* known = FindDevice(info.name))
        *known = {std::move(info), std::move(open)};
    else
        KnownDevices().push_back({std::move(info), std::move(open)});
}

void DeviceCameraTexture::RemoveDevice(std::string_view name) {
    // A texture that is already playing owns its feed and goes on without the entry.
    std::erase_if(KnownDevices(), [&](const Known& known) { return known.info.name == name; });
}

DeviceCameraTexture::DeviceCameraTexture(std::string deviceName, int requestedWidth, int requestedHeight,
                                         int requestedFps)
    : m_DeviceName(std::move(deviceName)),
      m_RequestedWidth(requestedWidth),
      m_RequestedHeight(requestedHeight),
      m_RequestedFps(requestedFps) {
    Picture::CheckSize(requestedWidth, requestedHeight);
}

DeviceCameraTexture::~DeviceCameraTexture() {
    // Without this the frame event would keep a listener that points to a destroyed texture.
    Stop();
}

PixelSize DeviceCameraTexture::Size() const {
    return m_Frame ? m_Frame->Size() : PixelSize{PLACEHOLDER_SIDE, PLACEHOLDER_SIDE};
}

void DeviceCameraTexture::Play() {
    if (m_Feed)
        return;
    const Known* known = FindDevice(m_DeviceName);
    if (!known || !known->open)
        throw std::runtime_error("there is no camera named " + m_DeviceName);
    // The event is joined only once a feed is there, so a `Play` that raises leaves the texture
    // stopped and can be tried again.
    m_Feed = known->open(m_RequestedWidth, m_RequestedHeight, m_RequestedFps);
    if (!m_Feed)
        throw std::runtime_error("the camera " + m_DeviceName + " cannot be opened");
    Application::FrameBegan().Add({this, &DeviceCameraTexture::TakeFrame});
}

void DeviceCameraTexture::Stop() {
    if (!m_Feed)
        return;
    Application::FrameBegan().Remove({this, &DeviceCameraTexture::TakeFrame});
    m_Feed.reset();
    m_Updated = false;
}

void DeviceCameraTexture::TakeFrame() {
    // Reset before looking for a frame, so that the flag holds only for the frame that brought a
    // picture.
    m_Updated = false;
    if (!m_Feed)
        return;
    if (std::optional<Picture> frame = m_Feed->TakeFrame()) {
        m_Frame = std::move(frame);
        m_Updated = true;
        MarkStale();
    }
}

void DeviceCameraTexture::Upload(GraphicsDevice& device, ResourceId id) {
    // Before the first frame the placeholder has the same side that `Size` reports.
    device.SetPicture(id, m_Frame ? *m_Frame : Picture(PLACEHOLDER_SIDE, PLACEHOLDER_SIDE), {TextureFilter::Bilinear});
}

} // namespace Plinth
