/*
 * Tests the launch window that guides the player through an update, from the patcher's state to
 * the texts, bar and buttons on screen. Most tests load a small window from JSON, replace the
 * patcher with Lua functions over global variables, change those globals and step frames so that
 * the window's coroutine can react. Buttons are pressed by direct calls, and counters show what
 * each answer led to. Two tests go further: one copies packaged files with faults put in, and one
 * fetches the download page from local servers and records what is opened.
 */
#include "base/files.h"
#include "base/settings.h"
#include "device/bindings/bindings.h"
#include "devserver/file_server.h"
#include "engine/bundle.h"
#include "engine/scene_object.h"
#include "launch/bindings/bindings.h"
#include "launch/launch_patch_wnd.h"
#include "patch/patch_mgr.h"
#include "support/file_faults.h"
#include "support/frames.h"
#include "support/published_game.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/core.h>

#include <cstdlib>
#include <functional>

namespace Quill::Launch {
namespace {

namespace fs = std::filesystem;
using namespace Plinth;
using namespace Testing;

// An empty "$object" means the root of the prefab: the box has no label or button of its own and
// borrows the root's. OK and Cancel therefore share one button, and the tests call the click
// handlers directly. The bar and box start inactive, so both read as empty until the window shows
// them.
constexpr const char* WINDOW = R"({"components": [
    {"class": "Label"}, {"class": "Button"},
    {"class": "CLaunchButton", "m_Button": {"$object": "", "$component": "Button"}},
    {"class": "CLaunchPatchWnd", "m_PatchMessageText": {"$object": "line", "$component": "Label"},
     "m_MessageBox": {"$object": "box", "$component": "CLaunchMessageBox"},
     "m_ProgressBar": {"$object": "bar", "$component": "CLaunchProgressBar"}}],
  "children": [
    {"name": "line", "components": [{"class": "Label"}]},
    {"name": "bar", "active": false, "components": [{"class": "FilledImage"}, {"class": "Label"},
      {"class": "CLaunchProgressBar", "m_Mask": {"$object": "bar", "$component": "FilledImage"},
       "m_ProgressText": {"$object": "bar", "$component": "Label"}}]},
    {"name": "box", "active": false, "components": [{"class": "CLaunchMessageBox",
      "m_MessageText": {"$object": "", "$component": "Label"},
      "m_OkButton": {"$object": "", "$component": "CLaunchButton"},
      "m_CancelButton": {"$object": "", "$component": "CLaunchButton"}}]}]})";

// The patcher's state is whatever the globals `status`, `result`, `full`, `need` and `done` say; the window's answers
// are counted in `checks`, `launches`, `reinstalls` and `quits`.
constexpr const char* FAKE_PATCHER = R"(
    status, result, need, done, network = Quill.Engine.EnumPatchStatus.CheckVersion, nil, 0, 0, EnumNetworkType.Wifi
    checks, launches, reinstalls, quits = 0, 0, 0, 0
    hotfix(Quill.Engine.PatchMgr, {
        StartUp = function() checks = checks + 1 end,
        Status = function() return status end,
        Result = function() return result end,
        NoSpaceLeft = function() return full == true end,
        NeedDownloadSize = function() return need end,
        DownloadedSize = function() return done end,
        ConfirmDownloadPatch = function() status = Quill.Engine.EnumPatchStatus.DownloadPatch end,
    })
    hotfix(NativeUtility, "GetNetworkInfo", function() return network end)
    hotfix(CLaunchPatchWnd, {
        LaunchGame = function() launches = launches + 1 end,
        TryDownLoadNewVersion = function() reinstalls = reinstalls + 1 end,
        Quit = function() quits = quits + 1 end,
    })
)";

