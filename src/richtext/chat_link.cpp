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
#include <array>
#include <unordered_set>

namespace Quill::RichText {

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
    return Game::CMiscMgr::Inst().UrlEncode(parameters);
}

// The inverse of the escaping: "+" is a space, "%" and two hexadecimal digits a byte; a stray "%" stays.
std::string UnescapeParameters(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const char c = escaped[at];
        if (c == '+') {
            text += ' ';
        } else if (c == '%' && at + 2 < escaped.size() && HexDigitValue(escaped[at + 1]) >= 0 &&
                   HexDigitValue(escaped[at + 2]) >= 0) {
            text += static_cast<char>(HexDigitValue(escaped[at + 1]) * 16 + HexDigitValue(escaped[at + 2]));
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

// Whether a byte belongs to a white space character; past the end none does.
bool InSpace(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return false;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80)
        return byte == ' ' || (byte >= '\t' && byte <= '\r');
    if (byte >= 0xC0)
        return SpaceAt(text, at) > 0;
    return (at >= 1 && SpaceAt(text, at - 1) >= 2) || (at >= 2 && SpaceAt(text, at - 2) == 3);
}

// The first place at or after a position where a test holds, or the text's size, for positions that never
// decrease: each search starts where the last one ended, so all of them together read the text once.
template <class Test>
class FirstFrom {
public:
    FirstFrom(std::size_t size, Test test) : m_Size(size), m_Test(std::move(test)) {}

    std::size_t From(std::size_t position) {
        if (!m_Searched || m_Found < position) {
            for (m_Found = position; m_Found < m_Size && !m_Test(m_Found);)
                ++m_Found;
            m_Searched = true;
        }
        return m_Found;
    }

private:
    std::size_t m_Size;
    Test m_Test;
    std::size_t m_Found = 0;
    bool m_Searched = false;
};

using ParamPair = BaseLink::ParamList::value_type;

// The key = value pairs of a parameter text from the left, as `BaseLink::LuaTableRegex` reads them: a key is the
// shortest run of characters other than commas and white space that white space, "=" and white space follow; a
// value is "{", at least one character and everything up to the first "}" after it, or else a run of characters
// other than commas, quotes and white space, in optional quotes. Reading goes on after a pair, and one character
// later where none starts. Whether a value follows each "=" is found in one pass from the end, and each start then
// costs constant time, so any text costs time in proportion to its length.
std::vector<ParamPair> ReadParamPairs(std::string_view text) {
    const std::size_t n = text.size();
    // A value at a place needs the first "}" two places on and the end of the unbraced run one place on, so the pass
    // carries those; `valueAfter` is whether a value starts at the first place after this one that is no white space.
    // A link's parameters are short, so their marks stay on the stack; a long text's are bits.
    constexpr std::size_t ON_STACK = 256;
    const bool onStack = n + 1 <= ON_STACK;
    std::array<bool, ON_STACK> shortMarks{};
    std::vector<bool> longMarks(onStack ? 0 : n + 1, false);
    const auto goodEquals = [&](std::size_t at) { return onStack ? shortMarks[at] : static_cast<bool>(longMarks[at]); };
    std::size_t closeAfter = n;
    std::size_t closeTwoAfter = n;
    std::size_t runEndAfter = n;
    bool valueAfter = false;
    for (std::size_t at = n; at-- > 0;) {
        const char c = text[at];
        const bool space = InSpace(text, at);
        const std::size_t runEnd = c == ',' || c == '"' || space ? at : runEndAfter;
        const bool value =
            (c == '{' && at + 1 < n && closeTwoAfter < n) || (c == '"' ? runEndAfter > at + 1 : runEnd > at);
        if (c == '=' && onStack)
            shortMarks[at] = valueAfter;
        else if (c == '=')
            longMarks[at] = valueAfter;
        if (!space)
            valueAfter = value;
        closeTwoAfter = closeAfter;
        closeAfter = c == '}' ? at : closeAfter;
        runEndAfter = runEnd;
    }

    const auto keyEnd = [&](std::size_t at) { return text[at] == ',' || InSpace(text, at); };
    const auto notSpace = [&](std::size_t at) { return !InSpace(text, at); };
    const auto good = [&](std::size_t at) { return goodEquals(at); };
    const auto close = [&](std::size_t at) { return text[at] == '}'; };
    FirstFrom nextKeyEnd(n, keyEnd);
    FirstFrom nextEquals(n, good);
    FirstFrom afterKeySpace(n, notSpace);
    FirstFrom nextClose(n, close);
    std::vector<ParamPair> pairs;
    pairs.reserve(4);
    for (std::size_t at = 0; at < n;) {
        const std::size_t runEnd = nextKeyEnd.From(at);
        if (runEnd == at) {
            ++at;
            continue;
        }
        // An "=" inside the run ends the shortest key; otherwise the key is the whole run and the "=" follows
        // its white space.
        std::size_t equals = nextEquals.From(at + 1);
        std::size_t end = equals;
        if (equals >= runEnd) {
            equals = afterKeySpace.From(runEnd);
            end = runEnd;
            if (equals == runEnd || !goodEquals(equals)) {
                ++at;
                continue;
            }
        }
        // The value is part of the pair, so reading it costs no more than the pair's length.
        std::size_t begin = equals + 1;
        while (InSpace(text, begin))
            begin += SpaceAt(text, begin);
        std::size_t valueEnd = 0;
        std::size_t after = 0;
        if (text[begin] == '{' && begin + 1 < n && nextClose.From(begin + 2) < n) {
            valueEnd = nextClose.From(begin + 2);
            ++begin;
            after = valueEnd + 1;
        } else {
            begin += text[begin] == '"' ? 1 : 0;
            for (valueEnd = begin; valueEnd < n && !keyEnd(valueEnd) && text[valueEnd] != '"';)
                ++valueEnd;
            after = valueEnd < n && text[valueEnd] == '"' ? valueEnd + 1 : valueEnd;
        }
        pairs.emplace_back(text.substr(at, end - at), text.substr(begin, valueEnd - begin));
        at = after;
    }
    return pairs;
}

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

// A link format read once into its literal runs and numbered fields, which is all that the link formats hold; it is
// read again only when scripts have changed it. A format that asks for more goes to the full formatter.
class PlainFormat {
public:
    template <class... Args>
    std::string Format(const std::string& format, const Args&... args) {
        if (format != m_Source)
            Read(format, sizeof...(Args));
        if (!m_Plain)
            return fmt::format(fmt::runtime(format), args...);
        const std::string_view values[] = {std::string_view(args)...};
        std::size_t size = m_Source.size();
        for (const std::string_view value : values)
            size += value.size();
        std::string out;
        out.reserve(size);
        for (const Piece& piece : m_Pieces) {
            out.append(m_Literals, piece.literal, piece.length);
            if (piece.field < sizeof...(Args))
                out += values[piece.field];
        }
        return out;
    }

private:
    // A literal run of `m_Literals`, then the field with that number, or none past the last.
    struct Piece {
        std::size_t literal;
        std::size_t length;
        std::size_t field;
    };

    void Read(const std::string& format, std::size_t fields) {
        m_Source = format;
        m_Literals.clear();
        m_Pieces.clear();
        m_Plain = false;
        std::size_t literal = 0;
        for (std::size_t at = 0; at < format.size();) {
            const char c = format[at];
            if (c != '{' && c != '}') {
                m_Literals += c;
                ++at;
                continue;
            }
            if (at + 1 < format.size() && format[at + 1] == c) {
                m_Literals += c;
                at += 2;
                continue;
            }
            if (c == '}')
                return;
            std::size_t field = 0;
            std::size_t end = at + 1;
            for (; end < format.size() && end < at + 4 && format[end] >= '0' && format[end] <= '9'; ++end)
                field = field * 10 + static_cast<std::size_t>(format[end] - '0');
            if (end == at + 1 || end == format.size() || format[end] != '}' || field >= fields)
                return;
            m_Pieces.push_back({literal, m_Literals.size() - literal, field});
            literal = m_Literals.size();
            at = end + 1;
        }
        m_Pieces.push_back({literal, m_Literals.size() - literal, fields});
        m_Plain = true;
    }

    std::string m_Source;
    std::string m_Literals;
    std::vector<Piece> m_Pieces;
    bool m_Plain = false;
};

thread_local PlainFormat t_UrlFormat;
thread_local PlainFormat t_UrlWithoutColorFormat;
thread_local PlainFormat t_ColorFormat;

} // namespace

