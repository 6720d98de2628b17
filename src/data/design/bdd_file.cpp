/*
 * Reads values straight from the bytes of a packed design data file, without building tables in
 * memory. Construction unmasks the bytes, reads the trailer and indexes the key blocks. A lookup
 * then goes from a table's handle to its header, searches the header's key block for an entry
 * number, and has `ValueAt` decode that entry. Entry numbers count from 1, numeric keys before
 * text keys, and 0 means not found. A hash over large numeric key blocks and a small cache of
 * recent texts shorten repeated searches.
 */
#include "data/design/bdd_file.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Quill::Data {
namespace {

using namespace Data::BddFormat;
using enum BddRawValueType;

// Four bytes that `GetTblLen` reads, one for the number type, four for the count of entries and
// four for how many of them are numeric: 4 + 1 + 4 + 4.
constexpr std::size_t KEY_BLOCK_HEAD = 13;

// The raw types from `bddD_DOUBLE` on repeat the plain ones for values that lie before their
// offset field. Subtracting this gives the plain type, so both runs must keep the same order.
constexpr auto BACKWARD = static_cast<unsigned>(bddD_DOUBLE);

// An element of an unaligned array whose bounds have been checked.
template <class T>
T Load(const char* array, std::size_t index = 0) {
    T value;
    // Copied, because fields may start at any byte, and reading through a cast pointer would be
    // undefined for an unaligned one.
    std::memcpy(&value, array + index * sizeof value, sizeof value);
    return value;
}

// The first of `count` ascending elements that is not below `wanted`, or else the last. Which half is kept is a
// conditional move, not a branch that a lookup by id would mispredict every other time.
template <class T>
std::uint32_t LowerBound(const char* array, std::uint32_t count, auto wanted) {
    // Example: in 10, 20, 30, 40 the search for 30 first sees 20 and moves to index 2, then sees
    // 30 and stays, so it returns 2. A search for 50 ends at index 3, the last, so callers must
    // still compare the element. With a count of 0 the result is 0, and there is no element to
    // load.
    std::uint32_t first = 0;
    while (count > 1) {
        const std::uint32_t half = count / 2;
        first += Load<T>(array, first + half - 1) < wanted ? half : 0;
        count -= half;
    }
    return first;
}

// One table of functions for each stored number type. The type is chosen once per key block, so
// the search loop itself works on a known type.
struct NumberType {
    double (*read)(const char* array, std::size_t index);
    std::uint32_t (*search)(const char* keys, std::uint32_t count, double key);
    // Whether every key is a whole number that fits 32 bits.
    bool integral;
    double lowest;
    double highest;
};

template <class T>
constexpr NumberType NUMBER_TYPE = {
    [](const char* array, std::size_t index) -> double { return Load<T>(array, index); },
    [](const char* keys, std::uint32_t count, double key) -> std::uint32_t {
        // The nearest key is the first that is not below `key`, or the one before it.
        const std::uint32_t above = LowerBound<T>(keys, count, key);
        // The result is an entry number, one more than the index. For the same reason the key at
        // index `above - 1`, tried next, has the entry number `above`. It has to be tried because
        // a key a trifle larger than the stored one makes the search stop at the following
        // element.
        if (count != 0 && std::abs(key - Load<T>(keys, above)) < KEY_TOLERANCE)
            return above + 1;
        return above != 0 && std::abs(key - Load<T>(keys, above - 1)) < KEY_TOLERANCE ? above : 0;
    },
    std::is_integral_v<T>, static_cast<double>(std::numeric_limits<T>::lowest()),
    static_cast<double>(std::numeric_limits<T>::max())};

// Below this many keys, a search of the sorted keys is as fast as a hash.
constexpr std::uint32_t INDEXED_KEYS = 64;

std::uint64_t SlotOf(std::uint32_t key) {
    // The multiplication spreads neighbouring keys over the table, and the shift keeps the well
    // mixed upper half. The callers cut that down to the table's size.
    return key * std::uint64_t{0x9E3779B97F4A7C15} >> 32;
}

// By raw value type.
constexpr std::array NUMBER_TYPES = {NUMBER_TYPE<double>,        NUMBER_TYPE<std::uint8_t>, NUMBER_TYPE<std::int8_t>,
                                     NUMBER_TYPE<std::uint16_t>, NUMBER_TYPE<std::int16_t>, NUMBER_TYPE<std::uint32_t>,
                                     NUMBER_TYPE<std::int32_t>};

[[noreturn]] void RaiseDamaged(std::string_view problem, std::uint64_t position) {
    // Positions are unsigned, and one computed to lie before the start has wrapped round. Shown as
    // signed it is readable again: 10 - 15 appears as -5.
    throw FormatError(fmt::format("design data: {} at offset {}", problem, static_cast<std::int64_t>(position)));
}

} // namespace

