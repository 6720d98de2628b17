#include "web/personal_space_reply.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "web/personal_space_records.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Quill::Web {
namespace {

// Replies are read into simdjson's tree, several times faster than nlohmann's; requests are written with nlohmann,
// since simdjson has no writer.
namespace dom = simdjson::dom;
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

// What the reader's tree of a reply may take: near the reply's own size, with room for small replies. The tree is
// a run of 8-byte words, one for each text, key, boolean and null, two for each number, object and list. Replies
// as the service writes them take one to three and a half bytes for each byte of their text; a text of nothing but
// empty objects, or of numbers of one or two digits, takes more than this.
constexpr std::size_t TREE_BYTES_PER_BYTE = 5;
constexpr std::size_t MIN_TREE_BYTES = 1u << 20;
constexpr std::size_t TREE_WORD = sizeof(std::uint64_t);
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

using Value = dom::element;
using Kind = dom::element_type;

// A value as the encoder writes it, for warnings to quote.
Json Plain(Value value) {
    switch (value.type()) {
    case Kind::STRING:
        return Json(std::string(value.get_string().value_unsafe()));
    case Kind::INT64:
        return value.get_int64().value_unsafe();
    case Kind::UINT64:
        return value.get_uint64().value_unsafe();
    case Kind::DOUBLE:
        return value.get_double().value_unsafe();
    case Kind::BOOL:
        return value.get_bool().value_unsafe();
    default:
        return nullptr;
    }
}

// A value as a warning quotes it: lists and objects by their kind alone, long texts cut short.
std::string Quote(Value value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "a list";
    if (value.is_string() && value.get_string().value_unsafe().size() > MAX_QUOTED) {
        const std::string_view text = value.get_string().value_unsafe();
        return Json(WellFormed(text.substr(0, MAX_QUOTED))).dump(-1, ' ', false, Json::error_handler_t::replace) +
               "...";
    }
    return Plain(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The text with every integer past 64 bits written as a fraction, which the reader takes as the nearest double
// where it refuses the integer itself. Null when the text has no such integer.
std::optional<std::string> WidenLargeIntegers(std::string_view text) {
    std::string widened;
    std::size_t copied = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9'))
            continue;
        std::size_t end = i + 1;
        bool whole = true;
        for (; end < text.size(); ++end) {
            const char d = text[end];
            if (d == '.' || d == 'e' || d == 'E' || d == '+' || d == '-')
                whole = false;
            else if (d < '0' || d > '9')
                break;
        }
        const std::string_view digits = text.substr(i + (c == '-'), end - i - (c == '-'));
        std::uint64_t magnitude = 0;
        const auto [stop, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        const bool large = failure == std::errc::result_out_of_range ||
                           (c == '-' && failure == std::errc() && magnitude > (std::uint64_t{1} << 63));
        if (whole && stop == digits.data() + digits.size() && large) {
            widened.append(text, copied, end - copied).append(".0");
            copied = end;
        }
        i = end - 1;
    }
    if (copied == 0)
        return std::nullopt;
    return widened.append(text, copied);
}

// Reads JSON texts into a tree that stays until the next read; one reader for each text that is open at a time.
class TextReader {
public:
    // Null for text that is not JSON or nests too deep. The tree is paid for from `budget`, and `OverBudget`
    // raised once it would not fit. The reader's memory follows the text's size, whatever the text holds.
    std::optional<Value> Read(std::string_view text, std::size_t& budget) {
        if (text.starts_with(BYTE_ORDER_MARK))
            text.remove_prefix(BYTE_ORDER_MARK.size());
        auto read = Parse(text);
        if (read.error() == simdjson::NUMBER_ERROR) {
            if (const std::optional<std::string> widened = WidenLargeIntegers(text))
                read = Parse(*widened);
        }
        if (read.error())
            return std::nullopt;
        // The tree's first word holds the place of its last.
        const std::size_t bytes = ((m_Parser.doc.tape[0] & TAPE_PLACE) + 1) * TREE_WORD;
        if (bytes > budget)
            throw OverBudget{};
        budget -= bytes;
        return read.value_unsafe();
    }

private:
    static constexpr std::uint64_t TAPE_PLACE = (std::uint64_t{1} << 56) - 1;

    simdjson::simdjson_result<Value> Parse(std::string_view text) {
        if (!m_Ready) {
            if (m_Parser.allocate(std::max<std::size_t>(text.size(), 64), MAX_REPLY_NESTING) != simdjson::SUCCESS)
                return simdjson::MEMALLOC;
            m_Ready = true;
        }
        return m_Parser.parse(text.data(), text.size(), true);
    }

    dom::parser m_Parser;
    bool m_Ready = false;
};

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
bool ConvertScalar(Value value, T& out, std::string& why) {
    const Kind kind = value.type();
    if constexpr (std::same_as<T, NullableText>) {
        switch (kind) {
        case Kind::NULL_VALUE:
            out.reset();
            return true;
        case Kind::STRING:
            out.emplace(value.get_string().value_unsafe());
            return true;
        case Kind::BOOL:
            out = value.get_bool().value_unsafe() ? "true" : "false";
            return true;
        case Kind::INT64:
            out = std::to_string(value.get_int64().value_unsafe());
            return true;
        case Kind::UINT64:
            out = std::to_string(value.get_uint64().value_unsafe());
            return true;
        case Kind::DOUBLE:
            out = NumberText(value.get_double().value_unsafe());
            return true;
        default:
            why = "a text cannot be made of an object or an array";
            return false;
        }
    } else if constexpr (std::same_as<T, bool>) {
        switch (kind) {
        case Kind::BOOL:
            out = value.get_bool().value_unsafe();
            return true;
        case Kind::INT64:
            out = value.get_int64().value_unsafe() != 0;
            return true;
        case Kind::UINT64:
            out = value.get_uint64().value_unsafe() != 0;
            return true;
        case Kind::DOUBLE:
            out = value.get_double().value_unsafe() != 0;
            return true;
        case Kind::STRING: {
            const std::string lower = ToLower(Trim(value.get_string().value_unsafe()));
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
        case Kind::BOOL:
            out = value.get_bool().value_unsafe() ? 1 : 0;
            return true;
        case Kind::INT64:
            out = static_cast<T>(value.get_int64().value_unsafe());
            return true;
        case Kind::UINT64:
            out = static_cast<T>(value.get_uint64().value_unsafe());
            return true;
        case Kind::DOUBLE:
            out = static_cast<T>(value.get_double().value_unsafe());
            return true;
        case Kind::STRING:
            // Finite numbers only: "nan" and "inf" are no values that the service writes.
            if (const auto parsed = ParseNumber<T>(value.get_string().value_unsafe());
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
        case Kind::BOOL:
            fits = FitInteger(value.get_bool().value_unsafe() ? 1 : 0, out);
            break;
        case Kind::INT64:
            fits = FitInteger(value.get_int64().value_unsafe(), out);
            break;
        case Kind::UINT64:
            fits = FitInteger(value.get_uint64().value_unsafe(), out);
            break;
        case Kind::DOUBLE: {
            const double whole = std::nearbyint(value.get_double().value_unsafe());
            fits = std::isfinite(whole) && InRange<T>(whole);
            if (fits)
                out = static_cast<T>(whole);
            break;
        }
        case Kind::STRING:
            if (const auto parsed = ParseNumber<T>(value.get_string().value_unsafe())) {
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

template <class R>
constexpr auto FieldKeys() {
    return std::apply([](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.key...}; },
                      R::Fields());
}

class Decoder {
public:
    Decoder(bool newVariant, std::size_t parseBudget) : m_New(newVariant), m_ParseBudget(parseBudget) {}

    // Says how many warnings were left out; once, after the reply.
    void WarnLeftOut() const {
        if (m_Warnings > MAX_WARNINGS)
            Core::CLogMgr::LogWarning(
                fmt::format("{} more warnings of this reply were left out", m_Warnings - MAX_WARNINGS));
    }

    // Fills `out` from an object, or a text holding one. False leaves `out` alone: the source converts to null.
    template <class R>
    bool Record(Value source, R& out, int layer) {
        if (layer >= MAX_LAYER || source.is_null())
            return false;
        if (!source.is_string())
            return source.is_object() && Made(source.get_object().value_unsafe(), out, layer);
        // The text's tree lives in a reader of its own until its record is made.
        if (m_Open == m_Readers.size())
            m_Readers.push_back(std::make_unique<TextReader>());
        TextReader& reader = *m_Readers[m_Open++];
        const struct Close {
            std::size_t& open;
            ~Close() { --open; }
        } close{m_Open};
        const std::optional<Value> parsed = reader.Read(source.get_string().value_unsafe(), m_ParseBudget);
        return parsed && parsed->is_object() && Made(parsed->get_object().value_unsafe(), out, layer);
    }

private:
    template <class R>
    bool Made(dom::object object, R& out, int layer) {
        if constexpr (RefRecord<R>) {
            auto made = New<typename RefTarget<R>::Type>();
            Fill(object, *made, layer);
            out = std::move(made);
        } else {
            R made{};
            Fill(object, made, layer);
            out = std::move(made);
        }
        return true;
    }

    // Each field takes the last member of its key. Members mostly come in the order of the fields, so the search
    // for a key starts after the field that the member before it took.
    template <class R>
    void Fill(dom::object object, R& record, int layer) {
        static constexpr auto KEYS = FieldKeys<R>();
        constexpr std::size_t COUNT = KEYS.size();
        std::array<Value, COUNT> values{};
        std::array<bool, COUNT> given{};
        std::size_t next = 0;
        for (auto member = object.begin(); member != object.end(); ++member) {
            const std::string_view key = member.key();
            for (std::size_t tried = 0, i = next; tried < COUNT; ++tried, i = i + 1 == COUNT ? 0 : i + 1) {
                if (KEYS[i] == key) {
                    values[i] = member.value();
                    given[i] = true;
                    next = i + 1 == COUNT ? 0 : i + 1;
                    break;
                }
            }
        }
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            constexpr auto FIELDS = R::Fields();
            ((given[I] ? Member(values[I], record, std::get<I>(FIELDS), layer) : void()), ...);
        }(std::make_index_sequence<COUNT>{});
    }

    template <class R, class T>
    void Member(Value value, R& record, const RecordField<R, T>& field, int layer) {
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
                List(value.get_array().value_unsafe(), slot, layer + 1, field.key);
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
    bool Into(Value value, T& slot, int layer, std::string_view key) {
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
            List(value.get_array().value_unsafe(), slot, layer, key);
            return true;
        } else {
            return Record(value, slot, layer);
        }
    }

    template <class L>
    void List(dom::array items, L& slot, int layer, std::string_view key) {
        using E = typename ListElement<L>::Type;
        const std::size_t size = items.size();
        Charge(size * ELEMENT_BYTES<E>);
        std::vector<E> list(size);
        auto each = list.begin();
        for (const Value item : items) {
            if (m_New) {
                Into(item, *each, layer + 1, key);
            } else if constexpr (!Scalar<E>) {
                // The older variant converts only objects, so elements of other kinds stay at their default.
                Record(item, *each, layer + 1);
            }
            ++each;
        }
        slot = std::move(list);
    }

    void Warn(const std::string& text) {
        if (++m_Warnings <= MAX_WARNINGS)
            Core::CLogMgr::LogWarning(text);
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
    // Readers for texts that hold records, kept from text to text; `m_Open` of them hold a tree now.
    std::vector<std::unique_ptr<TextReader>> m_Readers;
    std::size_t m_Open = 0;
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
        Core::CLogMgr::LogWarning("BuildJsonDict not support type: Quill.Game.CPersonalSpace_CircleGenerateType");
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
    TextReader reader;
    const auto parse = [&budget, &reader](std::string_view text) {
        budget = std::max(MIN_TREE_BYTES, text.size() * TREE_BYTES_PER_BYTE);
        return reader.Read(text, budget);
    };
    std::optional<Decoder> decoder;
    try {
        std::optional<Value> parsed = parse(body);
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

} // namespace Quill::Web
