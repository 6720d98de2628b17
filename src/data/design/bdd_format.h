#pragma once

#include "base/bytes.h"

#include <array>
#include <cstdint>

// The design-data file holds read-only tables in a form that is searched where it lies. Numbers are little-endian,
// and a position is an offset from the start of the file.
//
//     handle        the position of a u32 that holds the position of a table's header
//     header        u32 positions of the key block, the type block and the offset block
//     key block     u32 length, u8 type of the numeric keys, u32 entries, u32 numeric entries; the numeric keys
//                   in ascending order; the references of the text keys in ascending order
//     type block    one `BddRawValueType` per entry
//     offset block  u8 type of the offsets, then one offset per entry
//     reference     the position of a zero-terminated text; a text that is a key is stored once
//     trailer       the last 64 bytes: u32 positions of the first and the last key block, which lie back to back
//                   with all others; 52 unused bytes; the u32 handle of the root table
//
// Entries count from 1, numeric keys first; 0 stands for "no entry".
namespace Quill::Data {

// A value of the first ten types lies at its table's handle plus its offset. One of the others lies at the position
// of its offset minus that offset.
enum class BddRawValueType : std::uint8_t {
    bddDOUBLE,
    bddUINT8,
    bddINT8,
    bddUINT16,
    bddINT16,
    bddUINT32,
    bddINT32,
    bddSTRING,
    bddTABLE,
    bddBOOLEAN,
    bddD_DOUBLE = 100,
    bddD_UINT8,
    bddD_INT8,
    bddD_UINT16,
    bddD_INT16,
    bddD_UINT32,
    bddD_INT32,
    bddD_STRING,
    bddD_TABLE,
    bddD_BOOLEAN,
};

enum class BddValueType { NumVal, StrVal, TblVal, BoolVal, NilVal };

namespace BddFormat {

inline constexpr std::array<std::uint8_t, 10> VTCode2Size = {8, 1, 1, 2, 2, 4, 4, 4, 4, 1};
inline constexpr std::size_t TRAILER_SIZE = 64;
// Numbers that differ by less than this are one key.
inline constexpr double KEY_TOLERANCE = 0.00001;

// The setting "design_data.mask", under which the whole file is stored.
Bytes Mask();

} // namespace BddFormat
} // namespace Quill::Data
