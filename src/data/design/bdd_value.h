#pragma once

#include "base/text.h"
#include "data/design/bdd_format.h"
#include "data/design/bdd_table.h"

namespace Quill::Data {

// A value of a design table: a number, a text, a table, a truth value or nil. Reading it as another kind raises;
// integers are truncated and clamped. Whoever fills one sets the kind and the content separately. What a lookup
// answers is shared through the cache, and so read-only.
class BddValue final : public Object {
public:
    BddValueType ValueType() const { return m_ValueType; }
    bool IsNil() const { return m_ValueType == BddValueType::NilVal; }
    bool IsNotNil() const { return !IsNil(); }
    bool ReadOnly() const { return m_ReadOnly; }

    double NumValue() const;
    std::int32_t IntValue() const;
    std::uint32_t UIntValue() const;
    float FloatValue() const;
    // Null for nil.
    NullableText StrValue() const;
    bool BoolValue() const;
    Ref<BddTable> TblValue() const;

    void SetValueType(BddValueType type);
    void SetNumValue(double number);
    void SetIntValue(std::int32_t number) { SetNumValue(number); }
    void SetUIntValue(std::uint32_t number) { SetNumValue(number); }
    void SetFloatValue(float number) { SetNumValue(number); }
    void SetStrValue(std::optional<std::string_view> text);
    void SetBoolValue(bool truth);
    void SetTblValue(Ref<BddTable> table);
    // Once read-only, always read-only.
    void SetReadOnly(bool readOnly);
    // Makes this a table value. A table object that it already has is pointed elsewhere, not replaced.
    void PointAtTable(std::int64_t handle, bool isBinTable);

    // As for `BddTable`.
    Ref<BddValue> Item(double key) const;
    Ref<BddValue> Item(std::string_view key) const;
    Ref<BddValue> Item(const BddKey& key) const;
    Ref<BddValue> Item(const BddValue& key) const;
    Ref<BddEnumerator> GetEnumerator() const;

    bool Equals(const BddValue& other) const;
    std::string ToString() const;

private:
    // Raise errors that name the property or operation.
    void Expect(BddValueType type, std::string_view operation, std::string_view complaint) const;
    void ExpectWritable(std::string_view property) const;
    double Number(std::string_view property) const;
    template <class Key>
    Ref<BddValue> Index(const Key& key) const;

    BddValueType m_ValueType = BddValueType::NilVal;
    Ref<BddTable> m_TblValue;
    double m_NumValue = 0;
    NullableText m_StrValue;
    bool m_BoolValue = false;
    bool m_ReadOnly = false;
};

// An entry of a design table. Readers overwrite its two objects in place.
class BddKeyValue final : public Object {
public:
    bool Equals(const BddKeyValue& other) const { return Key->Equals(*other.Key) && Value->Equals(*other.Value); }
    std::string ToString() const;

    const Ref<BddKey> Key = New<BddKey>();
    const Ref<BddValue> Value = New<BddValue>();
};

// Walks a table in the order of the script function bddnext. Every step overwrites the one pair, so whoever keeps
// an entry copies it.
//
//     for (const auto rows = table->GetEnumerator(); rows->MoveNext();)
//         Show(rows->Current()->Value->Item("Name")->StrValue());
class BddEnumerator final : public Object {
public:
    explicit BddEnumerator(const BddTable& table) : m_Table(table) {}

    bool MoveNext();
    const Ref<BddKeyValue>& Current() const { return m_Current; }

private:
    const BddTable m_Table;
    const Ref<BddKeyValue> m_Current = New<BddKeyValue>();
    bool m_Finished = false;
};

} // namespace Quill::Data
