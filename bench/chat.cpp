#define PCRE2_CODE_UNIT_WIDTH 8
#include "base/text.h"
#include "measure.h"
#include "richtext/bindings/bindings.h"
#include "richtext/chat_link.h"
#include "richtext/chat_link_kinds.h"
#include "script/machine.h"

#include <pcre2.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace Quill::Bench;

namespace {

using Quill::ChatLinkMgr;

const std::array<std::pair<std::string_view, std::string_view>, 3> COLORS = {
    {{"[gold]", "[FFD700]"}, {"[red]", "[FF0000]"}, {"[sky]", "[66CCFF]"}}};

void Prepare() {
    static const bool prepared = [] {
        Quill::BindRichText();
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
        ChatLinkMgr::_links.try_emplace("item", Quill::LinkParser(&Quill::ChatItemLink::Parse));
        ChatLinkMgr::_links.try_emplace("player", Quill::LinkParser(&Quill::ChatPlayerLink::Parse));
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

// The same kinds of markup found in one pass over the line by one pattern of alternatives (colour names, codes, short
// links, long links), each match answered with a replacement of about the size that the translation writes, made of
// the groups it caught.
void Substitute(benchmark::State& state) {
    const std::string_view pattern = R"(\[(gold|red|sky)\]|#([RGBYWb]|c[0-9a-fA-F]{6}))"
                                     R"(|\[([^\[\]]+?)<(.+?):(.+?)>\]|<link\s+(url|action|item|player)=\{(.+?)\}>)";
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_DOTALL | PCRE2_UTF, &error,
                      &offset, nullptr),
        pcre2_code_free);
    if (!code || pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) != 0) {
        state.SkipWithError("the pattern does not compile");
        return;
    }
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
    const std::vector<std::string> backlog = Backlog();
    const PCRE2_SIZE* groups = pcre2_get_ovector_pointer(match.get());
    std::string text;
    for (auto _ : state) {
        for (const std::string& line : backlog) {
            const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
            const auto group = [&](int number) {
                return std::string_view(line).substr(groups[2 * number], groups[2 * number + 1] - groups[2 * number]);
            };
            text.clear();
            PCRE2_SIZE at = 0;
            while (at <= line.size() &&
                   pcre2_jit_match(code.get(), subject, line.size(), at, 0, match.get(), nullptr) > 0) {
                text.append(line, at, groups[0] - at);
                if (groups[2] != PCRE2_UNSET) {
                    const std::string_view name = group(1);
                    text += name == "gold" ? "[FFD700]" : name == "red" ? "[FF0000]" : "[66CCFF]";
                } else if (groups[4] != PCRE2_UNSET) {
                    text += "[c][ff0000]";
                } else if (groups[6] != PCRE2_UNSET) {
                    text += R"([url={"type":")";
                    text += group(4);
                    text += R"(","action":"PlayerClick","parameters":")";
                    text += group(5);
                    text += R"("}][80C5FF][)";
                    text += group(3);
                    text += "][-][/url]";
                } else {
                    text += R"([url={"type":")";
                    text += group(6);
                    text += R"(","action":"WebLinkClick","parameters":")";
                    text += group(7);
                    text += R"("}][00C932][)";
                    text += group(7);
                    text += "][-][/url]";
                }
                at = groups[1] > groups[0] ? groups[1] : groups[1] + 1;
            }
            if (at < line.size())
                text.append(line, at);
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
const Measure g_TranslateGrowth("chat.translate_growth", "50000 / 5000 pieces", TranslateHostile<50000>,
                                TranslateHostile<5000>);

} // namespace
