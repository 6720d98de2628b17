/*
 * Moves values between records or Cells and the script stack, checking them on the way in.
 * DeclareRecordClass registers a class and fills the map from class to RecordType that the
 * conversions at the end look up; ScriptClassOfInstances later hangs a GetField and SetField pair
 * on that class for each field. SetField hands anything but numbers and text to GetContent, which
 * builds new collections and leaves single objects to GetElement. PushElement and GetElement are
 * the two directions for one value, and ToScriptValue and FromScriptValue run them on a scratch
 * stack.
 */
#include "data/properties/script_access.h"

#include "data/bindings/record_convert.h"
#include "data/properties/fields.h"
#include "data/properties/property_define.h"
#include "script/bind.h"

#include <fmt/core.h>

namespace Quill::Data {
namespace {

using Script::ClassInfo;
using Script::Convert;
using Script::Mismatch;
using Script::Overload;
using Script::Stack;

constexpr std::pair<std::string_view, Kind> PLAIN_TYPES[] = {
    {"int8", Kind::I8},    {"uint8", Kind::U8},    {"int16", Kind::I16},        {"uint16", Kind::U16},
    {"int32", Kind::I32},  {"uint32", Kind::U32},  {"int64", Kind::I64},        {"uint64", Kind::U64},
    {"double", Kind::F64}, {"string", Kind::Text}, {"VARBINARY", Kind::Binary},
};

// The map is made at first use and never destroyed, so classes can be declared during static
// initialisation and looked up during shutdown.
std::unordered_map<const ClassInfo*, RecordType*>& RecordClasses() {
    static auto& classes = *new std::unordered_map<const ClassInfo*, RecordType*>;
    return classes;
}

RecordType* RecordTypeOf(const ClassInfo* info) {
    const auto found = RecordClasses().find(info);
    return found != RecordClasses().end() ? found->second : nullptr;
}

// The record type must match exactly: a record of any other type is rejected, as is something that
// is no record. The dereference at the end relies on Reject not returning.
PropertySerializable& GetRecord(Stack stack, const RecordType& type, int index) {
    auto* record = dynamic_cast<PropertySerializable*>(stack.ObjectAt(index));
    if (!record || &record->GetRecordType() != &type)
        stack.Reject(index, type.name);
    return *record;
}

// A string becomes a new VARBINARY, while an existing VARBINARY is shared. A bound of 0 means no
// limit; with a bound of 16, a string of 16 bytes passes and one of 17 raises.
Ref<VARBINARY> GetBinary(Stack stack, std::uint32_t bound, int index) {
    if (stack.TypeAt(index) != Script::Type::String)
        return &Script::GetInstance<VARBINARY>(stack, index);
    const ByteView bytes = stack.ToText(index);
    if (bound != 0 && bytes.size() > bound)
        throw Mismatch(index, fmt::format("{} bytes at most expected, got {}", bound, bytes.size()));
    Ref<VARBINARY> binary = New<VARBINARY>(static_cast<int>(bound));
    binary->Assign(bytes);
    return binary;
}

// For a size of 3, a fourth element finds `filled` at 3 and raises before it is stored. A shorter
// list leaves the remaining elements as Create made them. The array is new, so an element that
// fails to convert leaves the record's old array untouched.
Ref<FixedArray> GetArray(Stack stack, const DeclaredType& type, int index) {
    Ref<FixedArray> array = FixedArray::Create(type);
    std::size_t filled = 0;
    stack.ForEachElement(index, [&](int element) {
        if (filled == type.size)
            throw Mismatch(index, "too many elements");
        array->Set(filled++, stack, element);
    });
    return array;
}

Ref<PropertyMap> GetMap(Stack stack, const DeclaredType& type, int index) {
    Ref<PropertyMap> map = New<PropertyMap>(type);
    stack.ForEachEntry(index, [&](int key, int value) { map->Set(stack, key, value); });
    return map;
}

// A collection is copied, so that its element types are checked; any other object is shared.
Ref<Object> GetContent(Stack stack, const DeclaredType& type, int index) {
    switch (type.kind) {
    case Kind::Binary:
        return GetBinary(stack, type.size, index);
    case Kind::Bits:
        return &Script::GetInstance<BITSET>(stack, index);
    case Kind::Array:
        return GetArray(stack, type, index);
    case Kind::Map:
        return GetMap(stack, type, index);
    // SetField has dealt with numbers and text already, so from there only records, dynamic values
    // and unsupported kinds arrive here; GetElement raises for the last.
    default:
        return GetElement(stack, {type.kind, type.record}, index).object;
    }
}

// Holds a Ref to the bitset, so the view stays usable when a script keeps it longer than the
// record it came from.
class WordsView final : public Script::ListView {
public:
    explicit WordsView(BITSET& bits) : m_Bits(&bits) {}

