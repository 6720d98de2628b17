#include "base/numbers.h"
#include "core/setting.h"
#include "core/utility.h"
#include "engine/graphics/picture.h"

#include <cstring>

namespace Quill::Core {
namespace {

using Plinth::Pixel;
using Plinth::Rect;
using Plinth::Vector2;
using Plinth::Vector3;

constexpr int SPAN = Setting::eGridSpan;

static_assert(sizeof(Vector2) == 2 * sizeof(float) && sizeof(Vector3) == 3 * sizeof(float) &&
                  sizeof(Rect) == 4 * sizeof(float) && sizeof(Pixel) == 4,
              "these lie in memory as they do in a flat array");

// The same numbers, in as many whole elements of the other type as they fill.
template <class To, class From>
To Regroup(const From& from) {
    using Element = typename To::value_type;
    To to(from.size() * sizeof(typename From::value_type) / sizeof(Element), Element());
    if (!to.empty())
        std::memcpy(static_cast<void*>(to.data()), from.data(), to.size() * sizeof(Element));
    return to;
}

} // namespace

Vector3 Utility::PixelPos2WorldPos(CPos pixel) {
    return {Pixel2Grid(static_cast<float>(pixel.x)), 0, Pixel2Grid(static_cast<float>(pixel.y))};
}

CPos Utility::WorldPos2PixelPos(Vector3 world) {
    return {Saturate<int>(Grid2Pixel(world.x)), Saturate<int>(Grid2Pixel(world.z))};
}

CPos Utility::GridPos2PixelPos(CPos grid) {
    return {GetPixelOfGrid(grid.x, SPAN / 2), GetPixelOfGrid(grid.y, SPAN / 2)};
}

int Utility::Grid2Pixel(int grid) {
    return WrappingMultiply(grid, SPAN);
}

float Utility::Grid2Pixel(float grid) {
    return grid * SPAN;
}

int Utility::Pixel2Grid(int pixel) {
    return pixel / SPAN;
}

float Utility::Pixel2Grid(float pixel) {
    return pixel / SPAN;
}

int Utility::GetPixelOfGrid(int cell, int offset) {
    return WrappingAdd(Grid2Pixel(cell), offset);
}

int Utility::GetPixelOffset(int pixel) {
    return pixel % SPAN;
}

int Utility::GetOfsInGrid(int pixel) {
    return pixel & (SPAN - 1);
}

std::vector<float> Utility::Vector2Array2FloatArray(const std::vector<Vector2>& vectors) {
    return Regroup<std::vector<float>>(vectors);
}

std::vector<Vector2> Utility::FloatArray2Vector2Array(const std::vector<float>& floats) {
    return Regroup<std::vector<Vector2>>(floats);
}

std::vector<float> Utility::Vector3Array2FloatArray(const std::vector<Vector3>& vectors) {
    return Regroup<std::vector<float>>(vectors);
}

std::vector<Vector3> Utility::FloatArray2Vector3Array(const std::vector<float>& floats) {
    return Regroup<std::vector<Vector3>>(floats);
}

std::vector<float> Utility::RectArray2FloatArray(const std::vector<Rect>& rectangles) {
    return Regroup<std::vector<float>>(rectangles);
}

std::vector<Rect> Utility::FloatArray2RectArray(const std::vector<float>& floats) {
    return Regroup<std::vector<Rect>>(floats);
}

Bytes Utility::Color32Array2ByteArray(const std::vector<Pixel>& colours) {
    return Regroup<Bytes>(colours);
}

std::vector<Pixel> Utility::ByteArray2Color32Array(ByteView bytes) {
    return Regroup<std::vector<Pixel>>(bytes);
}

} // namespace Quill::Core
