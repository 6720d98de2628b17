/*
 * Runs the packer and the client as separate processes and checks their exit codes, their messages
 * and the files they leave. A test writes its sources into a temporary folder, Pack turns them
 * into content, and Play runs a Lua script against that content without a display. The three steps
 * meet only through paths under that folder, so sources must be written before Pack, and Pack must
 * come before a Play that loads bundles.
 */
#include "base/files.h"
#include "engine/graphics/picture.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;

// The real programs, on content that has no launcher.
class CommandLine : public testing::Test {
protected:
    // The options go before the source folder. The caller checks the exit code, since some tests
    // want the packer to refuse.
    Outcome Pack(std::string_view options = "") {
        return RunProgram("quill-pack",
                          fmt::format("pack {1} {0}/sources -o {0}/content", dir.Path().string(), options));
    }

    // Each call overwrites script.lua but keeps the content and home folders, so a second Play in
    // a test starts from what the first one left there.
    Outcome Play(std::string_view script, std::string_view options = "") {
        WriteFileAtomically(dir / "script.lua", script);
        // Does nothing if Pack has already made the folder, and lets a test play without packing
        // at all.
        std::filesystem::create_directory(dir / "content");
        return RunProgram("quill",
                          fmt::format("--headless --content {0}/content --home {0}/home --script {0}/script.lua {1}",
                                      dir.Path().string(), options));
    }

    // GoogleTest builds a new fixture for every test, so no test sees another's sources, content
    // or home.
    TempDir dir;
};

