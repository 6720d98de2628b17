/*
 * Holds one design value as a type tag beside separate payload fields, and checks each access
 * against the tag. Getters raise on the wrong type and setters raise once the value is read-only.
 * Indexing and enumeration pass to the BddTable that the value holds, and BddEnumerator walks a
 * table by having BddReader replace its current pair at each step.
 */
#include "data/design/bdd_value.h"

#include "base/numbers.h"
#include "data/design/bdd_reader.h"

#include <fmt/format.h>

namespace Quill::Data {

using enum BddValueType;

void BddValue::Expect(BddValueType type, std::string_view operation, std::string_view complaint) const {
    if (m_ValueType != type)
        throw BddError(fmt::format("BddValue.{}: {}", operation, complaint));
}

void BddValue::ExpectWritable(std::string_view property) const {
    if (m_ReadOnly)
        throw BddError(fmt::format("BddValue.{}: try set a read only bdd-value", property));
}

double BddValue::Number(std::string_view property) const {
    Expect(NumVal, property, "try get a non-num value");
    return m_NumValue;
}

double BddValue::NumValue() const {
    return Number("NumValue");
}

std::int32_t BddValue::IntValue() const {
    return Saturate<std::int32_t>(Number("IntValue"));
}

std::uint32_t BddValue::UIntValue() const {
    return Saturate<std::uint32_t>(Number("UIntValue"));
}

float BddValue::FloatValue() const {
    return static_cast<float>(Number("FloatValue"));
}

// The other getters raise on nil, while this one answers it with a null text.
NullableText BddValue::StrValue() const {
    if (IsNil())
        return std::nullopt;
    Expect(StrVal, "StrValue", "try get a non-string value");
    return m_StrValue;
}

bool BddValue::BoolValue() const {
    Expect(BoolVal, "BoolValue", "try get a non-bool value");
    return m_BoolValue;
}

Ref<BddTable> BddValue::TblValue() const {
    Expect(TblVal, "TblValue", "try get a non-table value");
    return m_TblValue;
}

// Changes the tag alone, just as the payload setters leave the tag alone, so a caller must set
// both; Fill sets the tag last, LuaValue2BddValue first. A value tagged TblVal must also hold a
// table, because Equals, ToString and GetEnumerator follow m_TblValue without a check.
void BddValue::SetValueType(BddValueType type) {
    ExpectWritable("ValueType");
    m_ValueType = type;
}

void BddValue::SetNumValue(double number) {
    ExpectWritable("NumValue");
    m_NumValue = number;
}

void BddValue::SetStrValue(std::optional<std::string_view> text) {
    ExpectWritable("StrValue");
    m_StrValue = text;
}

void BddValue::SetBoolValue(bool truth) {
    ExpectWritable("BoolValue");
    m_BoolValue = truth;
}

void BddValue::SetTblValue(Ref<BddTable> table) {
    ExpectWritable("TblValue");
    m_TblValue = std::move(table);
}

// Works one way: a value can be made read-only repeatedly, but clearing the flag once it is set
// raises.
void BddValue::SetReadOnly(bool readOnly) {
    if (!readOnly)
        ExpectWritable("ReadOnly");
    m_ReadOnly = readOnly;
}

void BddValue::PointAtTable(std::int64_t handle, bool isBinTable) {
    // Comes first because it also checks that the value is writable, before the table is touched.
    SetValueType(TblVal);
    if (!m_TblValue)
        m_TblValue = New<BddTable>(handle);
    // An existing table object is pointed elsewhere rather than replaced, so a reference obtained
    // earlier from TblValue follows it to the new table. A new object needs the call too, as its
    // constructor was not told `isBinTable`.
    m_TblValue->SetTblHandle(handle, isBinTable);
}

template <class Key>
Ref<BddValue> BddValue::Index(const Key& key) const {
    if (m_ValueType == TblVal)
        return TblValue()->Item(key);
    // A key object is turned into text only for the message: the second call gets a string, finds
    // the same non-table type and throws. Indexing a number with the key "name" ends in "Try index
    // a non-table value!name".
    if constexpr (std::is_base_of_v<Object, Key>)
        return Index(key.ToString());
    else
        throw BddError(fmt::format("BddValue.Item: Try index a non-table value!{}", key));
}

Ref<BddValue> BddValue::Item(double key) const {
    return Index(key);
}

Ref<BddValue> BddValue::Item(std::string_view key) const {
    return Index(key);
}

Ref<BddValue> BddValue::Item(const BddKey& key) const {
    return Index(key);
}

Ref<BddValue> BddValue::Item(const BddValue& key) const {
    return Index(key);
}

Ref<BddEnumerator> BddValue::GetEnumerator() const {
    Expect(TblVal, "GetEnumerator", "Try foreach a non-table value!");
    return m_TblValue->GetEnumerator();
}

// Payloads count only when the types match, so leftovers of an earlier type are ignored. Tables
// are equal when they have the same handle and kind, whatever they contain; a NaN does not equal
// itself.
bool BddValue::Equals(const BddValue& other) const {
    if (m_ValueType != other.m_ValueType)
        return false;
    switch (m_ValueType) {
    case NumVal:
        return m_NumValue == other.m_NumValue;
    case StrVal:
        return m_StrValue == other.m_StrValue;
    case TblVal:
        return m_TblValue->Equals(*other.m_TblValue);
    case BoolVal:
        return m_BoolValue == other.m_BoolValue;
    default:
        return true;
    }
}

std::string BddValue::ToString() const {
    switch (m_ValueType) {
    case NumVal:
        return fmt::to_string(m_NumValue);
    case StrVal:
        // BddTable::Item looks up this result as a key, so the text must come back bare, without
        // quotes or a prefix.
        return m_StrValue.value_or("");
    case TblVal:
        return "TABLE:" + m_TblValue->ToString();
    case BoolVal:
        return m_BoolValue ? "True" : "False";
    default:
        return "nil";
    }
}

std::string BddKeyValue::ToString() const {
    return fmt::format("[ {} ] = [ {} ]", Key->ToString(), Value->ToString());
}

bool BddEnumerator::MoveNext() {
    // A nil key marks the end but also starts a walk, so without this flag a further call would
    // begin the table again.
    if (m_Finished)
        return false;
    // The same pair object is refilled each time, so a caller that wants to keep an entry must
    // copy it before the next step.
    BddReader::Inst().GetBddTblNextKeyValue(m_Table.GetTblHandle(), *m_Current, m_Table.IsBinTbl());
    m_Finished = m_Current->Key->IsNil();
    return !m_Finished;
}

} // namespace Quill::Data
