#include "core/log_mgr.h"
#include "core/utility.h"
#include "script/convert.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Core {
namespace {

using Script::ListView;
using Script::MapView;
using Script::Table;
using Script::Type;
using Script::Value;

// The maps of records that scripts may have as tables.
constexpr MapView::Types RECORD_MAPS[] = {
    {"int64", "CCppIMPlayerItem"},     {"uint64", "uint8"},
    {"VARBINARY", "CIMChatGroupItem"}, {"string", "CTagInfo"},
    {"int32", "CGardenUnit_Farm"},     {"int32", "CGardenUnit_Grass"},
    {"int32", "CGardenUnit_Building"}, {"int32", "CGarden_Animal"},
};

void RequireUntyped(bool untyped) {
    if (!untyped)
        throw std::invalid_argument("the collection's elements are of one declared type");
}

// A collection may contain itself.
int Deeper(int depth) {
    if (depth >= MAX_NESTING)
        throw std::length_error("the collections nest too deeply");
    return depth + 1;
}

std::vector<Value> ElementsOf(const Value& list) {
    RequireUntyped(list.AsLive<ListView>()->GetForm() == ListView::Form::Untyped);
    return list.As<std::vector<Value>>();
}

std::vector<std::pair<Value, Value>> EntriesOf(const Value& map) {
    std::vector<std::pair<Value, Value>> entries;
    const Script::Scope scope;
    map.Push(scope.stack);
    scope.stack.ForEachEntry(scope.First(), [&](int key, int value) {
        entries.emplace_back(Value(scope.stack, key), Value(scope.stack, value));
    });
    return entries;
}

std::string Describe(const Value& value, int depth) {
    std::vector<std::pair<Value, Value>> entries;
    if (Utility::IsList(value)) {
        for (const Value& element : ElementsOf(value))
            entries.emplace_back(Value::From(entries.size() + 1), element);
    } else if (const MapView* map = value.AsLive<MapView>()) {
        RequireUntyped(map->GetTypes() == MapView::UNTYPED);
        entries = EntriesOf(value);
    } else {
        return value.GetType() == Type::String ? '"' + value.ToString() + '"' : value.ToString();
    }

    std::string text = "{\n";
    for (const auto& [key, element] : entries)
        text += fmt::format("[{}]={},\n", Describe(key, Deeper(depth)), Describe(element, Deeper(depth)));
    return text + '}';
}

Value ToScriptValue(const Value& value, int depth);

Value ListToTable(const Value& list) {
    const Table table = Table::Create();
    for (std::int64_t key = 1; const Value& element : ElementsOf(list))
        table.Set(key++, element);
    return Value::From(table);
}

// The class of byte-string keys lies on a higher floor, so it is asked as a script would ask it.
Bytes BytesOf(const Value& key) {
    const Script::Scope scope;
    key.Push(scope.stack);
    scope.stack.PushText("Data");
    scope.GetField();
    return Script::GetResult<std::optional<Bytes>>(scope.stack, scope.First()).value_or("");
}

Value MapToTable(const Value& map, MapView::Types types, int depth) {
    const bool untyped = types == MapView::UNTYPED;
    if (!untyped && std::ranges::count(RECORD_MAPS, types) == 0) {
        CLogMgr::LogError("CSObjToLuaTable unknown dict type");
        return {};
    }
    const Table table = Table::Create();
    for (const auto& [key, value] : EntriesOf(map)) {
        if (types.first == "uint64")
            table.Set(static_cast<double>(key.As<std::uint64_t>()), value);
        else if (types.first == "VARBINARY")
            table.Set(BytesOf(key), value);
        else
            table.Set(ToScriptValue(key, depth), untyped ? ToScriptValue(value, depth) : value);
    }
    return Value::From(table);
}

Value ToScriptValue(const Value& value, int depth) {
    if (value.GetType() == Type::Integer)
        return Value::From(value.As<double>());
    if (const MapView* map = value.AsLive<MapView>())
        return MapToTable(value, map->GetTypes(), Deeper(depth));
    return Utility::IsList(value) ? ListToTable(value) : value;
}

} // namespace

bool Utility::IsList(const Value& value) {
    const ListView* list = value.AsLive<ListView>();
    return list && list->GetForm() != ListView::Form::Array;
}

bool Utility::IsDictionary(const Value& value) {
    return value.AsLive<MapView>() != nullptr;
}

std::string Utility::CSObjToString(const Value& value) {
    return Describe(value, 0);
}

Value Utility::CSObjToLuaTable(const Value& value) {
    return ToScriptValue(value, 0);
}

} // namespace Quill::Core
