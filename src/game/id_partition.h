#pragma once

#include <cstdint>

namespace Quill::Game {

// Which kind of game object an identifier names, by the ranges that the design data assigns.
class IdPartition {
public:
    // Whether the design table "Class_Class" has a row of that number; false while no design data is loaded.
    static bool IdIsClassId(std::int16_t classId);
    static bool IdIsItem(std::uint32_t id);
    static bool IdIsEquip(std::uint32_t id);
    // Mounts have no upper bound.
    static bool IdIsHorse(std::uint32_t id);
};

} // namespace Quill::Game
