#include "base/files.h"
#include "engine/graphics/picture.h"
#include "support/occurrences.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;
using Plinth::Picture;
using Plinth::Pixel;
using testing::HasSubstr;
using testing::Not;

const fs::path REPOSITORY = fs::path(QUILL_SAMPLE_DIR).parent_path();

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The code block that follows `marker` in `page`, or nothing.
std::string BlockAfter(const std::string& page, std::string_view marker) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t open = page.find('\n', page.find("```", at));
    const std::size_t close = page.find("\n```", open);
    return open == std::string::npos || close == std::string::npos ? "" : page.substr(open + 1, close - open);
}

// A shell's run in `folder` of `commands`, with standard error.
Outcome RunShell(const fs::path& folder, const std::string& commands) {
    WriteFileAtomically(folder / "commands.sh", commands);
    FILE* pipe = popen(fmt::format("cd '{}' && bash -euo pipefail commands.sh 2>&1", folder.string()).c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

// What the scripts of a run share: waits, taps, and the quest log opened as a player opens it, by entering the world
// from the login window and tapping the main window's button.
constexpr std::string_view PLAY = R"(
    local CUIManager = Quill.UI.CUIManager
    local function WaitUntil(what, condition)
        local deadline = Plinth.Clock.RealTime + 60
        while not condition() do
            assert(Plinth.Clock.RealTime < deadline, "gave up waiting for " .. what)
            coroutine.yield()
        end
    end
    local function Frames(count) for _ = 1, count do coroutine.yield() end end
    local function Tap(object)
        -- A relay takes one tap in a third of a second of game time.
        local after = Plinth.Clock.Time + 0.4
        WaitUntil("a tap's turn", function() return Plinth.Clock.Time > after end)
        local at, half = object.Position, Plinth.Screen.Height / 2
        local position = Plinth.Vector2(Plinth.Screen.Width / 2 + at.x * half, half + at.y * half)
        Plinth.Input.InjectTouch({ finger = 1, phase = Plinth.TouchPhase.Began, position = position })
        Plinth.Input.InjectTouch({ finger = 1, phase = Plinth.TouchPhase.Ended, position = position })
        Frames(2)
    end
    local function Show()
        if not SampleHome then
            WaitUntil("the login window", function() return SampleLogin end)
            Tap(SampleLogin.button)
            WaitUntil("the main window", function() return SampleHome end)
        end
        Tap(SampleHome.m_QuestLog)
        WaitUntil("the quest log", function() return CUIManager.IsLoaded(QuestLogWnd.Module) end)
        Frames(3)
        return CUIManager.instance:GetStagel(QuestLogWnd.Module)
    end
)";

// The README's commands for a game of one's own, run in a folder that looks like the repository once it is built:
// the sample and the build's scripts and programs are there. Between the copy of the sample and the rest, `change`
// may change the copy.
class OwnGame : public testing::Test {
protected:
    OwnGame() {
        // A copy: the commands copy it in turn, which would copy a link as a link.
        fs::copy(REPOSITORY / "sample", dir / "sample", fs::copy_options::recursive);
        fs::create_directory_symlink(REPOSITORY / "cmake", dir / "cmake");
        fs::create_directories(dir / "build/release");
        fs::create_directory_symlink(Programs(), dir / "build/release/bin");
    }

    static fs::path Programs() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin"; }

    void Pack(const std::function<void(const fs::path& game)>& change = {}) {
        const std::string commands = BlockAfter(ReadText(REPOSITORY / "README.md"), "<!-- own-game -->");
        const std::size_t copy = commands.find("cp -r sample game");
        ASSERT_NE(copy, std::string::npos) << "the README's commands no longer start from a copy of the sample";
        const std::size_t rest = commands.find('\n', copy) + 1;
        const Outcome copied = RunShell(dir.Path(), commands.substr(0, rest));
        ASSERT_EQ(copied.exitCode, 0) << copied.output;
        if (change)
            change(dir / "game");
        const Outcome packed = RunShell(dir.Path(), commands.substr(rest));
        ASSERT_EQ(packed.exitCode, 0) << packed.output;
    }

    // The packed game, run headless and offline with `script` after `PLAY`; its standard error goes to `Errors`, and
    // its last frame to "last.png".
    Outcome Play(std::string_view script) const {
        WriteFileAtomically(dir / "play.lua", std::string(PLAY) + std::string(script));
        return RunShell(dir.Path(), fmt::format("'{}' --headless --content content --home home --set update.server= "
                                                "--set game.server= --script play.lua --screenshot last.png "
                                                "2> errors.txt\n",
                                                (Programs() / "quill").string()));
    }
    std::string Errors() const { return ReadText(dir / "errors.txt"); }

    TempDir dir;
};

TEST_F(OwnGame, TheReadmesCommandsPackACopyOfTheSampleAsTheBuildDoes) {
    Pack();
    EXPECT_EQ(FilesBelow(dir / "content"), FilesBelow(Programs() / "content"));
}

// The window of docs/windows.md, added to the copy as the page says: its files, the lines it appends, and the lines
// it inserts before the first line of a file that holds a text ("<!-- insert: path before: text -->").
void FollowWindowsPage(const fs::path& game) {
    const std::string page = ReadText(REPOSITORY / "docs/windows.md");
    int changes = 0;
    for (const std::string_view kind : {"<!-- file: ", "<!-- append: ", "<!-- insert: "}) {
        for (std::size_t at = page.find(kind); at != std::string::npos; at = page.find(kind, at + 1)) {
            const std::size_t start = at + kind.size();
            const std::string marker = page.substr(start, page.find(" -->", start) - start);
            const std::string block = BlockAfter(page.substr(at), kind);
            ++changes;
            if (kind == "<!-- insert: ") {
                const std::size_t before = marker.find(" before: ");
                ASSERT_NE(before, std::string::npos) << marker;
                const fs::path path = game / marker.substr(0, before);
                std::string text = ReadText(path);
                const std::size_t found = text.find(marker.substr(before + 9));
                ASSERT_NE(found, std::string::npos) << marker;
                const std::size_t line = text.rfind('\n', found);
                text.insert(line == std::string::npos ? 0 : line + 1, block);
                WriteFileAtomically(path, text);
                continue;
            }
            const fs::path path = game / marker;
            fs::create_directories(path.parent_path());
            std::ofstream(path, kind == "<!-- file: " ? std::ios::trunc : std::ios::app) << block;
        }
    }
    ASSERT_EQ(changes, 6);
}

// Offline: the log is shown, its close button tapped, and the log shown again.
constexpr std::string_view QUEST_SCRIPT = R"(
    local wnd = Show()
    local list = wnd:Find("QuestsView"):GetComponent("Quill.UI.UISimpleTableView")
    local function Text(row) return list:GetCellByIndex(row):Find("Text"):GetComponent("ToolkitLabel").text end
    print("quest log: " .. Text(0) .. ", " .. Text(1) .. "; row 49 is " .. (list:GetCellByIndex(49) and "live" or "not live"))
    Tap(wnd:Find("Close"))
    WaitUntil("the close", function() return not CUIManager.IsLoaded(QuestLogWnd.Module) end)
    print("quest log: closed")
    Show()
)";

