#include "richtext/chat_link.h"

#include "base/bytes.h"
#include "core/log_mgr.h"
#include "game/misc_mgr.h"
#include "richtext/bexa_symbol_parser.h"
#include "richtext/chat_link_actions.h"
#include "richtext/chat_link_kinds.h"
#include "script/convert.h"
#include "script/hotfix.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quill {

OrderedMap<std::string, LinkParser> ChatLinkMgr::_links = [] {
    OrderedMap<std::string, LinkParser> links;
    links.try_emplace("url", LinkParser(&ChatToUrlLink::Parse));
    links.try_emplace("action", LinkParser(&ChatDoClientActionLink::Parse));
    return links;
}();

namespace {

// The keywords of the registry as they were at the first translation.
const std::vector<std::string>& FrozenKeywords() {
    static const std::vector<std::string> keywords = [] {
        std::vector<std::string> names;
        for (const auto& [keyword, parser] : ChatLinkMgr::_links)
            names.push_back(keyword);
        return names;
    }();
    return keywords;
}

std::string EscapeParameters(std::string_view parameters) {
    return CMiscMgr::Inst().UrlEncode(parameters);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The inverse of the escaping: "+" is a space, "%" and two hexadecimal digits a byte; a stray "%" stays.
std::string UnescapeParameters(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const char c = escaped[at];
        if (c == '+') {
            text += ' ';
        } else if (c == '%' && at + 2 < escaped.size() && HexValue(escaped[at + 1]) >= 0 &&
                   HexValue(escaped[at + 2]) >= 0) {
            text += static_cast<char>(HexValue(escaped[at + 1]) * 16 + HexValue(escaped[at + 2]));
            at += 2;
        } else {
            text += c;
        }
    }
    return text;
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The length of the white space character at a place, or 0: ASCII's and Unicode's spaces and separators, the set that
// `\s` stands for in the pairs' grammar. Each of these starts with a lead byte, so one found here is a whole
// character.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0U;
    };
    const unsigned first = byte(0);
    if (first == ' ' || (first >= '\t' && first <= '\r'))
        return 1;
    if (first == 0xC2)
        return byte(1) == 0x85 || byte(1) == 0xA0 ? 2 : 0;
    const unsigned second = byte(1);
    const unsigned third = byte(2);
    const bool space = (first == 0xE1 && ((second == 0x9A && third == 0x80) || (second == 0xA0 && third == 0x8E))) ||
                       (first == 0xE2 && second == 0x80 &&
                        (third <= 0x8A ? third >= 0x80 : third == 0xA8 || third == 0xA9 || third == 0xAF)) ||
                       (first == 0xE2 && second == 0x81 && third == 0x9F) ||
                       (first == 0xE3 && second == 0x80 && third == 0x80);
    return space ? 3 : 0;
}

struct ParamPair {
    std::string_view key;
    std::string_view value;
};

// The key = value pairs of a parameter text from the left, as `BaseLink::LuaTableRegex` reads them: a key is the
// shortest run of characters other than commas and white space that white space, "=" and white space follow; a
// value is "{", at least one character and everything up to the first "}" after it, or else a run of characters
// other than commas, quotes and white space, in optional quotes. Reading goes on after a pair, and one character
// later where none starts. Each place is answered from tables filled in one pass from the end, so any text costs
// time in proportion to its length.
class ParamReader {
public:
    explicit ParamReader(std::string_view text) : m_Text(text) {
        if (text.size() >= std::numeric_limits<Place>::max())
            throw FormatError("the link parameters are too long");
        const std::size_t n = text.size();
        std::vector<bool> space(n + 1, false);
        for (std::size_t at = 0; at < n;) {
            const std::size_t length = SpaceAt(text, at);
            std::fill_n(space.begin() + static_cast<std::ptrdiff_t>(at), length, true);
            at += std::max<std::size_t>(length, 1);
        }
        m_KeyEnd.resize(n + 1, Place(n));
        m_RunEnd.resize(n + 1, Place(n));
        m_SpaceEnd.resize(n + 1, Place(n));
        m_NextClose.resize(n + 1, Place(n));
        m_NextGoodEquals.resize(n + 1, Place(n));
        for (std::size_t at = n; at-- > 0;) {
            const char c = text[at];
            const bool cut = c == ',' || space[at];
            m_KeyEnd[at] = cut ? Place(at) : m_KeyEnd[at + 1];
            m_RunEnd[at] = cut || c == '"' ? Place(at) : m_RunEnd[at + 1];
            m_SpaceEnd[at] = space[at] ? m_SpaceEnd[at + 1] : Place(at);
            m_NextClose[at] = c == '}' ? Place(at) : m_NextClose[at + 1];
            m_NextGoodEquals[at] = c == '=' && ValueAt(m_SpaceEnd[at + 1]) ? Place(at) : m_NextGoodEquals[at + 1];
        }
    }

