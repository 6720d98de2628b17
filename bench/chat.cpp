// Times the translation of chat markup into label text. The engine's translator runs over a
// backlog of a thousand lines and is set against a single-pass translator built on PCRE2, whose
// output is compared with the engine's before timing. A second measure feeds the engine's
// translator tangled markup at two sizes to show how its cost grows with length. Prepare has to
// run first in each benchmark, since it installs the link parsers, the colour hook and the script
// functions for item ids. The define must precede pcre2.h, which takes its character width from
// it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "base/text.h"
#include "measure.h"
#include "richtext/bindings/bindings.h"
#include "richtext/chat_link.h"
#include "richtext/chat_link_kinds.h"
#include "script/convert.h"
#include "script/machine.h"

#include <lua.hpp>
#include <pcre2.h>

#include <array>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

using namespace Quill::Bench;

namespace {

using Quill::RichText::ChatLinkMgr;

// OnePass repeats these names and colours in its pattern and in Translate. A change here has to be
// made there too, or the comparison in Substitute fails.
const std::array<std::pair<std::string_view, std::string_view>, 3> COLORS = {
    {{"[gold]", "[FFD700]"}, {"[red]", "[FF0000]"}, {"[sky]", "[66CCFF]"}}};

void Prepare() {
    // A local static, so the setup runs once however many benchmarks call this.
    // ReadableStringToUUID returns its bytes as separate results: 01ab gives 1 and 171, while a
    // text that is empty, of odd length or not lower-case hex gives none.
    static const bool prepared = [] {
        Quill::RichText::BindRichText();
        Quill::Script::Machine::Inst().Run(R"(
            function UUIDToReadableString(bytes)
                return (bytes:gsub(".", function(c) return string.format("%02x", c:byte()) end))
            end
            function ReadableStringToUUID(text)
                if #text == 0 or #text % 2 == 1 or text:find("[^0-9a-f]") then return end
                local bytes = {}
                for pair in text:gmatch("..") do bytes[#bytes + 1] = tonumber(pair, 16) end
                return table.unpack(bytes)
            end)",
                                           "bench");
        ChatLinkMgr::_links.try_emplace("item", Quill::RichText::LinkParser(&Quill::RichText::ChatItemLink::Parse));
        ChatLinkMgr::_links.try_emplace("player", Quill::RichText::LinkParser(&Quill::RichText::ChatPlayerLink::Parse));
        ChatLinkMgr::s_ConvertSpecialColorString = [](const std::string& text) {
            std::string replaced = text;
            for (const auto& [token, color] : COLORS)
                replaced = Quill::ReplaceAll(replaced, token, color);
            return replaced;
        };
        return true;
    }();
    (void)prepared;
}

// A channel's backlog: names in colour, item and player links of both forms, web links, codes and plain talk.
std::vector<std::string> Backlog() {
    const std::string_view lines[] = {
        "[gold]Bo[-]: look at [Axe<i:ff8000:01ab>] #12 and <link url={Id=https://a.cn/x?q=1,Display=guide}>",
        "#Rred#n words from [Cy<p:77>] to <link player={Id=9,Name=\"Li\"}> #I(gold,5)",
        "[sky]team[-] up at <link item={Id=0a0b,Name=\"Bow\"}> now## #3#4 please",
        "just some plain chat text without any markup in it at all, as most lines are",
        "<link action={Text=\"here\"}> [red]warning[-] #bbold#n [Di<p:12345678901>]",
    };
    std::vector<std::string> backlog;
    backlog.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        backlog.emplace_back(lines[i % std::size(lines)]);
    return backlog;
}

void Translate(benchmark::State& state) {
    Prepare();
    const std::vector<std::string> backlog = Backlog();
    for (auto _ : state) {
        for (const std::string& line : backlog)
            benchmark::DoNotOptimize(ChatLinkMgr::TranslateToVellumText(line));
    }
}

using Pcre = std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)>;
using Groups = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// Null stands for failure, both when the pattern is rejected and when it cannot be compiled to
// machine code, which pcre2_jit_match needs.
Pcre Compile(std::string_view pattern, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    Pcre code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                            PCRE2_DOTALL | PCRE2_UTF | options, &error, &offset, nullptr),
              pcre2_code_free);
    if (code && pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) != 0)
        code.reset();
    return code;
}

