/*
 * Runs the store of optional packages and the cache of web bundles against an HTTP file server
 * living in the test process. The fixture publishes a small file tree, points both stores at a
 * temporary home and steps frames by hand, so routines advance only while a test waits for them.
 * Callbacks, events and message boxes gather in vectors, and the tests check their order together
 * with the files on disk and the requests the server saw. Faults, redirects and altered site files
 * bring about the failures. One test also starts its own program again, so that a second process
 * reads what the first one stored.
 */
#include "base/files.h"
#include "base/settings.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "devserver/file_server.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "pack/optional_publisher.h"
#include "patch/package_builder.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "resources/resourced_download_mgr.h"
#include "resources/web_bundle_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

// Handed to posix_spawn, so that the child process inherits the variable that setenv adds just
// before.
extern char** environ;

namespace Quill::Resources {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Plinth::TextAsset;
using testing::ElementsAre;

// Lies under neither package prefix, "assets/res/face/" nor "assets/res/card/", and contains
// "largecards/", which is what the hooked IsWebBundle looks for. So it is loaded as a web bundle.
constexpr const char* CARD = "assets/res/ui/texture/largecards/king.txt.assetbundle";
// Where a first start leaves its home for the second.
constexpr const char* HOME_OF_FIRST_START = "QUILL_HOME_OF_FIRST_START";

// The name inside the bundle is the asset path without ".assetbundle", while the file around it
// carries that suffix. Both must agree, or the bundle opens but the asset in it is not found.
std::string BundleOf(const std::string& path, const std::string& text) {
    return Plinth::WriteBundle({{"assets/res/" + path, text}});
}

// A client with optional packages "face" (three files in parts of about 40 bytes, the last one empty) and
// "largecard" (one file), and one web bundle, published on a server of this process.
class OptionalPackages : public testing::Test {
protected:
    // The members are ready before this body runs, so the home is set and the server has its
    // address. The site itself is only written here, by PublishOptional.
    OptionalPackages() {
        const char* earlier = std::getenv(HOME_OF_FIRST_START);
        Plinth::Paths::SetContent(dir / "content");
        BindResources();
        Core::CLogMgr::EnableLog = true;
        Core::CTickMgr::Init(33);
        // Drives the tick manager by a fixed 125 ms a frame, so its time depends on the number of
        // frames stepped and not on how fast the machine is.
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        host->Owner().KeepAcrossScenes();
        // Captures a copy of the handle instead of the fixture, so this static hook does not reach
        // into the fixture's members.
        CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        ResourcedDownloadMgr::s_FindMain = [host = host] { return host.Get(); };
        ResourcedDownloadMgr::s_ShowOKMessageByName = [this](const std::string& name) { boxes.push_back(name); };
        CResourceMgr::Inst().StartUp();

        // "face" gets a, b and the empty c, and "largecard" gets d. The king card is left to the
        // web bundles and plain.txt is shipped with the client, so each way of storing a file has
        // at least one example.
        content = {{"assets/res/face/a.txt.assetbundle", BundleOf("face/a.txt", "alpha")},
                   {"assets/res/face/b.txt.assetbundle", BundleOf("face/b.txt", "beta")},
                   {"assets/res/face/c.txt.assetbundle", ""},
                   {"assets/res/card/d.txt.assetbundle", BundleOf("card/d.txt", "delta")},
                   {CARD, BundleOf("ui/texture/largecards/king.txt", "king")},
                   {"assets/res/plain.txt.assetbundle", BundleOf("plain.txt", "plain")}};
        // Copied before PublishOptional is given the tree, so it still holds the name and bytes of
        // every file, whatever the client's own content ends up with. Later checks compare stored
        // files with this copy.
        published = content;
        Pack::PublishOptional(
            content, dir / "site", "4188",
            {.packages = {{"face", {"assets/res/face/"}}, {"largecard", {"assets/res/card/"}}}, .partSize = 40});
        Pack::WriteTree(content, dir / "content");
        // A second start gets no server address. Whatever it loads must then come from the home it
        // inherited or from its shipped content.
        if (!earlier)
            Settings::Set("update.cdn", server.Url());

        // Begin, done and fail share one vector, so a test can check their order across packages
        // and not just their number. A fail carries no name.
        Core::EventManager::AddListener<std::string>(
            Core::EnumEventType::SubPackageDownloadBegin,
            [this](const std::string& name) { events.push_back("begin " + name); });
        Core::EventManager::AddListener<std::string>(
            Core::EnumEventType::SubPackageDownloadDone,
            [this](const std::string& name) { events.push_back("done " + name); });
        Core::EventManager::AddListener<>(Core::EnumEventType::SubPackageDownloadFail,
                                          [this] { events.emplace_back("fail"); });
        // What scripts switch on: a package is there once its list is stored, and its files are read from the store.
        RunScript(R"(
            hotfix(ResourcedDownloadMgr, "SubPackageIsOK", function(self, name)
                return self:LocalResourceIsExisted(name .. "/subpackage.package")
            end)
            hotfix(ResourcedDownloadMgr, "AssetIsInSubPackage", function(self, path)
                for _, info in pairs(self.SubPackageName2Info) do
                    if info:ContainAsset(path) then return true end
                end
                return false
            end)
            hotfix(WebBundleMgr, "IsWebBundle", function(_, path) return path:find("largecards/") ~= nil end)
        )");
    }

