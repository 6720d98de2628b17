/*
 * Binds the values that properties are made of: byte strings, bit sets, dynamically typed values
 * and the maps inside them, along with the functions that read and write the dynamic ones. Loads
 * that work on a cursor are wrapped so that a script calls them with a buffer, a length and a
 * start index. The data part of a dynamic value is reached through a small holder that refers back
 * to the value, so a write through the holder lands in the value. The map functions are generated
 * from a table, with a save, a load and a consume for each key type.
 */
#include "data/bindings/bindings.h"
#include "data/bindings/script_bytes_convert.h"
#include "data/properties/bitset.h"
#include "data/properties/script_access.h"
#include "data/properties/script_cursor.h"
#include "data/properties/serializable_var_type_util.h"
#include "script/bind.h"

namespace Quill::Data {
namespace {

using namespace Data;
using Script::Class;
using Util = SerializableVarTypeUtil;
using Var = SerializableVarType;

// `VarTypeData` lies inside its value, which this keeps alive.
struct DataOfValue : Object {
    // Each read of `Data` makes a new holder. Two holders of one value share its state, so a
    // number written through one is seen through the other.
    explicit DataOfValue(Var& value) : value(&value) {}

    Ref<Var> value;
};

// `BindDynamicWire` completes each prefix with an operation, giving for instance
// Map_Int64_VarType_SaveToString. The key type beside it is what the map functions in `Util` are
// given, so a wrong pairing would write keys in another form than the name promises.
constexpr std::pair<std::string_view, EnumVarTypeMapKeyType> TABLE_OPERATIONS[] = {
    {"Map_Int64_VarType_", VAR_TYPE_MAP_KEY_INT64},
    {"Map_Double_VarType_", VAR_TYPE_MAP_KEY_DOUBLE},
    {"Map_String_VarType_", VAR_TYPE_MAP_KEY_STRING},
    {"Map_VarType_VarType_", VAR_TYPE_MAP_KEY_VARTYPE},
};

// The two lengths have different uses: `buflen` goes to the reader together with the start index,
// while `bufsize` is passed on to the value's own loader.
template <class T>
auto LoadFromBytes(T& self, ScriptBytes buf, int bufsize, int buflen, int startIndex) {
    return Reading([&](WireReader& in) { self.LoadFromBytes(in, bufsize); })(buf, buflen, startIndex);
}

void BindBytesAndBits() {
    // The second `Equals` takes any script value and answers false, so that comparing with
    // something other than a VARBINARY is an ordinary "not equal" and not an argument error. The
    // names beginning with m_ share their getters with the plain ones.
    Class<VARBINARY>("Quill.Game.Properties.VARBINARY")
        .Constructor<>()
        .Constructor<int>()
        .Constructor<Bytes>()
        .Property("Data", &VARBINARY::Data)
        .Property("StringData", &VARBINARY::StringData)
        .Property("m_data", &VARBINARY::Data)
        .Property("m_string", &VARBINARY::StringData)
        .Property("m_max_len", &VARBINARY::MaxLength)
        .Method("LoadFromBytes", LoadFromBytes<VARBINARY>)
        .Method("ItemIdLoadFromBtyes",
                Reading<VARBINARY&>([](WireReader& in, VARBINARY& self) { self.ItemIdLoadFromBtyes(in); }))
        .Method("Equals", &VARBINARY::Equals)
        .Method("Equals", [](VARBINARY&, const Script::Value&) { return false; })
        .Method("GetHashCode", &VARBINARY::GetHashCode)
        .Operator("__eq", &VARBINARY::Equals);

    // A bit set has no constructor without a size. The slot functions are static in C++, and their
    // lambdas ignore the instance just so that scripts can call them as methods on it.
    Class<BITSET>("Quill.Game.Properties.BITSET")
        .Constructor<int>()
        .Property("BITSET_PER_SLOT_SIZE", [](BITSET&) { return BITSET::BITSET_PER_SLOT_SIZE; })
        .Property("bitset", WordsOf)
        .Property("bitsize", &BITSET::GetBitSize)
        .Property("bitset_slot_num", &BITSET::SlotNum)
        .Property("SlotNum", &BITSET::SlotNum)
        .Method("GetBit", &BITSET::GetBit)
        .Method("SetBit", &BITSET::SetBit)
        .Method("GetSlotPos", [](BITSET&, int index) { return BITSET::GetSlotPos(index); })
        .Method("GetSlotOffSet", [](BITSET&, int index) { return BITSET::GetSlotOffSet(index); })
        .Method("GetBitSet", WordsOf)
        .Method("GetByteLength", &BITSET::GetByteLength)
        .Method("GetBitSize", &BITSET::GetBitSize)
        .Method("GetBytes", &BITSET::GetBytes)
        .Method("LoadFromBytes", LoadFromBytes<BITSET>);
}

void BindDynamicValues() {
    // Scripts see the enumerators listed here and no others, so a new one has to be added to the
    // list as well as to the C++ type.
    Script::Enum<EnumVarType>("Quill.Game.Properties.EnumVarType", {{"VAR_TYPE_NIL", VAR_TYPE_NIL},
                                                                    {"VAR_TYPE_DOUBLE", VAR_TYPE_DOUBLE},
                                                                    {"VAR_TYPE_VARBINARY", VAR_TYPE_VARBINARY},
                                                                    {"VAR_TYPE_MAP", VAR_TYPE_MAP},
                                                                    {"VAR_TYPE_OPT_ZERO", VAR_TYPE_OPT_ZERO},
                                                                    {"VAR_TYPE_OPT_INT64", VAR_TYPE_OPT_INT64},
                                                                    {"VAR_TYPE_USERDATA", VAR_TYPE_USERDATA}});
    Script::Enum<EnumVarTypeMapKeyType>("Quill.Game.Properties.EnumVarTypeMapKeyType",
                                        {{"VAR_TYPE_MAP_KEY_INT64", VAR_TYPE_MAP_KEY_INT64},
                                         {"VAR_TYPE_MAP_KEY_DOUBLE", VAR_TYPE_MAP_KEY_DOUBLE},
                                         {"VAR_TYPE_MAP_KEY_STRING", VAR_TYPE_MAP_KEY_STRING},
                                         {"VAR_TYPE_MAP_KEY_VARTYPE", VAR_TYPE_MAP_KEY_VARTYPE}});

    // Bound once on the interface, for the classes that name it as their base, such as
    // `SerializableVarType` below.
    Class<IUnserializable>("Quill.Game.Properties.IUnserializable")
        .Method("LoadFromString",
                [](IUnserializable& self, ScriptBytes image) { return self.LoadFromString(image.view); });

    // Indexing goes through the same two `DynamicAccess` functions as for a dynamic value, but
    // `GetAt` is the map's own method here.
    Class<VarTypeMap>("Quill.Game.Properties.VarTypeMap")
        .Constructor<>()
        .Field("keyType", &VarTypeMap::keyType)
        .Property("Data", DynamicAccess::EntriesOf)
        .Method("GetAt", &VarTypeMap::GetAt)
        .Indexer(DynamicAccess::Get, DynamicAccess::Set);

    // Data cannot exist without a value around it, so a script that creates one on its own gets a
    // holder of a fresh value. The setters here name no `DataType`: that belongs to the value and
    // has a binding of its own.
    Class<DataOfValue>("Quill.Game.Properties.VarTypeData")
        .Factory([] { return New<DataOfValue>(*New<Var>()); })
        .Property(
            "doubleData", [](DataOfValue& data) { return data.value->Data.doubleData; },
            [](DataOfValue& data, double number) { data.value->Data.doubleData = number; })
        .Property(
            "varbinary", [](DataOfValue& data) { return data.value->Data.varbinary; },
            [](DataOfValue& data, VARBINARY* bytes) { data.value->Data.varbinary = bytes; })
        .Property(
            "mapData", [](DataOfValue& data) { return &data.value->Data.MapData(); },
            [](DataOfValue& data, VarTypeMap& table) { data.value->Data.SetMapData(table); });

    // Assigning `a.Data = b.Data` puts the data part of b into a, while the holder that was read
    // from b goes on referring to b. `DataType` is not carried along by this. "__lt" is bound
    // twice because Lua passes the operands in their written order, so `value < 3` and `3 < value`
    // need different signatures.
    Class<Var, IUnserializable>("Quill.Game.Properties.SerializableVarType")
        .Constructor<>()
        .Constructor<double>()
        .Constant("PROPERTIES_VARTYPE_MAP_KEY_NBITS", Var::PROPERTIES_VARTYPE_MAP_KEY_NBITS)
        .Constant("PROPERTIES_VARTYPE_MAP_KEY_MASK", Var::PROPERTIES_VARTYPE_MAP_KEY_MASK)
        .Field("DataType", &Var::DataType)
        .Field("HelpItr", &Var::HelpItr)
        .Property(
            "Data", [](Var& self) { return New<DataOfValue>(self); },
            [](Var& self, DataOfValue& data) { self.Data = data.value->Data; })
        .Method("isNull", &Var::isNull)
        .Method("ToNumber", &Var::ToNumber)
        .Method("ToInt32", &Var::ToInteger<std::int32_t>)
        .Method("ToInt64", &Var::ToInteger<std::int64_t>)
        .Method("CompareTo", &Var::CompareTo)
        .Method("Size", &Var::Size)
        .Method("GetAt", DynamicAccess::GetAt)
        .Method("SetAt", DynamicAccess::Set)
        .Method("Pairs", DynamicAccess::Pairs)
        .Indexer(DynamicAccess::Get, DynamicAccess::Set)
        .Operator("__pairs", DynamicAccess::Pairs)
        .Operator("__lt", [](const Var& left, double right) { return left < right; })
        .Operator("__lt", [](double left, const Var& right) { return left < right; });
}

void BindDynamicWire() {
    Class<Util> util("Quill.Game.Properties.SerializableVarTypeUtil");
    // The type arguments of `Writing` and `Reading` name what a script passes besides the buffer
    // and its indexes. CSVarType_LoadFromString goes without a cursor and takes a whole image.
    util.Static("VarType_SaveToString", Writing<const Var&>(Util::VarType_SaveToString))
        .Static("VarType_LoadFromString", Reading<Var&>(Util::VarType_LoadFromString))
        .Static("VarType_Consume", Reading<EnumVarType>(Util::VarType_Consume))
        .Static("CSVarType_SaveToString", Writing<const Var&>(Util::CSVarType_SaveToString))
        .Static("CSVarType_LoadFromString",
                [](Var& value, ScriptBytes image) { return Util::CSVarType_LoadFromString(value, image.view); })
        .Static("WRITE_VARTYPE_MAP_META", Writing<std::uint32_t, std::uint32_t>(&WireWriter::WriteHeader))
        .Static("READ_VARTYPE_MAP_META", Reading(ReadHeaderHalves));

    for (const auto& operation : TABLE_OPERATIONS) {
        // A std::string, so that the operation names can be joined to it with +.
        const std::string prefix(operation.first);
        // The lambdas below are kept by the binding and run long after this loop has ended, so
        // they capture the key type by value. A reference would dangle.
        const EnumVarTypeMapKeyType keys = operation.second;
        // Loading and consuming are told the number of entries by the script, while saving is
        // given just the value.
        util.Static(prefix + "SaveToString",
                    Writing<Var&>([keys](WireWriter& out, Var& value) { Util::SaveMap(out, keys, value); }))
            .Static(prefix + "LoadFromString",
                    Reading<Var&, std::uint32_t>([keys](WireReader& in, Var& value, std::uint32_t count) {
                        Util::LoadMap(in, keys, value, count);
                    }))
            .Static(prefix + "Consume", Reading<std::uint32_t>([keys](WireReader& in, std::uint32_t count) {
                        Util::ConsumeMap(in, keys, count);
                    }));
    }
}

} // namespace

void BindPropertyValues() {
    BindBytesAndBits();
    BindDynamicValues();
    BindDynamicWire();
}

} // namespace Quill::Data
