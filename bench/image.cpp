/*
 * Times two image jobs, each against a yardstick written on plain library calls. The first pair
 * shrinks one generated JPEG to a square thumbnail; the second looks up the same set of URL keys
 * in an LRU cache and in a hash map. The two sides of a pair take their input from one helper, so
 * they differ only in the work under the timer. Input and containers are built before the timing
 * loop, and results go through DoNotOptimize so that the work is kept.
 */
#include "measure.h"
#include "web/image_codec.h"
#include "web/memory_cache.h"

#include <fmt/core.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace Quill::Bench {
namespace {

using Plinth::Picture;
using Plinth::Pixel;

constexpr int SIDE = 2048;
constexpr int THUMBNAIL = 256;

// A photograph's worth of detail, so that the decoder has real work.
const Bytes& Photo() {
    // Encoded once, on the first call, and shared by both sides of the row. The fixed seed below
    // gives the same picture in every run.
    static const Bytes jpeg = [] {
        Picture picture(SIDE, SIDE);
        std::uint32_t noise = 12345;
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                // Unsigned arithmetic wraps modulo 2^32, which this generator relies on. Its top
                // four bits become the grain, a value from 0 to 15.
                noise = noise * 1664525U + 1013904223U;
                const auto grain = static_cast<std::uint8_t>(noise >> 28);
                // The gradients alone stay in range: 2047 / 8 and 4094 / 16 both give 255. With
                // grain on top the sum can pass 255 and the cast wraps it, so 255 + 15 is stored
                // as 14, which adds hard edges near the bright ends.
                picture.Set(x, y,
                            {static_cast<std::uint8_t>(x / 8 + grain), static_cast<std::uint8_t>(y / 8),
                             static_cast<std::uint8_t>((x + y) / 16 + grain), 255});
            }
        return Quill::Web::ImageCodec::EncodeJpeg(picture);
    }();
    return jpeg;
}

void LoaderThumbnail(benchmark::State& state) {
    // Fetched ahead of the loop, so that generating and encoding the picture is not timed.
    const Bytes& jpeg = Photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(Quill::Web::ImageCodec::DecodeThumbnail(jpeg, THUMBNAIL, THUMBNAIL));
}

// The library's own scaled decode to the smallest eighth at or above the target, then a plain bilinear pass,
// which is skipped when the scaled decode already has the target's size.
void ScaledDecodeAndBilinear(benchmark::State& state) {
    const Bytes& jpeg = Photo();
    // One decoder serves all iterations, and tjDestroy releases it when the function returns.
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    for (auto _ : state) {
        int width = 0;
        int height = 0;
        int subsampling = 0;
        int colorSpace = 0;
        tjDecompressHeader3(decoder.get(), bytes, jpeg.size(), &width, &height, &subsampling, &colorSpace);
        // Full size stands if no smaller step reaches the target on both axes.
        tjscalingfactor factor{8, 8};
        for (int eighths = 1; eighths <= 8; ++eighths) {
            const tjscalingfactor candidate{eighths, 8};
            // TJSCALED rounds up. Here 2048 at 1/8 gives exactly 256, so the first candidate is
            // taken and the size test below ends the iteration; a target of 300 would move on to
            // 2/8, which gives 512.
            if (TJSCALED(width, candidate) >= THUMBNAIL && TJSCALED(height, candidate) >= THUMBNAIL) {
                factor = candidate;
                break;
            }
        }
        const int scaledWidth = TJSCALED(width, factor);
        const int scaledHeight = TJSCALED(height, factor);
        std::vector<std::uint8_t> scaled(static_cast<std::size_t>(scaledWidth) * scaledHeight * 4);
        // A pitch of 0 means tightly packed rows, which matches the buffer's size and the indexing
        // below.
        tjDecompress2(decoder.get(), bytes, jpeg.size(), scaled.data(), scaledWidth, 0, scaledHeight, TJPF_RGBA,
                      TJFLAG_BOTTOMUP);
        if (scaledWidth == THUMBNAIL && scaledHeight == THUMBNAIL) {
            benchmark::DoNotOptimize(scaled.data());
            continue;
        }
        std::vector<std::uint8_t> out(static_cast<std::size_t>(THUMBNAIL) * THUMBNAIL * 4);
        const float sx = static_cast<float>(scaledWidth) / THUMBNAIL;
        const float sy = static_cast<float>(scaledHeight) / THUMBNAIL;
        for (int y = 0; y < THUMBNAIL; ++y) {
            // Maps pixel centres, not corners: shrinking 512 rows to 256, row 0 lands on 0.5,
            // halfway between source rows 0 and 1. The clamp keeps the position inside the source
            // when the mapping falls outside it.
            const float fy = std::clamp((y + 0.5F) * sy - 0.5F, 0.0F, scaledHeight - 1.0F);
            const int y0 = static_cast<int>(fy);
            // On the last source row both neighbours are the same row, so nothing is read past the
            // buffer.
            const int y1 = std::min(y0 + 1, scaledHeight - 1);
            const float ty = fy - y0;
            for (int x = 0; x < THUMBNAIL; ++x) {
                const float fx = std::clamp((x + 0.5F) * sx - 0.5F, 0.0F, scaledWidth - 1.0F);
                const int x0 = static_cast<int>(fx);
                const int x1 = std::min(x0 + 1, scaledWidth - 1);
                const float tx = fx - x0;
                for (int c = 0; c < 4; ++c) {
                    const auto at = [&](int px, int py) {
                        return static_cast<float>(scaled[(static_cast<std::size_t>(py) * scaledWidth + px) * 4 + c]);
                    };
                    const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * tx;
                    const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * tx;
                    out[(static_cast<std::size_t>(y) * THUMBNAIL + x) * 4 + c] =
                        static_cast<std::uint8_t>(top + (bottom - top) * ty + 0.5F);
                }
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
}

std::vector<std::string> Urls() {
    std::vector<std::string> urls;
    for (int i = 0; i < 256; ++i)
        urls.push_back(fmt::format("https://res.example.test/avatars/{}/portrait.png", i));
    return urls;
}

void MemoryCacheHit(benchmark::State& state) {
    const std::vector<std::string> urls = Urls();
    // All keys share one tiny texture, since only the lookup matters.
    const Ref<Plinth::Texture> texture = New<Plinth::PictureTexture>(Picture(4, 4));
    Quill::Web::ImageCache::LRUMemoryCache cache(1 << 30);
    for (const std::string& url : urls)
        cache.Set(url, texture.Get());
    // A pass counts as 256 iterations, so the reported time is for one lookup and not for the
    // whole pass.
    while (state.KeepRunningBatch(std::ssize(urls)))
        for (const std::string& url : urls)
            benchmark::DoNotOptimize(cache.Get(url));
}

void HashMapLookup(benchmark::State& state) {
    const std::vector<std::string> urls = Urls();
    const Ref<Plinth::Texture> texture = New<Plinth::PictureTexture>(Picture(4, 4));
    std::unordered_map<std::string, Ref<Plinth::Texture>> map;
    for (const std::string& url : urls)
        map[url] = texture;
    while (state.KeepRunningBatch(std::ssize(urls)))
        for (const std::string& url : urls)
            benchmark::DoNotOptimize(map.find(url)->second.Get());
}

const Measure g_Thumbnail("image.thumbnail", LoaderThumbnail, ScaledDecodeAndBilinear);
const Measure g_CacheHit("image.cache_hit", MemoryCacheHit, HashMapLookup);

} // namespace
} // namespace Quill::Bench