// A group of the last match, empty when it took no part.
std::string_view Group(std::string_view subject, const PCRE2_SIZE* groups, int number) {
    // Offsets come in pairs, the start at 2 * number and the end right after it. A group that took
    // part but matched nothing also comes back empty, so a caller who must tell the two apart has
    // to test for PCRE2_UNSET.
    if (groups[2 * number] == PCRE2_UNSET)
        return {};
    return subject.substr(groups[2 * number], groups[2 * number + 1] - groups[2 * number]);
}

// The whole translation written out for this backlog's markup: one pass over the line with one pattern of
// alternatives (colour names, `#` codes, short links, long links), each match answered as the translation answers
// it: codes close what earlier codes opened, link parameters are read as key = value pairs by their own pattern,
// numbers and item ids are checked (the latter by the same script function), and the clickable parameters are
// escaped. The output is the same as ours, which is checked before timing.
class OnePass {
public:
    // The group numbers tell the alternatives apart: 1 is a colour name, 2 a code, 3 to 5 the
    // short link's name, kind and rest, 6 and 7 the long link's keyword and parameters. Translate
    // depends on this numbering. The match data are sized from the patterns, so the patterns must
    // be declared, and thus built, before them.
    OnePass()
        : m_Line(Compile(R"(\[(gold|red|sky)\]|#(#|[Cc][0-9a-fA-F]{6}|.?))"
                         R"(|\[([^\[\]]+?)<(.+?):(.+?)>\]|<link\s+(url|action|item|player)=\{(.+?)\}>)",
                         0)),
          // Pairs are parted by any white space, the tag's own opening by ASCII's only, as in the translation.
          m_Pair(Compile(R"(([^,\s]+?)\s*=\s*(?:[{](.+?)[}]|["]?([^,"\s]+)["]?))", PCRE2_UCP)),
          m_LineGroups(m_Line ? pcre2_match_data_create_from_pattern(m_Line.get(), nullptr) : nullptr,
                       pcre2_match_data_free),
          m_PairGroups(m_Pair ? pcre2_match_data_create_from_pattern(m_Pair.get(), nullptr) : nullptr,
                       pcre2_match_data_free) {}

    // Has to be true before Translate is called, which uses the patterns without checking them.
    bool Compiled() const { return m_Line && m_Pair; }

    // Copies what lies between matches as it stands and rewrites each match. The output is emptied
    // first, so it must not own the characters that line views.
    void Translate(std::string_view line, std::string& text) {
        text.clear();
        m_Open = 0;
        const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(m_LineGroups.get());
        const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
        PCRE2_SIZE at = 0;
        // Each alternative takes in at least one character, so the position moves on with every
        // match and the loop ends. No match, or an error, leaves the remainder to be copied
        // unchanged.
        while (at <= line.size() &&
               pcre2_jit_match(m_Line.get(), subject, line.size(), at, 0, m_LineGroups.get(), nullptr) > 0) {
            text.append(line, at, groups[0] - at);
            const std::string_view whole = Group(line, groups, 0);
            // The alternatives are told apart by offset and not by length: a lone # at the end of
            // a line sets group 2 to an empty text, which would otherwise be taken for a link.
            if (groups[2] != PCRE2_UNSET) {
                const std::string_view name = Group(line, groups, 1);
                text += name == "gold" ? "[FFD700]" : name == "red" ? "[FF0000]" : "[66CCFF]";
            } else if (groups[4] != PCRE2_UNSET) {
                Code(Group(line, groups, 2), text);
            } else if (groups[6] != PCRE2_UNSET) {
                // A refused link is written out as it came. That works because both link methods
                // add nothing to the output before they return false.
                if (!ShortLink(Group(line, groups, 3), Group(line, groups, 4), Group(line, groups, 5), text))
                    text += whole;
            } else if (!LongLink(Group(line, groups, 6), Group(line, groups, 7), text)) {
                text += whole;
            }
            at = groups[1];
        }
        if (at < line.size())
            text.append(line, at);
        Close(text);
    }

private:
    static constexpr std::string_view HEX = "0123456789abcdef";

