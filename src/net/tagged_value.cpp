#include "base/ordered_map.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/tagged_value_arena.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace Quill::Net {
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
void PushList(Stack stack, std::span<const TaggedValue> list) {
    std::vector<Script::Value> elements;
    elements.reserve(list.size());
    for (const TaggedValue& element : list)
        elements.push_back(ThroughScript<Script::Value>(stack, element));
    Script::Push(stack, elements);
}

// Keys take the kinds that a script's keys have, or no script could find them.
void PushDictionary(Stack stack, std::span<const TaggedValue::Entry> dictionary) {
    OrderedMap<TaggedValue, Script::Value> entries;
    for (const auto& [key, value] : dictionary)
        entries.insert_or_assign(ThroughScript<TaggedValue>(stack, key), ThroughScript<Script::Value>(stack, value));
    Script::Push(stack, entries);
}

// Arrays of `T` on the heap, made from `count` items at `first`.
template <class T, class Iterator>
T* ArrayOf(Iterator first, std::size_t count) {
    if (count == 0)
        return nullptr;
    const auto free = [count](T* items) { std::allocator<T>().deallocate(items, count); };
    std::unique_ptr<T, decltype(free)> items(std::allocator<T>().allocate(count), free);
    std::uninitialized_copy_n(first, count, items.get());
    return items.release();
}

template <class T>
void FreeArray(const void* data, std::size_t count) {
    if (count == 0)
        return;
    T* items = static_cast<T*>(const_cast<void*>(data));
    std::destroy_n(items, count);
    std::allocator<T>().deallocate(items, count);
}

} // namespace

struct TaggedValue::Block {
    Block* previous;
};

static_assert(sizeof(TaggedValue) == 24);

std::uint32_t TaggedValue::SizeOf(std::size_t size) {
    if (size > UINT32_MAX)
        throw std::length_error("a value is too large");
    return static_cast<std::uint32_t>(size);
}

TaggedValue::TaggedValue(List list) : m_Size(SizeOf(list.size())), m_Kind(Kind::List), m_Storage(Storage::Owned) {
    SetFar({ArrayOf<TaggedValue>(std::make_move_iterator(list.begin()), list.size()), nullptr});
}

TaggedValue::TaggedValue(Dictionary dictionary)
    : m_Size(SizeOf(dictionary.size())), m_Kind(Kind::Dictionary), m_Storage(Storage::Owned) {
    SetFar({ArrayOf<Entry>(std::make_move_iterator(dictionary.begin()), dictionary.size()), nullptr});
}

TaggedValue::TaggedValue(Script::Table table) : m_Kind(Kind::Table), m_Storage(Storage::Table) {
    static_assert(sizeof table <= SHORT && alignof(Script::Table) <= alignof(TaggedValue));
    new (m_Raw) Script::Table(std::move(table));
}

TaggedValue::TaggedValue(const TaggedValue& other) : m_Kind(other.m_Kind) {
    if (other.m_Storage == Storage::Inline) {
        std::memcpy(m_Raw, other.m_Raw, SHORT);
        m_Size = other.m_Size;
    } else if (other.m_Storage == Storage::Table) {
        new (m_Raw) Script::Table(other.AsTable());
        m_Storage = Storage::Table;
    } else {
        CopyFrom(other.m_Kind, other.Data(), other.m_Size);
    }
}

TaggedValue& TaggedValue::operator=(const TaggedValue& other) {
    if (this != &other)
        *this = TaggedValue(other);
    return *this;
}

TaggedValue& TaggedValue::operator=(TaggedValue&& other) noexcept {
    if (this != &other) {
        Release();
        Steal(other);
    }
    return *this;
}

void TaggedValue::CopyFrom(Kind kind, const void* data, std::uint32_t size) {
    m_Size = size;
    if (kind == Kind::List) {
        SetFar({ArrayOf<TaggedValue>(static_cast<const TaggedValue*>(data), size), nullptr});
    } else if (kind == Kind::Dictionary) {
        SetFar({ArrayOf<Entry>(static_cast<const Entry*>(data), size), nullptr});
    } else if (size <= SHORT) {
        std::memcpy(m_Raw, data, size);
        return;
    } else {
        SetFar({ArrayOf<unsigned char>(static_cast<const unsigned char*>(data), size), nullptr});
    }
    m_Storage = Storage::Owned;
}

void TaggedValue::StealTable(TaggedValue& other) {
    new (m_Raw) Script::Table(std::move(*other.TablePointer()));
    m_Kind = Kind::Table;
    m_Storage = Storage::Table;
    other.TablePointer()->~Table();
    std::memset(other.m_Raw, 0, SHORT);
    other.m_Kind = Kind::None;
    other.m_Storage = Storage::Inline;
}