// Starts every test with the window's coroutine waiting in CheckVersion. The bindings come first
// because the script replaces functions that they register, and the replacements must be in place
// before the coroutine starts, or its StartUp would reach the real patcher and go uncounted.
class PatchWindow : public testing::Test {
protected:
    PatchWindow() {
        Device::BindDevice();
        BindLaunch();
        // A numbered version, since "Development Build" would launch without asking the patcher.
        Settings::Set("client.version", "4188");
        Settings::Set("update.ask", "true");
        RunScript(FAKE_PATCHER);
        window = Bundle::LoadFromMemory(WriteBundle({{"w.prefab", WINDOW}}))
                     ->LoadAsset<SceneObject>("w.prefab")
                     ->Instantiate()
                     ->GetComponent<CLaunchPatchWnd>();
        window->StartRoutine(window->CheckPatchCoroutine());
        StepFrames();
    }

    // The patcher moves on, and the window has a frame to see it.
    void Patcher(std::string_view state) {
        RunScript(state);
        StepFrames(2);
    }

    // A hidden box counts as empty, because its label may still hold an earlier text.
    std::string Box() const {
        const CLaunchMessageBox& box = *window->m_MessageBox;
        return box.IsActiveAndEnabled() ? box.m_MessageText->Text() : "";
    }
    std::string Line() const {
        return window->m_PatchMessageText->Owner().ActiveSelf() ? window->m_PatchMessageText->Text() : "";
    }
    // The bar as the player reads it, or nothing while it is hidden.
    std::string Bar() const {
        const CLaunchProgressBar& bar = *window->m_ProgressBar;
        return bar.Owner().ActiveSelf() ? bar.m_ProgressText->Text() : "";
    }

    Handle<CLaunchPatchWnd> window;
};

TEST_F(PatchWindow, TheQuestionAndTheDownloadAreInTheUnitThatSuitsTheSize) {
    EXPECT_EQ(Line(), "");
    Patcher("status = Quill.Engine.EnumPatchStatus.CheckPatchList");
    EXPECT_EQ(Line(), "准备更新");
    EXPECT_EQ(Bar(), "") << "a bar at 0 stays hidden";

    struct Case {
        std::int32_t need;
        std::int32_t done;
        const char* question;
        const char* line;
        const char* bar;
    };
    // The unit changes at 1048576 bytes; one byte less is 1023.999 KB and is rounded to 1024.0KB.
    // The bar gives its first 10% to the checks and the other 90% to the download: half done is 10
    // + 45 = 55%, and a tenth done is 19%. A download of 0 bytes counts as finished, at 100%.
    const Case cases[] = {
        {1048575, 524288, "有 1024.0KB 的更新资源，是否下载", "下载资源(512.0KB / 1024.0KB)...", "55%"},
        {1048576, 104858, "有 1.0MB 的更新资源，是否下载", "下载资源(0.1MB / 1.0MB)...", "19%"},
        {0, 0, "有 0.0KB 的更新资源，是否下载", "下载资源(0.0KB / 0.0KB)...", "100%"},
    };
    for (const Case& size : cases) {
        // Each round takes the patcher back to the question, so the bar must also fall back to 10%
        // from where the last download left it.
        Patcher(fmt::format("need, done = {}, {} status = Quill.Engine.EnumPatchStatus.ConfirmDownloadPatch", size.need,
                            size.done));
        EXPECT_EQ(Box(), size.question);
        EXPECT_EQ(Bar(), "10%") << size.question;
        // OK calls the replaced ConfirmDownloadPatch, which moves `status` on to DownloadPatch;
        // the frames that follow let the coroutine close the box and show progress.
        window->m_MessageBox->OkButtonClick(nullptr);
        StepFrames(2);
        EXPECT_EQ(Box(), "");
        EXPECT_EQ(Line(), size.line);
        EXPECT_EQ(Bar(), size.bar) << size.line;
    }

    Patcher("result = Quill.Engine.EnumPatchResult.Succeeded status = Quill.Engine.EnumPatchStatus.Done");
    EXPECT_EQ(RunScript<int>("return launches"), 1);
    // The one check is the one made when the fixture started the coroutine; confirming a download
    // does not start another.
    EXPECT_EQ(RunScript<int>("return checks"), 1);
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Bar(), "");
}

