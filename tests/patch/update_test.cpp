#include "device/native_utility.h"
#include "patch/file_names.h"
#include "patch/resource_checksum_data.h"
#include "patch/server_url.h"
#include "patch_run.h"
#include "support/file_faults.h"
#include "support/memory.h"
#include "support/published_game.h"
#include "support/scripting.h"

#include <fmt/core.h>

namespace Quill::Patch {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum EnumPatchResult;
using enum EnumFilePatchStatus;

const std::string CODE(CODE_BUNDLE_PATH);

class Update : public testing::Test {
protected:
    // The game as the loaders would see it must be the one that was published last.
    void ExpectCurrent(std::string_view version) {
        EXPECT_EQ(run.mgr.GameVersion(), version);
        for (const auto& [name, bytes] : Pack::PackGame(game.sources)) {
            const EnumFilePatchStatus status = run.mgr.GetFilePatchStatus(name);
            EXPECT_NE(status, Deleted) << name;
            EXPECT_EQ(ReadFileIfPresent((status == Patched ? store : game.Content()) / name), bytes) << name;
        }
    }

    void Patch(const std::string& name, Bytes content) {
        game.sources["files/" + name] = std::move(content);
        game.Patch();
    }

    // The paths asked for since the last call that hold `part`.
    std::vector<std::string> Asked(std::string_view part) {
        std::vector<std::string> paths = server.Requests();
        server.ClearRequests();
        std::erase_if(paths, [&](const std::string& path) { return !Contains(path, part); });
        return paths;
    }

    void Configure(std::string_view text) {
        WriteFileAtomically(game.Content() / BUILD_CONFIG_FILENAME, text);
        run.Finish(run.mgr.LoadBuildConfig());
    }

    void ServeVersion(std::string_view line) { WriteFileAtomically(game.Site() / "Pelbix/410/ad_version.txt", line); }

    Testing::PublishedGame game{{{"files/a", "a0"}, {"files/b", "b0"}, {"files/deep/c", "c0"}, {"files/" + CODE, "0"}},
                                {2, 2, 1000, 10, 1000}};
    DevServer::FileServer& server = game.Serve();
    Testing::PatchRun run;
    const fs::path store = run.mgr.PatchPath();
};

TEST_F(Update, ReleaseBringsOnlyWhatChanged) {
    game.sources["files/a"] = "a1";
    game.sources["files/new/d"] = "ddd";
    game.Release(412);
    const fs::path folder = game.Site() / "Pelbix_patch/game/412/android";
    EXPECT_EQ(ReadFile(game.Site() / "Pelbix/410/ad_version.txt"), "410:412p0");
    EXPECT_EQ(ReadFile(folder / "release-412.package0"), "VOLKPKGa1ddd");
    EXPECT_EQ(ReadFile(folder / "release-410.package0"), "VOLKPKGb0c0");

    ASSERT_TRUE(run.Begin());
    EXPECT_EQ(run.mgr.NeedDownloadSize(), 12);
    EXPECT_FALSE(run.mgr.CheckVersion());
    EXPECT_EQ(run.Confirm(), Succeeded);
    EXPECT_THAT(Asked(""), ElementsAre(testing::MatchesRegex(R"(/Pelbix/410/ad_version\.txt\?p=[0-9]{10})"),
                                       "/Pelbix_patch/game/412/android/checksum.asset.assetbundle",
                                       "/Pelbix_patch/game/412/android/release-412.package0"));
    ExpectCurrent("412p0");
    EXPECT_EQ(run.mgr.DownloadedSize(), 12);
    EXPECT_TRUE(run.mgr.IsUpdateSucceeded);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("b"), NotPatched);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("A"), NotPatched);
    EXPECT_EQ(ReadFile(store / "version.txt"), "412p0");

    EXPECT_FALSE(run.Begin());
    EXPECT_THAT(Asked("Pelbix_patch"), IsEmpty());
    ExpectCurrent("412p0");
}

