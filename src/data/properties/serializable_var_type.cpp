/*
 * Implements dynamic values: checked access to their number or table, comparison with plain
 * numbers, and the walk over a table's entries. A SerializableVarType keeps its parts in
 * VarTypeData, which makes its VarTypeMap on demand, and `DataType` decides which part an
 * operation may use. The map stores each value in a Cell under a MapKey. Loading is left to
 * SerializableVarTypeUtil.
 */
#include "data/properties/serializable_var_type.h"

#include "data/properties/serializable_var_type_util.h"

#include <fmt/core.h>

namespace Quill::Data {
namespace {

// Serves the error text of the index operator. A key that is itself a dynamic value is shown by
// its class name only.
std::string TextOf(const MapKey& key) {
    switch (key.kind) {
    case VAR_TYPE_MAP_KEY_INT64:
        return std::to_string(key.cell.As<std::int64_t>());
    case VAR_TYPE_MAP_KEY_DOUBLE:
        return fmt::format("{}", key.cell.As<double>());
    case VAR_TYPE_MAP_KEY_STRING:
        return std::string(key.cell.As<ByteView>());
    default:
        return "Quill.Game.Properties.SerializableVarType";
    }
}

// Orders NaN below the numbers: (NaN, 1) is true, while (1, NaN) and (NaN, NaN) are false.
bool IsBelow(double left, double right) {
    return left < right || (std::isnan(left) && !std::isnan(right));
}

} // namespace

SerializableVarType* VarTypeMap::Get(const MapKey& key) const {
    const Cell* value = Data.Find(key);
    return value ? value->As<SerializableVarType*>() : nullptr;
}

void VarTypeMap::Set(MapKey key, SerializableVarType& value) {
    Data.Set(std::move(key), Cell::Of(&value));
}

std::optional<double> VarTypeMap::GetAt(std::int32_t key) const {
    const SerializableVarType* value = Get(key);
    return value ? std::optional(value->Data.doubleData) : std::nullopt;
}

// Const callers can create the table too, so the reference is always valid; Size() on a table
// value without a map makes an empty one and gives 0.
VarTypeMap& VarTypeData::MapData() const {
    if (!m_MapData)
        m_MapData = New<VarTypeMap>();
    return *m_MapData;
}

double SerializableVarType::ToNumber() const {
    if (DataType != VAR_TYPE_DOUBLE)
        throw std::runtime_error("SerializableVarType.ToNumber: ToNumber not a value!");
    return Data.doubleData;
}

int SerializableVarType::CompareTo(double other) const {
    if (DataType != VAR_TYPE_DOUBLE)
        throw std::runtime_error("SerializableVarType.CompareTo: CompareTo not a value!");
    // Both comparisons are false when either side is NaN, which is how NaN comes to give 1.
    if (Data.doubleData == other)
        return 0;
    return Data.doubleData < other ? -1 : 1;
}

SerializableVarType* SerializableVarType::operator[](const MapKey& key) const {
    if (DataType != VAR_TYPE_MAP)
        throw std::runtime_error("SerializableVarType.Item: Try index a non-table value!" + TextOf(key));
    return Data.MapData().Get(key);
}

void SerializableVarType::SetAt(MapKey key, double number) {
    // The Ref from New ends with this statement, so from then on it is the map's cell that keeps
    // the new value alive.
    SetAt(std::move(key), *New<SerializableVarType>(number));
}

void SerializableVarType::RequireTable(std::string_view operation) const {
    if (DataType != VAR_TYPE_MAP)
        throw std::runtime_error(fmt::format("SerializableVarType.{}: EnumVarType not a VAR_TYPE_MAP!", operation));
}

int SerializableVarType::Size() const {
    RequireTable("Size");
    return static_cast<int>(Data.MapData().Data.Size());
}

void SerializableVarType::Pairs() {
    RequireTable("Pairs");
    HelpItr = 0;
}

// Next moves HelpItr forward by reference. Call Pairs first: it checks the type and resets the
// position, and neither happens here.
const EntryTable::Entry* SerializableVarType::NextPair() {
    return Data.MapData().Data.Next(HelpItr);
}

bool SerializableVarType::LoadFromString(ByteView packbuffer) {
    // A loaded value takes up at least its two headers, so success is always above 0 and anything
    // else counts as failure.
    return SerializableVarTypeUtil::CSVarType_LoadFromString(*this, packbuffer) > 0;
}

bool operator<(double left, const SerializableVarType& right) {
    return IsBelow(left, right.ToNumber());
}

bool operator>(double left, const SerializableVarType& right) {
    return IsBelow(right.ToNumber(), left);
}

} // namespace Quill::Data