    // The version given to PublishOptional is part of the folder name. A change of "4188" there
    // has to be made here as well.
    fs::path Site(const std::string& name) const { return dir / "site/packages_4188/android" / name; }
    fs::path Stored(const std::string& name) const { return fs::path(packages.FinalAssetPath()) / name; }

    // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper only, not
    // the test that called it.
    void StartUp() {
        const auto started = host->StartRoutine(packages.StartUp());
        ASSERT_TRUE(StepUntil([&] { return started->IsDone(); }));
    }

    // Until the queue is empty, and one frame more.
    void Download(const std::string& name) {
        // The name may also be "all", which queues every package that is not there yet.
        packages.RequestDownloadPackage(name, nullptr);
        ASSERT_TRUE(StepUntil([&] { return !packages.IsDownloading(); }));
        StepFrames();
    }

    // Looks at the list alone, as the hooked SubPackageIsOK does. That is enough because a package
    // whose parts did not all arrive has no stored list.
    bool Complete(const std::string& name) const {
        return packages.LocalResourceIsExisted(name + "/subpackage.package");
    }

    // Every stored file is whole: none is short, and none waits under a temporary name.
    void ExpectOnlyWholeFiles() const {
        // No folder means that nothing was stored, which breaks no rule. Tests that need a file to
        // be there check for it separately.
        if (!fs::exists(packages.FinalAssetPath()))
            return;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(packages.FinalAssetPath())) {
            if (!entry.is_regular_file())
                continue;
            // The relative path with forward slashes has the same form as the keys of published. A
            // temporary name is no such key and fails the next check. Package lists are no keys
            // either; they are stored outside this folder.
            const std::string name = fs::relative(entry.path(), packages.FinalAssetPath()).generic_string();
            ASSERT_TRUE(published.contains(name)) << name;
            EXPECT_EQ(ReadFile(entry.path()), published.at(name)) << name;
        }
    }

    // What the second start finds: every package there, and each file read from its store.
    void SecondStart() {
        // Runs in the child process. The constructor set no server address there, so a file
        // missing from the inherited home cannot be fetched to cover the gap.
        StartUp();
        EXPECT_TRUE(packages.AllSubPackageIsOK());
        EXPECT_EQ(packages.Info("face")->GetSubPackageState(), SubPackageState::Downloaded);
        EXPECT_TRUE(web.HasDownloaded(CARD));
        // The capitals are deliberate: "face/A.txt" has to find the bundle stored as "face/a.txt",
        // so the lookup must lower the case of the path.
        for (const auto& [path, text] : {std::pair{"face/A.txt", "alpha"},
                                         {"face/b.txt", "beta"},
                                         {"card/d.txt", "delta"},
                                         {"UI/Texture/LargeCards/king.txt", "king"}})
            EXPECT_EQ(TextOf(path), text) << path;
        EXPECT_EQ(TextOf("plain.txt"), "plain");
    }