    std::size_t Count() override { return m_Bits->GetBitSet().size(); }
    void Push(Stack stack, std::size_t position) override { stack.PushInteger(m_Bits->GetBitSet()[position]); }
    void Set(std::size_t position, Stack stack, int value) override {
        // The right side is evaluated first, so a value that does not fit raises and the word
        // keeps its old value.
        m_Bits->GetBitSet()[position] = Convert<std::uint32_t>::Get(stack, value);
    }

private:
    Ref<BITSET> m_Bits;
};

// An accessor is reached only through the metatable of its own class, so the record is of the right type.
int GetField(Stack stack, const Overload& overload) {
    // The overload carries a pointer to an element of the type's `fields`, so that container must
    // not move or drop its elements once the accessors are declared.
    const FieldAccessor& field = *Script::Detail::TargetOf<const FieldAccessor*>(overload);
    auto& record = Script::GetInstance<PropertySerializable>(stack, 1);
    if (IsNumber(field.type.kind))
        return VisitNumber(field.type.kind, [&]<class T>(T) { return Script::Push(stack, field.In<T>(record)); });
    if (field.type.kind == Kind::Text)
        return Script::Push(stack, field.In<std::string>(record));
    return Script::Push(stack, field.In<FieldSlot>(record).Get<Object>(field.type));
}

// Stack index 1 is the record and 2 the new value. Conversion comes before the store in each
// branch, so a raise leaves the field as it was. The Ref that GetContent returns lives until the
// end of its statement, which keeps the object alive while Put takes the bare pointer.
int SetField(Stack stack, const Overload& overload) {
    const FieldAccessor& field = *Script::Detail::TargetOf<const FieldAccessor*>(overload);
    auto& record = Script::GetInstance<PropertySerializable>(stack, 1);
    if (IsNumber(field.type.kind))
        VisitNumber(field.type.kind, [&]<class T>(T) { field.In<T>(record) = Convert<T>::Get(stack, 2); });
    else if (field.type.kind == Kind::Text)
        field.In<std::string>(record) = WellFormed(stack.ToText(2));
    else
        field.In<FieldSlot>(record).Put(GetContent(stack, field.type, 2).Get());
    return 0;
}

} // namespace

// `scriptClass` is set first because both the module and the map entry need it. The lambdas hold
// `type` by reference, so the RecordType must outlive the script class.
void DeclareRecordClass(RecordType& type) {
    type.scriptClass = &ClassInfo::OfType(type.compiledType);
    Script::Module(*type.scriptClass, std::string("Quill.Game.Properties.") + type.name,
                   &Script::ClassOf<PropertySerializable>())
        .Factory([&type] { return PropertySerializable::Create(type); })
        .Static("GetPropertyFieldInfos", [&type] { return PropertyFieldInfo::AllOf(type); });
    RecordClasses().emplace(type.scriptClass, &type);
}

const ClassInfo* ScriptClassOfInstances(RecordType& type) {
    // The exchange sets the flag and yields its old value, so the accessors are added once. A null
    // class stops the test before the exchange, so a call made before DeclareRecordClass returns
    // null and does not use up that one chance.
    if (type.scriptClass && !std::exchange(type.scriptFieldsDeclared, true)) {
        for (const FieldAccessor& field : type.fields) {
            type.scriptClass->Add(Script::MemberKind::Getter, field.name, Script::Detail::OverloadOf(&field, GetField));
            type.scriptClass->Add(Script::MemberKind::Setter, field.name, Script::Detail::OverloadOf(&field, SetField));
        }
    }
    return type.scriptClass;
}

std::string_view NameOf(ElementType type) {
    for (const auto& [name, kind] : PLAIN_TYPES) {
        if (kind == type.kind)
            return name;
    }
    return type.record ? type.record->name : "";
}

// Only a text cell that holds an object is read as bytes; one without an object goes to the last
// branch as a null pointer.
void PushElement(Stack stack, Kind kind, const Cell& element) {
    if (IsNumber(kind))
        VisitNumber(kind, [&]<class T>(T) { Script::Push(stack, element.As<T>()); });
    else if (kind == Kind::Text && element.object)
        stack.PushText(element.As<ByteView>());
    else
        stack.PushObject(element.object.Get());
}

// The order of the tests matters: a record is known by its `record` pointer and must be dealt with
// before the check that lets only Dynamic through. Array, Map, Bits and None without a record end
// at that check, so collections cannot be elements of other collections.
Cell GetElement(Stack stack, ElementType type, int index) {
    if (IsNumber(type.kind))
        return VisitNumber(type.kind, [&]<class T>(T) { return Cell::Of(Convert<T>::Get(stack, index)); });
    if (type.kind == Kind::Text)
        return Cell::Of(WellFormed(stack.ToText(index)));
    // An element has no declared size, hence the bound of 0.
    if (type.kind == Kind::Binary)
        return Cell::Of(GetBinary(stack, 0, index));
    if (type.record)
        return Cell::Of(&GetRecord(stack, *type.record, index));
    if (type.kind != Kind::Dynamic)
        throw Mismatch(index, "the format cannot carry values of this type");
    // A number is tried first and wrapped in a new dynamic value, because GetInstance below wants
    // an existing SerializableVarType.
    if (Convert<double>::Fits(stack, index) != Script::Fit::No)
        return Cell::Of(New<SerializableVarType>(stack.ToNumber(index)));
    return Cell::Of(&Script::GetInstance<SerializableVarType>(stack, index));
}

// The Value is built from the scratch stack before `scope` is destroyed, as a return value is
// initialised before locals go away.
Script::Value ToScriptValue(const Cell& element, Kind kind) {
    const Script::Scope scope;
    PushElement(scope.stack, kind, element);
    return {scope.stack, scope.First()};
}

Cell FromScriptValue(const Script::Value& value, ElementType type) try {
    const Script::Scope scope;
    value.Push(scope.stack);
    return GetElement(scope.stack, type, scope.First());
} catch (const Mismatch& mismatch) {
    // The index inside `mismatch` belongs to the scratch stack and means nothing to the caller, so
    // the error is raised again for argument 1 with the same text.
    throw Mismatch(1, mismatch.what());
}

Ref<Script::ListView> WordsOf(BITSET& bits) {
    return New<WordsView>(bits);
}

} // namespace Quill::Data