    // Closes in reverse order of opening: after #R the output gets [-] and then [/c].
    void Close(std::string& text) {
        while (m_Open > 0)
            text += m_Closers[--m_Open];
    }

    void Code(std::string_view code, std::string& text) {
        if (code == "#") {
            text += '#';
            return;
        }
        if (code.empty())
            return;
        Close(text);
        const char c = code[0];
        // A letter's position picks the tag at the same position: R is at 6, which holds [ff0000].
        // C is not in the list, so a hex colour goes on to the length test.
        static constexpr std::string_view COLOURS = "ABGKNPRVWY";
        static constexpr std::string_view TAGS[] = {"[9cf46c]", "[0000ff]", "[00ff00]", "[000000]", "[ff1200]",
                                                    "[ff40ff]", "[ff0000]", "[8000ff]", "[ffffff]", "[ffff00]"};
        if (const std::size_t colour = COLOURS.find(c); colour != std::string_view::npos) {
            text += "[c]";
            text += TAGS[colour];
            m_Closers[m_Open++] = "[/c]";
            m_Closers[m_Open++] = "[-]";
        } else if (code.size() == 7) {
            // Seven bytes can only be C and six hex digits, as other codes are one character, at
            // most four bytes in UTF-8. Cff8000 becomes [c][ff8000].
            text += "[c][";
            text += code.substr(1);
            text += ']';
            m_Closers[m_Open++] = "[/c]";
            m_Closers[m_Open++] = "[-]";
        } else if (c == 'b' || c == 'u') {
            text += c == 'b' ? "[b]" : "[u]";
            m_Closers[m_Open++] = c == 'b' ? "[/b]" : "[/u]";
        } else if (c == 'r') {
            text += '\n';
        } else if (c == 'I' || (c >= '0' && c <= '9')) {
            // The pattern takes a single digit, so #12 gives #1 here and the 2 follows as plain
            // text.
            text += '#';
            text += code;
        } else if (c != 'n' && c != 'Z') {
            text += code;
        }
    }

    static constexpr std::array<bool, 256> ESCAPED = [] {
        // Filled at compile time. Bytes outside 32 to 126 are marked by range, so each byte of a
        // longer UTF-8 character is escaped on its own.
        std::array<bool, 256> escaped{};
        for (std::size_t byte = 0; byte < escaped.size(); ++byte)
            escaped[byte] = byte < 32 || byte > 126;
        for (const char c : std::string_view("&;:<>=?'/\\!#%+$,{}|^[]@\"`"))
            escaped[static_cast<unsigned char>(c)] = true;
        return escaped;
    }();

    static void Escape(std::string_view parameters, std::string& text) {
        for (const char c : parameters) {
            // A plain char may be negative, which would index outside ESCAPED. As an unsigned
            // byte, 0xE3 comes out as %e3.
            const auto byte = static_cast<unsigned char>(c);
            if (c == ' ') {
                text += '+';
            } else if (ESCAPED[byte]) {
                const char escaped[] = {'%', HEX[byte >> 4], HEX[byte & 15]};
                text.append(escaped, 3);
            } else {
                text += c;
            }
        }
    }

