/*
 * A pair of 32-bit grid coordinates with wrapping arithmetic, a length, a hash and a text form.
 */
#pragma once

#include "base/numbers.h"

#include <string>

namespace Quill::Core {

// A position on the map's grid. Sums and differences wrap.
struct CPos {
    static const CPos InValidPos;
    static const CPos Zero;

    static float Distance(CPos a, CPos b) { return (a - b).Magnitude(); }

    // Squares in double, since a coordinate of 100000 already gives 10000000000, too much for 32
    // bits.
    float Magnitude() const { return static_cast<float>(std::sqrt(double(x) * x + double(y) * y)); }
    // Symmetric, so (3,5) and (5,3) both give 6; equal hashes don't mean equal positions.
    std::int32_t GetHashCode() const { return x ^ y; }
    std::string ToString() const { return std::to_string(x) + ',' + std::to_string(y); }

    CPos operator+(CPos other) const { return {WrappingAdd(x, other.x), WrappingAdd(y, other.y)}; }
    CPos operator-(CPos other) const { return {WrappingSubtract(x, other.x), WrappingSubtract(y, other.y)}; }
    bool operator==(const CPos&) const = default;

    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Defined out here because `CPos` is incomplete inside its own body.
inline constexpr CPos CPos::InValidPos{-1000000, -1000000};
inline constexpr CPos CPos::Zero{};

} // namespace Quill::Core