// One that lies wholly inside the file.
struct BddFile::KeyBlock {
    // The pointers lead into the file's bytes, so a block must not be kept beyond a change of
    // them. `end` is where the next block starts.
    const NumberType& numberType;
    std::uint32_t numberCount;
    std::uint32_t textCount;
    const char* numbers;
    const char* references;
    std::uint64_t end;
};

inline const char* BddFile::Span(std::uint64_t position, std::uint64_t size) const {
    // Written as a subtraction so that no sum can overflow. With 100 bytes, a read of 4 at
    // position 98 fails because 4 > 2, and a wrapped position already fails the first test.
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
    // Both tests come before the values are used: the code indexes two tables, and `entries -
    // numbers` would wrap if there were more numbers than entries.
    if (code >= NUMBER_TYPES.size() || numbers > entries)
        RaiseDamaged("a key block is malformed", position);
    // Computed in 64 bits, as a product of two 32-bit values could overflow. For 10 entries of
    // which 6 are numbers of 2 bytes, it is 12 bytes of numbers and 16 of text references, so the
    // next block starts 13 + 28 bytes further on.
    const std::uint64_t numbersSize = std::uint64_t{numbers} * VTCode2Size[code];
    const std::uint64_t size = numbersSize + std::uint64_t{entries - numbers} * sizeof(std::uint32_t);
    const char* keys = Span(position + KEY_BLOCK_HEAD, size);
    return {NUMBER_TYPES[code], numbers, entries - numbers, keys, keys + numbersSize, position + KEY_BLOCK_HEAD + size};
}

void BddFile::NumberIndex::Add(std::uint32_t key, std::uint32_t entry) {
    // The number of slots is a power of two, so the mask stands in for a remainder. At least half
    // the slots are empty, so each probe comes to an end.
    const std::size_t mask = slots.size() - 1;
    std::size_t at = SlotOf(key) & mask;
    for (; slots[at] != 0; at = (at + 1) & mask) {
        // Keys are sorted, so in a sound file this never happens; the search would give the first.
        if (static_cast<std::uint32_t>(slots[at] >> 32) == key)
            return;
    }
    // The key fills the upper 32 bits and the entry number the lower. Entry numbers start at 1, so
    // a used slot is never 0, not even for key 0.
    slots[at] = std::uint64_t{key} << 32 | entry;
}

std::uint32_t BddFile::NumberIndex::Find(std::uint32_t key) const {
    const std::size_t mask = slots.size() - 1;
    // Stopping at the first empty slot is correct because `Add` probes in the same order and
    // entries are not removed.
    for (std::size_t at = SlotOf(key) & mask; slots[at] != 0; at = (at + 1) & mask) {
        if (static_cast<std::uint32_t>(slots[at] >> 32) == key)
            return static_cast<std::uint32_t>(slots[at]);
    }
    return 0;
}

BddFile::BddFile(Bytes stored) : m_Data(std::move(stored)) {
    // Has to come first, since the trailer and the key blocks are read from the unmasked bytes.
    ApplyMask(m_Data, Mask());
    // In a file shorter than the trailer the subtraction wraps, and `Span` raises.
    const char* trailer = Span(m_Data.size() - TRAILER_SIZE, TRAILER_SIZE);
    // The handle is the last four bytes of the trailer. Its first two words are the positions of
    // the first and the last key block.
    m_GlobalTableHandle = Load<std::uint32_t>(trailer + TRAILER_SIZE - sizeof m_GlobalTableHandle);
    IndexKeys(Load<std::uint32_t>(trailer, 0), Load<std::uint32_t>(trailer, 1));
}

BddFile::BddFile(BddFile&& other) noexcept
    : Object(other),
      m_Data(std::move(other.m_Data)),
      m_GlobalTableHandle(other.m_GlobalTableHandle),
      m_Colname2Addr(std::move(other.m_Colname2Addr)),
      m_NumberIndexes(std::move(other.m_NumberIndexes)) {
    // These entries point into bytes that the other object no longer owns. They are not taken over
    // either: the new object starts with an empty cache.
    other.m_RecentTexts.fill({});
}

BddFile& BddFile::operator=(BddFile&& other) noexcept {
    Object::operator=(other);
    m_Data = std::move(other.m_Data);
    m_GlobalTableHandle = other.m_GlobalTableHandle;
    m_Colname2Addr = std::move(other.m_Colname2Addr);
    m_NumberIndexes = std::move(other.m_NumberIndexes);
    // They point at texts that an earlier file's lookups were given, and into its bytes.
    m_RecentTexts.fill({});
    other.m_RecentTexts.fill({});
    return *this;
}

