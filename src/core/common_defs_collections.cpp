#include "base/numbers.h"
#include "core/common_defs.h"
#include "script/convert.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill::Core {
namespace {

using Script::ListView;
using Script::MapView;
using Script::Scope;
using Script::Type;
using Script::Value;

template <class T>
Value Integral(double number, std::string_view type) {
    const double rounded = std::nearbyint(number);
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max())))
        throw std::out_of_range(fmt::format("{} does not fit {}", number, type));
    return Value::From(static_cast<T>(rounded));
}

struct IntegralType {
    std::string_view name;
    Value (*convert)(double, std::string_view);
};

constexpr IntegralType INTEGRAL_TYPES[] = {
    {"int8", Integral<std::int8_t>},     {"uint8", Integral<std::uint8_t>},   {"int16", Integral<std::int16_t>},
    {"uint16", Integral<std::uint16_t>}, {"int32", Integral<std::int32_t>},   {"uint32", Integral<std::uint32_t>},
    {"int64", Integral<std::int64_t>},   {"uint64", Integral<std::uint64_t>},
};

Value ConvertTo(const Value& value, std::string_view type) {
    const Type kind = value.GetType();
    if (kind != Type::Integer && kind != Type::Number && kind != Type::Boolean)
        return value;
    const double number = kind == Type::Boolean ? (value.As<bool>() ? 1 : 0) : value.As<double>();
    if (type == "bool")
        return Value::From(number != 0);
    if (type == "float" || type == "double")
        return Value::From(number);
    if (type == "string")
        return Value::From(kind == Type::Boolean ? value.ToString() : fmt::format("{}", number));
    for (const IntegralType& integral : INTEGRAL_TYPES) {
        if (integral.name == type)
            return kind == Type::Integer && (type == "int64" || type == "uint64") ? value
                                                                                  : integral.convert(number, type);
    }
    return value;
}

ListView* ListOf(const Value& list) {
    if (list.IsNil())
        return nullptr;
    if (ListView* view = list.AsLive<ListView>())
        return view;
    throw std::invalid_argument("a compiled list is expected, not " + list.ToString());
}

MapView* MapOf(const Value& map) {
    if (map.IsNil())
        return nullptr;
    if (MapView* view = map.AsLive<MapView>())
        return view;
    throw std::invalid_argument("a compiled set or map is expected, not " + map.ToString());
}

bool Contains(MapView& map, const Value& key) {
    const Scope scope;
    key.Push(scope.stack);
    map.Push(scope.stack, scope.First());
    return scope.stack.TypeAt(scope.First() + 1) != Type::Nil;
}

void Assign(MapView& map, const Value& key, const Value& value) {
    const Scope scope;
    key.Push(scope.stack);
    value.Push(scope.stack);
    map.Set(scope.stack, scope.First(), scope.First() + 1);
}

void Erase(MapView& map, const Value& key) {
    if (!Contains(map, key))
        return;
    const Scope scope;
    key.Push(scope.stack);
    map.Erase(scope.stack, scope.First());
}

std::vector<Value> KeysOf(MapView& map) {
    std::vector<Value> keys;
    const Scope scope;
    map.PushKeys(scope.stack, [&] {
        keys.emplace_back(scope.stack, scope.stack.Top());
        scope.stack.SetTop(scope.stack.Top() - 1);
    });
    return keys;
}

} // namespace

void CommonDefs::ListAdd(const Value& list, std::string_view valType, const Value& val) {
    HOTFIX_STATIC(CommonDefs, ListAdd, list, valType, val);
    ListView* view = ListOf(list);
    if (!view || val.IsNil())
        return;
    const Value element = ConvertTo(val, valType);
    const Scope scope;
    element.Push(scope.stack);
    view->Insert(view->Count(), scope.stack, scope.First());
}

void CommonDefs::ListRemove(const Value& list, std::string_view valType, const Value& val) {
    HOTFIX_STATIC(CommonDefs, ListRemove, list, valType, val);
    ListView* view = ListOf(list);
    if (!view)
        return;
    const Value element = ConvertTo(val, valType);
    const Scope scope;
    element.Push(scope.stack);
    for (std::size_t i = 0; i < view->Count(); ++i) {
        view->Push(scope.stack, i);
        const bool found = scope.stack.Equal(scope.First(), scope.First() + 1);
        scope.stack.SetTop(scope.First());
        if (found) {
            view->Erase(i, 1);
            return;
        }
    }
}

