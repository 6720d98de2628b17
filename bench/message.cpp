/*
 * Times the filling of a message template with three named placeholders, once by the game's
 * message manager with script values and once by a plain loop over strings. Prepare loads a design
 * table with the template and runs the sample script before the manager is asked for anything.
 * Both sides build their arguments ahead of the timed loop, so only the lookup and the formatting
 * are measured.
 */
#include "base/files.h"
#include "game/bindings/bindings.h"
#include "game/message_mgr.h"
#include "measure.h"
#include "script/convert.h"
#include "support/design_data.h"

#include <string>
#include <unordered_map>

namespace Quill::Bench {
namespace {

// Has to stay the same text as the Message in Prepare's table, or the two sides no longer do the
// same work.
constexpr std::string_view TEMPLATE = "你在{place}买下了{count}件{item}。";

void Prepare() {
    // The library may call a benchmark function many times, and the static makes the setup run
    // just once.
    static const bool ready = [] {
        Testing::LoadDesignTables(
            R"({ Message_Message = { BOUGHT = { Message = "你在{place}买下了{count}件{item}。" } } })");
        Game::BindGame();
        Script::Machine::Inst().Run(ReadFile(QUILL_SAMPLE_DIR "/scripts/sample/message_mgr.lua"), "message_mgr.lua");
        return true;
    }();
    (void)ready;
}

void FormatThroughTheCatalogue(benchmark::State& state) {
    Prepare();
    Game::MessageMgr& messages = Game::MessageMgr::Inst();
    Game::MessageMgr::ScriptMap arguments;
    arguments.insert_or_assign("place", Script::Value::From(std::string("集市")));
    arguments.insert_or_assign("count", Script::Value::From(3));
    arguments.insert_or_assign("item", Script::Value::From(std::string("松烟墨")));
    for (auto _ : state)
        benchmark::DoNotOptimize(messages.FormatMessageByName("BOUGHT", arguments));
}

// A hash-map lookup of the same template and a hand-written substitution into a reserved string.
void FormatByHand(benchmark::State& state) {
    const std::unordered_map<std::string, std::string> templates{{"BOUGHT", std::string(TEMPLATE)}};
    const std::unordered_map<std::string, std::string> arguments{{"place", "集市"}, {"count", "3"}, {"item", "松烟墨"}};
    for (auto _ : state) {
        const std::string& text = templates.find("BOUGHT")->second;
        std::string out;
        out.reserve(text.size() + 32);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t open = text.find('{', at);
            // Without an opening brace, close becomes npos as well, so one test covers both a
            // missing and an unclosed brace; the rest of the text is then copied as it is.
            const std::size_t close = open == std::string::npos ? open : text.find('}', open);
            if (close == std::string::npos) {
                out.append(text, at);
                break;
            }
            out.append(text, at, open - at);
            // For "{count}" close - open is 6, so the 5 characters after the brace are looked up.
            // An unknown name stays in the text with its braces.
            const auto found = arguments.find(text.substr(open + 1, close - open - 1));
            if (found != arguments.end())
                out += found->second;
            else
                out.append(text, open, close - open + 1);
            at = close + 1;
        }
        benchmark::DoNotOptimize(out);
    }
}

const Measure g_Format("message.format", FormatThroughTheCatalogue, FormatByHand);

} // namespace
} // namespace Quill::Bench
