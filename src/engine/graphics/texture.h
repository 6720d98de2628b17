#pragma once

#include "engine/entity.h"
#include "engine/graphics/graphics_device.h"

namespace Plinth {

// Anything that a shader can sample. It reaches the device when it is first drawn.
class Texture : public Asset {
public:
    virtual PixelSize Size() const = 0;
    int Width() const { return Size().width; }
    int Height() const { return Size().height; }

    ResourceId On(GraphicsDevice& device) {
        return m_Copy.On(device, [&](ResourceId id) { Upload(device, id); });
    }

protected:
    void MarkStale() { m_Copy.MarkStale(); }

private:
    virtual void Upload(GraphicsDevice& device, ResourceId id) = 0;
    void Dismantle() override { m_Copy.Release(); }

    DeviceCopy m_Copy;
};

// A picture as a texture: what a PNG or a JPEG in a bundle becomes.
class PictureTexture final : public Texture {
public:
    explicit PictureTexture(Picture picture) : m_Picture(std::move(picture)) {}
    static Ref<PictureTexture> Decode(ByteView file) { return New<PictureTexture>(Picture::Decode(file)); }

    PixelSize Size() const override { return m_Picture.Size(); }
    const Picture& Pixels() const { return m_Picture; }
    Bytes EncodePng() const { return m_Picture.EncodePng(); }
    Color GetPixel(int x, int y) const { return m_Picture.At(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color);

    TextureFilter Filter() const { return m_Sampling.filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap Wrap() const { return m_Sampling.wrap; }
    void SetWrap(TextureWrap wrap);

private:
    void Upload(GraphicsDevice& device, ResourceId id) override;

    Picture m_Picture;
    Sampling m_Sampling{TextureFilter::Trilinear};
};

// A texture that cameras draw into. It starts clear.
class RenderTexture final : public Texture {
public:
    // Raises for a size that no picture may have.
    RenderTexture(int width, int height, bool withDepth);

    PixelSize Size() const override { return m_Size; }
    bool HasDepth() const { return m_WithDepth; }
    // Raises when drawing is unavailable.
    Picture ReadBack();
    // Clear again, as if just made.
    void DiscardContents() { MarkStale(); }

private:
    void Upload(GraphicsDevice& device, ResourceId id) override;

    PixelSize m_Size;
    bool m_WithDepth;
};

} // namespace Plinth