void CommonDefs::ListRemoveAt(const Value& list, std::int32_t index) {
    HOTFIX_STATIC(CommonDefs, ListRemoveAt, list, index);
    if (ListView* view = ListOf(list); view && index >= 0 && static_cast<std::size_t>(index) < view->Count())
        view->Erase(static_cast<std::size_t>(index), 1);
}

void CommonDefs::ListClear(const Value& list) {
    HOTFIX_STATIC(CommonDefs, ListClear, list);
    if (ListView* view = ListOf(list))
        view->Erase(0, view->Count());
}

#define HASH_SET(Suffix, Type)                                                                                         \
    void CommonDefs::HashSetAdd##Suffix(const Value& set, Type val) {                                                  \
        HOTFIX_STATIC(CommonDefs, HashSetAdd##Suffix, set, val);                                                       \
        if (MapView* view = MapOf(set))                                                                                \
            Assign(*view, Value::From(val), Value::From(true));                                                        \
    }                                                                                                                  \
    void CommonDefs::HashSetRemove##Suffix(const Value& set, Type val) {                                               \
        HOTFIX_STATIC(CommonDefs, HashSetRemove##Suffix, set, val);                                                    \
        if (MapView* view = MapOf(set))                                                                                \
            Erase(*view, Value::From(val));                                                                            \
    }
HASH_SET(Int, std::int32_t)
HASH_SET(UInt, std::uint32_t)
HASH_SET(String, const std::string&)
#undef HASH_SET

void CommonDefs::DictIterate(const Value& dict, const Callback<void(Value, Value)>& action) {
    HOTFIX_STATIC(CommonDefs, DictIterate, dict, action);
    MapView* view = MapOf(dict);
    if (!view)
        return;
    for (const Value& key : KeysOf(*view))
        action(key, DictGetValue(dict, "", key));
}

void CommonDefs::DictAdd(const Value& dict, std::string_view keyType, const Value& key, std::string_view valueType,
                         const Value& value) {
    HOTFIX_STATIC(CommonDefs, DictAdd, dict, keyType, key, valueType, value);
    MapView* view = MapOf(dict);
    const Value converted = ConvertTo(key, keyType);
    if (view && !Contains(*view, converted))
        Assign(*view, converted, ConvertTo(value, valueType));
}

void CommonDefs::DictRemove(const Value& dict, std::string_view keyType, const Value& key) {
    HOTFIX_STATIC(CommonDefs, DictRemove, dict, keyType, key);
    if (MapView* view = MapOf(dict))
        Erase(*view, ConvertTo(key, keyType));
}

void CommonDefs::DictClear(const Value& dict) {
    HOTFIX_STATIC(CommonDefs, DictClear, dict);
    if (MapView* view = MapOf(dict))
        for (const Value& key : KeysOf(*view))
            Erase(*view, key);
}

bool CommonDefs::DictContains(const Value& dict, std::string_view keyType, const Value& key) {
    HOTFIX_STATIC(CommonDefs, DictContains, dict, keyType, key);
    MapView* view = MapOf(dict);
    return view && Contains(*view, ConvertTo(key, keyType));
}

Value CommonDefs::DictGetValue(const Value& dict, std::string_view keyType, const Value& key) {
    HOTFIX_STATIC(CommonDefs, DictGetValue, dict, keyType, key);
    MapView* view = MapOf(dict);
    if (!view)
        return {};
    const Scope scope;
    ConvertTo(key, keyType).Push(scope.stack);
    view->Push(scope.stack, scope.First());
    return Value(scope.stack, scope.First() + 1);
}

std::optional<std::vector<Value>> CommonDefs::DictGetAllKeys(const Value& dict) {
    HOTFIX_STATIC(CommonDefs, DictGetAllKeys, dict);
    if (MapView* view = MapOf(dict))
        return KeysOf(*view);
    return std::nullopt;
}

} // namespace Quill::Core