    std::vector<ParamPair> Pairs() const {
        const std::size_t n = m_Text.size();
        std::vector<ParamPair> pairs;
        for (std::size_t at = 0; at < n;) {
            const std::size_t keyEnd = m_KeyEnd[at];
            if (keyEnd == at) {
                ++at;
                continue;
            }
            // An "=" inside the run ends the shortest key; otherwise the key is the whole run and the "=" follows
            // its white space.
            std::size_t equals = m_NextGoodEquals[at + 1];
            std::size_t end = equals;
            if (equals >= keyEnd) {
                equals = m_SpaceEnd[keyEnd];
                end = keyEnd;
                if (equals == keyEnd || equals == n || m_NextGoodEquals[equals] != equals) {
                    ++at;
                    continue;
                }
            }
            const Value value = *ValueAt(m_SpaceEnd[equals + 1]);
            pairs.push_back({m_Text.substr(at, end - at), m_Text.substr(value.begin, value.end - value.begin)});
            at = value.after;
        }
        return pairs;
    }

private:
    using Place = std::uint32_t;

    struct Value {
        std::size_t begin;
        std::size_t end;
        std::size_t after;
    };

    // The value that starts at a place, if one does; the tables after the place must be filled.
    std::optional<Value> ValueAt(std::size_t at) const {
        const std::size_t n = m_Text.size();
        if (at + 1 < n && m_Text[at] == '{' && m_NextClose[at + 2] < n)
            return Value{at + 1, m_NextClose[at + 2], m_NextClose[at + 2] + std::size_t(1)};
        const std::size_t begin = at < n && m_Text[at] == '"' ? at + 1 : at;
        const std::size_t end = m_RunEnd[begin];
        if (end == begin)
            return std::nullopt;
        return Value{begin, end, end < n && m_Text[end] == '"' ? end + 1 : end};
    }

    std::string_view m_Text;
    // For each place, the first place at or after it that ends a key, ends an unbraced value, is not white space,
    // holds "}", and holds an "=" with a value after it; the text's size where there is none.
    std::vector<Place> m_KeyEnd;
    std::vector<Place> m_RunEnd;
    std::vector<Place> m_SpaceEnd;
    std::vector<Place> m_NextClose;
    std::vector<Place> m_NextGoodEquals;
};

// Objects and arrays inside one another, the payload itself counted. The links we write nest one level; any sender
// can write a payload, and turning it into a script table takes stack in proportion to its depth.
constexpr int MAX_PAYLOAD_DEPTH = 32;

// The object of a click payload when it has all three members and nests no deeper than the limit.
std::optional<nlohmann::json> DecodePayload(const NullableText& url) {
    if (!url || url->empty())
        return std::nullopt;
    bool tooDeep = false;
    // What lies beyond the limit is dropped as it is read, so a deep payload costs no more than a flat one.
    const nlohmann::json::parser_callback_t limitDepth = [&](int depth, nlohmann::json::parse_event_t event,
                                                             nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= MAX_PAYLOAD_DEPTH)
            tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json payload = nlohmann::json::parse(*url, limitDepth, false);
    if (tooDeep || !payload.is_object() || !payload.contains("type") || !payload.contains("action") ||
        !payload.contains("parameters"))
        return std::nullopt;
    return payload;
}

template <class Key>
void Put(const Script::Table& table, const Key& key, const nlohmann::json& value);

Script::Table ToTable(const nlohmann::json& value) {
    Script::Table table = Script::Table::Create();
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            Put(table, key, member);
    } else {
        std::int64_t index = 1;
        for (const auto& member : value)
            Put(table, index++, member);
    }
    return table;
}

template <class Key>
void Put(const Script::Table& table, const Key& key, const nlohmann::json& value) {
    if (value.is_structured())
        table.Set(key, ToTable(value));
    else if (value.is_string())
        table.Set(key, value.get<std::string>());
    else if (value.is_boolean())
        table.Set(key, value.get<bool>());
    else if (value.is_number_integer())
        table.Set(key, value.get<std::int64_t>());
    else if (value.is_number())
        table.Set(key, value.get<double>());
}

} // namespace

std::string BaseLink::GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                         std::string_view color, std::string_view display) {
    return fmt::format(fmt::runtime(UrlFormatString), type, action, EscapeParameters(parameters), color, display);
}

std::string BaseLink::GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                         std::string_view display) {
    return GenerateDisplayTag(type, action, parameters, DefaultLinkColor, display);
}