    // The action's parameters are joined by commas before they are escaped.
    static void Clickable(std::string_view type, std::string_view action,
                          std::initializer_list<std::string_view> parameters, std::string_view colour,
                          std::string_view display, std::string& text) {
        // Only the parameters are escaped; type, action, colour and display go in as they are.
        // Parameters a and b become a%2cb, where %2c is the escaped comma.
        text += R"([url={"type":")";
        text += type;
        text += R"(","action":")";
        text += action;
        text += R"(","parameters":")";
        bool first = true;
        for (const std::string_view parameter : parameters) {
            if (!first)
                text += "%2c";
            Escape(parameter, text);
            first = false;
        }
        text += R"("}][)";
        text += colour;
        text += "][\r";
        text += display;
        text += "][-][/url]";
    }

    // The whole text must be digits and fit in 64 unsigned bits: 12345678901 passes, while an
    // empty text, a sign, a trailing letter or an overflow is refused.
    static bool IsNumber(std::string_view digits) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
    }

    // What the game's scripts make of an item id: its bytes, or nothing.
    static bool IsItemId(std::string_view id) {
        if (id.empty())
            return false;
        lua_State* state = Quill::Script::Machine::Inst().State();
        // The stack height is kept so that settop can drop whatever the call left, results or an
        // error message alike. A failed call leaves bytes empty and so counts as no id.
        const int top = lua_gettop(state);
        lua_getglobal(state, "ReadableStringToUUID");
        lua_pushlstring(state, id.data(), id.size());
        std::string bytes;
        if (lua_pcall(state, 1, LUA_MULTRET, 0) == LUA_OK) {
            // Results start just above the old top. A zero byte still adds a character, so the id
            // 00 is accepted.
            for (int result = top + 1; result <= lua_gettop(state); ++result)
                bytes += static_cast<char>(static_cast<std::uint8_t>(lua_tonumber(state, result)));
        }
        lua_settop(state, top);
        return !bytes.empty();
    }

    // Splits rest at the colons and skips empty pieces: ff8000:01ab gives a colour and an item id.
    // Three slots are enough, since a third piece already makes the count wrong for both kinds.
    bool ShortLink(std::string_view name, std::string_view kind, std::string_view rest, std::string& text) {
        std::array<std::string_view, 3> pieces;
        std::size_t count = 0;
        for (std::size_t begin = 0; begin <= rest.size() && count < pieces.size();) {
            const std::size_t end = std::min(rest.find(':', begin), rest.size());
            if (end > begin)
                pieces[count++] = rest.substr(begin, end - begin);
            begin = end + 1;
        }
        if (kind == "i" && count == 2 && IsItemId(pieces[1])) {
            Clickable("i", "ItemClick", {pieces[1]}, pieces[0], name, text);
            return true;
        }
        if (kind == "p" && count == 1 && IsNumber(pieces[0])) {
            Clickable("p", "PlayerClick", {pieces[0], name}, "80C5FF", name, text);
            return true;
        }
        return false;
    }

    // Collects the pairs first and then answers by keyword. Id=9,Name="x" gives Id 9 and Name x,
    // without the quotes. A repeated key or a ninth pair refuses the whole link.
    bool LongLink(std::string_view keyword, std::string_view parameters, std::string& text) {
        std::array<std::pair<std::string_view, std::string_view>, 8> pairs;
        std::size_t count = 0;
        const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(m_PairGroups.get());
        const auto subject = reinterpret_cast<PCRE2_SPTR>(parameters.data());
        for (PCRE2_SIZE at = 0; at < parameters.size() && pcre2_jit_match(m_Pair.get(), subject, parameters.size(), at,
                                                                          0, m_PairGroups.get(), nullptr) > 0;
             at = groups[1]) {
            const std::string_view key = Group(parameters, groups, 1);
            for (std::size_t earlier = 0; earlier < count; ++earlier)
                if (pairs[earlier].first == key)
                    return false;
            if (count == pairs.size())
                return false;
            pairs[count++] = {key,
                              groups[4] != PCRE2_UNSET ? Group(parameters, groups, 2) : Group(parameters, groups, 3)};
        }
        // A missing key reads as empty, so the checks on Id and Text refuse missing and empty
        // alike, while a missing Name or Display goes through as empty text.
        const auto get = [&](std::string_view key) {
            for (std::size_t pair = 0; pair < count; ++pair)
                if (pairs[pair].first == key)
                    return pairs[pair].second;
            return std::string_view();
        };
        if (keyword == "url") {
            if (get("Id").empty())
                return false;
            Clickable("url", "WebLinkClick", {get("Id")}, "00C932", get("Display"), text);
        } else if (keyword == "action") {
            if (get("Text").empty())
                return false;
            text += "[00C932]\r";
            text += get("Text");
            text += "[-]";
        } else if (keyword == "item") {
            if (!IsItemId(get("Id")))
                return false;
            Clickable("item", "ItemClick", {get("Id"), get("Name")}, "ab7df3", get("Name"), text);
        } else {
            // The line pattern admits four keywords, so what reaches this branch is a player link.
            if (!IsNumber(get("Id")))
                return false;
            Clickable("player", "PlayerClick", {get("Id"), get("Name")}, "80C5FF", get("Name"), text);
        }
        return true;
    }

    Pcre m_Line;
    Pcre m_Pair;
    Groups m_LineGroups;
    // Kept apart from m_LineGroups because LongLink matches while Translate still needs the end
    // offset of the line's own match.
    Groups m_PairGroups;
    // Two slots are enough: Code empties the stack before it opens anything, and it opens two tags
    // at most. The views point at string literals, so nothing here needs freeing.
    std::array<std::string_view, 2> m_Closers;
    std::size_t m_Open = 0;
};

