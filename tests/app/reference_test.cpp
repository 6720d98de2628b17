/*
 * Holds the checked-in docs/reference to two tools that run as processes of their own. The first
 * test has the generator write into a temporary folder and compares the result with the checked-in
 * files in both directions, then spot-checks some lines. The second gives the checked-in stubs to
 * the Python checker, first with the sample's scripts, which must pass, and then with small
 * scripts written for the purpose. It reads the stubs from the repository, so stale ones affect it
 * as well.
 */
#include "base/files.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The sample's folder lies directly below the repository, so its parent is the root that the other
// paths start from.
const fs::path REPOSITORY = fs::path(QUILL_SAMPLE_DIR).parent_path();

// Maps each file's bare name to its whole text. It does not descend into subfolders, and the bare
// names are what let two folders in different places be compared.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// Runs the checker on `scripts`, which goes into the shell's command as it stands so that one call
// can name several paths; the caller must quote each of them. Standard error is merged into the
// output.
Outcome Check(const fs::path& stubs, const std::string& scripts) {
    FILE* pipe = popen(fmt::format("python3 '{}' '{}' {} 2>&1", (REPOSITORY / "cmake/check_stubs.py").string(),
                                   stubs.string(), scripts)
                           .c_str(),
                       "r");
    std::string output;
    // `c` is an int so that EOF stays distinct from the byte 0xFF.
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    // The pipe has been read to its end by now, so the checker cannot block on a full pipe while
    // this waits. A checker ended by a signal gives -1, which matches neither the 0 nor the 1 that
    // the tests expect.
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Reference, TheCheckedInReferenceIsWhatTheBindingsDeclare) {
    const TempDir dir;
    const Outcome run = RunProgram("quill-reference", dir.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto made = FilesOf(dir.Path());
    const auto checkedIn = FilesOf(REPOSITORY / "docs/reference");
    // With nothing made, the loop below would compare nothing.
    ASSERT_FALSE(made.empty());
    for (const auto& [name, text] : made) {
        const auto found = checkedIn.find(name);
        // The test for end() must come first, as `found` may not be dereferenced there. It is an
        // EXPECT so that one run names every stale file.
        EXPECT_TRUE(found != checkedIn.end() && found->second == text)
            << "docs/reference/" << name << " is not current: build the target \"reference\"";
    }
    // The other direction finds a file that stayed behind after the generator stopped making it.
    for (const auto& [name, text] : checkedIn)
        EXPECT_TRUE(made.contains(name)) << "docs/reference/" << name << " is no longer made";
    // A static with its slot, and a method whose parameters count after the object.
    EXPECT_THAT(made.at("Quill.UI.md"),
                HasSubstr("| `ShowUI` | static | `fun(arg1: Quill.UI.CUIModule\\|nil)` | yes |"));
    // The bar is escaped here because it stands in a cell of a Markdown table; quill.lua has it
    // bare.
    EXPECT_THAT(made.at("Quill.UI.md"), HasSubstr("| `ShowUI` | method | `fun(self, arg1: string[]\\|nil)` | yes |"));
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("---@class Quill.UI.CUIManager : Plinth.Behaviour\n"));
    // In the stubs, the method and the static are one field.
    EXPECT_THAT(made.at("quill.lua"),
                HasSubstr("---@field ShowUI (fun(self, arg1: string[]|nil)|fun(arg1: Quill.UI.CUIModule|nil)|"));
    // A list of values that may be nil, and an event with the type of its listeners.
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("fun(arg1: string): (AccountInfo|nil)[]\n"));
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("---@field onClick Quill.Event<fun(arg1: Plinth.SceneObject|nil)>\n"));
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("---@class Quill.Event<F>\n---@field Add fun(self, arg1: F)\n"));
    // Calling a class gives an instance of it, whatever its factory gives in C++.
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("---@overload fun(): Quill.Game.CAudioPlayMgr\n"));
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("---@overload fun(): AccountInfo\n"));
    // The functions among the globals, which no class declares.
    EXPECT_THAT(made.at("quill.lua"),
                HasSubstr("---@param value any\n---@return boolean\nfunction isalive(value) end\n"));
    EXPECT_THAT(made.at("quill.lua"), HasSubstr("function hotfix(class, method, replacement) end\n"));
    EXPECT_THAT(made.at("globals.md"), HasSubstr("| `ReleaseAllHotFix` | `fun()` |\n"));
    EXPECT_THAT(made.at("globals.md"), HasSubstr("## IOSBrightness\n\nScripts see nothing of this class but its name"));
}