TEST_F(Update, PatchOverPatchAndThenARelease) {
    Patch("a", "a1");
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");
    EXPECT_THAT(Asked(".package"), ElementsAre("/Pelbix_patch/410p1/android/patch-410p1.package0"));

    Patch("b", "b2");
    Patch(CODE, "code3");
    ASSERT_TRUE(run.Begin());
    EXPECT_EQ(run.mgr.NeedDownloadSize(), 9 + 5);
    EXPECT_EQ(run.Confirm(), Succeeded);
    ExpectCurrent("410p3");
    EXPECT_THAT(Asked("410p3"), ElementsAre("/Pelbix_patch/410p3/android/checksum.asset.assetbundle",
                                            "/Pelbix_patch/410p3/android/patch-410p2.package0",
                                            "/Pelbix_patch/410p3/android/code.bytes.assetbundle"));

    // The store already holds all that is new in this release.
    game.Release(411);
    EXPECT_FALSE(run.Begin());
    EXPECT_EQ(run.mgr.Result(), Succeeded);
    ExpectCurrent("411p0");
}

TEST_F(Update, DroppedFilesGoOnlyOnceTheNewListCounts) {
    Patch("extra", "e1");
    ASSERT_EQ(run.Update(), Succeeded);
    Patch("a", "a2");
    Patch("b", "b3");
    game.sources.erase("files/extra");
    game.sources.erase("files/deep/c");
    Patch("last", "l4");

    server.ClearRequests();
    ASSERT_TRUE(run.Begin());
    EXPECT_TRUE(fs::exists(store / "extra"));
    const std::int32_t announced = run.mgr.NeedDownloadSize();
    EXPECT_EQ(run.Confirm(), Succeeded);
    // The file of the oldest patch shares its package with the deletion markers, which take no bytes.
    const std::vector<std::string> packages = Asked(".package");
    EXPECT_THAT(packages, testing::Contains("/Pelbix_patch/410p4/android/patch-old.package0"));
    std::uintmax_t fetched = 0;
    for (const std::string& package : packages)
        fetched += fs::file_size(game.Site() / package.substr(1));
    EXPECT_EQ(announced, fetched);
    EXPECT_EQ(run.mgr.DownloadedSize(), announced);
    ExpectCurrent("410p4");
    EXPECT_FALSE(fs::exists(store / "extra"));
    EXPECT_EQ(run.mgr.GetFilePatchStatus("extra"), NotPatched);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("deep/c"), Deleted);

    Patch("deep/c", "c0");
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p5");
}

TEST_F(Update, DecliningEndsTheCheckAndChangesNothing) {
    Patch("a", "a1");
    ASSERT_TRUE(run.Begin());
    run.mgr.Skip();
    run.mgr.ConfirmDownloadPatch();
    Testing::StepFrames(3);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(run.check->IsDone());
    EXPECT_EQ(run.mgr.Result(), Succeeded);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("a"), NotPatched);
    EXPECT_FALSE(fs::exists(store));
    EXPECT_THAT(Asked(".package"), IsEmpty());
}

TEST_F(Update, SecondCheckTakesOverFromTheFirst) {
    Patch("a", "a1");
    ASSERT_TRUE(run.Begin());
    const Ref<Plinth::RunningRoutine> first = run.check;
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_TRUE(first->IsDone());
    EXPECT_EQ(Asked(".package").size(), 1);
    ExpectCurrent("410p1");
}

TEST_F(Update, PackageIsTriedThreeTimesAndThenOnceOnTheBackup) {
    Patch("a", "a1");
    server.Fail({.path = ".package", .times = 4, .status = 503});
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    EXPECT_EQ(Asked(".package").size(), 4);
    EXPECT_FALSE(run.mgr.IsUpdateSucceeded);

    DevServer::FileServer backup(game.Site());
    Configure(fmt::format("version_backup_url = {0}Pelbix/{{0}}/ad_version.txt\n"
                          "backup_game_url = {0}Pelbix_patch/game/\n"
                          "backup_patch_url = {0}Pelbix_patch/\n",
                          backup.Url()));
    server.Fail({.status = 500});
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");
    EXPECT_EQ(server.Requests().size(), 3 + 3);
    EXPECT_EQ(backup.Requests().size(), 3 + 1);
}

TEST_F(Update, BadPackageFailsAndTheFilesBeforeItAreNotFetchedAgain) {
    Patch("a", "a1");
    Patch("b", "b2");
    const std::string second = "patch-410p2.package0";
    const std::vector<DevServer::Fault> faults{
        {.path = second, .corruptAt = 0}, {.path = second, .corruptAt = 8}, {.path = second, .cutAfter = 8}};
    for (const DevServer::Fault& fault : faults) {
        server.Fail(fault);
        EXPECT_EQ(run.Update(), FailedDownloadPatch);
        EXPECT_THAT(Pack::ReadTree(store), ElementsAre(testing::Pair("a", "a1")));
        EXPECT_EQ(run.mgr.GetFilePatchStatus("a"), NotPatched);
        server.ClearFaults();
    }
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_EQ(Asked("patch-410p1.package0").size(), 1);
    ExpectCurrent("410p2");
}