void TaggedValue::Release() {
    if (m_Storage == Storage::Table)
        TablePointer()->~Table();
    else if (m_Storage == Storage::Arena)
        Arena::Free(GetFar().blocks);
    else if (m_Storage != Storage::Owned)
        return;
    else if (m_Kind == Kind::List)
        FreeArray<TaggedValue>(GetFar().data, m_Size);
    else if (m_Kind == Kind::Dictionary)
        FreeArray<Entry>(GetFar().data, m_Size);
    else
        FreeArray<unsigned char>(GetFar().data, m_Size);
}

Script::Table* TaggedValue::TablePointer() const {
    return std::launder(reinterpret_cast<Script::Table*>(const_cast<unsigned char*>(m_Raw)));
}

std::int64_t TaggedValue::AsInteger() const {
    if (IsFloating())
        RaiseIsNot("an integer");
    if (!HoldsBits())
        RaiseIsNot("a number");
    return static_cast<std::int64_t>(Bits());
}

double TaggedValue::AsDouble() const {
    if (!HoldsBits())
        RaiseIsNot("a number");
    if (IsFloating())
        return std::bit_cast<double>(Bits());
    return m_Kind == Kind::UInt64 ? static_cast<double>(Bits()) : static_cast<double>(AsInteger());
}

std::span<const TaggedValue> TaggedValue::AsList() const {
    if (m_Kind != Kind::List)
        RaiseIsNot("a list");
    return {static_cast<const TaggedValue*>(GetFar().data), m_Size};
}

std::span<const TaggedValue::Entry> TaggedValue::AsDictionary() const {
    if (m_Kind != Kind::Dictionary)
        RaiseIsNot("a dictionary");
    return {static_cast<const Entry*>(GetFar().data), m_Size};
}

const Script::Table& TaggedValue::AsTable() const {
    if (m_Kind != Kind::Table)
        RaiseIsNot("a script table");
    return *TablePointer();
}

bool TaggedValue::Equals(const TaggedValue& other) const {
    if (m_Kind != other.m_Kind)
        return false;
    if (HoldsBits())
        return Bits() == other.Bits();
    if (HasBytes())
        return AsBytes() == other.AsBytes();
    if (m_Kind == Kind::List)
        return std::ranges::equal(AsList(), other.AsList());
    if (m_Kind == Kind::Dictionary)
        return std::ranges::equal(AsDictionary(), other.AsDictionary());
    return AsTable() == other.AsTable();
}

std::size_t TaggedValue::Hash() const {
    if (HoldsBits())
        return Bits();
    if (HasBytes())
        return std::hash<ByteView>()(AsBytes());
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

void TaggedValue::RaiseIsNot(const char* what) const {
    throw std::invalid_argument(fmt::format("the value is not {}", what));
}

void TaggedValue::Arena::Grow(std::size_t size) {
    const std::size_t bytes = sizeof(Block) + std::max(size, m_NextSize);
    m_NextSize *= 2;
    auto* block = static_cast<Block*>(::operator new(bytes));
    block->previous = m_Blocks;
    m_Blocks = block;
    m_Free = reinterpret_cast<unsigned char*>(block + 1);
    m_End = reinterpret_cast<unsigned char*>(block) + bytes;
}

void TaggedValue::Arena::Free(Block* blocks) {
    while (blocks != nullptr)
        ::operator delete(std::exchange(blocks, blocks->previous));
}

void CheckNesting(int depth) {
    if (depth >= MAX_NESTING)
        throw FormatError(fmt::format("values are nested more than {} deep", MAX_NESTING));
}

} // namespace Quill::Net

namespace Quill::Script {

Net::TaggedValue Convert<Net::TaggedValue>::Get(Stack stack, int index) {
    return Net::Take(stack, index, 0);
}

void Convert<Net::TaggedValue>::Push(Stack stack, const Net::TaggedValue& value) {
    if (value.IsInteger())
        stack.PushInteger(value.AsInteger());
    else if (value.IsFloating())
        stack.PushNumber(value.AsDouble());
    else if (value.HasBytes())
        stack.PushText(value.AsBytes());
    else if (value.GetKind() == Net::Kind::Bool)
        stack.PushBool(value.AsInteger() != 0);
    else if (value.GetKind() == Net::Kind::List)
        Net::PushList(stack, value.AsList());
    else if (value.GetKind() == Net::Kind::Dictionary)
        Net::PushDictionary(stack, value.AsDictionary());
    else if (value.GetKind() == Net::Kind::Table)
        Script::Push(stack, value.AsTable());
    else
        stack.PushNil();
}

} // namespace Quill::Script
