#include "core/value_archive.h"

#include "script/convert.h"
#include "script/native.h"

#include <cmath>

namespace Quill::Core {
namespace {

using Script::Stack;
using Script::Type;

enum Tag : char { NIL = 'n', NO = 'f', YES = 't', INTEGER = 'i', NUMBER = 'd', STRING = 's', TABLE = '{' };

void CheckDepth(int depth) {
    if (depth >= MAX_NESTING)
        throw FormatError("the tables nest too deeply");
}

void Write(Bytes& out, Stack stack, int index, int depth);

void WriteTable(Bytes& out, Stack stack, int index, int depth) {
    CheckDepth(depth);
    out += TABLE;
    if (dynamic_cast<Script::ListView*>(stack.ObjectAt(index))) {
        std::int64_t key = 0;
        stack.ForEachElement(index, [&](int element) {
            AppendLittleEndian(out += INTEGER, ++key);
            Write(out, stack, element, depth + 1);
        });
    } else {
        stack.ForEachEntry(index, [&](int key, int value) {
            Write(out, stack, key, depth + 1);
            Write(out, stack, value, depth + 1);
        });
    }
    out += NIL;
}

void Write(Bytes& out, Stack stack, int index, int depth) {
    switch (stack.TypeAt(index)) {
    case Type::Nil:
        out += NIL;
        break;
    case Type::Boolean:
        out += stack.ToBool(index) ? YES : NO;
        break;
    case Type::Integer:
        AppendLittleEndian(out += INTEGER, stack.ToInteger(index));
        break;
    case Type::Number:
        AppendLittleEndian(out += NUMBER, stack.ToNumber(index));
        break;
    case Type::String:
        AppendLittleEndian<std::uint64_t>(out += STRING, stack.ToText(index).size());
        out += stack.ToText(index);
        break;
    default:
        WriteTable(out, stack, index, depth);
    }
}

bool Read(ByteReader& reader, Stack stack, int depth);

void ReadTable(ByteReader& reader, Stack stack, int depth) {
    CheckDepth(depth);
    stack.Reserve(3);
    lua_newtable(stack.State());
    const int table = stack.Top();
    while (Read(reader, stack, depth + 1)) {
        if (stack.TypeAt(-1) == Type::Number && std::isnan(stack.ToNumber(-1)))
            throw FormatError("a key is not a number");
        Read(reader, stack, depth + 1);
        lua_rawset(stack.State(), table);
    }
    stack.SetTop(table);
}

// Pushes the next value; false if that is nil.
bool Read(ByteReader& reader, Stack stack, int depth) {
    switch (const char tag = reader.Read<char>()) {
    case NIL:
        stack.PushNil();
        return false;
    case NO:
    case YES:
        stack.PushBool(tag == YES);
        return true;
    case INTEGER:
        stack.PushInteger(reader.Read<std::int64_t>());
        return true;
    case NUMBER:
        lua_pushnumber(stack.State(), reader.Read<double>());
        return true;
    case STRING:
        stack.PushText(reader.Take(reader.Read<std::uint64_t>()));
        return true;
    case TABLE:
        ReadTable(reader, stack, depth);
        return true;
    default:
        throw FormatError("the data is not a saved value");
    }
}

} // namespace

Bytes ArchiveValue(const Script::Value& value) {
    const Script::Scope scope;
    value.Push(scope.stack);
    Bytes out;
    Write(out, scope.stack, scope.First(), 0);
    return out;
}

Script::Value RestoreValue(ByteView bytes) {
    const Script::Scope scope;
    ByteReader reader(bytes);
    Read(reader, scope.stack, 0);
    if (!reader.AtEnd())
        throw FormatError("more data follows the saved value");
    return {scope.stack, scope.First()};
}

} // namespace Quill::Core