    // The load is asked for with neither cache flag set, so the local reference is what keeps it
    // while frames are stepped. A missing asset, or one of another kind, gives "(none)", which
    // differs from a text that is there but empty.
    std::string TextOf(const std::string& path) {
        const Ref<Core::WaitForResourceLoad> load = CResourceMgr::Inst().Load<TextAsset>(path, false, false);
        EXPECT_TRUE(StepUntil([&] { return load->IsReady(); }));
        const Ref<TextAsset> text = load->Resource.As<TextAsset>();
        return text ? text->Content() : "(none)";
    }

    // Counts requests that contain the text anywhere. "face/subpackage.package" therefore counts
    // the list and all its numbered parts, while "face/subpackage.package2" counts that one part.
    int Fetched(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            server.Requests(), [&](const std::string& request) { return request.find(part) != std::string::npos; }));
    }

    // The stores take their folders when they are first used.
    static fs::path HomeFor(const TempDir& dir) {
        // Set only in the child process, which then works in the home of the process that started
        // it instead of one in its own temporary folder.
        const char* earlier = std::getenv(HOME_OF_FIRST_START);
        const fs::path home = earlier ? fs::path(earlier) : dir / "home";
        Plinth::Paths::SetHome(home);
        return home;
    }

    // Members are built in the order they are declared. The folder comes first because home and
    // server are made from it, and it is also the last to be removed.
    TempDir dir;
    // Must stay above packages and web: its initialiser sets the home path, which has to happen
    // before their Inst() calls can take folders from it.
    const fs::path home = HomeFor(dir);
    DevServer::FileServer server{dir / "site"};
    Pack::FileTree content;
    Pack::FileTree published;
    Handle<Plinth::Behaviour> host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    // Records from before the constructor body on, so what StartUp logs is also in reach of the
    // checks.
    LogCapture log;
    std::vector<std::string> events;
    std::vector<std::string> boxes;
    ResourcedDownloadMgr& packages = ResourcedDownloadMgr::Inst();
    WebBundleMgr& web = WebBundleMgr::Inst();
};

// Runs in two processes. The first downloads everything and starts this program again with a
// filter for this same test; the second finds the variable set and goes to SecondStart instead.
TEST_F(OptionalPackages, PackagesAndAWebBundleDownloadedAtOneStartAreLoadedAtTheNext) {
    if (std::getenv(HOME_OF_FIRST_START))
        return SecondStart();
    StartUp();
    // Sizes are those of the bundle files, not of the texts in them. The empty c adds nothing, and
    // the king card and plain.txt belong to no package.
    EXPECT_EQ(packages.GetSubPackageSize("all"),
              static_cast<std::int64_t>(published.at("assets/res/face/a.txt.assetbundle").size() +
                                        published.at("assets/res/face/b.txt.assetbundle").size() +
                                        published.at("assets/res/card/d.txt.assetbundle").size()));
    EXPECT_EQ(ReadFile(packages.SubPackageVersionPath), "4188");

    // One request covers both packages, served one after the other. "done all" comes once, after
    // the last of them.
    Download("all");
    EXPECT_THAT(events, ElementsAre("begin face", "done face", "begin largecard", "done largecard", "done all"));
    EXPECT_EQ(packages.GetSubPackageSize("all"), 0);
    EXPECT_EQ(Fetched("/face/subpackage.package2"), 0) << "the empty file at the end of the last part completes it";
    EXPECT_TRUE(fs::exists(Stored("assets/res/face/c.txt.assetbundle")));

    bool cached = false;
    // The callback returns the value it stores, so a failed download leaves cached false and the
    // wait below runs out instead of passing.
    web.DownloadWebBundle(CARD, [&](std::string, bool ok) { return cached = ok; });
    ASSERT_TRUE(StepUntil([&] { return cached; }));
    ExpectOnlyWholeFiles();

    // The same home, started afresh in a process of its own, with no server to fetch from.
    setenv(HOME_OF_FIRST_START, home.c_str(), 1);
    // This link leads to the program that is running, so the child is the same test binary
    // wherever it was built.
    std::string program = "/proc/self/exe";
    // Has to be kept equal to the name of this test. By default a filter that matches nothing ends
    // with status 0, which the last check would take for a good second start.
    std::string filter = "--gtest_filter=OptionalPackages.PackagesAndAWebBundleDownloadedAtOneStartAreLoadedAtTheNext";
    // posix_spawn wants writable strings and a null pointer at the end, hence data() on named
    // strings that outlive the call.
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    // posix_spawn returns an error number instead of setting errno, so 0 means that the child was
    // started.
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status, so WIFEXITED is asked first. A failed
    // expectation in the child gives a status other than 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second start failed";
}

