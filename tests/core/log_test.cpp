#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/log_mgr.h"
#include "core/screen_log_handler.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <thread>

namespace Quill::Core {
namespace {

using namespace Testing;
using Plinth::LogType;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LogMgr, IsSilentUntilEnabledAndJoinsValues) {
    Core::BindCore();
    const LogCapture log;
    SetGlobal("bytes", New<ByteBuffer>("abc"));
    SetGlobal("torn", New<ByteBuffer>("a\xe4"));
    RunScript(R"(
        local Log = Quill.CLogMgr
        Log.LogError("unseen")
        Log.EnableLog = true
        Log.Log(1, nil, "a")
        Log.LogError(bytes, true)
        Log.LogError(torn)
        Log.Log(bytes)
        Log.Log("about", Plinth.SceneObject("Door"))
        Log.LogWarning(setmetatable({}, { __tostring = function() error("no text") end })))");
    EXPECT_THAT(log.lines, ElementsAre("1, null, a", "abc, true", "a\uFFFD", HasSubstr("ByteBuffer"), "about",
                                       HasSubstr("no text")));
    EXPECT_THAT(log.errors, ElementsAre("abc, true", "a\uFFFD"));
}

TEST(LogMgr, DestroyedObjectNeverFailsTheCall) {
    Core::BindCore();
    const LogCapture log;
    CLogMgr::EnableLog = true;
    RunScript(R"(
        local gone = Plinth.SceneObject("Door")
        gone:DestroyImmediate()
        for _, level in ipairs { "Log", "LogWarning", "LogError", "LogException" } do
            Quill.CLogMgr[level]("about", gone)
        end)");
    EXPECT_THAT(log.lines, testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("about"))));
}

TEST(LogMgr, ReplacementSeesOnlyTheMainThreadAndCannotRaise) {
    Core::BindCore();
    const LogCapture log;
    CLogMgr::EnableLog = true;
    RunScript("hotfix(Quill.CLogMgr, 'LogError', function(message) error('replaced ' .. message, 0) end)");
    std::thread worker([] { CLogMgr::LogError("worker"); });
    CLogMgr::LogError("main");
    worker.join();
    StepFrames();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("replaced main"), "worker"));
}

TEST(ScreenLog, HearsTheLogAndSamplesFramesOnlyOnceActivated) {
    const TempDir dir;
    Plinth::Clock::StepByHand();
    Plinth::SceneObject& object = Plinth::SceneObject::Create("Console");
    const Ref<ScreenLogHandler> console = object.AddComponent<ScreenLogHandler>();
    console->outpath = dir / "log.txt";
    console->FpsVisible = true;
    Plinth::Log::Error("unseen");

    object.SetActive(true);
    Plinth::Log::Info("seen");
    EXPECT_FALSE(console->LogVisible);
    console->HandleLog("failed", "here", LogType::Exception);
    StepFrames(2);
    object.SetActive(false);
    Plinth::Log::Error("unseen");

    EXPECT_EQ(ReadFile(dir / "log.txt"), "seen\n  \n\n\nfailed\n  here\n\n\n");
    EXPECT_TRUE(console->LogVisible && console->OnlyShowErrorLog());
    EXPECT_EQ(console->ErrorMessages().size(), 1u);
    EXPECT_EQ(console->Fps(), 8);
    EXPECT_EQ(console->FontSize(), 15);
}

TEST(ScreenLog, KeepsAHundredMessagesAndReusesTheOldest) {
    ScreenLogHandler console;
    console.HandleLog("first", "trace", LogType::Warning);
    const Ref<LogMessage> oldest = console.AllMessages().front();
    for (int i = 0; i < 100; ++i)
        console.HandleLog("filler", "", LogType::Log);
    EXPECT_EQ(oldest->StackTrace, "");

    console.HandleLog("latest", "", LogType::Log);
    EXPECT_EQ(console.AllMessages().size(), 100u);
    EXPECT_EQ(oldest->Message, "latest");
}

} // namespace
} // namespace Quill::Core
