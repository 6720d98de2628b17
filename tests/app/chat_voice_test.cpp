/*
 * Takes a voice line through the whole client: recording, upload, recognition, display and
 * playback. A local file server in the test plays the storage and speech services, and the quill
 * program is pointed at it by settings. The Lua script holds the record button, waits for a new
 * chat line, finds its link and taps it. It prints what it sees at each stage, and the test
 * matches those lines.
 */
#include "app/driving.h"
#include "base/files.h"
#include "devserver/file_server.h"
#include "support/process.h"
#include "support/sound.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Holds the chat window's record button for two seconds while a sound file stands in for the microphone, waits for
// the voice line that the upload and the recognition make, and taps it to hear it.
const std::string SCRIPT = Driving(R"lua(
    local Chat = require "sample/chat"
    local Voices = Quill.Game.VoicePlayAndRecordMgr
    local heard = {}
    for _, name in ipairs({ "OnVoicePlayStart", "OnVoicePlayFinish" }) do
        EventManager.AddListener(EnumEventType[name], function() heard[#heard + 1] = name end)
    end
    WaitUntil(function() return SampleLogin end)
    SampleLogin:Enter()
    WaitUntil(function() return SampleHome end)
    Tap(SampleHome.m_Chat)
    WaitUntil(function() return SampleChat end)
    local wnd = SampleChat
    local before = #Chat.lines

    local at = ScreenCenter(wnd.m_Record)
    Frames(10)
    Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Began, position = at })
    coroutine.yield()
    print("silent while recording: " .. tostring(Voices.IsRecordingOrSpeaking))
    local started = Plinth.Clock.RealTime
    WaitUntil(function() return Plinth.Clock.RealTime - started > 2 end)
    Plinth.Input.InjectTouch({ finger = 0, phase = Plinth.TouchPhase.Ended, position = at })
    coroutine.yield()
    WaitUntil(function() return #Chat.lines > before end)
    local line = Chat.lines[#Chat.lines]
    print("sent: " .. line)
    local cell = wnd.list:GetCellByIndex(#Chat.lines - 1)
    local label = cell:GetComponent("ToolkitLabel")
    print("shown: " .. label.processedText:gsub("\r", ""):gsub("\n", " / "))

    local place
    for y = -5, 5 - label.height, -10 do
        for x = 5, label.width - 5, 15 do
            local point = cell:TransformPoint(Plinth.Vector3(x, y, 0))
            local url = label:GetUrlAtPosition(point)
            if not place and url and url:find("^voice:") then place = point end
        end
    end
    assert(place, "the voice line cannot be tapped")
    local half = Plinth.Screen.Height / 2
    local touch = Plinth.Vector2(Plinth.Screen.Width / 2 + place.x * half, half + place.y * half)
    Frames(10)
    for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
        Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = touch })
        coroutine.yield()
    end
    WaitUntil(function() return #heard >= 2 end)
    print("heard: " .. table.concat(heard, " ") .. ", silent after: " .. tostring(Voices.IsRecordingOrSpeaking))
)lua");

TEST(ChatVoiceOnTheClient, AHeldButtonRecordsAVoiceLineThatATapPlays) {
    const TempDir dir;
    // Declared ahead of the run and alive until the test ends, because the program uploads to it
    // and asks it for the text while the script plays.
    DevServer::FileServer web{dir / "site", {.webServices = std::make_shared<DevServer::WebServices>()}};
    const DevServer::WebServices::Credentials credentials;
    // To find the tap point, the script probes the label every 15 units across and 10 down and
    // keeps the first point whose link starts with "voice:". It turns that point into pixels with
    // half the screen's height as the unit, so a point at 0, 0 lands in the middle of the screen.
    WriteFileAtomically(dir / "script.lua", SCRIPT);
    // Must exist before the program starts, since voice.input_file names it.
    WriteFileAtomically(dir / "speech.wav", ToneFile(500, 5, 0.5, 16000));
    const Outcome outcome = RunProgram(
        "quill",
        fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                    "--set game.server= --set web.object_storage_root={1} --set web.speech_http={2} "
                    "--set web.speech_token={3} --set voice.upload_token={4} --set voice.input_file={0}/speech.wav",
                    dir.Path().string(), web.Url("storage/"), web.Url("asr_api"), credentials.speechToken,
                    credentials.storageToken));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // Read right after the touch begins, well before the two seconds are up, so the recording
    // state has to be set by the press and not by the release.
    EXPECT_THAT(outcome.output, HasSubstr("silent while recording: true"));
    // The server's address and the digits in the file name differ between runs, so the pattern
    // leaves them open; [^,]+ cannot run past the comma before the duration. Only the start of the
    // recognised text is checked.
    EXPECT_THAT(outcome.output,
                ContainsRegex("sent: voice://voiceurl=http://[^,]+/storage/voice/phone-pelbix-0-[0-9]+-record_[0-9_]+"
                              "\\.amr,duration=[0-9.]+,text=\u6211\u7684"));
    // In the label the line carries a numbered link in place of the full address, and that link is
    // what the script searches for.
    EXPECT_THAT(outcome.output, ContainsRegex("shown: .*\\[url=voice:[0-9]+\\]"));
    // Names are added as the events arrive, so this also checks that the start came before the
    // finish. The state is read after both.
    EXPECT_THAT(outcome.output, HasSubstr("heard: OnVoicePlayStart OnVoicePlayFinish, silent after: false"));
}

} // namespace
} // namespace Quill::Testing