// Both files are planted before StartUp, as an earlier client would have left them. "4100" differs
// from the published "4188", so StartUp has to drop the old list and write the new version.
TEST_F(OptionalPackages, AnotherClientVersionEmptiesTheStoreBeforeAnySizeIsRead) {
    WriteFileAtomically(packages.SubPackageVersionPath, "4100");
    // An empty list is enough, because Complete only asks whether the file exists. Without the
    // clearing, "face" would count as downloaded.
    WriteFileAtomically(packages.GetLocalResourcePath("face/subpackage.package"), "[]");
    StartUp();
    EXPECT_FALSE(Complete("face"));
    EXPECT_EQ(ReadFile(packages.SubPackageVersionPath), "4188");
    EXPECT_EQ(packages.Info("face")->GetSubPackageState(), SubPackageState::Inited);
}

// Lists and parts that disagree, or that name files outside the store, end the download as failed, never out of
// range and never with a file written where it was not meant to be.
TEST_F(OptionalPackages, AListOrPartThatIsNotWhatItShouldBeFailsTheDownload) {
    // Good copies of the list and of the last part are read before the loop overwrites the site.
    // Each case then spoils one of the two and keeps the other good.
    StartUp();
    const fs::path list = Site("face/subpackage.package");
    const std::string good = ReadFile(list);
    const std::string lastPart = ReadFile(Site("face/subpackage.package1"));
    struct Case {
        const char* what;
        std::string list;
        std::string lastPart;
    };
    // Keys in a list begin with a slash, so "//tmp/escape" is still the absolute "/tmp/escape"
    // once that slash is taken off. "VOL" has three bytes, fewer than the seven of a part's
    // header. The part cut by one byte leaves b.txt incomplete, as the empty c.txt after it has no
    // bytes to lose.
    const Case cases[] = {
        {"a name that climbs out", R"([{"Key": "/../../escape", "Value": 5}])", lastPart},
        {"an absolute name", R"([{"Key": "//tmp/escape", "Value": 5}])", lastPart},
        {"a negative size", R"([{"Key": "/assets/res/face/a.txt.assetbundle", "Value": -3}])", lastPart},
        {"no list", "{}", lastPart},
        {"bytes after the last file", good, lastPart + "surplus"},
        {"a part too short for its file", good, lastPart.substr(0, lastPart.size() - 1)},
        {"a part without its header", good, "VOL"},
    };
    for (const Case& each : cases) {
        WriteFileAtomically(list, each.list);
        WriteFileAtomically(Site("face/subpackage.package1"), each.lastPart);
        events.clear();
        boxes.clear();
        // StartUp has already read the good list. With both containers emptied, the request has to
        // fetch the list again and so meets the one written for this case.
        packages.Info("face")->packageInfo.clear();
        packages.Info("face")->assetNames.clear();
        Download("face");
        EXPECT_THAT(events, ElementsAre("begin face", "fail")) << each.what;
        EXPECT_THAT(boxes, ElementsAre("SUB_PACKAGE_DOWNLOAD_FAIL")) << each.what;
        EXPECT_FALSE(Complete("face")) << each.what;
        // What arrived before the failure must not stay counted as progress.
        EXPECT_EQ(packages.GetDownloadFinishSize("face"), 0) << each.what;
        EXPECT_FALSE(fs::exists(dir / "escape") || fs::exists("/tmp/escape")) << each.what;
        // Part 0 is good in every case, so files from it may already be stored. They may stay as
        // long as they are whole.
        ExpectOnlyWholeFiles();
    }
}

// A download cut or stalled in any part leaves only whole files and no list; asking again completes the package.
TEST_F(OptionalPackages, ADownloadCutInAnyPartLeavesAStoreThatTheNextRequestCompletes) {
    // Only a stalled part is meant to reach the short limit; under it a slow run could cut off a part that is
    // meant to come whole.
    const std::string usualStall = Settings::Text("http.stall_timeout_ms");
    StartUp();
    // Guards the loop below, which covers parts 0 and 1 only. Another part size or longer texts
    // could add a part that would go untested.
    ASSERT_FALSE(fs::exists(Site("face/subpackage.package2")));
    for (int part = 0; part < 2; ++part) {
        for (const bool stall : {false, true}) {
            Settings::Set("http.stall_timeout_ms", stall ? "300" : usualStall);
            const std::string name = fmt::format("face/subpackage.package{}", part);
            // Twenty bytes lie in the middle of a part of about forty. A cut ends the answer
            // there, and a stall holds it open until the 300 ms limit gives up. With times at 1,
            // only one answer is spoiled.
            server.Fail({.path = name,
                         .times = 1,
                         .cutAfter = stall ? std::nullopt : std::optional<std::size_t>(20),
                         .pauseAfter = stall ? std::optional<std::size_t>(20) : std::nullopt});
            events.clear();
            Download("face");
            // Drops a fault that was not used up, so the next round meets only its own.
            server.ClearFaults();
            EXPECT_THAT(events, ElementsAre("begin face", "fail")) << name << (stall ? " stalled" : " cut");
            EXPECT_FALSE(Complete("face"));
            ExpectOnlyWholeFiles();
        }
    }
    // The last round was a stall and left the short limit in force.
    Settings::Set("http.stall_timeout_ms", usualStall);
    events.clear();
    Download("face");
    // "done all" means that the queue has run empty, not that every package is there: "largecard"
    // was not asked for.
    EXPECT_THAT(events, ElementsAre("begin face", "done face", "done all"));
    ExpectOnlyWholeFiles();
    EXPECT_EQ(ReadFile(Stored("assets/res/face/b.txt.assetbundle")), published.at("assets/res/face/b.txt.assetbundle"));
}

TEST_F(OptionalPackages, AQueueThatNoLongerHoldsTheFinishingPackageFailsItWithoutGoingOutOfRange) {
    StartUp();
    // A package already in the queue is not queued a second time, so the size checked below is 1.
    packages.RequestDownloadPackage("face", nullptr);
    packages.RequestDownloadPackage("face", nullptr);
    EXPECT_EQ(packages.DownloadQueue().size(), 1u);
    // Suspending does not end the routine already at work. It finishes the package and reports
    // "done face", and only then is the package missing from the queue, which gives the "fail" and
    // the logged error.
    packages.SuspendDownload();
    packages.SuspendDownload();
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 3; }));
    EXPECT_THAT(events, ElementsAre("begin face", "done face", "fail"));
    EXPECT_THAT(log.errors, testing::Contains("CurrectPackageParseDone ERR:face,"));

    // A cancelled download stores nothing further.
    fs::remove_all(packages.LOCAL_SUBPACKAGE_DIR);
    events.clear();
    packages.RequestDownloadPackage("largecard", nullptr);
    packages.CancelDownload();
    // Twenty frames give a routine that outlived the cancel time to store something, if it were
    // going to.
    StepFrames(20);
    // A cancel ends the queue without a "fail" and without a "done largecard".
    EXPECT_THAT(events, ElementsAre("begin largecard", "done all"));
    // The folder was wiped after the first half of the test, so if it is here again the cancelled
    // package wrote to it.
    EXPECT_FALSE(fs::exists(packages.FinalAssetPath()));
}

