#include "engine/graphics/texture.h"

#include "engine/graphics/graphics.h"

#include <algorithm>
#include <vector>

namespace Plinth {
namespace {

// Free targets kept for reuse; past this many, the one given back first goes.
constexpr std::size_t MAX_FREE_TEMPORARIES = 16;

struct TemporaryPool {
    std::vector<Ref<RenderTexture>> free;
    std::size_t taken = 0;
};

TemporaryPool& Pool() {
    static auto* pool = new TemporaryPool;
    return *pool;
}

} // namespace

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
    Picture::CheckSize(width, height);
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool withDepth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    TemporaryPool& pool = Pool();
    std::erase_if(pool.free, [](const Ref<RenderTexture>& texture) { return !texture->IsAlive(); });
    const auto match = std::ranges::find_if(pool.free, [&](const Ref<RenderTexture>& texture) {
        return texture->m_Size == PixelSize{width, height} && texture->m_WithDepth == withDepth;
    });
    Ref<RenderTexture> texture;
    if (match != pool.free.end()) {
        texture = *match;
        pool.free.erase(match);
    } else {
        texture = New<RenderTexture>(width, height, withDepth);
    }
    texture->m_Pooled = Pooled::Taken;
    ++pool.taken;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture || texture->m_Pooled != Pooled::Taken)
        return;
    TemporaryPool& pool = Pool();
    texture->m_Pooled = Pooled::Free;
    --pool.taken;
    if (!texture->IsAlive())
        return;
    if (pool.free.size() == MAX_FREE_TEMPORARIES) {
        pool.free.front()->m_Pooled = Pooled::No;
        pool.free.erase(pool.free.begin());
    }
    pool.free.emplace_back(texture);
}

std::size_t RenderTexture::TemporariesTaken() {
    return Pool().taken;
}

Picture RenderTexture::ReadBack() {
    GraphicsDevice& device = Graphics::Device();
    return device.Read(On(device));
}

void RenderTexture::Upload(GraphicsDevice& device, ResourceId id) {
    device.SetTarget(id, m_Size, m_WithDepth);
}

} // namespace Plinth
