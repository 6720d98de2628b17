#pragma once

#include "data/properties/bitset.h"
#include "data/properties/record_type.h"
#include "data/properties/serializable_var_type.h"
#include "script/views.h"

// How records and the values inside them cross to scripts.
namespace Quill::Data {

// Makes `type` a script class, with its constructor and `GetPropertyFieldInfos`.
void DeclareRecordClass(RecordType& type);
// The class of a declared type. Its fields are added when the first instance crosses, as most types never do.
const Script::ClassInfo* ScriptClassOfInstances(RecordType& type);

// "int32", "string" or the name of a class; empty for a type that the format cannot carry.
std::string_view NameOf(ElementType type);

void PushElement(Script::Stack stack, Kind kind, const Cell& element);
// Raises `Mismatch` for a wrong type and for a number out of range. A string is accepted for a `VARBINARY`, and a
// number for a dynamic value. Malformed text is mended as a load would mend it.
Cell GetElement(Script::Stack stack, ElementType type, int index);
Script::Value ToScriptValue(const Cell& element, Kind kind);
// For the first argument of an operation.
Cell FromScriptValue(const Script::Value& value, ElementType type);

// A live view.
Ref<Script::ListView> WordsOf(BITSET& bits);

// The script operations of dynamic values, which take the value or its table first.
namespace DynamicAccess {

int Get(Script::Stack stack);
int Set(Script::Stack stack);
int GetAt(Script::Stack stack);
int Pairs(Script::Stack stack);
Ref<Script::MapView> EntriesOf(VarTypeMap& table);

} // namespace DynamicAccess
} // namespace Quill::Data