// Asking again for a suspended package starts it afresh, and the routine it had stores nothing further.
TEST_F(OptionalPackages, ASuspendedPackageAskedForAgainIsDownloadedByOneRoutine) {
    StartUp();
    // With the list already read at StartUp, the requests go straight to the parts, and both
    // routines would be writing the same files.
    ASSERT_FALSE(packages.Info("face")->assetNames.empty());
    packages.RequestDownloadPackage("face", nullptr);
    packages.SuspendDownload();
    StepFrames();
    Download("face");
    // Two begins but a single "done face": the first routine has to stop silently when the second
    // takes over.
    EXPECT_THAT(events, ElementsAre("begin face", "begin face", "done face", "done all"));
    // The message is only built when the check fails, and then there is an error for front() to
    // return.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_TRUE(Complete("face"));
    // If the files of both routines were counted, the finished size would exceed the size of the
    // package.
    EXPECT_EQ(packages.GetDownloadFinishSize("face"), packages.GetSubPackageSize("face"));
    ExpectOnlyWholeFiles();
    for (const char* name : {"assets/res/face/a.txt.assetbundle", "assets/res/face/b.txt.assetbundle"})
        EXPECT_EQ(ReadFile(Stored(name)), published.at(name)) << name;
}

// A part may be as long as the files it still has to bring, whatever the general limit; a server whose parts bring
// nothing is given up once more parts have come than the list has files; and the list's text stays out of the log.
TEST_F(OptionalPackages, PartsAreBoundByTheListAndTheListIsNotLogged) {
    StartUp();
    // Sixteen bytes are fewer than a part of about forty, so the download succeeds only if parts
    // have a limit of their own. It is set after StartUp, which reads the lists under the usual
    // limit.
    Settings::Set("http.max_body_size", "16");
    server.ClearRequests();
    Download("face");
    EXPECT_THAT(events, ElementsAre("begin face", "done face", "done all"));
    ExpectOnlyWholeFiles();

    fs::remove_all(packages.LOCAL_SUBPACKAGE_DIR);
    // Wiping the folder does not touch the state in memory, so it is put back by hand. The list in
    // memory stays and is not fetched again.
    packages.Info("face")->subPackageState = SubPackageState::Inited;
    // Each part is answered with a bare header: well formed, but without a byte for any file.
    // Nothing in a single answer is wrong, so only the count of parts can end the download.
    WriteFileAtomically(dir / "site/header", Patch::PACKAGE_HEADER);
    server.Fail({.path = "face/subpackage.package", .redirect = server.Url("header")});
    server.ClearRequests();
    events.clear();
    Download("face");
    EXPECT_THAT(events, ElementsAre("begin face", "fail"));
    // The four are parts 0, 1, 2 and 3. The list is not among them, and the redirected requests go
    // to "header", which does not match the text.
    EXPECT_EQ(Fetched("face/subpackage.package"), 4) << "three listed files need no more than parts 0 to 3";
    EXPECT_FALSE(Complete("face"));
    // The quoted "Key" occurs in every entry of a list, so a log line that holds list text would
    // contain it.
    for (const std::string& line : log.lines)
        EXPECT_EQ(line.find("\"Key\""), std::string::npos) << line;
}

