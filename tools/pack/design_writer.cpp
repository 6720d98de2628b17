/*
 * Writes a tree of Lua tables as one masked binary file. PutTable stores a table's texts and
 * nested tables before the table itself, so a parent's cells can hold the positions of what they
 * refer to. Key blocks gather in a section of their own; Write appends that section, completes the
 * headers that point into it and adds the trailer. PackDesignData builds the root table by running
 * Lua sources, then takes the same path through WriteDesignData. A DesignWriter serves for one
 * file, as Write moves the bytes out.
 */
#include "pack/design_writer.h"

#include "data/design/bdd_format.h"
#include "script/convert.h"
#include "script/machine.h"

#include <fmt/format.h>

#include <cmath>

namespace Quill::Pack {
namespace {

using namespace Data::BddFormat;
using enum Data::BddRawValueType;
using Script::Table;
using Script::Type;
using Script::Value;

// Up to this size a double holds every whole number exactly; 2^53 + 1 would already round to 2^53.
constexpr std::int64_t LARGEST_EXACT_INTEGER = std::int64_t{1} << 53;

struct IntegerType {
    Data::BddRawValueType code;
    double min, max;
};

// Narrowest first and unsigned before signed, because the first type that fits is taken: 200
// becomes bddUINT8, -1 bddINT8, and the two together bddINT16.
constexpr IntegerType INTEGER_TYPES[] = {
    {bddUINT8, 0, UINT8_MAX},         {bddINT8, INT8_MIN, INT8_MAX}, {bddUINT16, 0, UINT16_MAX},
    {bddINT16, INT16_MIN, INT16_MAX}, {bddUINT32, 0, UINT32_MAX},    {bddINT32, INT32_MIN, INT32_MAX},
};

// Finds one type for all the numbers given. A fraction, a NaN or a whole number beyond 32 bits
// makes it bddDOUBLE; an empty list fits the first type, bddUINT8.
Data::BddRawValueType NarrowestType(std::span<const double> numbers) {
    for (const IntegerType& type : INTEGER_TYPES) {
        const auto fits = [&type](double n) { return n >= type.min && n <= type.max && n == std::trunc(n); };
        if (std::ranges::all_of(numbers, fits))
            return type.code;
    }
    return bddDOUBLE;
}

// Whole numbers are written as eight bytes and cut to the type's width, which keeps the low bytes:
// -2 as bddINT8 is FE, as bddINT16 FE FF. The number must fit the type, or the cut would change
// it.
void AppendNumber(Bytes& out, Data::BddRawValueType type, double number) {
    if (type == bddDOUBLE)
        return AppendLittleEndian(out, number);
    const std::size_t start = out.size();
    AppendLittleEndian(out, static_cast<std::int64_t>(number));
    out.resize(start + VTCode2Size[static_cast<std::size_t>(type)]);
}

bool IsNumber(const Value& value) {
    return value.GetType() == Type::Integer || value.GetType() == Type::Number;
}

// An entry's value as it is stored.
struct Cell {
    Data::BddRawValueType type;
    double number;
};

// Equal texts and blocks are stored once, so rows of one shape cost little more than their values.
class DesignWriter {
public:
    Bytes Write(const Table& root) {
        const std::uint32_t rootHandle = PutTable(root);
        const std::uint32_t keysStart = End();
        // Only now is the start of the key section known; until here a header's first word holds a
        // position within m_KeyBlocks.
        for (const auto& [header, keyBlock] : m_KeyBlockUses) {
            const std::uint32_t keyStart = keysStart + keyBlock;
            std::memcpy(&m_File[header], &keyStart, sizeof keyStart);
        }
        m_File += m_KeyBlocks;

        const std::size_t trailer = End();
        AppendLittleEndian(m_File, keysStart);
        AppendLittleEndian(m_File, keysStart + m_LastKeyBlock);
        m_File.resize(trailer + TRAILER_SIZE - sizeof rootHandle);
        AppendLittleEndian(m_File, rootHandle);
        ApplyMask(m_File, Mask());
        return std::move(m_File);
    }

private:
    // A table reached twice is stored once. Its handle becomes known only when it is complete, so
    // a table that contains itself is not found here but descends until m_Path reaches
    // MAX_NESTING.
    std::uint32_t PutTable(const Table& table) {
        if (const auto known = m_Handles.find(table.Identity()); known != m_Handles.end())
            return known->second;
        if (m_Path.size() >= MAX_NESTING)
            Refuse("the tables are cyclic or nest too deeply");

        // Sorted, because the order in which Lua walks a table differs from run to run.
        std::map<double, Value> byNumber;
        std::map<std::string, Value> byText;
        table.ForEach([&](const Value& key, const Value& value) {
            if (IsNumber(key))
                byNumber.emplace(NumberOf(key), value);
            else if (key.GetType() == Type::String)
                byText.emplace(key.As<std::string>(), value);
            else
                Refuse("a key is neither a number nor a text");
        });

        std::vector<double> numberKeys;
        std::vector<Cell> cells;
        for (const auto& [key, value] : byNumber) {
            if (std::isinf(key) || (!numberKeys.empty() && key - numberKeys.back() < KEY_TOLERANCE))
                Refuse(fmt::format("a lookup could not single out the key {}", key));
            numberKeys.push_back(key);
            cells.push_back(PutValue(fmt::to_string(key), value));
        }
        // Text keys are ordered by where their text lies in the file, which need not be
        // alphabetical, as a text may have been stored earlier. The cells follow the same order,
        // numbers first, since a key and its value are matched by index alone.
        std::map<std::uint32_t, Cell> byReference;
        for (const auto& [key, value] : byText) {
            const std::uint32_t reference = PutText(key);
            byReference.emplace(reference, PutValue(key, value));
        }
        Bytes references;
        for (const auto& [reference, cell] : byReference) {
            AppendLittleEndian(references, reference);
            cells.push_back(cell);
        }
        return m_Handles[table.Identity()] = PutCells(PutKeyBlock(numberKeys, references, cells.size()), cells);
    }