// `lastBlock` is the position of the last block itself, hence the <=. The 64-bit position cannot
// wrap, and it grows by at least the block head each time, so the loop ends.
void BddFile::IndexKeys(std::uint32_t firstBlock, std::uint32_t lastBlock) {
    for (std::uint64_t position = firstBlock; position <= lastBlock;) {
        const KeyBlock block = ReadKeyBlock(position);
        for (std::uint32_t i = 0; i < block.textCount; ++i) {
            const auto reference = Load<std::uint32_t>(block.references, i);
            // Maps a text to its reference, so that a key block can be searched by number, without
            // comparing characters. A text met again under another reference replaces the earlier
            // one.
            m_Colname2Addr[ReadString(reference)] = reference;
        }
        // `SearchKey` tests the same condition before it looks for an index, so the two must be
        // changed together.
        if (block.numberCount >= INDEXED_KEYS && block.numberType.integral)
            IndexNumbers(static_cast<std::uint32_t>(position), block);
        position = block.end;
    }
}

void BddFile::IndexNumbers(std::uint32_t keyStart, const KeyBlock& block) {
    NumberIndex& index = m_NumberIndexes[keyStart];
    // At least twice as many slots as keys, rounded up to a power of two: 100 keys get 256 slots.
    index.slots.assign(std::bit_ceil(std::uint64_t{block.numberCount} * 2), 0);
    for (std::uint32_t i = 0; i < block.numberCount; ++i) {
        // Goes through a signed 64-bit integer because converting a negative double directly to an
        // unsigned type is undefined. This way -1 becomes 4294967295, and `SearchKey` converts a
        // wanted key in the same manner.
        const auto key = static_cast<std::int64_t>(block.numberType.read(block.numbers, i));
        index.Add(static_cast<std::uint32_t>(key), i + 1);
    }
}

BddHeader BddFile::ReadHeader(std::uint32_t handle) const {
    // Two steps: the handle is the position of a 32-bit word, and that word is the position of the
    // header.
    return ReadAt<BddHeader>(ReadAt<std::uint32_t>(handle));
}

std::uint32_t BddFile::GetTblLen(std::uint32_t handle) const {
    return ReadAt<std::uint32_t>(ReadHeader(handle).keyStart);
}

std::uint32_t BddFile::SearchKey(std::uint32_t keyStart, double key) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    if (block.numberCount >= INDEXED_KEYS && block.numberType.integral) {
        // The only whole number that can lie within the tolerance of `key`.
        const double nearest = std::nearbyint(key);
        // Written as a negated "less than" so that NaN is refused as well, and infinity too, whose
        // difference from itself is NaN. The range test has to precede the conversion below, which
        // could turn an outlying number into the bits of some other key.
        if (!(std::abs(key - nearest) < KEY_TOLERANCE) || nearest < block.numberType.lowest ||
            nearest > block.numberType.highest)
            return 0;
        const auto index = m_NumberIndexes.find(keyStart);
        // A key block that was not indexed at this position falls through to the binary search.
        if (index != m_NumberIndexes.end())
            return index->second.Find(static_cast<std::uint32_t>(static_cast<std::int64_t>(nearest)));
    }
    return block.numberType.search(block.numbers, block.numberCount, key);
}

std::uint32_t BddFile::SearchRecentKey(std::uint32_t keyStart, std::string_view key) const {
    // A text that is in no key block cannot be a key of this table either, so the search is
    // skipped.
    RecentText* recent = FindReference(key);
    if (!recent)
        return 0;
    // Tables with the same keys share their key block, so the rows of one table repeat the same few searches.
    if (recent->keyStart != keyStart || !recent->searched) {
        // A miss is remembered like a hit: the entry is then 0, and `searched` tells it from a
        // text that has not been looked up yet.
        recent->entry = SearchKeyByStrRef(keyStart, recent->reference);
        recent->keyStart = keyStart;
        recent->searched = true;
    }
    return recent->entry;
}

BddFile::RecentText* BddFile::FindReference(std::string_view text) const {
    // The slot is chosen by the address of the characters, so a text passed again from the same
    // place is found without a map lookup.
    RecentText& recent = RecentSlot(text.data());
    // The characters may have been freed and their place reused for another text, so they are compared too.
    if (recent.stored && recent.data == text.data() && recent.size == text.size() &&
        SameText(text.data(), recent.stored, text.size()))
        return &recent;
    const auto known = m_Colname2Addr.find(text);
    if (known == m_Colname2Addr.end())
        return nullptr;
    // Replaces the whole record, so an entry number found for the slot's former text does not
    // survive. `stored` points at the file's own copy, which the comparison above relies on.
    recent = {text.data(), text.size(), known->first.data(), known->second};
    return &recent;
}