TEST_F(Update, FilesOfAPackageThatAreWrittenBeforeAFaultAreKept) {
    game.sources["files/a"] = "a1";
    game.sources["files/b"] = "b1";
    game.Patch();
    // The package holds a and then b, and b cannot be written.
    fs::create_directories(store / "b.partial");
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    EXPECT_EQ(ReadFileIfPresent(store / "a"), "a1");
    EXPECT_FALSE(fs::exists(store / "b"));
    fs::remove(store / "b.partial");
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");
}

TEST_F(Update, EndlessAndOverlongBodiesFailAtOnceWithFlatMemory) {
    Patch("a", Bytes(64 << 10, 'a'));
    Patch(CODE, "code");
    const std::int64_t before = Testing::PeakBytes();
    const std::vector<DevServer::Fault> faults{{.path = ".package", .endless = true},
                                               {.path = ".package", .promise = 1'000'000'000'000},
                                               {.path = "code.bytes", .endless = true}};
    for (const DevServer::Fault& fault : faults) {
        server.Fail(fault);
        EXPECT_EQ(run.Update(), FailedDownloadPatch) << fault.path;
        EXPECT_FALSE(fs::exists(run.mgr.PatchPath() + "../patch.download"));
        server.ClearFaults();
    }
    // With no version to go by, the game starts with what it has.
    server.Fail({.path = "ad_version.txt", .endless = true});
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_EQ(run.mgr.GameVersion(), "410p0");
    // Far below what an unbounded body reaches, and above what a sanitizer adds.
    EXPECT_LT(Testing::PeakBytes() - before, 128 << 20);

    server.ClearFaults();
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p2");
}

TEST_F(Update, FullDiscFailsTheDownloadAndSaysSo) {
    Patch("a", "a1");
    Testing::FileFaults::Arm(game.Home(), 1, Testing::FileFaults::Effect::NoSpace);
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    Testing::FileFaults::Disarm();
    EXPECT_TRUE(run.mgr.NoSpaceLeft());
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_FALSE(run.mgr.NoSpaceLeft());
    ExpectCurrent("410p1");
}

TEST_F(Update, BadCodeBundleIsNotKept) {
    Patch(CODE, "code1");
    server.Fail({.path = "code.bytes", .corruptAt = 2});
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    EXPECT_FALSE(fs::exists(store / CODE));
}

TEST_F(Update, VersionLineDecidesBeforeAnyManifestIsFetched) {
    const std::pair<const char*, EnumPatchResult> cases[] = {{"411:412p0", FailedNeedReinstall},
                                                             {"410:412", FailedDownloadRemoteVersion},
                                                             {"410:410p0\n", Succeeded},
                                                             {"", FailedDownloadRemoteVersion},
                                                             {"400:409p9", Succeeded}};
    for (const auto& [line, result] : cases) {
        ServeVersion(line);
        EXPECT_EQ(run.Update(), result) << line;
    }
    EXPECT_THAT(Asked("Pelbix_patch"), IsEmpty());
}

TEST_F(Update, WithoutAServerTheGameStartsAsItIs) {
    Patch("a", "a1");
    ASSERT_EQ(run.Update(), Succeeded);
    server.Fail({.status = 500});
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");

    // The store of an older client is of no use to this one.
    Settings::Set("client.version", "411");
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("a"), NotPatched);
    EXPECT_FALSE(fs::exists(store));
}

TEST_F(Update, UnusableManifestFailsTheList) {
    Patch("a", "a1");
    server.Fail({.path = "410p1/android/checksum", .times = 1, .status = 404});
    EXPECT_EQ(run.Update(), FailedDownloadPatchList);
    EXPECT_EQ(Asked("410p1").size(), 1);

    const auto bundleOf = [](std::vector<CheckSumData> entries, int recentPatchCount = 1) {
        CResourceCheckSumData asset;
        asset.GlobalData = std::move(entries);
        asset.packageMetaInfo.recentPatchCount = recentPatchCount;
        return asset.ToBundle();
    };
    for (const Bytes& bundle : {Bytes("no bundle"), Pack::PackGame({{"builtin/x", "x"}}).begin()->second,
                                bundleOf({{"../escape"}}), bundleOf({{"a"}, {"a"}}), bundleOf({{"a"}}, -1)}) {
        WriteFileAtomically(game.publisher.FolderOf({410, 1}) / CHECKSUM_BUNDLE_NAME, bundle);
        for (const bool async : {true, false}) {
            PatchMgr::s_AsyncLoad = async;
            EXPECT_EQ(run.Update(), FailedDownloadPatchList);
        }
    }
}