namespace Quill::Script {

using namespace Data;

// A class that is not in the map of declared records is rejected. No return follows, so this too
// relies on Reject not returning.
RecordType* Convert<RecordType*>::Get(Stack stack, int index) {
    if (RecordType* type = RecordTypeOf(&stack.ToClass(index)))
        return type;
    stack.Reject(index, "record class");
}

// Pushes the class that DeclareRecordClass stored, so the type must have been declared first.
void Convert<RecordType*>::Push(Stack stack, const RecordType* type) {
    Script::Push<const ClassInfo*>(stack, type->scriptClass);
}

// Accepts a plain name such as "int32", which gives {Kind::I32}, the name of a class, or the class
// itself. Plain names are tried first. An unknown class name gives a null `info`, which matches no
// record and ends as Kind::None; nothing is raised here, but GetElement raises when a value of
// that type is converted.
ElementType Convert<ElementType>::Get(Stack stack, int index) {
    const bool named = stack.TypeAt(index) == Type::String;
    for (const auto& [name, kind] : PLAIN_TYPES) {
        if (named && name == stack.ToText(index))
            return {kind};
    }
    const ClassInfo* info = named ? ClassInfo::Find(stack.ToText(index)) : &stack.ToClass(index);
    if (RecordType* record = RecordTypeOf(info))
        return {Kind::Record, record};
    return {info == &ClassOf<VARBINARY>() ? Kind::Binary : Kind::None};
}

// Records and VARBINARY go out as classes and the rest as names, and Get accepts both forms.
// Binary needs its own branch because NameOf would turn it into text.
void Convert<ElementType>::Push(Stack stack, ElementType type) {
    if (type.record)
        Script::Push(stack, type.record);
    else if (type.kind == Kind::Binary)
        stack.PushClass(ClassOf<VARBINARY>());
    else
        stack.PushText(NameOf(type));
}

} // namespace Quill::Script
