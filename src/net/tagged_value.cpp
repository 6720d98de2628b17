#include "base/ordered_map.h"
#include "net/tagged_value_convert.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill {
namespace {

using Kind = TaggedValue::Kind;
using Script::Stack;

TaggedValue Take(Stack stack, int index, int depth);

TaggedValue TakeObject(Stack stack, int index, int depth) {
    Object* object = stack.ObjectAt(index);
    if (const auto* buffer = dynamic_cast<ByteBuffer*>(object))
        return TaggedValue::ByteString(buffer->bytes);
    CheckNesting(depth);
    if (dynamic_cast<Script::ListView*>(object)) {
        ValueList list;
        stack.ForEachElement(index, [&](int element) { list.push_back(Take(stack, element, depth + 1)); });
        return TaggedValue(std::move(list));
    }
    if (!dynamic_cast<Script::MapView*>(object))
        stack.Reject(index, "a value that can be sent");
    TaggedValue::Dictionary entries;
    stack.ForEachEntry(index, [&](int key, int value) {
        entries.emplace_back(Take(stack, key, depth + 1), Take(stack, value, depth + 1));
    });
    return TaggedValue(std::move(entries));
}

TaggedValue Take(Stack stack, int index, int depth) {
    switch (stack.TypeAt(index)) {
    case Script::Type::Nil:
        return {};
    case Script::Type::Boolean:
        return stack.ToBool(index);
    case Script::Type::Integer:
        return stack.ToInteger(index);
    case Script::Type::Number:
        return stack.ToNumber(index);
    case Script::Type::String:
        return TaggedValue::Text(stack.ToText(index));
    case Script::Type::Table:
        return TaggedValue(Script::Get<Script::Table>(stack, index));
    default:
        return TakeObject(stack, index, depth);
    }
}

// `value` as it comes back from a script, in the form `T`.
template <class T>
T ThroughScript(Stack stack, const TaggedValue& value) {
    stack.Reserve(1);
    Script::Push(stack, value);
    T converted = Script::Get<T>(stack, stack.Top());
    stack.SetTop(stack.Top() - 1);
    return converted;
}

// Nested collections become views once, so that walking a document does not copy its parts again and again.
void PushList(Stack stack, const ValueList& list) {
    std::vector<Script::Value> elements;
    elements.reserve(list.size());
    for (const TaggedValue& element : list)
        elements.push_back(ThroughScript<Script::Value>(stack, element));
    Script::Push(stack, elements);
}

// Keys take the kinds that a script's keys have, or no script could find them.
void PushDictionary(Stack stack, const TaggedValue::Dictionary& dictionary) {
    OrderedMap<TaggedValue, Script::Value> entries;
    for (const auto& [key, value] : dictionary)
        entries.insert_or_assign(ThroughScript<TaggedValue>(stack, key), ThroughScript<Script::Value>(stack, value));
    Script::Push(stack, entries);
}

} // namespace

std::int64_t TaggedValue::AsInteger() const {
    if (IsFloating())
        RaiseIsNot("an integer");
    return static_cast<std::int64_t>(Expect<std::uint64_t>("a number"));
}

double TaggedValue::AsDouble() const {
    const std::uint64_t bits = Expect<std::uint64_t>("a number");
    if (IsFloating())
        return std::bit_cast<double>(bits);
    return m_Kind == Kind::UInt64 ? static_cast<double>(bits) : static_cast<double>(AsInteger());
}

bool TaggedValue::operator==(const TaggedValue& other) const {
    return m_Kind == other.m_Kind && m_Content == other.m_Content;
}

std::size_t TaggedValue::Hash() const {
    if (const auto* bits = std::get_if<std::uint64_t>(&m_Content))
        return *bits;
    if (HasBytes())
        return std::hash<Bytes>()(AsBytes());
    std::size_t hash = 0;
    const auto mix = [&hash](const TaggedValue& part) { hash = (hash + 1) * 1000003 + part.Hash(); };
    if (m_Kind == Kind::List) {
        std::ranges::for_each(AsList(), mix);
    } else if (m_Kind == Kind::Dictionary) {
        for (const auto& [key, value] : AsDictionary()) {
            mix(key);
            mix(value);
        }
    }
    return hash;
}

void TaggedValue::RaiseIsNot(const char* what) {
    throw std::invalid_argument(fmt::format("the value is not {}", what));
}

TaggedValue Script::Convert<TaggedValue>::Get(Stack stack, int index) {
    return Take(stack, index, 0);
}

void Script::Convert<TaggedValue>::Push(Stack stack, const TaggedValue& value) {
    if (value.IsInteger())
        stack.PushInteger(value.AsInteger());
    else if (value.IsFloating())
        stack.PushNumber(value.AsDouble());
    else if (value.HasBytes())
        stack.PushText(value.AsBytes());
    else if (value.GetKind() == Kind::Bool)
        stack.PushBool(value.AsInteger() != 0);
    else if (value.GetKind() == Kind::List)
        PushList(stack, value.AsList());
    else if (value.GetKind() == Kind::Dictionary)
        PushDictionary(stack, value.AsDictionary());
    else if (value.GetKind() == Kind::Table)
        Script::Push(stack, value.AsTable());
    else
        stack.PushNil();
}

void CheckNesting(int depth) {
    if (depth >= MAX_NESTING)
        throw FormatError(fmt::format("values are nested more than {} deep", MAX_NESTING));
}

} // namespace Quill
