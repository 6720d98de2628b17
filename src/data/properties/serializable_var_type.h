#pragma once

#include "base/numbers.h"
#include "data/properties/entry_table.h"
#include "data/properties/unserializable.h"

namespace Quill::Data {

class SerializableVarType;

enum EnumVarType : std::int32_t {
    VAR_TYPE_NIL,
    VAR_TYPE_DOUBLE,
    VAR_TYPE_VARBINARY,
    VAR_TYPE_MAP,
    // These two are short forms on the wire, and load as `VAR_TYPE_DOUBLE`.
    VAR_TYPE_OPT_ZERO,
    VAR_TYPE_OPT_INT64,
    VAR_TYPE_USERDATA,
};

// The table of a dynamic value. It holds keys of any kind, but saves only if they are all of `keyType`.
class VarTypeMap final : public Object {
public:
    // Null for a key that is not there.
    SerializableVarType* Get(const MapKey& key) const;
    void Set(MapKey key, SerializableVarType& value);
    // The number in the value under `key`, whatever that value's type.
    std::optional<double> GetAt(std::int32_t key) const;

    EnumVarTypeMapKeyType keyType = VAR_TYPE_MAP_KEY_INT64;
    EntryTable Data;
};

// What a dynamic value holds; its type says which part counts.
class VarTypeData {
public:
    // Made at first use, as most values are numbers.
    VarTypeMap& MapData() const;
    void SetMapData(VarTypeMap& map) { m_MapData = &map; }

    double doubleData = 0;
    Ref<VARBINARY> varbinary;

private:
    mutable Ref<VarTypeMap> m_MapData;
};

// A value whose shape is chosen at run time, like a script's: nothing, a number, bytes or a table of such values.
// An operation that needs a number or a table raises for any other type.
class SerializableVarType final : public IUnserializable {
public:
    static constexpr int PROPERTIES_VARTYPE_MAP_KEY_NBITS = 3;
    static constexpr int PROPERTIES_VARTYPE_MAP_KEY_MASK = 7;

    SerializableVarType() = default;
    explicit SerializableVarType(double number) : DataType(VAR_TYPE_DOUBLE) { Data.doubleData = number; }

    bool isNull() const { return DataType == VAR_TYPE_NIL; }

    double ToNumber() const;
    // Truncated and clamped; NaN gives 0.
    template <std::integral T>
    T ToInteger() const {
        return Saturate<T>(ToNumber());
    }
    // 0 when equal, -1 when less, and otherwise 1: also when either is NaN.
    int CompareTo(double other) const;

    // Null for a key that is not there.
    SerializableVarType* operator[](const MapKey& key) const;
    // These store the entry whatever the type is, but only a table saves or walks it.
    void SetAt(MapKey key, SerializableVarType& value) { Data.MapData().Set(std::move(key), value); }
    void SetAt(MapKey key, double number);
    int Size() const;

    // Starts a walk over the table. The walk lives in the value, so it abandons any earlier one.
    void Pairs();
    // The walk's next entry; null after the last.
    const EntryTable::Entry* NextPair();

    // Reads the standalone form.
    bool LoadFromString(ByteView packbuffer) override;

    EnumVarType DataType = VAR_TYPE_NIL;
    VarTypeData Data;
    std::size_t HelpItr = 0;

private:
    // Raises for `operation` unless this is a map.
    void RequireTable(std::string_view operation) const;
};

inline bool operator<(const SerializableVarType& left, double right) {
    return left.CompareTo(right) < 0;
}

inline bool operator>(const SerializableVarType& left, double right) {
    return left.CompareTo(right) > 0;
}

// With the number on the left, NaN is below every number and equal to itself.
bool operator<(double left, const SerializableVarType& right);
bool operator>(double left, const SerializableVarType& right);

} // namespace Quill::Data
