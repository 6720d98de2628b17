/*
 * Starts the client again and again and judges each run from outside: by its exit code, the lines
 * its script prints, the requests that the file server saw and the colours at a few points of the
 * last screenshot. Tour and Answer choose a script and both end in Play, which runs the client to
 * its end. The home, the server's faults and its list of requests belong to the fixture, so a
 * later run in a test meets what an earlier one left. The order of runs therefore matters, and a
 * test clears what must not carry over.
 */
#include "base/files.h"
#include "devserver/file_server.h"
#include "devserver/game_server.h"
#include "devserver/listener.h"
#include "engine/graphics/picture.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace Quill::Testing {
namespace {

namespace fs = std::filesystem;
using Plinth::Picture;
using Plinth::Pixel;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The colours of the sample's art, as a screenshot has them.
constexpr Pixel GOLD{224, 161, 64, 255};
// The launcher's message box has this colour too, so the tests of failures look for it at the
// box's place.
constexpr Pixel CARD{250, 245, 235, 255};
constexpr Pixel LOGO{31, 43, 71, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

// Answers the launcher's questions in turn, once the logos are over and the question has been drawn: "ok",
// "cancel", or "leave", which ends the run with the question on the screen. Then waits for the login window to be seen.
constexpr const char* ANSWER = R"(
    local box = CLaunchCtrl.Inst.m_LaunchWnd.m_MessageBox
    local frames = 0
    local function WaitUntil(condition)
        while not condition() do
            frames = frames + 1
            assert(frames < 1800, "nothing happens")
            coroutine.yield()
        end
    end
    for _, answer in ipairs(ANSWERS) do
        WaitUntil(function() return box.IsActiveAndEnabled and Launcher.Inst.CanLoadLogin end)
        print("box: " .. box.m_MessageText.Text)
        coroutine.yield()
        if answer == "leave" then return end
        local button = (answer == "ok" and box.m_OkButton or box.m_CancelButton).m_Button
        for _, phase in ipairs({ Plinth.TouchPhase.Began, Plinth.TouchPhase.Ended }) do
            Plinth.Input.InjectTouch({ finger = 0, phase = phase, position = button.ScreenCenter })
            coroutine.yield()
        end
    end
    -- The login window comes under the loading screen, which the player sees until the launch has succeeded.
    WaitUntil(function() return SampleLogin and Launcher.Inst.Status == EnumLauncherStatus.Done end)
    -- The frame that the screenshot keeps is the one drawn after that.
    coroutine.yield()
)";

// Allows each channel to be off by 12 and ignores alpha. CARD and WHITE still differ, by their
// blue alone: 255 - 235 is 20, while red and green are only 5 and 10 apart.
bool Near(Pixel pixel, Pixel expected) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

// The real client on the sample game, as the build packed it, against servers of this process on a copy of the
// sample's published site. Each run is a process of its own, and the home stays from one run to the next.
class Road : public testing::Test {
protected:
    // The members are built before this body runs, so `files` gets its path while the folder does
    // not exist yet; the copy must be complete before the first client starts. Tests may write
    // into it without touching the published site.
    Road() { fs::copy(QUILL_SAMPLE_SITE, dir / "site", fs::copy_options::recursive); }

    // Runs the client once with `script` and returns its exit code and output. The old screenshot
    // is removed first, so that a run which draws none cannot be judged by the picture of the run
    // before.
    Outcome Play(const std::string& script, const std::string& options = "") {
        WriteFileAtomically(dir / "script.lua", script);
        fs::remove(Screenshot());
        // One file server plays both the update server and the CDN. `options` follow these
        // settings on the command line, and the offline tests count on that: they give the same
        // names again with empty values.
        const std::string servers = fmt::format("--set update.server={0} --set update.cdn={0} --set game.server={1} "
                                                "--set net.server_public_key={2}",
                                                files.Url(), game.Address(), game.PublicKey());
        return RunProgram("quill",
                          fmt::format("--headless --home {0}/home --script {0}/script.lua --screenshot {1} {2} {3}",
                                      dir.Path().string(), Screenshot().string(), servers, options));
    }

    Outcome Tour(const std::string& options = "") { return Play(ReadFile(QUILL_SAMPLE_DIR "/tour.lua"), options); }

