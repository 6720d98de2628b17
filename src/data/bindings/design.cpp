#include "core/lua.h"
#include "data/bindings/bindings.h"
#include "data/design/bdd_lua_api.h"
#include "data/design/bdd_reader.h"
#include "data/design/design_data.h"
#include "script/bind.h"

namespace Quill::Data {
namespace {

using namespace Script;

template <class T>
Class<T> Comparable(std::string_view name) {
    return Class<T>(name)
        .Method("Equals", &T::Equals)
        .Method("Equals", [](const T&, const Value&) { return false; })
        .Method("ToString", &T::ToString)
        .Operator("__eq", [](const T& a, const T& b) { return a.Equals(b); })
        .Operator("__tostring", [](const T& self) { return self.ToString(); });
}

// `Item` also reaches the keys that are the names of members.
template <class T, class... Keys>
void BindItems(Class<T>& table) {
    (table.Method("Item", Pick<Keys>(&T::Item)), ...);
    (table.Indexer(Pick<Keys>(&T::Item),
                   [](const T&, Keys, const Value&) { throw BddError("Binary design data can not be set"); }),
     ...);
}

template <class T>
Class<T> Indexable(std::string_view name) {
    Class<T> table = Comparable<T>(name).Method("GetEnumerator", &T::GetEnumerator);
    BindItems<T, double, std::string_view, const BddKey&, const BddValue&>(table);
    return table;
}

void BindEnumerations() {
    using enum BddValueType;
    using enum BddRawValueType;
    Enum<BddValueType>(
        "BddValueType",
        {{"NumVal", NumVal}, {"StrVal", StrVal}, {"TblVal", TblVal}, {"BoolVal", BoolVal}, {"NilVal", NilVal}});
    Enum<BddKeyType>("BddKeyType",
                     {{"NumKey", BddKeyType::NumKey}, {"StrKey", BddKeyType::StrKey}, {"NilKey", BddKeyType::NilKey}});

    Enum<BddRawValueType> raw("BddRawValueType");
    int code = 0;
    for (const std::string name :
         {"DOUBLE", "UINT8", "INT8", "UINT16", "INT16", "UINT32", "INT32", "STRING", "TABLE", "BOOLEAN"}) {
        raw.Add("bdd" + name, static_cast<BddRawValueType>(code));
        raw.Add("bddD_" + name, static_cast<BddRawValueType>(static_cast<int>(bddD_DOUBLE) + code++));
    }
}

void BindValues() {
    Comparable<BddKey>("BddKey")
        .Constructor<>()
        .Field("KeyType", &BddKey::KeyType)
        .Property("NumKey", &BddKey::NumKey, &BddKey::SetNumKey)
        .Property("IntKey", &BddKey::IntKey, &BddKey::SetIntKey)
        .Property("UIntKey", &BddKey::UIntKey, &BddKey::SetUIntKey)
        .Property("StrKey", &BddKey::StrKey, &BddKey::SetStrKey);
    Indexable<BddValue>("BddValue")
        .Constructor<>()
        .Property("ValueType", &BddValue::ValueType, &BddValue::SetValueType)
        .Property("NumValue", &BddValue::NumValue, &BddValue::SetNumValue)
        .Property("IntValue", &BddValue::IntValue, &BddValue::SetIntValue)
        .Property("UIntValue", &BddValue::UIntValue, &BddValue::SetUIntValue)
        .Property("FloatValue", &BddValue::FloatValue, &BddValue::SetFloatValue)
        .Property("StrValue", &BddValue::StrValue, &BddValue::SetStrValue)
        .Property("BoolValue", &BddValue::BoolValue, &BddValue::SetBoolValue)
        .Property("TblValue", &BddValue::TblValue, &BddValue::SetTblValue)
        .Property("ReadOnly", &BddValue::ReadOnly, &BddValue::SetReadOnly)
        .Property("IsNil", &BddValue::IsNil)
        .Property("IsNotNil", &BddValue::IsNotNil);
    Comparable<BddKeyValue>("BddKeyValue")
        .Constructor<>()
        .Field("Key", &BddKeyValue::Key)
        .Field("Value", &BddKeyValue::Value);
    Indexable<BddTable>("BddTable")
        .Constructor<std::int64_t>()
        .Method("SetTblHandle", &BddTable::SetTblHandle)
        .Method("GetTblHandle", &BddTable::GetTblHandle)
        .Method("IsBinTbl", &BddTable::IsBinTbl)
        .Static("StrHash", &BddTable::StrHash)
        .Static("ClearCache", &BddTable::ClearCache)
        .Constant("m_CacheCount", BddTable::CACHE_COUNT)
        .StaticProperty("m_HitCount", &BddTable::HitCount)
        .StaticProperty("m_MissCount", &BddTable::MissCount);
    Class<BddEnumerator>("BddEnumerator")
        .Method("MoveNext", &BddEnumerator::MoveNext)
        .Property("Current", &BddEnumerator::Current);
}

void BindReader() {
    using Word = std::uint32_t;
    Class<BddHeader>("BddHeader")
        .Field("keyStart", &BddHeader::keyStart)
        .Field("vtStart", &BddHeader::vtStart)
        .Field("offsetStart", &BddHeader::offsetStart);
    Class<BddFile>("BddFile")
        .Property("Colname2Addr", &BddFile::Colname2Addr)
        .Method("GetGTblHandle", &BddFile::GetGTblHandle)
        .Method("ReadHeader", &BddFile::ReadHeader)
        .Method("GetTblLen", &BddFile::GetTblLen)
        .Method("SearchKey", Pick<Word, double>(&BddFile::SearchKey))
        .Method("SearchKey", Pick<Word, std::string_view>(&BddFile::SearchKey))
        .Method("SearchKeyByStrRef", &BddFile::SearchKeyByStrRef)
        .Method("ReadValueTypeWithIndex", &BddFile::ReadValueTypeWithIndex)
        .Method("read_string", &BddFile::ReadString);
    Class<BddReader, BddFile>("BddReader")
        .StaticProperty("Inst", &BddReader::Inst, [](const Value&) { BddReader::Inst().BddUnload(); })
        .Property("loadPercent", &BddReader::LoadPercent)
        .Method("BddLoad", &BddReader::BddLoad)
        .Method("_BddLoad", &BddReader::_BddLoad)
        .Method("BddUnload", &BddReader::BddUnload)
        .Method("Read", Pick<Word, double, BddValue&>(&BddReader::Read))
        .Method("Read", Pick<Word, std::string_view, BddValue&>(&BddReader::Read))
        .Method("Read", Pick<Word, Word, BddKeyValue&>(&BddReader::Read))
        .Method("ReadByStrRef", &BddReader::ReadByStrRef)
        .Method("ReadKeyWithIndex", &BddReader::ReadKeyWithIndex)
        .Method("ReadValueWithIndex", &BddReader::ReadValueWithIndex)
        .Method("GetBddTblNextKeyValue", &BddReader::GetBddTblNextKeyValue);
    Class<BddLuaAPI>("BddLuaAPI")
        .Static("InitAndLoadBinaryDesignData", &BddLuaAPI::InitAndLoadBinaryDesignData)
        .Static("Init", &BddLuaAPI::Init)
        .Static("BuildGTable", &BddLuaAPI::BuildGTable);
}

} // namespace

void BindDesignData() {
    BindEnumerations();
    BindValues();
    BindReader();
    Class<Core::Lua>()
        .StaticField("_G", &Data::DesignData::_G)
        .Static("GetSkillBook", &Data::DesignData::GetSkillBook)
        .Method("GetPlotTable", [](Core::Lua&, std::uint32_t id) { return Data::DesignData::GetPlotTable(id); });
}

} // namespace Quill::Data