TEST_F(Update, ManifestWhoseBundleStepLeavesItsWaitOpenFailsTheList) {
    Patch("a", "a1");
    PatchMgr::s_AsyncLoad = true;
    for (const char* body : {"error('no')", "return"}) {
        Testing::RunScript(fmt::format(
            R"(hotfix(Quill.Engine.PatchMgr, "AssetBundleFromWWWAsync", function(request, wait) {} end))", body));
        EXPECT_EQ(run.Update(), FailedDownloadPatchList) << body;
    }
    Testing::RunScript(R"(hotfix(Quill.Engine.PatchMgr, "AssetBundleFromWWWAsync"))");
    EXPECT_EQ(run.Update(), Succeeded);
}

TEST_F(Update, DamagedOrMissingListFailsOneCheckAndTheNextRebuildsIt) {
    Patch("a", "a1");
    ASSERT_EQ(run.Update(), Succeeded);
    fs::resize_file(store / CHECKSUM_FILENAME, 40);
    EXPECT_EQ(run.Update(), FailedDownloadPatchList);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("a"), Patched);
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");

    // Up to date, and without the list the patched files would not count until the next patch.
    fs::remove(store / CHECKSUM_FILENAME);
    EXPECT_EQ(run.Update(), FailedDownloadPatchList);
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p1");

    Patch("b", "b2");
    Configure("backup_game_url = " + server.Url("Pelbix_patch/game/./"));
    fs::remove(store / CHECKSUM_FILENAME);
    EXPECT_EQ(run.Update(), FailedDownloadPatchList) << "whatever the backup server has";
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("410p2");
    EXPECT_EQ(Asked("patch-410p1.package0").size(), 1);
}

TEST_F(Update, BuildWithAFileAndAFolderOfOneNameIsNeverCommitted) {
    game.sources["files/x/y"] = "y";
    Patch("x", "x");
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    EXPECT_FALSE(fs::exists(store / CHECKSUM_FILENAME));
}

TEST_F(Update, ReleaseThatUndoesAHalfFetchedPatchReplacesItsFiles) {
    game.sources["files/a"] = "a1";
    game.Release(411);
    ASSERT_EQ(run.Update(), Succeeded);
    Patch("a", "a2");
    Patch("b", "b3");
    server.Fail({.path = "patch-411p2.package0", .corruptAt = 8});
    ASSERT_EQ(run.Update(), FailedDownloadPatch);
    ASSERT_EQ(ReadFile(store / "a"), "a2");

    game.sources["files/a"] = "a1";
    game.Release(412);
    EXPECT_EQ(run.Update(), Succeeded);
    ExpectCurrent("412p0");
}

TEST_F(Update, GameWithoutAReadableManifestIsFetchedWhole) {
    WriteFileAtomically(game.Content() / CHECKSUM_BUNDLE_NAME, "damaged");
    Patch("a", "a1");
    EXPECT_EQ(run.Update(), Succeeded);
    EXPECT_EQ(run.mgr.GetFilePatchStatus("b"), Patched);
    ExpectCurrent("410p1");
}

TEST_F(Update, NothingIsTakenFromAFileAddress) {
    Patch("a", "a1");
    for (const std::string prefix : {"file://", "FILE://", ""}) {
        Configure(fmt::format("patch_url = {0}{1}/Pelbix_patch/\nbackup_patch_url = {0}{1}/Pelbix_patch/", prefix,
                              game.Site().string()));
        EXPECT_EQ(run.Update(), FailedDownloadPatchList) << prefix;
    }
    EXPECT_EQ(ServerUrl("cdn.example:8443/a"), "https://cdn.example:8443/a");
    EXPECT_EQ(ServerUrl("cdn.example"), "https://cdn.example");
}

