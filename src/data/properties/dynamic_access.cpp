/*
 * Carries script reads, writes and walks to dynamic tables. Script arguments become MapKey and
 * Cell values, the table's entries are searched or changed, and results go back on the stack.
 * Argument 1 is the target; for Get and Set it may be a dynamic value or the map itself.
 */
#include "data/properties/script_access.h"
#include "script/convert.h"

namespace Quill::Data {
namespace {

using Script::Stack;
using Script::Type;

SerializableVarType& Self(Stack stack) {
    return Script::GetInstance<SerializableVarType>(stack, 1);
}

VarTypeMap& TableOfSelf(Stack stack) {
    auto* table = dynamic_cast<VarTypeMap*>(stack.ObjectAt(1));
    return table ? *table : Self(stack).Data.MapData();
}

// The key's kind follows the script type, except that an integer becomes a double in a table keyed
// by doubles: there 3 turns into 3.0, since keys of different kinds never match. An argument that
// is neither number nor text is keyed by the identity of its dynamic value.
MapKey KeyAt(Stack stack, const VarTypeMap& table, int index) {
    const Type type = stack.TypeAt(index);
    // Whole doubles reach scripts as integers, and must find their entries again.
    if (type == Type::Integer && table.keyType != VAR_TYPE_MAP_KEY_DOUBLE)
        return stack.ToInteger(index);
    if (type == Type::Integer || type == Type::Number)
        return stack.ToNumber(index);
    if (type == Type::String)
        return ByteView(WellFormed(stack.ToText(index)));
    return {VAR_TYPE_MAP_KEY_VARTYPE, Cell::Of(&Script::GetInstance<SerializableVarType>(stack, index))};
}

void PushKey(Stack stack, const MapKey& key) {
    // Indexed by EnumVarTypeMapKeyType, so the order must follow that enum: a string key has kind
    // 2 and is pushed as Kind::Text.
    constexpr Kind KINDS[] = {Kind::I64, Kind::F64, Kind::Text, Kind::Dynamic};
    PushElement(stack, KINDS[key.kind], key.cell);
}

void PushUnlessNumber(Stack stack, const SerializableVarType* value) {
    if (value && value->DataType == VAR_TYPE_DOUBLE)
        stack.PushNumber(value->ToNumber());
    else
        stack.PushObject(value);
}

void Store(Stack stack, VarTypeMap& table, int key, int value) {
    MapKey converted = KeyAt(stack, table, key);
    // Both conversions finish before Set runs, so if either raises, nothing is stored.
    table.Data.Set(std::move(converted), GetElement(stack, {Kind::Dynamic}, value));
}

// What the function that `Pairs` answers is bound to.
struct PairsFunc final : CallTarget {
    explicit PairsFunc(SerializableVarType& table) : table(&table) {}

    static int Call(Stack stack, CallTarget& target) {
        // The arguments that the script's loop passes are ignored; the table value itself supplies
        // the next pair.
        const EntryTable::Entry* next = static_cast<PairsFunc&>(target).table->NextPair();
        if (!next)
            return Script::Push(stack, std::pair(nullptr, nullptr));
        // A copy, because pushing may run a finaliser that changes the table.
        const EntryTable::Entry entry = *next;
        const auto& value = *entry.value.As<const SerializableVarType*>();
        if (entry.key.kind == VAR_TYPE_MAP_KEY_INT64)
            stack.PushNumber(static_cast<double>(entry.key.cell.As<std::int64_t>()));
        else
            PushKey(stack, entry.key);
        // Byte strings and user data are handed over as the inner object, without the dynamic
        // value around it.
        if (value.DataType == VAR_TYPE_VARBINARY || value.DataType == VAR_TYPE_USERDATA)
            stack.PushObject(value.Data.varbinary.Get());
        else
            PushUnlessNumber(stack, &value);
        return 2;
    }

    Ref<SerializableVarType> table;
};

class TableView final : public Script::MapView {
public:
    explicit TableView(VarTypeMap& table) : m_Table(&table) {}

    Types GetTypes() const override { return UNTYPED; }
    std::size_t Count() override { return m_Table->Data.Size(); }
    void Push(Stack stack, int key) override { stack.PushObject(m_Table->Get(KeyAt(stack, *m_Table, key))); }
    void PushKeys(Stack stack, FunctionRef<void()> afterEach) override {
        // Next moves the position past the entry it answers, and afterEach runs once per key,
        // right after that key is pushed.
        for (std::size_t position = 0; const auto* entry = m_Table->Data.Next(position); afterEach())
            PushKey(stack, entry->key);
    }
    void Set(Stack stack, int key, int value) override { Store(stack, *m_Table, key, value); }
    void Erase(Stack stack, int key) override { m_Table->Data.Erase(KeyAt(stack, *m_Table, key)); }

private:
    Ref<VarTypeMap> m_Table;
};

} // namespace

int Data::DynamicAccess::Get(Stack stack) {
    const VarTypeMap& table = TableOfSelf(stack);
    const MapKey key = KeyAt(stack, table, 2);
    // A map is searched directly, while a dynamic value goes through its own operator[].
    return Script::Push(stack, stack.ObjectAt(1) == &table ? table.Get(key) : Self(stack)[key]);
}

int Data::DynamicAccess::Set(Stack stack) {
    Store(stack, TableOfSelf(stack), 2, 3);
    return 0;
}

int Data::DynamicAccess::GetAt(Stack stack) {
    PushUnlessNumber(stack, Self(stack)[stack.ToInteger(2)]);
    return 1;
}

int Data::DynamicAccess::Pairs(Stack stack) {
    Self(stack).Pairs();
    // A script's generic for takes three values: this function, the table and a starting key of
    // nil. The function's target holds a reference to the table, which keeps it alive during the
    // loop.
    stack.PushCallback(*New<PairsFunc>(Self(stack)), PairsFunc::Call);
    stack.PushCopy(1);
    stack.PushNil();
    return 3;
}

Ref<Script::MapView> Data::DynamicAccess::EntriesOf(VarTypeMap& table) {
    return New<TableView>(table);
}

} // namespace Quill::Data