// An answer without a body is no file, though the request succeeded.
TEST_F(OptionalPackages, OnlyAFullAnswerIsADownloadedFile) {
    // Status 204 is a success without a body, so a check of the status alone would report a file
    // of no bytes.
    server.Fail({.path = "empty", .status = 204});
    WriteFileAtomically(dir / "site/full", "full");
    std::vector<std::pair<bool, std::string>> answers;
    for (const char* name : {"empty", "full"}) {
        const auto done = host->StartRoutine(ResourcedDownloadMgr::DownloadFileData(
            server.Url(name), [&](bool ok, const Bytes& bytes) { answers.emplace_back(ok, std::string(bytes)); }));
        ASSERT_TRUE(StepUntil([&] { return done->IsDone(); }));
    }
    EXPECT_THAT(answers, ElementsAre(std::pair(false, ""), std::pair(true, "full")));
}

// Requests for one path share a download; a new request that a callback makes is served by the same runner; a
// failed or mismatched download is never cached.
TEST_F(OptionalPackages, WebBundlesAreFetchedOnceAndCachedOnlyWhole) {
    // The sizes come from a fetched index, and GetFileSize stays negative until it has been read.
    // The mismatch further down can only be noticed once the size of the card is known.
    host->StartRoutine(web.ParseWebBundleInfo());
    ASSERT_TRUE(StepUntil([&] { return web.GetFileSize(CARD) >= 0; }));
    ASSERT_EQ(web.GetFileSize(CARD), static_cast<int>(published.at(CARD).size()));
    // Put on the site after publishing, so the index has no size for it, and a whole answer of
    // whatever length is accepted.
    WriteFileAtomically(Site("webbundle/other.assetbundle"), "other");

    std::vector<std::string> calls;
    const auto record = [&](std::string path, bool ok) {
        calls.push_back(fmt::format("{} {}", path, ok));
        return true;
    };
    // Two requests for one path before any frame has run: a single fetch, and each callback is
    // called.
    web.DownloadWebBundle(CARD, record);
    web.DownloadWebBundle(CARD, [&](std::string path, bool ok) {
        record(path, ok);
        // The queue is empty now, so this starts it again.
        web.DownloadWebBundle("other.assetbundle", record);
        return true;
    });
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    // A few more frames, so that a callback called twice would still show up in calls.
    StepFrames(5);
    EXPECT_THAT(calls,
                ElementsAre(fmt::format("{} true", CARD), fmt::format("{} true", CARD), "other.assetbundle true"));
    EXPECT_EQ(Fetched("largecards/king"), 1);
    EXPECT_EQ(Fetched("webbundle/other"), 1);

    // An error page is no bundle, and a bundle of the wrong size is none either.
    fs::remove(web.GetLocalPath("other.assetbundle"));
    server.Fail({.path = "other", .status = 500});
    // Five bytes, where the index read earlier still gives the published size. The cached copies
    // are removed as well, since otherwise nothing would be fetched.
    WriteFileAtomically(Site(std::string("webbundle/") + CARD), "short");
    fs::remove(web.GetLocalPath(CARD));
    calls.clear();
    web.DownloadWebBundle("other.assetbundle", record);
    web.DownloadWebBundle(CARD, record);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    EXPECT_THAT(calls, ElementsAre("other.assetbundle false", fmt::format("{} false", CARD)));
    EXPECT_FALSE(fs::exists(web.GetLocalPath("other.assetbundle")) || fs::exists(web.GetLocalPath(CARD)));
}

