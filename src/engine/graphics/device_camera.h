#pragma once

#include "engine/graphics/texture.h"

#include <memory>
#include <optional>

namespace Plinth {

// What the system tells of one of the device's cameras.
struct CameraDeviceInfo {
    std::string name;
    bool isFrontFacing = false;
};

// The frames of one opened camera, as its driver hands them over.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    // The newest frame since the last call, if one came.
    virtual std::optional<Picture> TakeFrame() = 0;
    // Clockwise degrees by which a frame must be turned to stand upright, and whether it arrives upside down.
    virtual int RotationAngle() const { return 0; }
    virtual bool VerticallyMirrored() const { return false; }
};

// A live picture of a device camera. It shows its newest frame, and reports a 16 × 16 placeholder until the first
// one comes; frames come only while it plays, once a frame. A desktop knows no camera, so its list is empty unless
// a driver adds one. Main thread only.
class DeviceCameraTexture final : public Texture {
public:
    static constexpr int PLACEHOLDER_SIDE = 16;
    using Opener = Callback<std::unique_ptr<CameraFeed>(int width, int height, int fps)>;

    static std::vector<CameraDeviceInfo> Devices();
    // A camera of that name replaces the one before it.
    static void AddDevice(CameraDeviceInfo info, Opener open);
    static void RemoveDevice(std::string_view name);

    // Opens nothing yet. Raises for a size that no picture may have.
    DeviceCameraTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFps);
    ~DeviceCameraTexture() override;

    PixelSize Size() const override;
    const std::string& DeviceName() const { return m_DeviceName; }
    int RequestedWidth() const { return m_RequestedWidth; }
    int RequestedHeight() const { return m_RequestedHeight; }
    int RequestedFps() const { return m_RequestedFps; }

    // Raises when the camera is not there any more.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Feed != nullptr; }
    bool DidUpdateThisFrame() const { return m_Updated; }
    int VideoRotationAngle() const { return m_Feed ? m_Feed->RotationAngle() : 0; }
    bool VideoVerticallyMirrored() const { return m_Feed && m_Feed->VerticallyMirrored(); }

private:
    void TakeFrame();
    void Upload(GraphicsDevice& device, ResourceId id) override;

    std::string m_DeviceName;
    int m_RequestedWidth;
    int m_RequestedHeight;
    int m_RequestedFps;
    std::unique_ptr<CameraFeed> m_Feed;
    std::optional<Picture> m_Frame;
    bool m_Updated = false;
};

} // namespace Plinth
