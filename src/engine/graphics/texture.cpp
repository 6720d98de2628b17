/*
 * Passes pictures and render targets to the graphics device when Texture::On asks for an upload;
 * changes to pixels or sampling only mark the device's copy as stale.
 */
#include "engine/graphics/texture.h"

#include "engine/graphics/graphics.h"

namespace Plinth {

void PictureTexture::SetPixel(int x, int y, Color color) {
    m_Picture.Set(x, y, Pixel::From(color));
    MarkStale();
}

void PictureTexture::SetFilter(TextureFilter filter) {
    m_Sampling.filter = filter;
    MarkStale();
}

void PictureTexture::SetWrap(TextureWrap wrap) {
    m_Sampling.wrap = wrap;
    MarkStale();
}

void PictureTexture::Upload(GraphicsDevice& device, ResourceId id) {
    device.SetPicture(id, m_Picture, m_Sampling);
}

RenderTexture::RenderTexture(int width, int height, bool withDepth) : m_Size{width, height}, m_WithDepth(withDepth) {
    // Raising in the constructor means that no target of a refused size ever exists.
    Picture::CheckSize(width, height);
}

Picture RenderTexture::ReadBack() {
    GraphicsDevice& device = Graphics::Device();
    return device.Read(On(device));
}

void RenderTexture::Upload(GraphicsDevice& device, ResourceId id) {
    device.SetTarget(id, m_Size, m_WithDepth);
}

} // namespace Plinth