std::string BaseLink::GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                         std::string_view color, std::string_view display) {
    return t_UrlFormat.Format(UrlFormatString, type, action, EscapeParameters(parameters), color, display);
}

std::string BaseLink::GenerateDisplayTag(std::string_view type, std::string_view action, std::string_view parameters,
                                         std::string_view display) {
    return GenerateDisplayTag(type, action, parameters, DefaultLinkColor, display);
}

std::string BaseLink::GenerateWithoutColorDisplayTag(std::string_view type, std::string_view action,
                                                     std::string_view parameters, std::string_view display) {
    return t_UrlWithoutColorFormat.Format(UrlWithoutColorFormatString, type, action, EscapeParameters(parameters),
                                          display);
}

std::string BaseLink::GenerateNoActionTag(std::string_view color, std::string_view display) {
    return t_ColorFormat.Format(ColorFormatString, color, display);
}

std::string BaseLink::GenerateNoActionTag(std::string_view display) {
    return GenerateNoActionTag(DefaultNoActionLinkColor, display);
}

std::optional<BaseLink::ParamList> BaseLink::ReadParams(std::string_view paramsStr) {
    ParamList pairs = ReadParamPairs(paramsStr);
    // A link has a few pairs, which are compared with each other; a sender can write any number, which a set of
    // the keys seen so far checks in time in proportion to the count, and only up to the first repeated one.
    constexpr std::size_t FEW = 8;
    if (pairs.size() <= FEW) {
        for (std::size_t pair = 1; pair < pairs.size(); ++pair)
            for (std::size_t earlier = 0; earlier < pair; ++earlier)
                if (pairs[earlier].first == pairs[pair].first)
                    return std::nullopt;
        return pairs;
    }
    std::unordered_set<std::string_view> keys;
    for (const ParamPair& pair : pairs)
        if (!keys.insert(pair.first).second)
            return std::nullopt;
    return pairs;
}

