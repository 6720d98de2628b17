#pragma once

#include <cstddef>
#include <cstdint>

namespace Quill {

// Flat hash tables whose slots sit in one array and are probed one after another from a hash's home slot, so that a
// lookup usually reads a single slot. The caller owns the slots and says which are empty and which match.

// A number of slots for `count` entries: a power of two, with at least as many empty slots as full ones, so that a
// probe always meets an empty slot.
inline std::size_t OpenTableSize(std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2)
        size *= 2;
    return size;
}

// The first slot from the hash's home on that is empty or matches. `slots` is a non-empty array of
// `OpenTableSize` slots holding fewer entries than that size allows.
template <class Slots, class IsEmpty, class Matches>
auto& Probe(Slots& slots, std::uint64_t hash, IsEmpty isEmpty, Matches matches) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        auto& slot = slots[at];
        if (isEmpty(slot) || matches(slot))
            return slot;
    }
}

} // namespace Quill
