#include "web/personal_space_reply.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "web/personal_space_records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace Quill::Game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
// A reply is read into this tree, which owns copies of its texts in one pool.
using JsonTree = rapidjson::Document;
using JsonValue = rapidjson::Value;

constexpr int MAX_LAYER = 100;

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};
template <class T>
concept RefRecord = requires { typename RefTarget<T>::Type; };

// What one element of a list costs beyond the list itself.
template <class E>
constexpr std::size_t ELEMENT_BYTES = sizeof(E);
template <RefRecord E>
constexpr std::size_t ELEMENT_BYTES<E> = sizeof(E) + sizeof(typename RefTarget<E>::Type);

template <class T>
struct ListElement {};
template <class E>
struct ListElement<std::optional<std::vector<E>>> {
    using Type = E;
};
template <class T>
concept RecordList_ = requires { typename ListElement<T>::Type; };

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, NullableText>;

// Reported past every frame of the older variant: a non-list for an array fails the reply, not the field.
struct WholeReplyFails {
    std::string reason;
};
// A reply that would take more memory than it is allowed.
struct OverBudget {
    bool records = false;
};

// The warnings of one reply, and how much of a value each may quote.
constexpr int MAX_WARNINGS = 16;
constexpr std::size_t MAX_QUOTED = 64;

// What the reader's tree of a reply may take: near the reply's own size, with room for small replies.
constexpr std::size_t PARSED_BYTES_PER_BYTE = 16;
constexpr std::size_t MIN_PARSED_BYTES = 1u << 20;
// What each piece of the tree is charged, from the sizes of a tree of general JSON values: the value, its allocations
// with their bookkeeping, and a list's spare room. The measure is kept so that the same replies pass as before.
constexpr std::size_t ALLOCATION = 16;
constexpr std::size_t VALUE_BYTES = 2 * sizeof(Json);
constexpr std::size_t OBJECT_BYTES = sizeof(Json::object_t) + ALLOCATION;
constexpr std::size_t ARRAY_BYTES = sizeof(Json::array_t) + ALLOCATION;
constexpr std::size_t MEMBER_BYTES = sizeof(Json::object_t::value_type) + 4 * sizeof(void*) + ALLOCATION;
constexpr std::size_t SHORT_TEXT = 15;

std::size_t TextBytes(std::size_t size) {
    return size > SHORT_TEXT ? size + 1 + ALLOCATION : 0;
}

std::string_view TextOf(const JsonValue& value) {
    return {value.GetString(), value.GetStringLength()};
}

// How the conversions see a value: numbers as the text wrote them, a whole number by its sign.
enum class Kind { Null, Boolean, Integer, Unsigned, Float, Text, Object, List };

Kind KindOf(const JsonValue& value) {
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return Kind::Null;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return Kind::Boolean;
    case rapidjson::kStringType:
        return Kind::Text;
    case rapidjson::kObjectType:
        return Kind::Object;
    case rapidjson::kArrayType:
        return Kind::List;
    default:
        return value.IsDouble() ? Kind::Float : value.IsUint64() ? Kind::Unsigned : Kind::Integer;
    }
}

