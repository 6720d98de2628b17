#include "web/personal_space_reply.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "web/personal_space_records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace Quill::Game {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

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
// What each piece of the tree costs: the value, its allocations with their bookkeeping, and a list's spare room.
constexpr std::size_t ALLOCATION = 16;
constexpr std::size_t VALUE_BYTES = 2 * sizeof(Json);
constexpr std::size_t OBJECT_BYTES = sizeof(Json::object_t) + ALLOCATION;
constexpr std::size_t ARRAY_BYTES = sizeof(Json::array_t) + ALLOCATION;
constexpr std::size_t MEMBER_BYTES = sizeof(Json::object_t::value_type) + 4 * sizeof(void*) + ALLOCATION;
constexpr std::size_t SHORT_TEXT = 15;

std::size_t TextBytes(const std::string& text) {
    return text.size() > SHORT_TEXT ? text.size() + 1 + ALLOCATION : 0;
}

// A value as a warning quotes it: lists and objects by their kind alone, long texts cut short.
std::string Quote(const Json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    if (value.is_string() && value.get_ref<const std::string&>().size() > MAX_QUOTED) {
        const std::string& text = value.get_ref<const std::string&>();
        return Json(WellFormed(text.substr(0, MAX_QUOTED))).dump(-1, ' ', false, Json::error_handler_t::replace) +
               "...";
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Builds the reader's tree of a text, paying for each value from a budget as it is made, and stops the read once
// the tree would go past the budget or nest deeper than the limit. Values are filled where the stack's top says:
// the root, the end of a list, or the member a key has just made.
class TreeBuilder {
public:
    TreeBuilder(std::size_t budget, int nesting) : m_Left(budget), m_Nesting(nesting) {}

    bool OverBudget() const { return m_Over; }
    std::size_t Left() const { return m_Left; }
    Json& Root() { return m_Root; }

    bool null() { return Pay(VALUE_BYTES) && Put(nullptr); }
    bool boolean(bool value) { return Pay(VALUE_BYTES) && Put(value); }
    bool number_integer(Json::number_integer_t value) { return Pay(VALUE_BYTES) && Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Pay(VALUE_BYTES) && Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Pay(VALUE_BYTES) && Put(value); }
    bool string(Json::string_t& text) { return Pay(VALUE_BYTES + TextBytes(text)) && Put(std::move(text)); }
    bool binary(Json::binary_t& bytes) {
        return Pay(VALUE_BYTES + bytes.size() + ALLOCATION) && Put(Json::binary(std::move(bytes)));
    }
    bool start_object(std::size_t) { return Open(Json::value_t::object, OBJECT_BYTES); }
    bool key(Json::string_t& text) {
        if (!Pay(MEMBER_BYTES + TextBytes(text)))
            return false;
        m_Member = &m_Stack.back()->get_ref<Json::object_t&>()[std::move(text)];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array, ARRAY_BYTES); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    bool Pay(std::size_t bytes) {
        if (bytes > m_Left) {
            m_Over = true;
            return false;
        }
        m_Left -= bytes;
        return true;
    }

    template <class V>
    Json* Place(V&& value) {
        if (m_Stack.empty()) {
            m_Root = Json(std::forward<V>(value));
            return &m_Root;
        }
        if (m_Stack.back()->is_array())
            return &m_Stack.back()->get_ref<Json::array_t&>().emplace_back(std::forward<V>(value));
        *m_Member = Json(std::forward<V>(value));
        return m_Member;
    }

    template <class V>
    bool Put(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }

    bool Open(Json::value_t kind, std::size_t bytes) {
        if (static_cast<int>(m_Stack.size()) >= m_Nesting || !Pay(VALUE_BYTES + bytes))
            return false;
        m_Stack.push_back(Place(kind));
        return true;
    }

    bool Close() {
        m_Stack.pop_back();
        return true;
    }

    Json m_Root;
    std::vector<Json*> m_Stack;
    Json* m_Member = nullptr;
    std::size_t m_Left;
    int m_Nesting;
    bool m_Over = false;
};

// Null for text that is not JSON or nests too deep. The tree is paid for from `budget` as it is read, and
// `OverBudget` raised once it would not fit, so that a hostile text never gets more of its tree built than that.
std::optional<Json> ParseText(std::string_view text, std::size_t& budget) {
    TreeBuilder tree(budget, MAX_REPLY_NESTING);
    const bool whole = Json::sax_parse(text.begin(), text.end(), &tree);
    if (tree.OverBudget())
        throw OverBudget{};
    budget = tree.Left();
    if (!whole)
        return std::nullopt;
    return std::move(tree.Root());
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
bool ConvertScalar(Json& value, T& out, std::string& why) {
    using enum Json::value_t;
    const auto kind = value.type();
    if constexpr (std::same_as<T, NullableText>) {
        switch (kind) {
        case null:
            out.reset();
            return true;
        case string:
            out = std::move(value.get_ref<std::string&>());
            return true;
        case boolean:
            out = value.get<bool>() ? "true" : "false";
            return true;
        case number_integer:
            out = std::to_string(value.get<std::int64_t>());
            return true;
        case number_unsigned:
            out = std::to_string(value.get<std::uint64_t>());
            return true;
        case number_float:
            out = NumberText(value.get<double>());
            return true;
        default:
            why = "a text cannot be made of an object or an array";
            return false;
        }
    } else if constexpr (std::same_as<T, bool>) {
        switch (kind) {
        case boolean:
            out = value.get<bool>();
            return true;
        case number_integer:
            out = value.get<std::int64_t>() != 0;
            return true;
        case number_unsigned:
            out = value.get<std::uint64_t>() != 0;
            return true;
        case number_float:
            out = value.get<double>() != 0;
            return true;
        case string: {
            const std::string lower = ToLower(Trim(value.get_ref<const std::string&>()));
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
        case boolean:
            out = value.get<bool>() ? 1 : 0;
            return true;
        case number_integer:
        case number_unsigned:
        case number_float:
            out = value.get<T>();
            return true;
        case string:
            // Finite numbers only: "nan" and "inf" are no values that the service writes.
            if (const auto parsed = ParseNumber<T>(value.get_ref<const std::string&>());
                parsed && std::isfinite(*parsed)) {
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
        case boolean:
            fits = FitInteger(value.get<bool>() ? 1 : 0, out);
            break;
        case number_integer:
            fits = FitInteger(value.get<std::int64_t>(), out);
            break;
        case number_unsigned:
            fits = FitInteger(value.get<std::uint64_t>(), out);
            break;
        case number_float: {
            const double whole = std::nearbyint(value.get<double>());
            fits = std::isfinite(whole) && InRange<T>(whole);
            if (fits)
                out = static_cast<T>(whole);
            break;
        }
        case string:
            if (const auto parsed = ParseNumber<T>(value.get_ref<const std::string&>())) {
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
    bool Record(Json& source, R& out, int layer) {
        if (layer >= MAX_LAYER || source.is_null())
            return false;
        std::optional<Json> parsed;
        Json* map = &source;
        if (source.is_string()) {
            parsed = ParseText(source.get_ref<const std::string&>(), m_ParseBudget);
            if (!parsed)
                return false;
            map = &*parsed;
        }
        if (!map->is_object())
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
    void Fill(Json& map, R& record, int layer) {
        auto& object = map.get_ref<Json::object_t&>();
        std::apply([&](const auto&... field) { (Member(object, record, field, layer), ...); }, R::Fields());
    }

    template <class R, class T>
    void Member(Json::object_t& object, R& record, const RecordField<R, T>& field, int layer) {
        const auto found = object.find(field.key);
        if (found == object.end())
            return;
        Json& value = found->second;
        if (m_New && value.is_null())
            return;
        T& slot = record.*field.member;
        if constexpr (std::is_enum_v<T>) {
            Warn("DeserializeJson2Object Type Not Match");
        } else if constexpr (RecordList_<T>) {
            if (m_New) {
                Into(value, slot, layer + 1, field.key);
            } else {
                if (!value.is_array())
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
    bool Into(Json& value, T& slot, int layer, std::string_view key) {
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
            if (!value.is_array()) {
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
    void List(Json& value, L& slot, int layer, std::string_view key) {
        using E = typename ListElement<L>::Type;
        auto& items = value.get_ref<Json::array_t&>();
        Charge(items.size() * ELEMENT_BYTES<E>);
        std::vector<E> list(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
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
    const auto parse = [&budget](std::string_view text) {
        budget = std::max(MIN_PARSED_BYTES, text.size() * PARSED_BYTES_PER_BYTE);
        return ParseText(text, budget);
    };
    std::optional<Decoder> decoder;
    try {
        std::optional<Json> parsed = parse(body);
        // The reader refuses broken UTF-8, which the reply's text takes as replacement characters.
        if (!parsed && !IsWellFormed(body))
            parsed = parse(WellFormed(body));
        if (!parsed) {
            error = "the reply is no JSON, or nests deeper than " + std::to_string(MAX_REPLY_NESTING);
            return false;
        }
        // Texts that hold records pay for their trees from what the reply's own tree left.
        decoder.emplace(useNewVariant, budget);
        if (decoder->Record(*parsed, out, layer)) {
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
