/*
 * Puts a sound file and a Lua script into a temporary directory, runs the client on both as a
 * separate process, and judges the run by its exit code and output. The script hangs one recorder
 * on seven VoiceManager callbacks, so the order of the entries in its list is what shows that
 * recording and then playback went through their stages.
 */
#include "base/files.h"
#include "support/process.h"
#include "support/sound.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::HasSubstr;

// The real client, offline, records a second of a spoken file through the listener on the main object, then plays the
// recording back.
TEST(VoiceMessage, TheClientRecordsASpokenFileAndPlaysTheRecordingBack) {
    TempDir dir;
    WriteFileAtomically(dir / "speech.wav", ToneFile(300, 2));
    // WaitFor counts callbacks of whatever kind, so a failure callback ends the wait too, and the
    // assert after it prints the whole list. A callback that does not come fails the assert at
    // frame 1000 rather than hanging. The recording's path is matched up to a comma, so it must
    // hold none.
    WriteFileAtomically(dir / "voice.lua", R"lua(
        local heard = {}
        local function Note(name) return function(text) heard[#heard + 1] = name .. ":" .. (text or "") end end
        for _, slot in ipairs({ "onRecordStart", "onRecordReachedMaxTime", "onRecordSuccess", "onRecordFailed",
                                "onPlayStart", "onPlayCompletion", "onPlayError" }) do
            VoiceManager[slot] = Note(slot)
        end
        local function WaitFor(count)
            local frames = 0
            while #heard < count do
                frames = frames + 1
                assert(frames < 1000, "no answer: " .. table.concat(heard, " | "))
                coroutine.yield()
            end
        end
        VoiceManager.StartRecord(1)
        WaitFor(3)
        local path, length = heard[3]:match("^onRecordSuccess:([^,]+),([%d.]+)$")
        assert(path and heard[1] == "onRecordStart:" and heard[2] == "onRecordReachedMaxTime:",
               table.concat(heard, " | "))
        print("voice: recorded " .. length .. " s")
        VoiceManager.Play(path)
        WaitFor(5)
        assert(heard[4] == "onPlayStart:" .. path and heard[5] == "onPlayCompletion:" .. path, table.concat(heard, " | "))
        print("voice: played back")
    )lua");
    const Outcome outcome =
        RunProgram("quill", fmt::format("--headless --home {0}/home --set update.server= --set game.server= "
                                        "--set voice.input_file={0}/speech.wav --script {0}/voice.lua",
                                        dir.Path().string()));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // The length is the text after the comma in the third callback; StartRecord(1) ends at its
    // limit, hence 1.00.
    EXPECT_THAT(outcome.output, HasSubstr("voice: recorded 1.00 s\n"));
    EXPECT_THAT(outcome.output, HasSubstr("voice: played back\n"));
}

} // namespace
} // namespace Quill::Testing