std::map<std::string, std::string> BaseLink::ParseParamsStr(std::string_view paramsStr) {
    std::map<std::string, std::string> params;
    for (const ParamPair& pair : ReadParamPairs(paramsStr)) {
        if (!params.try_emplace(std::string(pair.first), pair.second).second)
            throw FormatError(fmt::format("the link parameter {} is given twice", pair.first));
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
            pieces.reserve(2);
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
    std::string converted = (s_ConvertSpecialColorString
                                 ? CBexaSymbolParser::ConvertBexaTextToVellumText(s_ConvertSpecialColorString(*text))
                                 : CBexaSymbolParser::ConvertBexaTextToVellumText(text))
                                .value_or("");

    std::vector<Found> shortForms;
    CollectShortForms(converted, shortForms);
    std::vector<Found> longForms;
    CollectLongForms(converted, longForms);

    // A tag is replaced where it was found. A long-form tag that overlaps a short form is gone once the short form
    // is replaced, since short forms come first; both lists are in text order, so one walk finds the overlaps.
    const std::size_t shortCount = shortForms.size();
    std::vector<Found> kept = std::move(shortForms);
    std::size_t next = 0;
    for (Found& link : longForms) {
        while (next < shortCount && kept[next].position + kept[next].length <= link.position)
            ++next;
        if (next < shortCount && kept[next].position < link.position + link.length)
            continue;
        kept.push_back(std::move(link));
    }
    if (kept.empty())
        return converted;
    std::inplace_merge(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(shortCount), kept.end(),
                       [](const Found& a, const Found& b) { return a.position < b.position; });

    std::string translated;
    std::size_t size = converted.size();
    for (const Found& link : kept)
        size += link.link->displayTag().size();
    translated.reserve(size);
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
        Core::CLogMgr::LogError(std::string(error.what()) + "\n");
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

} // namespace Quill::RichText