// A value as a warning quotes it: lists and objects by their kind alone, long texts cut short.
std::string Quote(const JsonValue& value) {
    Json scalar;
    switch (KindOf(value)) {
    case Kind::Object:
        return "an object";
    case Kind::List:
        return "a list";
    case Kind::Text:
        if (value.GetStringLength() > MAX_QUOTED)
            return Json(WellFormed(std::string(TextOf(value).substr(0, MAX_QUOTED))))
                       .dump(-1, ' ', false, Json::error_handler_t::replace) +
                   "...";
        scalar = std::string(TextOf(value));
        break;
    case Kind::Boolean:
        scalar = value.GetBool();
        break;
    case Kind::Integer:
        scalar = value.GetInt64();
        break;
    case Kind::Unsigned:
        scalar = value.GetUint64();
        break;
    case Kind::Float:
        scalar = value.GetDouble();
        break;
    case Kind::Null:
        break;
    }
    return scalar.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An escape of half a surrogate pair, which the reader writes as the three bytes ED A0..BF xx; the text itself is
// checked to be well-formed, so only an escape can have made them.
bool HoldsHalfSurrogate(const char* text, std::size_t size) {
    for (const char* at = text;
         (at = static_cast<const char*>(std::memchr(at, '\xED', size - static_cast<std::size_t>(at - text))));) {
        if (++at == text + size)
            return false;
        if (static_cast<unsigned char>(*at) >= 0xA0)
            return true;
    }
    return false;
}

// Passes the reader's events on to the tree, paying for each value from a budget as it is made, and stops the read
// once the tree would go past the budget or nest deeper than the limit.
class BudgetedTree {
public:
    BudgetedTree(JsonTree& tree, std::size_t budget, int nesting) : m_Tree(tree), m_Left(budget), m_Nesting(nesting) {}

    bool OverBudget() const { return m_Over; }
    std::size_t Left() const { return m_Left; }

    bool Null() { return Pay(VALUE_BYTES) && m_Tree.Null(); }
    bool Bool(bool value) { return Pay(VALUE_BYTES) && m_Tree.Bool(value); }
    bool Int(int value) { return Pay(VALUE_BYTES) && m_Tree.Int(value); }
    bool Uint(unsigned value) { return Pay(VALUE_BYTES) && m_Tree.Uint(value); }
    bool Int64(std::int64_t value) { return Pay(VALUE_BYTES) && m_Tree.Int64(value); }
    bool Uint64(std::uint64_t value) { return Pay(VALUE_BYTES) && m_Tree.Uint64(value); }
    bool Double(double value) { return Pay(VALUE_BYTES) && m_Tree.Double(value); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* text, rapidjson::SizeType size, bool copy) {
        return Pay(VALUE_BYTES + TextBytes(size)) && !HoldsHalfSurrogate(text, size) && m_Tree.String(text, size, copy);
    }
    bool Key(const char* text, rapidjson::SizeType size, bool copy) {
        return Pay(MEMBER_BYTES + TextBytes(size)) && !HoldsHalfSurrogate(text, size) && m_Tree.Key(text, size, copy);
    }
    bool StartObject() { return Open(OBJECT_BYTES) && m_Tree.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return Close() && m_Tree.EndObject(members); }
    bool StartArray() { return Open(ARRAY_BYTES) && m_Tree.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return Close() && m_Tree.EndArray(elements); }

private:
    bool Pay(std::size_t bytes) {
        if (bytes > m_Left) {
            m_Over = true;
            return false;
        }
        m_Left -= bytes;
        return true;
    }

    bool Open(std::size_t bytes) {
        if (m_Depth >= m_Nesting || !Pay(VALUE_BYTES + bytes))
            return false;
        ++m_Depth;
        return true;
    }

    bool Close() {
        --m_Depth;
        return true;
    }

    JsonTree& m_Tree;
    std::size_t m_Left;
    int m_Nesting;
    int m_Depth = 0;
    bool m_Over = false;
};

constexpr unsigned PARSE_FLAGS =
    rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// False for text that is not JSON or nests too deep, `tree` then holding nothing. The tree is paid for from `budget`
// as it is read, and `OverBudget` raised once it would not fit, so that a hostile text never gets more of its tree
// built than that. A byte order mark in front is skipped. The texts of the tree are decoded in place in `buffer`, a
// copy of the text, which has to outlive the tree.
bool ParseText(std::string_view text, std::size_t& budget, JsonTree& tree, std::string& buffer) {
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    // The reader takes a zero byte for the end of its input, and JSON has no such byte outside an escape.
    if (text.find('\0') != std::string_view::npos)
        return false;
    buffer.assign(text);
    BudgetedTree budgeted(tree, budget, MAX_REPLY_NESTING);
    bool whole = false;
    const auto read = [&](JsonTree&) {
        rapidjson::InsituStringStream input(buffer.data());
        rapidjson::Reader reader;
        whole = !reader.Parse<PARSE_FLAGS>(input, budgeted).IsError();
        return whole;
    };
    tree.Populate(read);
    if (budgeted.OverBudget())
        throw OverBudget{};
    budget = budgeted.Left();
    return whole;
}

// The member of an object under a key; where a key is repeated, its last value, as a later write would leave it.
const JsonValue* FindMember(const JsonValue& object, std::string_view key) {
    for (auto member = object.MemberEnd(); member != object.MemberBegin();) {
        --member;
        if (member->name.GetStringLength() == key.size() &&
            std::memcmp(member->name.GetString(), key.data(), key.size()) == 0)
            return &member->value;
    }
    return nullptr;
}

template <std::integral T>
bool InRange(double whole) {
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return whole < limit && whole >= (std::is_signed_v<T> ? -limit : 0.0);
}

template <std::integral T, class N>
bool FitInteger(N number, T& out) {
    if (!std::in_range<T>(number))
        return false;
    out = static_cast<T>(number);
    return true;
}

std::string NumberText(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

// The general value conversion for one scalar. False, with the reason, when the value does not fit the field.
template <Scalar T>
bool ConvertScalar(const JsonValue& value, T& out, std::string& why) {
    const Kind kind = KindOf(value);
    if constexpr (std::same_as<T, NullableText>) {
        switch (kind) {
        case Kind::Null:
            out.reset();
            return true;
        case Kind::Text:
            out = std::string(TextOf(value));
            return true;
        case Kind::Boolean:
            out = value.GetBool() ? "true" : "false";
            return true;
        case Kind::Integer:
            out = std::to_string(value.GetInt64());
            return true;
        case Kind::Unsigned:
            out = std::to_string(value.GetUint64());
            return true;
        case Kind::Float:
            out = NumberText(value.GetDouble());
            return true;
        default:
            why = "a text cannot be made of an object or an array";
            return false;
        }
    } else if constexpr (std::same_as<T, bool>) {
        switch (kind) {
        case Kind::Boolean:
            out = value.GetBool();
            return true;
        case Kind::Integer:
            out = value.GetInt64() != 0;
            return true;
        case Kind::Unsigned:
            out = value.GetUint64() != 0;
            return true;
        case Kind::Float:
            out = value.GetDouble() != 0;
            return true;
        case Kind::Text: {
            const std::string lower = ToLower(Trim(TextOf(value)));
            if (lower != "true" && lower != "false")
                break;
            out = lower == "true";
            return true;
        }
        default:
            break;
        }
        why = fmt::format("{} is no boolean", Quote(value));
        return false;
    } else if constexpr (std::floating_point<T>) {
        switch (kind) {
        case Kind::Boolean:
            out = value.GetBool() ? 1 : 0;
            return true;
        case Kind::Integer:
            out = static_cast<T>(value.GetInt64());
            return true;
        case Kind::Unsigned:
            out = static_cast<T>(value.GetUint64());
            return true;
        case Kind::Float:
            out = static_cast<T>(value.GetDouble());
            return true;
        case Kind::Text:
            // Finite numbers only: "nan" and "inf" are no values that the service writes.
            if (const auto parsed = ParseNumber<T>(TextOf(value)); parsed && std::isfinite(*parsed)) {
                out = *parsed;
                return true;
            }
            break;
        default:
            break;
        }
        why = fmt::format("{} is no number", Quote(value));
        return false;
    } else {
        bool fits = false;
        switch (kind) {
        case Kind::Boolean:
            fits = FitInteger(value.GetBool() ? 1 : 0, out);
            break;
        case Kind::Integer:
            fits = FitInteger(value.GetInt64(), out);
            break;
        case Kind::Unsigned:
            fits = FitInteger(value.GetUint64(), out);
            break;
        case Kind::Float: {
            const double whole = std::nearbyint(value.GetDouble());
            fits = std::isfinite(whole) && InRange<T>(whole);
            if (fits)
                out = static_cast<T>(whole);
            break;
        }
        case Kind::Text:
            if (const auto parsed = ParseNumber<T>(TextOf(value))) {
                out = *parsed;
                fits = true;
            }
            break;
        default:
            break;
        }
        if (!fits)
            why = fmt::format("{} does not fit a {}-bit {} integer", Quote(value),
                              std::numeric_limits<T>::digits + std::is_signed_v<T>,
                              std::is_signed_v<T> ? "signed" : "unsigned");
        return fits;
    }
}

class Decoder {
public:
    Decoder(bool newVariant, std::size_t parseBudget) : m_New(newVariant), m_ParseBudget(parseBudget) {}

    // Says how many warnings were left out; once, after the reply.
    void WarnLeftOut() const {
        if (m_Warnings > MAX_WARNINGS)
            CLogMgr::LogWarning(fmt::format("{} more warnings of this reply were left out", m_Warnings - MAX_WARNINGS));
    }

    // Fills `out` from an object, or a text holding one. False leaves `out` alone: the source converts to null.
    template <class R>
    bool Record(const JsonValue& source, R& out, int layer) {
        if (layer >= MAX_LAYER || source.IsNull())
            return false;
        std::string buffer;
        std::optional<JsonTree> parsed;
        const JsonValue* map = &source;
        if (source.IsString()) {
            if (!ParseText(TextOf(source), m_ParseBudget, parsed.emplace(), buffer))
                return false;
            map = &*parsed;
        }
        if (!map->IsObject())
            return false;
        if constexpr (RefRecord<R>) {
            auto made = New<typename RefTarget<R>::Type>();
            Fill(*map, *made, layer);
            out = std::move(made);
        } else {
            R made{};
            Fill(*map, made, layer);
            out = std::move(made);
        }
        return true;
    }

private:
    template <class R>
    void Fill(const JsonValue& object, R& record, int layer) {
        std::apply([&](const auto&... field) { (Member(object, record, field, layer), ...); }, R::Fields());
    }

    template <class R, class T>
    void Member(const JsonValue& object, R& record, const RecordField<R, T>& field, int layer) {
        const JsonValue* found = FindMember(object, field.key);
        if (!found)
            return;
        const JsonValue& value = *found;
        if (m_New && value.IsNull())
            return;
        T& slot = record.*field.member;
        if constexpr (std::is_enum_v<T>) {
            Warn("DeserializeJson2Object Type Not Match");
        } else if constexpr (RecordList_<T>) {
            if (m_New) {
                Into(value, slot, layer + 1, field.key);
            } else {
                if (!value.IsArray())
                    throw WholeReplyFails{fmt::format("\"{}\" is no list", field.key)};
                List(value, slot, layer + 1, field.key);
            }
        } else {
            if constexpr (!Scalar<T>) {
                if (!m_New) {
                    if (!Record(value, slot, layer + 1))
                        Warn("InnerObject Type Not Match");
                    return;
                }
            }
            Into(value, slot, layer + 1, field.key);
        }
    }

    // The newer variant's conversion of any value to a field's type; false when it gives null.
    template <class T>
    bool Into(const JsonValue& value, T& slot, int layer, std::string_view key) {
        if (layer >= MAX_LAYER)
            return false;
        if constexpr (Scalar<T>) {
            std::string why;
            T converted{};
            if (!ConvertScalar(value, converted, why)) {
                Warn(fmt::format("\"{}\": {}", key, why));
                return false;
            }
            slot = std::move(converted);
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            Warn("DeserializeJson2Object Type Not Match");
            return false;
        } else if constexpr (RecordList_<T>) {
            if (!value.IsArray()) {
                Warn(fmt::format("\"{}\" is no list", key));
                return false;
            }
            List(value, slot, layer, key);
            return true;
        } else {
            return Record(value, slot, layer);
        }
    }

    template <class L>
    void List(const JsonValue& value, L& slot, int layer, std::string_view key) {
        using E = typename ListElement<L>::Type;
        const auto items = value.GetArray();
        Charge(items.Size() * ELEMENT_BYTES<E>);
        std::vector<E> list(items.Size());
        for (rapidjson::SizeType i = 0; i < items.Size(); ++i) {
            if (m_New) {
                Into(items[i], list[i], layer + 1, key);
            } else if constexpr (!Scalar<E>) {
                // The older variant converts only objects, so elements of other kinds stay at their default.
                Record(items[i], list[i], layer + 1);
            }
        }
        slot = std::move(list);
    }

    void Warn(const std::string& text) {
        if (++m_Warnings <= MAX_WARNINGS)
            CLogMgr::LogWarning(text);
    }

    void Charge(std::size_t bytes) {
        if (bytes > MAX_DECODED_BYTES - m_Spent)
            throw OverBudget{.records = true};
        m_Spent += bytes;
    }

    bool m_New;
    std::size_t m_ParseBudget;
    std::size_t m_Spent = 0;
    int m_Warnings = 0;
};

template <class T>
OrderedJson Encode(const T& value, int layer);

template <class R>
OrderedJson EncodeFields(const R& record, int layer) {
    OrderedJson object = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
            ((object[std::string(field.key)] = Encode(record.*field.member, layer + 1)), ...);
        },
        R::Fields());
    return object;
}

