#pragma once

#include "base/numbers.h"
#include "base/object.h"

namespace Quill::Core {

// A small seeded generator whose sequence is the same on every device. Each draw takes one step.
class CSimpleRandom : public Object {
public:
    static constexpr std::int32_t MAX = 0x7FFF;

    explicit CSimpleRandom(std::int32_t seed = 0) : m_State(seed), m_Seed(seed) {}

    void Reset() { m_State = m_Seed; }
    void Reset(std::int32_t seed) { m_State = m_Seed = seed; }

    // From 0 to `MAX`.
    std::int32_t Random() {
        m_State = WrappingAdd(WrappingMultiply(m_State, 214013), 2531011);
        return m_State >> 16 & MAX;
    }

    // Both ends are included, though a truncated draw reaches `max` only once in 32768.
    float Randomf() { return static_cast<float>(Random()) / MAX; }
    float Randomf(float min, float max) { return (max - min) * Randomf() + min; }
    std::int32_t Random(std::int32_t min, std::int32_t max) {
        return Saturate<std::int32_t>(Randomf(static_cast<float>(min), static_cast<float>(max)));
    }

private:
    std::int32_t m_State;
    std::int32_t m_Seed;
};

} // namespace Quill::Core