std::uint32_t BddFile::SearchKeyByStrRef(std::uint32_t keyStart, std::uint32_t strKeyRef) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    // The references ascend by their number, not by the alphabet, which is why the text had to be
    // resolved to one first.
    const std::uint32_t at = LowerBound<std::uint32_t>(block.references, block.textCount, strKeyRef);
    const bool found = block.textCount != 0 && Load<std::uint32_t>(block.references, at) == strKeyRef;
    // Text keys are numbered after the numeric ones. With 6 numeric keys, a reference found at
    // index 2 is entry 9.
    return found ? block.numberCount + at + 1 : 0;
}

BddCell BddFile::KeyAt(std::uint32_t index, std::uint32_t keyStart) const {
    const KeyBlock block = ReadKeyBlock(keyStart);
    // Undoes that numbering: with 6 numeric keys, entry 9 gives 8, and 8 - 6 is reference 2. Entry
    // 0 wraps to the largest number, passes neither test and gives an empty cell.
    const std::uint32_t at = index - 1;
    if (at < block.numberCount)
        return {.type = BddValueType::NumVal, .number = block.numberType.read(block.numbers, at)};
    if (at - block.numberCount < block.textCount)
        return {BddValueType::StrVal, Load<std::uint32_t>(block.references, at - block.numberCount)};
    return {};
}

BddRawValueType BddFile::ReadValueTypeWithIndex(std::uint32_t index, std::uint32_t vtStart) const {
    // One type byte per entry. The sum is made in 64 bits, so it cannot wrap back into the file.
    return ReadAt<BddRawValueType>(std::uint64_t{vtStart} + index - 1);
}

BddCell BddFile::ValueAt(std::uint32_t handle, std::uint32_t index, const BddHeader& header) const {
    // Searches return 0 for a missing key, so their result can be passed on without a test.
    if (index == 0)
        return {};
    return ValueAt(handle, index, ReadValueTypeWithIndex(index, header.vtStart), header.offsetStart);
}

BddCell BddFile::ValueAt(std::uint32_t handle, std::uint32_t index, BddRawValueType rvt,
                         std::uint32_t offsetStart) const {
    // The offset array starts with a byte that tells the width of its elements. A code other than
    // the three unsigned types gives an empty cell.
    const auto width = ReadAt<BddRawValueType>(offsetStart);
    if (width != bddUINT8 && width != bddUINT16 && width != bddUINT32)
        return {};
    // Example: with the array at 200 and 2-byte offsets, the field of entry 3 is at 200 + 1 + 2 *
    // 2 = 205.
    const std::uint64_t field =
        std::uint64_t{offsetStart} + 1 + std::uint64_t{index - 1} * VTCode2Size[static_cast<unsigned>(width)];
    const std::uint64_t offset = width == bddUINT8    ? ReadAt<std::uint8_t>(field)
                                 : width == bddUINT16 ? ReadAt<std::uint16_t>(field)
                                                      : ReadAt<std::uint32_t>(field);

    const bool backward = rvt >= bddD_DOUBLE;
    // Backward offsets count from their own field, the others from the table's handle. A field at
    // 205 with a backward offset of 25 gives position 180. An offset larger than the field's
    // position wraps, and the bounds check in `Span` refuses it.
    const std::uint64_t position = backward ? field - offset : handle + offset;
    const unsigned kind = static_cast<unsigned>(rvt) - (backward ? BACKWARD : 0);
    switch (static_cast<BddRawValueType>(kind)) {
    case bddDOUBLE:
        return {.type = BddValueType::NumVal, .number = ReadAt<double>(position)};
    case bddUINT8:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::uint8_t>(position))};
    case bddINT8:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::int8_t>(position))};
    case bddUINT16:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::uint16_t>(position))};
    case bddINT16:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::int16_t>(position))};
    case bddUINT32:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::uint32_t>(position))};
    case bddINT32:
        return {.type = BddValueType::NumVal, .number = static_cast<double>(ReadAt<std::int32_t>(position))};
    case bddSTRING:
        // Texts and tables are not followed here. The cell holds the 32-bit reference or handle,
        // to be resolved when it is needed.
        return {BddValueType::StrVal, ReadAt<std::uint32_t>(position)};
    case bddTABLE:
        return {BddValueType::TblVal, ReadAt<std::uint32_t>(position)};
    case bddBOOLEAN:
        // A byte other than 1 counts as false.
        return {BddValueType::BoolVal, ReadAt<std::uint8_t>(position) == 1};
    default:
        return {};
    }
}

std::string_view BddFile::ReadString(std::uint32_t reference) const {
    // `find` also serves as the bounds check, as it finds nothing from a start beyond the end. The
    // view returned points into the file's bytes and is valid as long as they are.
    const std::size_t end = m_Data.find('\0', reference);
    if (end == Bytes::npos)
        throw FormatError(fmt::format("read string: invalid offset {}", reference));
    return {m_Data.data() + reference, end - reference};
}

} // namespace Quill::Data