    Cell PutValue(std::string key, const Value& value) {
        m_Path.push_back(std::move(key));
        const Cell cell = CellOf(value);
        m_Path.pop_back();
        return cell;
    }

    Cell CellOf(const Value& value) {
        if (IsNumber(value)) {
            const double number = NumberOf(value);
            return {NarrowestType({&number, 1}), number};
        }
        switch (value.GetType()) {
        case Type::String:
            return {bddSTRING, static_cast<double>(PutText(value.As<std::string>()))};
        case Type::Table:
            return {bddTABLE, static_cast<double>(PutTable(value.As<Table>()))};
        case Type::Boolean:
            return {bddBOOLEAN, value.As<bool>() ? 1.0 : 0.0};
        default:
            Refuse("the value is not plain data");
        }
    }

    // Answers the block's position among the key blocks.
    std::uint32_t PutKeyBlock(const std::vector<double>& numbers, ByteView references, std::size_t entries) {
        // Counts the run 1, 2, 3 and so on: keys 1, 2, 3, 7 give 3. This relies on the ascending
        // order of the keys.
        std::uint32_t length = 0;
        for (const double key : numbers)
            length += key == length + 1 ? 1 : 0;
        const Data::BddRawValueType type = NarrowestType(numbers);

        Bytes block;
        AppendLittleEndian(block, length);
        block += static_cast<char>(type);
        AppendLittleEndian(block, static_cast<std::uint32_t>(entries));
        AppendLittleEndian(block, static_cast<std::uint32_t>(numbers.size()));
        for (const double key : numbers)
            AppendNumber(block, type, key);
        block += references;

        const std::uint32_t position = Intern(m_KeyBlocks, m_KnownKeyBlocks, block);
        m_LastKeyBlock = std::max(m_LastKeyBlock, position);
        return position;
    }