TEST_F(PatchWindow, ADeclinedDownloadIsSkippedAndTheGameStarts) {
    // Skip is replaced only here, as declining is the one answer that calls it. It moves the state
    // to Done, and with a result of Succeeded the window goes on to launch.
    RunScript("hotfix(Quill.Engine.PatchMgr, 'Skip', function() status = Quill.Engine.EnumPatchStatus.Done end)");
    Patcher("result = Quill.Engine.EnumPatchResult.Succeeded need = 10 "
            "status = Quill.Engine.EnumPatchStatus.ConfirmDownloadPatch");
    // 10 bytes are about 0.0098 KB, which is shown as 0.0.
    EXPECT_EQ(Box(), "有 0.0KB 的更新资源，是否下载");
    EXPECT_EQ(Bar(), "10%");
    window->m_MessageBox->CancelButtonClick(nullptr);
    StepFrames(2);
    EXPECT_EQ(RunScript<int>("return launches"), 1);
    // Nothing of the update stays on the screen while the game loads.
    EXPECT_EQ(Line(), "");
    EXPECT_EQ(Bar(), "");
}

TEST_F(PatchWindow, EachFailureHasItsBoxAndItsAnswers) {
    struct Case {
        const char* result;
        const char* network;
        const char* text;
        const char* okCounter;
        bool full = false;
    };
    // The result alone does not settle the text. The same failed version check gives another
    // message without a network, and a failed download gives another when the disc is full. OK
    // leads to a new check except for the outdated client, which has to be reinstalled.
    const Case cases[] = {
        {"FailedDownloadRemoteVersion", "Wifi", "获取版本文件错误，是否重试", "checks"},
        {"FailedDownloadRemoteVersion", "None", "当前设备无可用网络,请检查！", "checks"},
        {"FailedNeedReinstall", "Wifi", "当前客户端版本过旧，请重新下载新版本", "reinstalls"},
        {"FailedDownloadPatchList", "Wifi", "获取更新列表错误，是否重试", "checks"},
        {"FailedParsePatchList", "Wifi", "解析更新列表错误，是否重试", "checks"},
        {"FailedDownloadPatch", "Wifi", "下载更新文件错误，是否重试", "checks"},
        {"FailedDownloadPatch", "Wifi", "存储空间不足，请清理后重试", "checks", true},
        {"FailedUnknown", "Wifi", "未知错误", "checks"},
    };
    for (const Case& failure : cases) {
        Patcher(fmt::format("network = EnumNetworkType.{} result = Quill.Engine.EnumPatchResult.{} full = {} "
                            "status = Quill.Engine.EnumPatchStatus.Done",
                            failure.network, failure.result, failure.full));
        EXPECT_EQ(Box(), failure.text);
        // Counters keep running across the cases, so each is compared with its value just before
        // the click.
        const int quits = RunScript<int>("return quits");
        // Capturing begins just before Cancel, so exactly one error is expected and nothing logged
        // earlier can match.
        const auto log = New<LogCapture>();
        window->m_MessageBox->CancelButtonClick(nullptr);
        EXPECT_EQ(RunScript<int>("return quits"), quits + 1) << failure.text;
        // Giving up leaves what failed in the log once the box has gone.
        EXPECT_THAT(log->errors, testing::ElementsAre(testing::HasSubstr(failure.text)));

        // Quit is replaced by a counter, so the window outlives Cancel. A second coroutine meets
        // the same failed state and shows the box again, this time to be answered with OK.
        window->StartRoutine(window->CheckPatchCoroutine());
        StepFrames(2);
        EXPECT_EQ(Box(), failure.text);
        const std::string count = fmt::format("return {}", failure.okCounter);
        // Read after the restart, because starting the coroutine makes a check of its own, which
        // would otherwise be counted as the answer's.
        const int before = RunScript<int>(count);
        window->m_MessageBox->OkButtonClick(nullptr);
        EXPECT_EQ(RunScript<int>(count), before + 1) << failure.text;
        // Takes the patcher out of Done before the next coroutine starts, so that it waits for the
        // next case instead of reporting this failure again.
        RunScript("status = Quill.Engine.EnumPatchStatus.CheckVersion");
        window->CloseMessageBox();
        window->StartRoutine(window->CheckPatchCoroutine());
        StepFrames();
    }
    // None of the failures, whichever way they were answered, may lead into the game.
    EXPECT_EQ(RunScript<int>("return launches"), 0);
}