    // Headless, the client would confirm the update itself.
    Outcome Answer(std::string_view answers) {
        // The answers are Lua source, quotes included: R"("ok", "leave")" becomes ANSWERS = {
        // "ok", "leave" }. The limit of 1800 frames in ANSWER is for all its waits together, not
        // for each question.
        return Play(fmt::format("ANSWERS = {{ {} }}\n{}", answers, ANSWER), "--during-launch --set update.ask=true");
    }

    // Whether the screenshot has this colour at a point given in the units of the canvas, from its middle. Like the
    // canvas, the picture's rows count from the bottom.
    bool Shows(Pixel colour, float x, float y) const {
        // The canvas is 1080 units wide, and the height uses the same scale. In a picture of 540
        // by 960 the scale is 0.5, so the point (-250, -560) is the pixel (270 - 125, 480 - 280),
        // which is (145, 200).
        const Picture shot = Picture::Decode(ReadFile(Screenshot()));
        const float scale = static_cast<float>(shot.Width()) / 1080;
        return Near(
            shot.At(static_cast<int>(shot.Width() / 2 + x * scale), static_cast<int>(shot.Height() / 2 + y * scale)),
            colour);
    }

    // The question before the update, with the size of the patch's packages in the published site.
    static std::string DownloadQuestion() {
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(QUILL_SAMPLE_SITE "/Pelbix_patch")) {
            if (entry.path().filename().string().starts_with("patch-"))
                bytes += entry.file_size();
        }
        // 102.4 bytes are a tenth of a KB, so this rounds to whole tenths before the number is
        // formatted: 2000 bytes give 19.53, then 20, and are shown as 2.0KB.
        return fmt::format("box: 有 {:.1f}KB 的更新资源，是否下载",
                           std::round(static_cast<double>(bytes) / 102.4) / 10);
    }

    // Counts requests, not distinct files, since the list was last cleared; a package asked for
    // twice counts twice.
    int PackagesFetched() const {
        return static_cast<int>(std::ranges::count_if(
            files.Requests(), [](const std::string& path) { return path.find(".package") != std::string::npos; }));
    }

    fs::path Screenshot() const { return dir / "last.png"; }

    // Must stay the first member: `files` takes its path from it, and as members are destroyed in
    // reverse order, the folder outlives both servers.
    TempDir dir;
    DevServer::FileServer files{dir / "site"};
    // As ./run plays it: over TLS, for the client that the sample was packed with.
    DevServer::GameServer game{
        {.tls = DevServer::GameServer::Tls{
             DevServer::Certificate::SelfSigned(DevServer::Listener::HOST, DevServer::Certificate::Key::Rsa),
             ReadFile(QUILL_SAMPLE_CLIENT_CERTIFICATE)}}};
};

// The first run starts with an empty home and must download; the second finds the patch in the
// same home.
TEST_F(Road, FromTheLogosToTheServersAnswerAndTheSecondRunFetchesNothing) {
    const Outcome first = Tour();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("login: 墨羽 | 进入游戏"));
    EXPECT_THAT(first.output, HasSubstr("home: Wanderer | 等级 12 | 青竹笔 | 补丁 1 已送到"));
    EXPECT_THAT(first.output, HasSubstr("服务器回答 #1：你好"));
    EXPECT_THAT(first.output, HasSubstr("sound: music playing, click played"));
    EXPECT_THAT(first.output, HasSubstr("world: 5 figures; the sentry waits while unseen"));
    EXPECT_THAT(first.output, HasSubstr("world: the sentry loaded once shown"));
    EXPECT_THAT(first.output, HasSubstr("world: the weapon went from MainAce_Wuqi_Def to MainAce_R_Wuqi; events hit, "
                                        "attack_end; back on MainAce_Wuqi_Def"));
    EXPECT_THAT(first.output, HasSubstr("world: non-player characters hidden"));
    EXPECT_GT(PackagesFetched(), 0);
    EXPECT_TRUE(Shows(GOLD, -250, -560)) << "the button";
    EXPECT_TRUE(Shows(CARD, -420, 480)) << "the player's card";

    // Without this, the packages of the first run would be counted against the second.
    files.ClearRequests();
    const Outcome second = Tour();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("补丁 1 已送到"));
    EXPECT_EQ(PackagesFetched(), 0);
    EXPECT_THAT(files.Requests(), testing::SizeIs(1)) << "the version file alone";
}

