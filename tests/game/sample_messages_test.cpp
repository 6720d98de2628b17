#include "base/files.h"
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "support/design_data.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <vector>

namespace Quill::Game {
namespace {

// The names that the client's code and the sample's scripts hand to the catalogue as they stand, in quotes. A text
// that is no name (written in the player's language) is shown as it is, and is left out.
std::set<std::string> ShownNames() {
    constexpr std::string_view CALLS[] = {
        "ShowMessageByName(\"",           "ShowMessage(\"",  "FormatMessageByName(\"", "GetMessageByName(\"",
        "ShowMiddleNoticeWithMSgName(\"", "Session.Text(\"", "session.Text(\""};
    std::set<std::string> names;
    const std::filesystem::path sample = QUILL_SAMPLE_DIR;
    for (const std::filesystem::path& root : {sample.parent_path() / "src", sample}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".lua")
                continue;
            const Bytes text = ReadFile(entry.path());
            for (const std::string_view call : CALLS) {
                for (std::size_t at = text.find(call); at != Bytes::npos; at = text.find(call, at)) {
                    at += call.size();
                    const std::string name = text.substr(at, text.find('"', at) - at);
                    if (std::ranges::all_of(
                            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
                        names.insert(name);
                }
            }
        }
    }
    return names;
}

// The string literals of a script, as written between their quotes, comments left out.
std::vector<std::string> Literals(std::string_view source) {
    // The text of a long bracket ("[[", "[=[" ...) opened at `at`, with `at` moved past its end; null when none opens
    // there.
    const auto Long = [source](std::size_t& at) -> std::optional<std::string_view> {
        std::size_t open = at + 1;
        while (open < source.size() && source[open] == '=')
            ++open;
        if (at >= source.size() || source[at] != '[' || open >= source.size() || source[open] != '[')
            return std::nullopt;
        const std::string close = "]" + std::string(open - at - 1, '=') + "]";
        const std::size_t end = source.find(close, open + 1);
        const std::string_view text = source.substr(open + 1, end - open - 1);
        at = end == std::string_view::npos ? source.size() : end + close.size();
        return text;
    };
    std::vector<std::string> literals;
    std::size_t at = 0;
    while (at < source.size()) {
        const char c = source[at];
        if (source.substr(at, 2) == "--") {
            at += 2;
            if (!Long(at))
                at = std::min(source.find('\n', at), source.size());
        } else if (c == '"' || c == '\'') {
            std::string text;
            for (++at; at < source.size() && source[at] != c; ++at) {
                if (source[at] == '\\' && at + 1 < source.size())
                    text += source[at++];
                text += source[at];
            }
            literals.push_back(text);
            ++at;
        } else if (const std::optional<std::string_view> text = Long(at)) {
            literals.emplace_back(*text);
        } else {
            ++at;
        }
    }
    return literals;
}

TEST(SampleMessages, EveryNameTheGameShowsHasItsTextInTheSamplesCatalogue) {
    Game::BindGame();
    Testing::LoadDesignTables(fmt::format("{{ Message_Message = (function() {} end)() }}",
                                          ReadFile(QUILL_SAMPLE_DIR "/design/Message_Message.lua")));
    const std::set<std::string> names = ShownNames();
    EXPECT_THAT(names, testing::Contains("SERVER_NOT_SET"));
    EXPECT_THAT(names, testing::IsSupersetOf({"Recording_Failed", "Voice_Send_Success"}));
    for (const std::string& name : names) {
        // A name without a row stands for its own text, and would reach the player as it is.
        const NullableText text = MessageMgr::Inst().GetMessageByName(name);
        EXPECT_TRUE(text && !text->empty() && *text != name) << name;
    }
}

// The sample's windows write no text of the player's language themselves: each is a name in the catalogue, written
// in capitals with underscores, as the windows' tables and calls hold it. The notice alone ships as written, for a
// patch replaces it with another.
TEST(SampleMessages, TheSamplesWindowsShowOnlyTextsOfTheCatalogue) {
    Game::BindGame();
    Testing::LoadDesignTables(fmt::format("{{ Message_Message = (function() {} end)() }}",
                                          ReadFile(QUILL_SAMPLE_DIR "/design/Message_Message.lua")));
    const std::regex NAME("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUILL_SAMPLE_DIR "/scripts/sample")) {
        if (entry.path().extension() != ".lua" || entry.path().filename() == "notice.lua")
            continue;
        for (const std::string& literal : Literals(ReadFile(entry.path()))) {
            EXPECT_TRUE(std::ranges::all_of(literal, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                << entry.path().filename() << " shows \"" << literal << "\" as written";
            if (std::regex_match(literal, NAME))
                names.insert(literal);
        }
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"SERVER_NOT_SET", "SERVER_NOT_CONNECTED", "PLAYER_LEVEL",
                                              "SETTINGS_POWER_SAVING", "BAG_SAYING_5"}));
    for (const std::string& name : names) {
        const NullableText text = MessageMgr::Inst().GetMessageByName(name);
        EXPECT_TRUE(text && !text->empty() && *text != name) << name;
    }
}

TEST(SampleMessages, ALiteralIsReadBetweenItsQuotesAndCommentsAreLeftOut) {
    EXPECT_THAT(Literals("a = \"x\\\"y\" -- \"no\"\nb = 'z' --[[ \"no\" ]] c = [==[long]] ]==] --[=[ 'no' ]=]"),
                testing::ElementsAre("x\\\"y", "z", "long]] "));
}

} // namespace
} // namespace Quill::Game