TEST_F(Update, PatchedBuildConfigHoldsOverThePackagedOneUnlessItIsFaulty) {
    Configure("colour = red\nGameVersion = 3");
    EXPECT_EQ(run.mgr.GetBuildConfig("GameVersion"), "3");
    Patch("build_config.txt", "colour = green");
    ASSERT_EQ(run.Update(), Succeeded);
    EXPECT_EQ(run.mgr.GetBuildConfig("GameVersion"), "");
    run.Finish(run.mgr.LoadBuildConfig());
    EXPECT_EQ(run.mgr.GetBuildConfig("colour"), "green");

    WriteFileAtomically(store / BUILD_CONFIG_FILENAME, "colour = blue\ncolour = blue");
    run.Finish(run.mgr.LoadBuildConfig());
    Testing::RunScript(R"(
        local get = Quill.Engine.Utility.GetBuildConfigWithDefaultValue
        assert(get("colour", "none") == "red" and get("size", "none") == "none"))");
}

TEST_F(Update, GameCacheLastsAsLongAsTheVersion) {
    const auto survives = [&] {
        WriteFileAtomically(run.mgr.GAME_CACHE_PATH + "kept", "");
        run.Update();
        run.mgr.RemoveGameCacheIfNeeded();
        return fs::exists(run.mgr.GAME_CACHE_PATH + "kept");
    };
    EXPECT_FALSE(survives());
    EXPECT_TRUE(survives());
    Patch("a", "a1");
    EXPECT_FALSE(survives());
    EXPECT_TRUE(survives());

    server.ClearRequests();
    Settings::Set("client.version", "Development Build");
    EXPECT_FALSE(survives());
    EXPECT_FALSE(survives());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Update, ScriptsReplaceStepsAndOneThatRaisesFailsTheCheck) {
    Patch("a", "a1");
    Testing::RunScript(R"(hotfix(Quill.Engine.PatchMgr, "DownloadPatchCoroutine", function() error("no") end))");
    EXPECT_EQ(run.Update(), FailedDownloadPatch);
    EXPECT_FALSE(fs::exists(store));

    Testing::RunScript(R"(
        hotfix(Quill.Engine.PatchMgr, "DownloadPatchCoroutine")
        hotfix(Quill.Engine.PatchMgr, "MergeChecksumInfo", function(self, base, patch)
            for name, entry in pairs(patch) do base[name] = entry end
            base.b = nil
            return base
        end))");
    EXPECT_EQ(run.Update(), Succeeded);
    Testing::RunScript(R"(
        local PatchMgr, Status = Quill.Engine.PatchMgr, Quill.Engine.EnumFilePatchStatus
        local mgr = PatchMgr.Inst
        assert(mgr:GetFilePatchStatus("a") == Status.Patched and mgr:GetFilePatchStatus("b") == Status.Deleted)
        local entry = mgr:ParseChecksumFile(mgr.PatchPath .. PatchMgr.CHECKSUM_FILENAME).a
        assert(entry.checksum1 == PatchMgr.CalculateChecksum("<a1>", 1, 2) and not entry.IsDeleted)
        assert(not pcall(PatchMgr.CalculateChecksum, "a1", 1, 2))
        assert(not pcall(mgr.UpdateLocalChecksumInfo, mgr))
        local closed, place = PatchMgr.PackageBuilder("x", 1, 100):Append(5)
        assert(closed == 12 and place.package == "x.package0" and place.offset == 7))");
}

TEST_F(Update, PublisherRefusesWhatWouldConfuseClients) {
    EXPECT_THROW(game.Release(410), std::invalid_argument);
    EXPECT_THROW(game.Release(411, 412), std::invalid_argument);
    game.sources["builtin/never-patched"] = "x";
    EXPECT_THROW(game.Patch(), std::invalid_argument);
    EXPECT_THROW(Pack::Publisher(game.Home()).PublishPatch({}), std::invalid_argument);

    game.Release(420, 415);
    Patch("a", "a1");
    for (const char* engine : {"410", "415", "420"})
        EXPECT_EQ(ReadFile(game.Site() / "Pelbix" / engine / "ad_version.txt"), "415:420p1");
}

TEST(TestDevice, AsksTheInternalServerWhateverIsConfigured) {
    const Testing::PublishedGame game(Pack::FileTree{{"files/build_config.txt", "version_url = public.example/{0}"}});
    Settings::Set("update.test_server", "inner.example:8443");
    Settings::Set("update.test_devices", ", other, " + Device::NativeUtility::GetMacAddress());
    const Testing::PatchRun run;
    run.Finish(run.mgr.LoadBuildConfig());
    run.mgr.LoadLocalVersion();
    EXPECT_THAT(run.mgr.GetRemoteVersionURL(true),
                StartsWith("https://inner.example:8443/dailybuild/patch/Pelbix/410/ad_version.txt?p="));
}

} // namespace
} // namespace Quill::Patch