TEST_F(CommandLine, AScriptBuildsASceneFromAPackedBundle) {
    // Written as Door.prefab but loaded below as door.prefab, both in the bundle's file name and
    // in the asset's name: packing lowers the case.
    WriteFileAtomically(dir / "sources/assets/res/Door.prefab",
                        R"({"name": "Door", "components": [{"class": "Behaviour"}], "children": [{"name": "Knob"}]})");
    ASSERT_EQ(Pack().exitCode, 0);

    const Outcome outcome = Play(R"(
        local file = io.open(Plinth.Paths.StreamingAssets .. "/assets/res/door.prefab.assetbundle", "rb")
        local bundle = Plinth.Bundle.LoadFromMemory(file:read("a"))
        local door = bundle:LoadAsset("assets/res/door.prefab", Plinth.SceneObject):Instantiate()
        local knob, steps = door:Find("Knob"), 0
        door:GetComponent("Behaviour"):StartRoutine(function()
            while true do steps = steps + 1 coroutine.yield() end
        end)
        local heard = {}
        Plinth.Log.Written:Add(function(message, _, kind) heard[#heard + 1] = message .. "/" .. kind end)
        coroutine.yield()
        door:Destroy()
        Plinth.Log.Error("knock")
        coroutine.yield()
        print("steps", steps, "version", Plinth.Settings.Text("client.version"), "heard", table.concat(heard, " "))
        print(knob.Name)
    )",
                                 "--set client.version=7");
    // Lua's print puts tabs between its arguments. The newline right after "knock/0" shows that
    // the listener heard exactly one message.
    EXPECT_THAT(outcome.output, HasSubstr("steps\t3\tversion\t7\theard\tknock/0\n"));
    EXPECT_THAT(outcome.output,
                HasSubstr("script.lua:16: bad object for 'Entity.Name' (Entity expected, got destroyed"));
    EXPECT_EQ(outcome.exitCode, 1);
}

TEST_F(CommandLine, ExitCodesTellSuccessFromEachMistake) {
    EXPECT_EQ(Play("coroutine.yield()").exitCode, 0);
    EXPECT_EQ(Play("not lua").exitCode, 1);
    // The script is empty, so the failure can come only from the misspelt option.
    const Outcome misspelt = Play("", "--set clint.version=7");
    EXPECT_EQ(misspelt.exitCode, 1);
    EXPECT_THAT(misspelt.output, HasSubstr("no setting \"clint.version\""));
}

TEST_F(CommandLine, TheHelpGivesEachOptionWithItsDescriptionOnOneLine) {
    const Outcome help = RunProgram("quill", "--help");
    EXPECT_EQ(help.exitCode, 0);
    const std::string& text = help.output;
    int options = 0;
    // If the heading is absent, find gives npos, the loop does not run, and the count of 0 fails
    // the last check.
    for (std::size_t at = text.find("Options:"); at < text.size();) {
        // The min covers a last line with no line break; at then passes the end and the loop
        // stops.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = std::string_view(text).substr(at, end - at);
        at = end + 1;
        // Skips the heading and blank lines. A description wrapped onto an indented second line is
        // not skipped, and fails the "  -" check.
        if (!line.starts_with("  "))
            continue;
        ++options;
        // The option, then a gap, then its description.
        EXPECT_TRUE(line.starts_with("  -")) << line;
        // Starts after the indent, which would otherwise be taken for the gap. In "  --set K=V
        // Text" the single space at 7 is passed over and the gap is found at 11.
        const std::size_t gap = line.find("  ", 2);
        EXPECT_TRUE(gap != std::string_view::npos && line.find_first_not_of(' ', gap) != std::string_view::npos)
            << line;
    }
    EXPECT_GE(options, 8);
}

TEST_F(CommandLine, ThePackerScramblesOnRequestUnderTheGamesOwnKey) {
    WriteFileAtomically(dir / "sources/assets/secret/a.txt", "hidden");
    WriteFileAtomically(dir / "sources/assets/shown.txt", "");
    WriteFileAtomically(dir / "sources/files/settings.conf", "bundle.key = " + std::string(141, 'k'));
    EXPECT_THAT(Pack("--scramble assets/none").output, HasSubstr("nothing to scramble at \"assets/none\""));
    // Both prefixes cover a.txt, the second by only part of its name. Named twice, it must still
    // come back with a single decrypt, while shown.txt, under neither, loads by the plain call.
    ASSERT_EQ(Pack("--scramble assets/secret/ --scramble assets/secret/a").exitCode, 0);

    const Outcome outcome = Play(R"(
        local function fetch(name)
            local download = Plinth.WebRequest.Get(Quill.Engine.Utility.RealStreamingAssetsPath() .. name)
            repeat coroutine.yield() until download.IsDone
            return download
        end
        local secret = Quill.Engine.Utility.DecryptAssetBundleFromWWW(fetch("/assets/secret/a.txt.assetbundle"))
        assert(secret:LoadAsset("assets/secret/a.txt").Text == "hidden")
        assert(Quill.Engine.Utility.AssetBundleFromWWW(fetch("/assets/shown.txt.assetbundle")))
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(CommandLine, ThePackerNamesAMissingAssetAndSparesAForeignFolder) {
    WriteFileAtomically(dir / "sources/assets/a.prefab", R"({"components": [{"note": {"$asset": "assets/b.txt"}}]})");
    EXPECT_THAT(Pack().output, HasSubstr("assets/a.prefab: there is no asset \"assets/b.txt\""));

    // With the reference now satisfied, the second refusal can be due only to the diary in the
    // output folder.
    WriteFileAtomically(dir / "sources/assets/b.txt", "");
    WriteFileAtomically(dir / "content/diary.txt", "precious");
    EXPECT_EQ(Pack().exitCode, 1);
    EXPECT_EQ(ReadFile(dir / "content/diary.txt"), "precious");
}

TEST_F(CommandLine, ThePackerNamesADamagedPicture) {
    WriteFileAtomically(dir / "sources/assets/logo.png", "a note");
    EXPECT_THAT(Pack().output, HasSubstr("assets/logo.png: the picture is neither"));
}

TEST_F(CommandLine, TheScreenshotIsTheLastFrameAndFailsTheRunIfItCannotBeSaved) {
    const std::string script = R"(
        local camera = Plinth.SceneObject("Camera"):AddComponent("Camera")
        Plinth.Screen.Orientation = Plinth.ScreenOrientation.Landscape
        coroutine.yield()
        camera.backgroundColor = Plinth.Color(1, 0, 0))";
    EXPECT_EQ(Play(script, "--set screen.width=90 --screenshot " + (dir / "last.png").string()).exitCode, 0);
    const auto screenshot = Plinth::Picture::Decode(ReadFile(dir / "last.png"));
    // Only the width is set, to 90; landscape swaps the sides, so the 960 is the height the run
    // had by default.
    EXPECT_EQ(screenshot.Size(), (Plinth::PixelSize{960, 90}));
    // The script turns the background red in its very last step, so a picture from any earlier
    // frame would not be red.
    EXPECT_EQ(screenshot.At(0, 0), (Plinth::Pixel{255, 0, 0, 255}));
    // The last.png saved above is a file, so nothing can be put below it. The same script has just
    // succeeded, which leaves the save as the cause.
    EXPECT_EQ(Play(script, "--screenshot " + (dir / "last.png/below.png").string()).exitCode, 1);
}

} // namespace
} // namespace Quill::Testing
