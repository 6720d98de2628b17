#include "base/files.h"
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "support/design_data.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace Quill {
namespace {

// The names that the client's code and the sample's scripts hand to the catalogue as they stand, in quotes. A text
// that is no name (written in the player's language) is shown as it is, and is left out.
std::set<std::string> ShownNames() {
    constexpr std::string_view CALLS[] = {"ShowMessageByName(\"", "ShowMessage(\"", "FormatMessageByName(\"",
                                          "GetMessageByName(\"", "ShowMiddleNoticeWithMSgName(\""};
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

TEST(SampleMessages, EveryNameTheGameShowsHasItsTextInTheSamplesCatalogue) {
    Game::BindGame();
    Testing::LoadDesignTables(fmt::format("{{ Message_Message = (function() {} end)() }}",
                                          ReadFile(QUILL_SAMPLE_DIR "/design/Message_Message.lua")));
    const std::set<std::string> names = ShownNames();
    EXPECT_THAT(names, testing::IsSupersetOf({"Recording_Failed", "Voice_Send_Success"}));
    for (const std::string& name : names) {
        // A name without a row stands for its own text, and would reach the player as it is.
        const NullableText text = MessageMgr::Inst().GetMessageByName(name);
        EXPECT_TRUE(text && !text->empty() && *text != name) << name;
    }
}

} // namespace
} // namespace Quill