#ifdef QUILL_FILE_FAULTS
// The first start of a build copies packaged files out of the package. A disc without room says so and lets the
// player try again; any other failure of the copy points to a new installation.
TEST(FirstLaunch, ACopyThatFindsNoRoomAsksForRoomAndOthersForAReinstall) {
    using FileFaults::Effect;
    // Two packaged files, so that the copy has something to do and the loss of the second can be
    // noticed.
    const PublishedGame game{{{"files/assets/res/syncload/one", "1"}, {"files/assets/res/syncload/two", "2"}}};
    Device::BindDevice();
    BindLaunch();
    RunScript(FAKE_PATCHER);
    // The patcher has already succeeded, so once the copy and the check are through nothing else
    // holds up the launch.
    RunScript("status, result = Quill.Engine.EnumPatchStatus.Done, Quill.Engine.EnumPatchResult.Succeeded");
    const Handle<CLaunchPatchWnd> window = Bundle::LoadFromMemory(WriteBundle({{"w.prefab", WINDOW}}))
                                               ->LoadAsset<SceneObject>("w.prefab")
                                               ->Instantiate()
                                               ->GetComponent<CLaunchPatchWnd>();
    const CLaunchMessageBox& box = *window->m_MessageBox;

    const fs::path packaged = game.Content() / "assets/res/syncload/two";
    const fs::path aside = game.Content() / "aside";
    struct Case {
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* text;
        const char* okCounter;
    };
    // The first case moves a packaged file aside so that the copy cannot find it; the second makes
    // writing under the home folder fail for lack of space. Each has its own counter, so both can
    // wait for exactly 1.
    const Case cases[] = {
        {[&] { fs::rename(packaged, aside); }, [&] { fs::rename(aside, packaged); },
         "安装包数据损坏，请重新下载并安装程序...", "reinstalls"},
        {[&] { FileFaults::Arm(game.Home(), 1, Effect::NoSpace); }, FileFaults::Disarm, "存储空间不足，请清理后重试",
         "checks"},
    };
    for (const Case& failure : cases) {
        failure.spoil();
        window->StartLaunch();
        ASSERT_TRUE(StepUntil([&] { return box.IsActiveAndEnabled(); })) << failure.text;
        // Mended before OK is pressed, so that the new attempt finds the files and room it needs.
        failure.mend();
        EXPECT_EQ(box.m_MessageText->Text(), failure.text);
        // The copy comes before the update check, so a failed copy must leave the patcher
        // untouched.
        EXPECT_EQ(RunScript<int>("return checks"), 0) << failure.text;

        window->m_MessageBox->OkButtonClick(nullptr);
        const std::string count = fmt::format("return {}", failure.okCounter);
        EXPECT_TRUE(StepUntil([&] { return RunScript<int>(count) == 1; })) << failure.text;
    }
    // Only the retry after the full disc gets as far as the game; the damaged package led to a
    // reinstall instead.
    EXPECT_EQ(RunScript<int>("return launches"), 1);
    // Shows that the retry really copied the file that was missing in the first case.
    EXPECT_EQ(ReadFile(Patch::PatchMgr::Inst().SyncLoadPath() + "assets/res/syncload/two"), "2");
}
#endif