std::string BaseLink::GenerateWithoutColorDisplayTag(std::string_view type, std::string_view action,
                                                     std::string_view parameters, std::string_view display) {
    return fmt::format(fmt::runtime(UrlWithoutColorFormatString), type, action, EscapeParameters(parameters), display);
}

std::string BaseLink::GenerateNoActionTag(std::string_view color, std::string_view display) {
    return fmt::format(fmt::runtime(ColorFormatString), color, display);
}

std::string BaseLink::GenerateNoActionTag(std::string_view display) {
    return GenerateNoActionTag(DefaultNoActionLinkColor, display);
}

std::map<std::string, std::string> BaseLink::ParseParamsStr(std::string_view paramsStr) {
    std::map<std::string, std::string> params;
    for (const ParamPair& pair : ParamReader(paramsStr).Pairs()) {
        if (!params.try_emplace(std::string(pair.key), pair.value).second)
            throw FormatError(fmt::format("the link parameter {} is given twice", pair.key));
    }
    return params;
}

bool ChatLinkMgr::CheckValidLink(std::string_view keyword, std::string_view logicTag, std::string_view paramsStr,
                                 std::vector<Found>& found, std::size_t position) {
    const auto parser = _links.find(std::string(keyword));
    if (parser == _links.end() || !parser->second)
        return false;
    Ref<BaseLink> link;
    try {
        link = parser->second(std::string(logicTag), std::string(paramsStr));
    } catch (const std::exception&) {
        // A tag that cannot be read, such as one that names a key twice, stays as text.
        return false;
    }
    if (!link)
        return false;
    found.push_back({position, logicTag.size(), std::move(link)});
    return true;
}

namespace {

// The next place of a text at or after a position, for positions that never decrease: each search starts where the
// last one ended, so all of them together read the text once.
class NextOf {
public:
    NextOf(std::string_view text, std::string_view part) : m_Text(text), m_Part(part) {}

    // The text's size when there is none.
    std::size_t From(std::size_t position) {
        if (!m_Searched || m_Found < position) {
            m_Found = std::min(m_Text.find(m_Part, position), m_Text.size());
            m_Searched = true;
        }
        return m_Found;
    }

private:
    std::string_view m_Text;
    std::string_view m_Part;
    std::size_t m_Found = 0;
    bool m_Searched = false;
};

} // namespace

// "[name<kind:pieces>]": the name holds no square bracket, the kind runs to the first colon after its first
// character, and the pieces to the first ">]" after theirs. Each test below is answered from the next colon and the
// next ">]", so hostile text costs one pass.
void ChatLinkMgr::CollectShortForms(std::string_view text, std::vector<Found>& found) {
    const std::size_t n = text.size();
    NextOf nextColon(text, ":");
    NextOf nextClose(text, ">]");
    std::size_t at = 0;
    while (at < n) {
        const std::size_t open = text.find('[', at);
        if (open == std::string_view::npos)
            break;
        bool matched = false;
        std::size_t scan = open + 1;
        for (; scan < n && text[scan] != '[' && text[scan] != ']'; ++scan) {
            if (text[scan] != '<' || scan == open + 1 || scan + 2 > n)
                continue;
            const std::size_t colon = nextColon.From(scan + 2);
            if (colon + 2 > n)
                continue;
            const std::size_t close = nextClose.From(colon + 2);
            if (close >= n)
                continue;
            const std::string_view whole = text.substr(open, close + 2 - open);
            const std::string_view name = text.substr(open + 1, scan - open - 1);
            const std::string_view kind = text.substr(scan + 1, colon - scan - 1);
            std::vector<std::string> pieces;
            for (std::string_view rest = text.substr(colon + 1, close - colon - 1); !rest.empty();) {
                const std::size_t cut = std::min(rest.find(':'), rest.size());
                if (cut > 0)
                    pieces.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(std::min(cut + 1, rest.size()));
            }
            Ref<BaseLink> link;
            try {
                if (kind == "i")
                    link = ChatItemChatLink::Parse(std::string(whole), std::string(name), pieces);
                else if (kind == "p")
                    link = ChatPlayerExLink::Parse(std::string(whole), std::string(name), pieces);
            } catch (const std::exception&) {
                // As for the long form: a link that cannot be read stays as text.
            }
            if (link)
                found.push_back({open, whole.size(), std::move(link)});
            at = close + 2;
            matched = true;
            break;
        }
        if (!matched)
            at = std::max(scan, open + 1);
    }
}

