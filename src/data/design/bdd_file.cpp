#include "data/design/bdd_file.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill {
namespace {

using namespace BddFormat;
using enum BddRawValueType;

constexpr std::size_t KEY_BLOCK_HEAD = 13;
constexpr auto BACKWARD = static_cast<unsigned>(bddD_DOUBLE);

// An element of an unaligned array whose bounds have been checked.
template <class T>
T Load(const char* array, std::size_t index = 0) {
    T value;
    std::memcpy(&value, array + index * sizeof value, sizeof value);
    return value;
}

// The first of `count` ascending elements that is not below `wanted`, or else the last. Which half is kept is a
// conditional move, not a branch that a lookup by id would mispredict every other time.
template <class T>
std::uint32_t LowerBound(const char* array, std::uint32_t count, auto wanted) {
    std::uint32_t first = 0;
    while (count > 1) {
        const std::uint32_t half = count / 2;
        first += Load<T>(array, first + half - 1) < wanted ? half : 0;
        count -= half;
    }
    return first;
}

struct NumberType {
    double (*read)(const char* array, std::size_t index);
    std::uint32_t (*search)(const char* keys, std::uint32_t count, double key);
};

template <class T>
constexpr NumberType NUMBER_TYPE = {
    [](const char* array, std::size_t index) -> double { return Load<T>(array, index); },
    [](const char* keys, std::uint32_t count, double key) -> std::uint32_t {
        // The nearest key is the first that is not below `key`, or the one before it.
        const std::uint32_t above = LowerBound<T>(keys, count, key);
        if (count != 0 && std::abs(key - Load<T>(keys, above)) < KEY_TOLERANCE)
            return above + 1;
        return above != 0 && std::abs(key - Load<T>(keys, above - 1)) < KEY_TOLERANCE ? above : 0;
    }};

// By raw value type.
constexpr std::array NUMBER_TYPES = {NUMBER_TYPE<double>,        NUMBER_TYPE<std::uint8_t>, NUMBER_TYPE<std::int8_t>,
                                     NUMBER_TYPE<std::uint16_t>, NUMBER_TYPE<std::int16_t>, NUMBER_TYPE<std::uint32_t>,
                                     NUMBER_TYPE<std::int32_t>};

[[noreturn]] void RaiseDamaged(std::string_view problem, std::uint64_t position) {
    throw FormatError(fmt::format("design data: {} at offset {}", problem, static_cast<std::int64_t>(position)));
}

} // namespace

// One that lies wholly inside the file.
struct BddFile::KeyBlock {
    const NumberType& numberType;
    std::uint32_t numberCount;
    std::uint32_t textCount;
    const char* numbers;
    const char* references;
    std::uint64_t end;
};

inline const char* BddFile::Span(std::uint64_t position, std::uint64_t size) const {
    if (position > m_Data.size() || size > m_Data.size() - position)
        RaiseDamaged("a read is out of range", position);
    return m_Data.data() + position;
}

template <class T>
T BddFile::ReadAt(std::uint64_t position) const {
    return Load<T>(Span(position, sizeof(T)));
}

inline BddFile::KeyBlock BddFile::ReadKeyBlock(std::uint64_t position) const {
    const char* head = Span(position, KEY_BLOCK_HEAD);
    const auto code = Load<std::uint8_t>(head + 4);
    const auto entries = Load<std::uint32_t>(head + 5);
    const auto numbers = Load<std::uint32_t>(head + 9);
    if (code >= NUMBER_TYPES.size() || numbers > entries)
        RaiseDamaged("a key block is malformed", position);
    const std::uint64_t numbersSize = std::uint64_t{numbers} * VTCode2Size[code];
    const std::uint64_t size = numbersSize + std::uint64_t{entries - numbers} * sizeof(std::uint32_t);
    const char* keys = Span(position + KEY_BLOCK_HEAD, size);
    return {NUMBER_TYPES[code], numbers, entries - numbers, keys, keys + numbersSize, position + KEY_BLOCK_HEAD + size};
}

BddFile::BddFile(Bytes stored) : m_Data(std::move(stored)) {
    ApplyMask(m_Data, Mask());
    const char* trailer = Span(m_Data.size() - TRAILER_SIZE, TRAILER_SIZE);
    m_GHandle = Load<std::uint32_t>(trailer + TRAILER_SIZE - sizeof m_GHandle);
    IndexTextKeys(Load<std::uint32_t>(trailer, 0), Load<std::uint32_t>(trailer, 1));
}