// The fixture's coroutine has already made one check and still waits in CheckVersion. Only the new
// coroutine sees the changed version, so the check count must stay as it was and the launch must
// be its doing.
TEST_F(PatchWindow, ADevelopmentBuildLaunchesWithoutAskingTheUpdateService) {
    Settings::Set("client.version", "Development Build");
    const int checks = RunScript<int>("return checks");
    window->StartRoutine(window->CheckPatchCoroutine());
    StepFrames();
    EXPECT_EQ(RunScript<int>("return checks"), checks);
    EXPECT_EQ(RunScript<int>("return launches"), 1);
}

// The page of a new client is named by a file on the update service, and on its backup when that says nothing.
TEST(NewVersionPage, OnlyATrimmedWebOrStoreAddressIsOpenedAndTheGameQuitsInAnyCase) {
    BindLaunch();
    RunScript("quits = 0 hotfix(CLaunchPatchWnd, 'Quit', function() quits = quits + 1 end)");
    const TempDir bin;
    // The search path holds nothing but this folder, so the stub is the only opener that can be
    // found. It manages without the usual path, as its shell is named in full and echo is built
    // into it.
    setenv("PATH", bin.Path().c_str(), 1);
    // Records the number of arguments before the first one: "1:" shows that the address arrived
    // whole, as a single argument. The record is written beside the script.
    WriteFileAtomically(bin / "xdg-open", "#!/bin/sh\necho \"$#:$1\" >> \"$0.seen\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const auto opened = [&] { return ReadFileIfPresent(bin / "xdg-open.seen").value_or(""); };

    const TempDir primaryFiles;
    const TempDir backupFiles;
    const DevServer::FileServer primary(primaryFiles.Path());
    const DevServer::FileServer backup(backupFiles.Path());
    Settings::Set("update.server", primary.Url());
    Settings::Set("update.backup_server", backup.Url());

    struct Case {
        std::optional<std::string> primary;
        std::optional<std::string> backup;
        const char* opened;
    };
    // An empty file and a missing one both pass the question to the backup, but a usable answer
    // from the first server wins. Spaces and line ends around the address are dropped, and the
    // scheme may be in capitals. A text that does not begin with an accepted scheme opens nothing,
    // even with a web address further on.
    const Case cases[] = {
        {"", " https://example.test/new?a=1 \r\n", "1:https://example.test/new?a=1\n"},
        {"market://details?id=quill\n", "https://example.test/unused", "1:market://details?id=quill\n"},
        {std::nullopt, "HTTP://example.test/upper", "1:HTTP://example.test/upper\n"},
        {"file:///bin/sh", std::nullopt, ""},
        {"javascript:alert(1)", std::nullopt, ""},
        {"-x https://example.test", std::nullopt, ""},
        {std::nullopt, std::nullopt, ""},
    };
    int quits = 0;
    for (const Case& page : cases) {
        // The record and the page files outlast a round, so they are removed first; otherwise a
        // case without a file would be served the previous one.
        fs::remove(bin / "xdg-open.seen");
        for (const auto& [files, body] :
             {std::pair(&primaryFiles, page.primary), std::pair(&backupFiles, page.backup)}) {
            fs::remove(*files / "download_Velmora.txt");
            if (body)
                WriteFileAtomically(*files / "download_Velmora.txt", *body);
        }
        // The coroutine is static and needs only some component to run on; the progress bar has no
        // other part in this test.
        const Ref<RunningRoutine> routine =
            SceneObject::Create("host").AddComponent<CLaunchProgressBar>()->StartRoutine(
                CLaunchPatchWnd::TryDownloadNewVersionCoroutine());
        ASSERT_TRUE(StepUntil([&] { return routine->IsDone(); }));
        // The game quits once in each round, even when no page was found or opened.
        EXPECT_EQ(RunScript<int>("return quits"), ++quits) << page.opened;
        // The opener is a process of its own and may write after the coroutine is done. Waiting
        // for the line end avoids reading a half-written record.
        if (*page.opened != '\0') {
            ASSERT_TRUE(StepUntil([&] { return opened().ends_with('\n'); }));
        }
        EXPECT_EQ(opened(), page.opened);
    }
}

} // namespace
} // namespace Quill::Launch