MATCHER_P(Near, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b);
}

TEST_F(OwnGame, TheWindowOfTheWindowsPageOpensFromTheMainWindowClosesOnItsButtonAndShows) {
    Pack(FollowWindowsPage);
    const Outcome outcome = Play(QUEST_SCRIPT);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output << Errors();
    EXPECT_THAT(outcome.output, HasSubstr("quest log: Quest 1, Quest 2; row 49 is not live\nquest log: closed\n"));
    EXPECT_THAT(Errors(), Not(HasSubstr("stack traceback")));

    const Picture shot = Picture::Decode(ReadFile(dir / "last.png"));
    // A point in the window's units, from the screen's middle, +Y up.
    const auto at = [&](float x, float y) {
        const float scale = static_cast<float>(shot.Height()) / 1920;
        return shot.At(static_cast<int>(std::floor(static_cast<float>(shot.Width()) / 2 + x * scale)),
                       static_cast<int>(std::floor(static_cast<float>(shot.Height()) / 2 + y * scale)));
    };
    EXPECT_THAT(at(0, -900), Near(Pixel{41, 77, 56, 255})) << "the backdrop";
    EXPECT_THAT(at(400, 620), Near(Pixel{250, 245, 235, 255})) << "the first row";
}

// A script error on purpose in the window of docs/windows.md: its `Update` fails in every frame, and so does its
// list's data source for one row.
void BreakTheQuestLog(const fs::path& game) {
    FollowWindowsPage(game);
    std::ofstream(game / "scripts/sample/quest_log_wnd.lua", std::ios::app) << R"(
function QuestLogWnd:Update()
    local entries = nil
    return entries.count
end

local Row = QuestLogWnd.Row
function QuestLogWnd:Row(index)
    if index == 3 then
        error("there is no quest " .. index)
    end
    return Row(self, index)
end
)";
}

TEST_F(OwnGame, AScriptErrorInAWindowReachesStandardErrorOnceWithTheClassAndMethodAndThenItsRepeats) {
    Pack(BreakTheQuestLog);
    const Outcome outcome = Play("Show() Frames(30)");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output << Errors();
    const std::string errors = Errors();
    const auto count = [&](std::string_view part) { return Testing::Occurrences(errors, part); };
    EXPECT_EQ(count("stack traceback:"), 2U) << errors;
    EXPECT_EQ(count("attempt to index a nil value (local 'entries')\nstack traceback:"), 1U) << errors;
    EXPECT_EQ(count("in method 'QuestLogWnd:Update' <sample/quest_log_wnd:"), 1U) << errors;
    EXPECT_THAT(errors, HasSubstr("attempt to index a nil value (local 'entries') (repeated "));
    EXPECT_EQ(count("there is no quest 3\nstack traceback:"), 1U) << errors;
    EXPECT_EQ(count("in method 'QuestLogWnd:CellForRowAtIndex' <sample/quest_log_wnd:"), 1U) << errors;
    EXPECT_THAT(errors, Not(HasSubstr("duplicate index")));
}

} // namespace
} // namespace Quill::Testing