// No index is read here, so the size of the card is unknown and the load still goes through. The
// request holds the path in lower case, although the asset was asked for with capitals.
TEST_F(OptionalPackages, LoadingAWebBundleThatIsNotCachedFetchesItFirst) {
    EXPECT_EQ(TextOf("UI/Texture/LargeCards/King.txt"), "king");
    EXPECT_EQ(Fetched("largecards/king"), 1);
    EXPECT_TRUE(web.HasDownloaded(CARD));
}

TEST_F(OptionalPackages, AWebCallbackThatAnswersFalseStopsTheQueueUntilANewPathIsAskedFor) {
    for (const char* name : {"a", "b", "c"})
        WriteFileAtomically(Site(fmt::format("webbundle/{}", name)), name);
    std::vector<std::string> calls;
    // Builds a callback that notes its call and gives a fixed answer: true lets the queue go on,
    // false stops it.
    const auto answer = [&](bool goOn) {
        return [&calls, goOn](std::string path, bool ok) {
            calls.push_back(fmt::format("{} {}", path, ok));
            return goOn;
        };
    };
    web.DownloadWebBundle("a", answer(false));
    web.DownloadWebBundle("b", answer(true));
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
    // Ten frames in which "b" would be fetched if the queue were still running.
    StepFrames(10);
    EXPECT_THAT(calls, ElementsAre("a true"));
    EXPECT_FALSE(web.IsDownloadingInQueue());

    // The new request starts the queue again. "c" is served before "b", which was kept while the
    // queue stood still and is fetched once.
    web.DownloadWebBundle("c", answer(true));
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    EXPECT_THAT(calls, ElementsAre("a true", "c true", "b true"));
    EXPECT_EQ(Fetched("webbundle/b"), 1);
}