void BddFile::IndexTextKeys(std::uint32_t firstBlock, std::uint32_t lastBlock) {
    for (std::uint64_t position = firstBlock; position <= lastBlock;) {
        const KeyBlock block = ReadKeyBlock(position);
        for (std::uint32_t i = 0; i < block.textCount; ++i) {
            const auto reference = Load<std::uint32_t>(block.references, i);
            m_Colname2Addr[ReadString(reference)] = reference;
        }
        position = block.end;
    }
}

BddHeader BddFile::ReadHeader(std::uint32_t handle) const {
    return ReadAt<BddHeader>(ReadAt<std::uint32_t>(handle));
}

std::uint32_t BddFile::GetTblLen(std::uint32_t handle) const {
    return ReadAt<std::uint32_t>(ReadHeader(handle).keyStart);
}

std::uint32_t BddFile::SearchKey(std::uint32_t keyStart, double key) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    return block.numberType.search(block.numbers, block.numberCount, key);
}

std::uint32_t BddFile::SearchKey(std::uint32_t keyStart, std::string_view key) const {
    const auto known = m_Colname2Addr.find(key);
    return known != m_Colname2Addr.end() ? SearchKeyByStrRef(keyStart, known->second) : 0;
}

std::uint32_t BddFile::SearchKeyByStrRef(std::uint32_t keyStart, std::uint32_t strKeyRef) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    const std::uint32_t at = LowerBound<std::uint32_t>(block.references, block.textCount, strKeyRef);
    const bool found = block.textCount != 0 && Load<std::uint32_t>(block.references, at) == strKeyRef;
    return found ? block.numberCount + at + 1 : 0;
}

BddCell BddFile::KeyAt(std::uint32_t index, std::uint32_t keyStart) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    const std::uint32_t at = index - 1;
    if (at < block.numberCount)
        return {.type = BddValueType::NumVal, .number = block.numberType.read(block.numbers, at)};
    if (at - block.numberCount < block.textCount)
        return {BddValueType::StrVal, Load<std::uint32_t>(block.references, at - block.numberCount)};
    return {};
}

BddRawValueType BddFile::ReadValueTypeWithIndex(std::uint32_t index, std::uint32_t vtStart) const {
    return ReadAt<BddRawValueType>(std::uint64_t{vtStart} + index - 1);
}

BddCell BddFile::ValueAt(std::uint32_t handle, std::uint32_t index, const BddHeader& header) const {
    if (index == 0)
        return {};
    return ValueAt(handle, index, ReadValueTypeWithIndex(index, header.vtStart), header.offsetStart);
}

BddCell BddFile::ValueAt(std::uint32_t handle, std::uint32_t index, BddRawValueType rvt,
                         std::uint32_t offsetStart) const {
    const auto width = ReadAt<BddRawValueType>(offsetStart);
    if (width != bddUINT8 && width != bddUINT16 && width != bddUINT32)
        return {};
    const std::uint64_t field =
        std::uint64_t{offsetStart} + 1 + std::uint64_t{index - 1} * VTCode2Size[static_cast<unsigned>(width)];
    const std::uint64_t offset = width == bddUINT8    ? ReadAt<std::uint8_t>(field)
                                 : width == bddUINT16 ? ReadAt<std::uint16_t>(field)
                                                      : ReadAt<std::uint32_t>(field);

    const bool backward = rvt >= bddD_DOUBLE;
    const std::uint64_t position = backward ? field - offset : handle + offset;
    const unsigned kind = static_cast<unsigned>(rvt) - (backward ? BACKWARD : 0);
    if (kind < NUMBER_TYPES.size())
        return {.type = BddValueType::NumVal, .number = NUMBER_TYPES[kind].read(Span(position, VTCode2Size[kind]), 0)};
    switch (static_cast<BddRawValueType>(kind)) {
    case bddSTRING:
        return {BddValueType::StrVal, ReadAt<std::uint32_t>(position)};
    case bddTABLE:
        return {BddValueType::TblVal, ReadAt<std::uint32_t>(position)};
    case bddBOOLEAN:
        return {BddValueType::BoolVal, ReadAt<std::uint8_t>(position) == 1};
    default:
        return {};
    }
}

std::string_view BddFile::ReadString(std::uint32_t reference) const {
    const std::size_t end = m_Data.find('\0', reference);
    if (end == Bytes::npos)
        throw FormatError(fmt::format("read string: invalid offset {}", reference));
    return {m_Data.data() + reference, end - reference};
}

} // namespace Quill