TEST_F(Road, TheFirstLogoIsWhatTheScreenShowsFirst) {
    // The script quits after four frames, so the last frame is still one from the very start of
    // the launch. The backdrop is probed near two opposite corners, 40 units from the sides of the
    // canvas.
    const Outcome outcome =
        Play("for _ = 1, 4 do coroutine.yield() end\nPlinth.Application.Quit(0)", "--during-launch");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_TRUE(Shows(LOGO, 0, 140) && Shows(LOGO, -140, 140)) << "the logo";
    EXPECT_TRUE(Shows(WHITE, -500, 920) && Shows(WHITE, 500, -920)) << "its backdrop";
}

// The hook takes the place of UpdateProgress, so it must pass the progress on to the launcher
// itself. Each call is kept, even when two look alike to two decimals, which is why 0.08 is
// expected twice.
TEST_F(Road, TheLaunchPublishesItsProgressInOrderAndLooksItsTextsUpOnlyOnceItCan) {
    const Outcome outcome = Play(R"(
        Quill.CLogMgr.EnableLog = true
        local seen = {}
        hotfix(GameLauncher, "UpdateProgress", function(progress)
            seen[#seen + 1] = ("%.2f"):format(progress)
            Launcher.Inst.PreloadResourceProgress = progress
        end)
        repeat coroutine.yield() until Launcher.Inst.Status == EnumLauncherStatus.Done
        print("progress: " .. table.concat(seen, " "))
    )",
                                 "--during-launch --set update.server= --set game.server=");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output,
                HasSubstr("progress: 0.00 0.04 0.06 0.07 0.08 0.08 0.09 0.10 0.20 0.30 0.40 0.70 0.90 1.00"));
    // This checks that a message is absent, so the script turns the log on before anything else.
    EXPECT_THAT(outcome.output, Not(HasSubstr("Try to GetString before init")));
}

TEST_F(Road, OfflineTheGameStartsWithWhatItShipsWith) {
    const Outcome outcome = Tour("--set update.server= --set game.server=");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output,
                HasSubstr("home: 离线 | 等级 — | 青竹笔 | 欢迎来到墨羽。这是随游戏发布的公告。 | 没有连上服务器"));
    // Shows that the empty settings won over the address that Play passes first.
    EXPECT_TRUE(files.Requests().empty());
    EXPECT_TRUE(Shows(GOLD, -250, -560));
}

// Both runs share a home, so the second also shows that declining is not remembered as an answer.
TEST_F(Road, ADeclinedUpdateStartsTheGameUnpatched) {
    const Outcome outcome = Answer(R"("cancel")");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(DownloadQuestion()));
    EXPECT_EQ(PackagesFetched(), 0);
    EXPECT_TRUE(Shows(GOLD, -250, -560));

    const Outcome accepted = Answer(R"("ok")");
    ASSERT_EQ(accepted.exitCode, 0) << accepted.output;
    EXPECT_GT(PackagesFetched(), 0) << "the question comes again at the next start";
}

TEST_F(Road, EachFailureOfTheUpdateIsABoxOnTheScreen) {
    struct Case {
        DevServer::Fault fault;
        const char* answers;
        // The text of the last box. In the package case the question about the download comes
        // before it and is answered with "ok", since no package is asked for until then.
        const char* question;
    };
    // The version file's line is "100:100p1"; what follows the colon cannot be read once it is inverted. The patcher
    // reports a damaged list as one that could not be fetched.
    const Case cases[] = {
        {{.path = "ad_version.txt", .corruptAt = 3}, R"("leave")", "获取版本文件错误，是否重试"},
        {{.path = "checksum.asset", .status = 503}, R"("leave")", "获取更新列表错误，是否重试"},
        {{.path = "checksum.asset", .corruptAt = 300}, R"("leave")", "获取更新列表错误，是否重试"},
        {{.path = ".package", .status = 503}, R"("ok", "leave")", "下载更新文件错误，是否重试"},
    };
    for (const Case& failure : cases) {
        // Faults stay until they are cleared, and one left from the case before could stop the
        // launch earlier than the fault meant here.
        files.ClearFaults();
        files.Fail(failure.fault);
        const Outcome outcome = Answer(failure.answers);
        // The script ends the run by leaving, so a failed update that is shown in a box still
        // exits with 0.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(std::string("box: ") + failure.question));
        EXPECT_TRUE(Shows(CARD, -400, 0)) << failure.question << ": the box is drawn";
        EXPECT_FALSE(Shows(GOLD, -250, -560)) << failure.question << ": the game has not started";
    }
}