// A path that would leave the cache is never fetched; its callbacks hear false and the paths after it are served.
TEST_F(OptionalPackages, AWebBundlePathOutsideTheCacheFailsAloneAndTheQueueGoesOn) {
    WriteFileAtomically(Site("webbundle/a"), "a");
    std::vector<std::string> calls;
    const auto note = [&](std::string path, bool ok) {
        calls.push_back(fmt::format("{} {}", path, ok));
        return true;
    };
    // The first path climbs out with "..", the second is absolute. "a" comes last to show that two
    // refusals in a row do not stop the queue.
    for (const char* path : {"../escape", "/tmp/escape", "a"})
        web.DownloadWebBundle(path, note);
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    EXPECT_THAT(calls, ElementsAre("../escape false", "/tmp/escape false", "a true"));
    EXPECT_EQ(Fetched("escape"), 0);
    EXPECT_FALSE(web.IsDownloadingInQueue());
}

TEST_F(OptionalPackages, ScriptsDriveTheStoresAndAreRefusedWrongArguments) {
    StartUp();
    // Lists of the host count from 0 in scripts, so SubPackageNames[1] is the second package.
    // Calling hotfix without a function takes the hook off; SubPackageIsOK then reports the
    // package as there, and the request calls back at once. CARDS is global so that later scripts
    // can read it.
    RunScript(R"(
        local packages = ResourcedDownloadMgr.Inst
        assert(packages.FileheaderLength == 7 and packages.SubPackageNames[1] == "largecard")
        assert(packages:GetSubPackageSize("face") == packages.SubPackageName2Info.face.Size)
        assert(packages.SubPackageName2Info.face.SubPackageState == SubPackageState.Inited)
        assert(packages:GetSubPackageBaseUrl():find("/packages_4188/android/$"))
        hotfix(ResourcedDownloadMgr, "SubPackageIsOK")
        local called = false
        packages:RequestDownloadPackage("face", function() called = true end)
        assert(called and not packages:IsDownloading(), "a package that is there calls back at once")
        CARDS = {}
        WebBundleMgr.Inst:DownloadWebBundle(")" +
              std::string(CARD) + R"(", function(path, ok)
            CARDS[#CARDS + 1] = ok
            return true
        end)
    )");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return #CARDS == 1"); }));
    EXPECT_TRUE(RunScript<bool>("return CARDS[1]"));
    // A wrong type, a missing argument or a nil where an object belongs has to come back as a
    // script error with a text, not end the process.
    for (const char* wrong :
         {"ResourcedDownloadMgr.Inst:RequestDownloadPackage({}, nil)", "ResourcedDownloadMgr.Inst:GetSubPackageSize()",
          "WebBundleMgr.Inst:DownloadWebBundle(1)", "SubPackageInfo.WriteData(nil, '', 0, 0)"})
        EXPECT_THAT(ScriptError(wrong), testing::Not(testing::IsEmpty())) << wrong;
}

} // namespace
} // namespace Quill::Resources