TEST(Reference, TheStubsResolveEveryNameTheSampleUsesAndNoMisspeltOne) {
    const fs::path stubs = REPOSITORY / "docs/reference/quill.lua";
    const std::string sample = (REPOSITORY / "sample").string();
    const Outcome sampleNames = Check(stubs, fmt::format("'{0}/scripts' '{0}/tour.lua' '{0}/gallery.lua'", sample));
    EXPECT_EQ(sampleNames.exitCode, 0) << sampleNames.output;

    // Each script spells one name wrong after the lines that spell it right.
    const struct {
        const char* kind;
        std::string script;
        // What the checker prints after the script's path, starting with the line number: ":2:
        // Plinth.Inputs" is a complaint about the second line.
        std::string found;
    } cases[] = {
        {"dotted",
         "Quill.UI.CUIManager.ShowUI(module) -- Quill.UI.Nothing in a comment\n"
         "Quill.UI.CUIManager.ShowUl(module)\n",
         ":2: Quill.UI.CUIManager.ShowUl\n"},
        {"namespace", "Plinth.Input.InjectTouch({})\nPlinth.Inputs.InjectTouch({})\n", ":2: Plinth.Inputs\n"},
        {"component", "object:GetComponent(\"ToolkitLabel\")\nobject:GetComponent(\"ToolkitLabl\")\n",
         ":2: GetComponent(\"ToolkitLabl\")\n"},
        {"colon", "Quill.Engine.Main.Inst:Vibrate(1, 2)\nQuill.Engine.Main.Inst:Vibrat(1, 2)\n",
         ":2: Quill.Engine.Main.Inst:Vibrat (Quill.Engine.Main has no Vibrat)\n"},
        {"alias", "local CUIManager = Quill.UI.CUIManager\nCUIManager.ShowUI(m)\nCUIManager.ShowUl(m)\n",
         ":3: CUIManager.ShowUl (Quill.UI.CUIManager has no ShowUl)\n"},
        {"alias of a value", "local main = Quill.Engine.Main.Inst\nmain:Vibrate(1, 2)\nmain:Vibrat(1, 2)\n",
         ":3: main:Vibrat (Quill.Engine.Main has no Vibrat)\n"},
        {"global", "hotfix(Quill.Engine.Main, \"Vibrate\")\nlocal function own() end\nown()\nisalvie(object)\n",
         ":4: isalvie\n"},
    };
    const TempDir dir;
    for (const auto& [kind, script, found] : cases) {
        WriteFileAtomically(dir / "misspelt.lua", script);
        const Outcome misspelt = Check(stubs, "'" + (dir / "misspelt.lua").string() + "'");
        EXPECT_EQ(misspelt.exitCode, 1) << kind;
        EXPECT_EQ(misspelt.output, (dir / "misspelt.lua").string() + found) << kind;
    }

    // Once a parameter or a local has the name again, it is no alias.
    for (const char* shadowing : {"local function f(CUIManager) return CUIManager.Mine() end\n",
                                  "local CUIManager = {}\nCUIManager.Mine()\n"}) {
        // The alias comes first in both scripts, so a checker that still followed it would look
        // for Mine in Quill.UI.CUIManager instead of leaving the new variable alone.
        WriteFileAtomically(dir / "shadowed.lua", "local CUIManager = Quill.UI.CUIManager\n" + std::string(shadowing));
        const Outcome shadowed = Check(stubs, "'" + (dir / "shadowed.lua").string() + "'");
        EXPECT_EQ(shadowed.exitCode, 0) << shadowed.output;
    }
}

} // namespace
} // namespace Quill::Testing