TEST_F(Road, ARetryAfterAFailureCanSucceedAndQuitIsQuit) {
    // The fault strikes once. The first "ok" asks for the version file again and gets a good one,
    // and the second accepts the download that is then offered.
    files.Fail({.path = "ad_version.txt", .times = 1, .corruptAt = 3});
    const Outcome retried = Answer(R"("ok", "ok")");
    EXPECT_EQ(retried.exitCode, 0) << retried.output;
    EXPECT_THAT(retried.output, HasSubstr("box: 获取版本文件错误，是否重试"));
    EXPECT_GT(PackagesFetched(), 0);

    // The home is up to date by now, but the version file is fetched at every online start, so the
    // fault still strikes. It has no `times` and would meet a retry as well.
    files.Fail({.path = "ad_version.txt", .corruptAt = 3});
    const Outcome quit = Answer(R"("cancel", "ok")");
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    // After its last answer the script waits for the login window and fails with this text when
    // its frames run out. Its absence shows that the client ended on the second answer and not on
    // that limit.
    EXPECT_THAT(quit.output, Not(HasSubstr("nothing happens")));
}

TEST_F(Road, AClientThatIsTooOldOrDamagedIsToldToReinstall) {
    WriteFileAtomically(dir / "site/too_old.txt", "200:200p0");
    // The request for the version file is led to another file of the same site, so the copy's own
    // version file stays as it was.
    files.Fail({.path = "ad_version.txt", .redirect = files.Url("too_old.txt")});
    const Outcome tooOld = Answer(R"("leave")");
    EXPECT_EQ(tooOld.exitCode, 0) << tooOld.output;
    EXPECT_THAT(tooOld.output, HasSubstr("box: 当前客户端版本过旧，请重新下载新版本"));
    EXPECT_TRUE(Shows(CARD, -400, 0));

    // The scripts are copied out of the package at the first start of a build, and here they cannot be.
    fs::remove_all(dir / "home");
    // An empty file takes the name GameData, so no folder of that name can be made there. The
    // redirect above is still in force, yet the box must speak of the damaged package: this check
    // comes before the one of the version.
    WriteFileAtomically(dir / "home/data/GameData", "");
    const Outcome damaged = Answer(R"("leave")");
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    EXPECT_THAT(damaged.output, HasSubstr("box: 安装包数据损坏，请重新下载并安装程序..."));
}

TEST_F(Road, QuittingAtAnyStageOfTheLaunchIsClean) {
    // Holds the download back, so that the client is still waiting for it when it quits.
    files.Fail({.path = ".package", .delay = std::chrono::seconds(30)});
    // Lua conditions, each put into "repeat coroutine.yield() until ...". With "true" the client
    // quits after a single yield. They stand in the order in which a launch reaches them.
    const char* stages[] = {
        "true",
        "Quill.Engine.PatchMgr.Inst.Status == Quill.Engine.EnumPatchStatus.DownloadPatch",
        "Launcher.Inst.Status == EnumLauncherStatus.PreloadResource",
        "SampleLogin",
    };
    for (const char* stage : stages) {
        // Compares pointers, which works because the loop copies them out of the same array. The
        // last two stages lie beyond the download, so the delay must be gone from here on, or the
        // client would wait for the packages.
        if (stage == stages[2])
            files.ClearFaults();
        const Outcome outcome = Play(
            fmt::format("repeat coroutine.yield() until {}\nPlinth.Application.Quit(0)", stage), "--during-launch");
        EXPECT_EQ(outcome.exitCode, 0) << stage << "\n" << outcome.output;
        // A sanitizer's report names itself with this word, so in a build that has one, a report
        // fails the test even if the exit code is 0.
        EXPECT_THAT(outcome.output, Not(HasSubstr("Sanitizer"))) << stage;
    }
}