template <class T>
OrderedJson Encode(const T& value, int layer) {
    if (layer >= MAX_LAYER)
        return nullptr;
    if constexpr (std::same_as<T, NullableText>) {
        return value ? OrderedJson(*value) : OrderedJson(nullptr);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        CLogMgr::LogWarning("BuildJsonDict not support type: Quill.Game.CPersonalSpace_CircleGenerateType");
        return nullptr;
    } else if constexpr (RecordList_<T>) {
        if (!value)
            return nullptr;
        OrderedJson list = OrderedJson::array();
        for (const auto& each : *value)
            list.push_back(Encode(each, layer + 1));
        return list;
    } else if constexpr (RefRecord<T>) {
        return value ? EncodeFields(*value, layer) : OrderedJson(nullptr);
    } else {
        return EncodeFields(value, layer);
    }
}

} // namespace

template <class TRet>
bool DecodeReply(std::string_view body, TRet& out, bool useNewVariant, std::string& error, int layer) {
    if (body.size() > MAX_REPLY_BYTES) {
        error = fmt::format("the reply is larger than {} bytes", MAX_REPLY_BYTES);
        return false;
    }
    std::size_t budget = 0;
    std::string buffer;
    const auto parse = [&budget, &buffer](std::string_view text, JsonTree& tree) {
        budget = std::max(MIN_PARSED_BYTES, text.size() * PARSED_BYTES_PER_BYTE);
        return ParseText(text, budget, tree, buffer);
    };
    std::optional<Decoder> decoder;
    try {
        std::optional<JsonTree> tree;
        bool parsed = parse(body, tree.emplace());
        // The reader refuses broken UTF-8, which the reply's text takes as replacement characters.
        if (!parsed && !IsWellFormed(body))
            parsed = parse(WellFormed(body), tree.emplace());
        if (!parsed) {
            error = "the reply is no JSON, or nests deeper than " + std::to_string(MAX_REPLY_NESTING);
            return false;
        }
        // Texts that hold records pay for their trees from what the reply's own tree left.
        decoder.emplace(useNewVariant, budget);
        if (decoder->Record(*tree, out, layer)) {
            decoder->WarnLeftOut();
            return true;
        }
        error = "the reply is no JSON object";
    } catch (const WholeReplyFails& failure) {
        error = failure.reason;
    } catch (const OverBudget& over) {
        error = over.records ? fmt::format("the reply's records would take more than {} bytes", MAX_DECODED_BYTES)
                             : std::string("the reply's JSON would take more than its size allows");
    }
    if (decoder)
        decoder->WarnLeftOut();
    return false;
}

template <class T>
std::string EncodeRecord(const T& record, int layer) {
    return Encode(record, layer).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

template <class TParam>
std::optional<std::string> EncodeRequest(const TParam& obj) {
    return EncodeRecord(obj);
}

template <class R>
using Held = std::conditional_t<std::is_base_of_v<Object, R>, Ref<R>, R>;

// Every record of the family may be a reply or a request, as scripts choose. Instantiating this defines each form
// for each record here, where the JSON reader is.
template <class List>
struct Instances;
template <class... R>
struct Instances<RecordList<R...>> {
    static auto All() {
        return std::tuple{&DecodeReply<Held<R>>..., &EncodeRecord<Held<R>>..., &EncodeRequest<Held<R>>...};
    }
};
template struct Instances<PersonalSpaceRecords>;

} // namespace Quill::Game