void Substitute(benchmark::State& state) {
    Prepare();
    OnePass translator;
    if (!translator.Compiled()) {
        state.SkipWithError("the patterns do not compile");
        return;
    }
    const std::vector<std::string> backlog = Backlog();
    std::string text;
    // Each line is compared before timing starts, so a yardstick that gives a different answer is
    // reported and not measured.
    for (const std::string& line : backlog) {
        translator.Translate(line, text);
        if (text != ChatLinkMgr::TranslateToVellumText(line)) {
            state.SkipWithError("the yardstick's output differs from the translation's");
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& line : backlog) {
            translator.Translate(line, text);
            benchmark::DoNotOptimize(text);
        }
    }
}

// What any sender may write to slow a reader down: tags and links that are opened and never closed, then a link that
// is closed around parameters whose keys and braces never end a value.
std::string Hostile(int pieces) {
    const std::string_view parts[] = {"[url=", "{", "#I(", "<link url={", "[a<p:", "<link ", "[x<", "}", "[b]", "#"};
    const std::string_view parameters[] = {"a ={b", "k={", "c= \"d", "=={", " ,", "x=\"", "\xE3\x80\x80= {"};
    std::string text;
    // The first half of the pieces cycles through openings and the second through parameters; with
    // an odd count the extra piece falls in the second half.
    for (int i = 0; i < pieces / 2; ++i)
        text += parts[i % std::size(parts)];
    text += "<link url={";
    for (int i = pieces / 2; i < pieces; ++i)
        text += parameters[i % std::size(parameters)];
    return text + "}>";
}

template <int Pieces>
void TranslateHostile(benchmark::State& state) {
    Prepare();
    const std::string text = Hostile(Pieces);
    for (auto _ : state)
        benchmark::DoNotOptimize(ChatLinkMgr::TranslateToVellumText(text));
}

const Measure g_Translate("chat.translate", Translate, Substitute);
// The yardstick is the same translation on a tenth of the pieces, so a cost that grows in step
// with length comes out about ten times as high.
const Measure g_TranslateGrowth("chat.translate_growth", "50000 / 5000 pieces", TranslateHostile<50000>,
                                TranslateHostile<5000>);

} // namespace
