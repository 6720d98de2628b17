#include "pack/picture_packer.h"

#include "base/bytes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace Quill::Pack {
namespace {

using Plinth::Picture;

constexpr int BLEED = 1;
constexpr int GAP = 1;
// A picture takes its own size, its ring and one gap.
constexpr int ROOM = 2 * BLEED + GAP;

struct Shelves {
    int height = 0;
    std::vector<std::pair<int, int>> corners;
};

// Rows of pictures, tallest first, left to right; none when a picture is wider than `width`.
std::optional<Shelves> Shelve(std::span<const Picture> pictures, std::span<const std::size_t> order, int width) {
    Shelves shelves;
    shelves.corners.resize(pictures.size());
    int x = GAP;
    int y = GAP;
    int rowHeight = 0;
    for (const std::size_t index : order) {
        const int w = pictures[index].Width() + ROOM;
        const int h = pictures[index].Height() + ROOM;
        if (GAP + w > width)
            return std::nullopt;
        if (x + w > width) {
            x = GAP;
            y += rowHeight;
            rowHeight = 0;
        }
        shelves.corners[index] = {x + BLEED, y + BLEED};
        x += w;
        rowHeight = std::max(rowHeight, h);
    }
    shelves.height = y + rowHeight;
    return shelves;
}

int PowerOfTwoAtLeast(std::int64_t value) {
    int power = 1;
    while (power < value && power < Picture::MAX_SIDE * 2)
        power *= 2;
    return power;
}

// Copies the picture and repeats its outermost pixels once more around it. `top` counts from the top.
void Place(Picture& target, const Picture& picture, int left, int top) {
    const int bottom = target.Height() - top - picture.Height();
    for (int y = -BLEED; y < picture.Height() + BLEED; ++y) {
        for (int x = -BLEED; x < picture.Width() + BLEED; ++x) {
            const Plinth::Pixel pixel =
                picture.At(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
            target.Set(left + x, bottom + y, pixel);
        }
    }
}

} // namespace

PackedPictures PackPictures(std::span<const Picture> pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        if (pictures[a].Height() != pictures[b].Height())
            return pictures[a].Height() > pictures[b].Height();
        return pictures[a].Width() > pictures[b].Width();
    });
    std::int64_t area = 0;
    int widest = 1;
    for (const Picture& picture : pictures) {
        area += static_cast<std::int64_t>(picture.Width() + ROOM) * (picture.Height() + ROOM);
        widest = std::max(widest, picture.Width() + ROOM + GAP);
    }
    // The narrowest square-ish power of two that holds them; wider when the rows come out too tall.
    int width = std::max(PowerOfTwoAtLeast(widest), PowerOfTwoAtLeast(static_cast<std::int64_t>(std::sqrt(area))));
    for (; width <= Picture::MAX_SIDE; width *= 2) {
        const std::optional<Shelves> shelves = Shelve(pictures, order, width);
        if (!shelves)
            continue;
        const int height = PowerOfTwoAtLeast(std::max(shelves->height, 1));
        if (height > width && width < Picture::MAX_SIDE)
            continue;
        if (static_cast<std::int64_t>(width) * height > Picture::MAX_PIXELS)
            break;
        PackedPictures packed{Picture(width, height), {}};
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto [x, y] = shelves->corners[i];
            Place(packed.picture, pictures[i], x, y);
            packed.places.push_back({static_cast<float>(x), static_cast<float>(y),
                                     static_cast<float>(pictures[i].Width()),
                                     static_cast<float>(pictures[i].Height())});
        }
        return packed;
    }
    throw FormatError(fmt::format("{} pictures do not fit in one of {} pixels", pictures.size(), Picture::MAX_PIXELS));
}

} // namespace Quill::Pack