    // Appends the header, the handle's word and the values, and answers the handle.
    std::uint32_t PutCells(std::uint32_t keyBlock, const std::vector<Cell>& cells) {
        Bytes types;
        Bytes values;
        std::vector<double> offsets;
        for (const Cell& cell : cells) {
            types += static_cast<char>(cell.type);
            // Offsets count from the handle, whose own word takes four bytes: a bddUINT8 cell at
            // the start and the cell after it lie at 4 and 5.
            offsets.push_back(static_cast<double>(sizeof(std::uint32_t) + values.size()));
            AppendNumber(values, cell.type, cell.number);
        }
        const Data::BddRawValueType width = NarrowestType(offsets);
        Bytes offsetBlock(1, static_cast<char>(width));
        for (const double offset : offsets)
            AppendNumber(offsetBlock, width, offset);
        // These may append to the file, so both come before the header's position is taken; from
        // there on the header, the handle's word and the values must stay together.
        const std::uint32_t vtStart = Intern(m_File, m_Known, types);
        const std::uint32_t offsetStart = Intern(m_File, m_Known, offsetBlock);

        const std::uint32_t header = End();
        m_KeyBlockUses.emplace_back(header, keyBlock);
        for (const std::uint32_t word : {keyBlock, vtStart, offsetStart})
            AppendLittleEndian(m_File, word);
        const std::uint32_t handle = End();
        AppendLittleEndian(m_File, header);
        m_File += values;
        return handle;
    }

    // The stored text is ended by a zero byte, so one within it would cut it short.
    std::uint32_t PutText(const std::string& text) {
        if (text.find('\0') != std::string::npos)
            Refuse("a text holds a zero byte");
        return Intern(m_File, m_Known, text + '\0');
    }

    static std::uint32_t Intern(Bytes& section, TextMap<std::uint32_t>& known, const Bytes& piece) {
        const auto [entry, isNew] = known.try_emplace(piece, static_cast<std::uint32_t>(section.size()));
        if (isNew)
            section += piece;
        return entry->second;
    }

    double NumberOf(const Value& value) const {
        if (value.GetType() == Type::Integer) {
            const auto integer = value.As<std::int64_t>();
            if (integer > LARGEST_EXACT_INTEGER || integer < -LARGEST_EXACT_INTEGER)
                Refuse(fmt::format("{} has too many digits", integer));
        }
        return value.As<double>();
    }

    std::uint32_t End() const {
        if (m_File.size() > INT32_MAX)
            Refuse("the file would exceed 2 GiB");
        return static_cast<std::uint32_t>(m_File.size());
    }

    // The path is the keys from the root to the value being written, cut after eight so that a
    // cyclic table does not fill the message.
    [[noreturn]] void Refuse(std::string_view problem) const {
        constexpr std::size_t KEYS_SHOWN = 8;
        const std::span shown(m_Path.data(), std::min(m_Path.size(), KEYS_SHOWN));
        throw FormatError(fmt::format("design data /{}: {}", fmt::join(shown, "/"), problem));
    }

    // Nothing starts at position 0, which stands for "no reference".
    Bytes m_File = Bytes(1, '\0');
    TextMap<std::uint32_t> m_Known;
    // The key blocks must lie back to back, so they are gathered here and the headers are completed at the end.
    Bytes m_KeyBlocks;
    TextMap<std::uint32_t> m_KnownKeyBlocks;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_KeyBlockUses;
    std::uint32_t m_LastKeyBlock = 0;
    // By identity, not content: two equal tables get a handle each, though their key block, types
    // and offsets are shared. The pointers hold good because the root keeps its tables alive.
    std::unordered_map<const void*, std::uint32_t> m_Handles;
    std::vector<std::string> m_Path;
};

} // namespace

Bytes WriteDesignData(const Table& root) {
    return DesignWriter().Write(root);
}

Bytes PackDesignData(const FileTree& sources) {
    const Table root = Table::Create();
    for (const auto& [path, source] : sources) {
        const std::string name = std::filesystem::path(path).stem();
        const auto table = Script::Machine::Inst().Run<Value>(source, path, Table::Create());
        if (table.GetType() != Type::Table)
            throw FormatError(fmt::format("{}: returns no table", path));
        // Only the stem names the table, so "a/item.lua" and "b/item.lua" collide; without this
        // check the later would replace the earlier.
        if (!root.Get(name).IsNil())
            throw FormatError(fmt::format("two files are the design table \"{}\"", name));
        root.Set(name, table);
    }
    return WriteDesignData(root);
}

} // namespace Quill::Pack