TEST_F(Road, AScriptErrorAtTheStartEndsTheLaunchWithItsCause) {
    // A second source folder, packed together with the sample. The test needs its main.lua to be
    // the one that the packed game runs.
    const fs::path broken = dir / "broken";
    WriteFileAtomically(broken / "scripts/main.lua", "error('the main script is broken')");
    WriteFileAtomically(broken / "assets/res/ui/font/default.ttf",
                        ReadFile("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
    WriteFileAtomically(broken / "fonts/sans.ttf", ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    // The emoticons' pictures are drawn as the sample is packed, and its picker's window needs them.
    ASSERT_EQ(
        std::system(
            fmt::format("python3 '{}/pictures/make_emoticons.py' '{}'", QUILL_SAMPLE_DIR, broken.string()).c_str()),
        0);
    // Stops the test here if packing fails; otherwise the client could fail below merely for want
    // of its content.
    ASSERT_EQ(RunProgram("quill-pack", fmt::format("pack {0} {1} -o {2}/content", QUILL_SAMPLE_DIR, broken.string(),
                                                   dir.Path().string()))
                  .exitCode,
              0);

    // The script is empty, so the exit code 1 is the client's own verdict on the launch. The empty
    // update server keeps a patch from playing any part.
    const Outcome outcome = Play("", fmt::format("--content {}/content --set update.server=", dir.Path().string()));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("the main script is broken"));
    EXPECT_THAT(outcome.output, HasSubstr("the launch has failed: 加载游戏错误，请关闭游戏重试"));
}

TEST_F(Road, DesignDataThatCannotBeImportedEndsTheLaunchWithItsCause) {
    // The packed game lies beside the site's parent folder, at bin/content. It is copied because
    // the next line damages it, and the other tests use the same build.
    fs::copy(fs::path(QUILL_SAMPLE_SITE).parent_path().parent_path() / "bin/content", dir / "content",
             fs::copy_options::recursive);
    WriteFileAtomically(dir / "content/assets/res/designbinary/data99.bytes.assetbundle", "junk");
    const Outcome outcome = Play("", fmt::format("--content {}/content --set update.server=", dir.Path().string()));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("error: The start-up failed: "));
    EXPECT_THAT(outcome.output, HasSubstr("the launch has failed: 加载游戏错误，请关闭游戏重试"));
}

// Unlike the two tests above, these runs have a script during the launch, which leaves once the
// box is up. The exit code is therefore 0, and the cause must be found in the output.
TEST_F(Road, AMissingOrDamagedPartOfTheGameEndsTheLaunchWithItsCause) {
    struct Case {
        const char* file;
        // No value means that the file is deleted; a value becomes its whole content.
        std::optional<std::string> replacement;
        const char* cause;
    };
    const Case cases[] = {
        {"shader.assetbundle", std::nullopt, R"("assets/res/shader.assetbundle" is missing)"},
        {"gamelauncher.prefab.assetbundle", "junk", R"("assets/res/gamelauncher.prefab" is missing or damaged)"},
        {"main.prefab.assetbundle", std::nullopt, R"("assets/res/main.prefab" is missing)"},
        {"syncload/lua.assetbundle", "junk", R"("assets/res/syncload/lua.assetbundle" is missing or damaged)"},
        {"soundmanager.prefab.assetbundle", std::nullopt, R"("SoundManager.prefab" is missing)"},
    };
    const fs::path packed = fs::path(QUILL_SAMPLE_SITE).parent_path().parent_path() / "bin/content";
    for (const Case& damage : cases) {
        // Each case starts from intact content, and fs::copy would throw on files that are already
        // there. The home goes too, because scripts copied out of the package by an earlier case
        // could hide the damage to this one.
        fs::remove_all(dir / "content");
        fs::remove_all(dir / "home");
        fs::copy(packed, dir / "content", fs::copy_options::recursive);
        const fs::path file = dir / "content/assets/res" / damage.file;
        if (damage.replacement)
            WriteFileAtomically(file, *damage.replacement);
        else
            fs::remove(file);

        const Outcome outcome =
            Play(fmt::format("ANSWERS = {{ \"leave\" }}\n{}", ANSWER),
                 fmt::format("--during-launch --content {}/content --set update.server=", dir.Path().string()));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(damage.cause));
        EXPECT_THAT(outcome.output, HasSubstr("box: 加载游戏错误，请关闭游戏重试")) << damage.file;
        EXPECT_TRUE(Shows(CARD, -400, 0)) << damage.file << ": the box is drawn";
    }
}

} // namespace
} // namespace Quill::Testing