// "<link", white space, a keyword, "={", the parameters and the first "}>" after their first character.
void ChatLinkMgr::CollectLongForms(std::string_view text, std::vector<Found>& found) {
    const std::vector<std::string>& keywords = FrozenKeywords();
    constexpr std::string_view OPEN = "<link";
    std::size_t at = 0;
    while (true) {
        const std::size_t start = text.find(OPEN, at);
        if (start == std::string_view::npos)
            return;
        std::size_t cursor = start + OPEN.size();
        while (cursor < text.size() && IsSpace(text[cursor]))
            ++cursor;
        at = start + 1;
        if (cursor == start + OPEN.size())
            continue;
        const std::string_view rest = text.substr(cursor);
        const auto keyword = std::find_if(keywords.begin(), keywords.end(), [&](const std::string& word) {
            return rest.starts_with(word) && rest.substr(word.size()).starts_with("={");
        });
        if (keyword == keywords.end())
            continue;
        const std::size_t params = cursor + keyword->size() + 2;
        const std::size_t close = params + 1 <= text.size() ? text.find("}>", params + 1) : std::string_view::npos;
        if (close == std::string_view::npos)
            return; // no later tag can be closed either
        const std::string_view whole = text.substr(start, close + 2 - start);
        CheckValidLink(*keyword, whole, text.substr(params, close - params), found, start);
        at = close + 2;
    }
}

NullableText ChatLinkMgr::TranslateToVellumText(const NullableText& text) {
    HOTFIX_STATIC(ChatLinkMgr, TranslateToVellumText, text);
    if (!text || text->empty())
        return text;
    std::string converted = s_ConvertSpecialColorString ? s_ConvertSpecialColorString(*text) : *text;
    converted = CBexaSymbolParser::ConvertBexaTextToVellumText(converted).value_or("");

    std::vector<Found> shortForms;
    CollectShortForms(converted, shortForms);
    std::vector<Found> longForms;
    CollectLongForms(converted, longForms);

    // A tag is replaced where it was found. A long-form tag that overlaps a short form is gone once the short form
    // is replaced, since short forms come first; both lists are in text order, so one walk finds the overlaps.
    std::vector<Found> kept = shortForms;
    std::size_t next = 0;
    for (Found& link : longForms) {
        while (next < shortForms.size() && shortForms[next].position + shortForms[next].length <= link.position)
            ++next;
        if (next < shortForms.size() && shortForms[next].position < link.position + link.length)
            continue;
        kept.push_back(std::move(link));
    }
    if (kept.empty())
        return converted;
    std::sort(kept.begin(), kept.end(), [](const Found& a, const Found& b) { return a.position < b.position; });

    std::string translated;
    translated.reserve(converted.size());
    std::size_t copied = 0;
    for (const Found& link : kept) {
        translated.append(converted, copied, link.position - copied);
        translated += link.link->displayTag();
        copied = link.position + link.length;
    }
    translated.append(converted, copied);
    return translated;
}

std::string ChatLinkMgr::GeneratePlayerName(std::uint64_t playerId, std::string_view playerName) {
    HOTFIX_STATIC(ChatLinkMgr, GeneratePlayerName, playerId, playerName);
    return fmt::format("<link player={{Id={},Name={}}}>", playerId, playerName);
}

NullableText ChatLinkMgr::TranslateMirraPlotTemplateText(const NullableText& text) {
    HOTFIX_STATIC(ChatLinkMgr, TranslateMirraPlotTemplateText, text);
    return text;
}

bool ChatLinkMgr::ProcessLinkClick(const NullableText& url, const std::optional<Environment>& env) {
    HOTFIX_STATIC(ChatLinkMgr, ProcessLinkClick, url, env);
    try {
        const std::optional<nlohmann::json> payload = DecodePayload(url);
        if (!payload)
            return false;
        const nlohmann::json& action = (*payload)["action"];
        const nlohmann::json& parameters = (*payload)["parameters"];
        const std::string name = action.is_string() ? action.get<std::string>() : std::string();
        const std::string unescaped = UnescapeParameters(parameters.is_string() ? parameters.get<std::string>() : "");
        std::vector<std::string> pieces;
        for (std::string_view rest = unescaped; !rest.empty();) {
            const std::size_t cut = std::min(rest.find(','), rest.size());
            if (cut > 0)
                pieces.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(std::min(cut + 1, rest.size()));
        }
        ChatLinkActions::InvokeAction(name, pieces, env.value_or(Environment{}));
        return true;
    } catch (const std::exception& error) {
        CLogMgr::LogError(std::string(error.what()) + "\n");
        return false;
    }
}

std::optional<Script::Table> ChatLinkMgr::ParseLinkParam(const NullableText& url) {
    HOTFIX_STATIC(ChatLinkMgr, ParseLinkParam, url);
    const std::optional<nlohmann::json> payload = DecodePayload(url);
    if (!payload)
        return std::nullopt;
    return ToTable(*payload);
}

} // namespace Quill
