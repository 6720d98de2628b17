#include "engine/web_request.h"
#include "patch/file_names.h"
#include "patch/plugin_common_info.h"
#include "patch/wait_for_bundle_load_patch.h"
#include "patch_run.h"
#include "support/published_game.h"

#include <gmock/gmock.h>

namespace Quill::Patch {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using enum EnumCopySyncLoadFileResult;

class LocalFiles : public testing::Test {
protected:
    EnumCopySyncLoadFileResult Copy() const {
        run.Finish(run.mgr.CopySyncLoadResource(run.host));
        EXPECT_EQ(run.mgr.CopySyncLoadFileStatus, EnumCopySyncLoadFileStatus::Done);
        return run.mgr.CopySyncLoadFileResult;
    }

    Ref<Plinth::Bundle> LoadAsync(std::string_view name) const {
        const Ref<Plinth::WebRequest> request = Plinth::WebRequest::Get(PluginCommonInfo::PackagedUrl(name));
        EXPECT_TRUE(Testing::StepUntil([&] { return request->IsDone(); }));
        const auto wait = New<WaitForBundleLoadPatch>();
        run.Finish(PatchMgr::AssetBundleFromWWWAsync(request, wait));
        EXPECT_TRUE(wait->Done);
        return wait->bundle;
    }

    Testing::PublishedGame game{{{"assets/res/later.txt", "later"},
                                 {"files/assets/res/syncload/one", "1"},
                                 {"files/assets/res/syncload/two", "2"},
                                 {"files/FMOD_bank_list.txt", "banks"},
                                 {"files/wedding.mp4", "film"}}};
    Testing::PatchRun run;
};

TEST_F(LocalFiles, AreCopiedOnceForEachBuild) {
    WriteFileAtomically(run.mgr.SyncLoadPath() + "assets/res/syncload/one/was a folder once", "");
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());
    EXPECT_EQ(Copy(), Succeeded);
    EXPECT_THAT(Pack::ReadTree(run.mgr.LOCALDATA_PATH),
                ElementsAre(Pair("Media/FMOD_bank_list.txt", "banks"), Pair("Media/wedding.mp4", "film"),
                            Pair("SyncLoad/assets/res/syncload/one", "1"),
                            Pair("SyncLoad/assets/res/syncload/two", "2"), Pair("Version.txt", "410")));
    EXPECT_EQ(run.mgr.CopySyncLoadFileProgress, 1);
    EXPECT_FALSE(run.mgr.NeedCopySyncLoadResource());

    Settings::Set("client.version", "411");
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());
    Settings::Set("client.version", "Development Build");
    EXPECT_EQ(Copy(), Succeeded);
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());
}

TEST_F(LocalFiles, IncompleteCopyIsRepeated) {
    ASSERT_EQ(Copy(), Succeeded);
    const fs::path unwritable = run.mgr.SyncLoadPath() + "assets/res/syncload/two.partial";
    fs::create_directory(unwritable);
    EXPECT_EQ(Copy(), Failed);
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());

    fs::remove(unwritable);
    fs::remove(game.Content() / "assets/res/syncload/two");
    EXPECT_EQ(Copy(), Failed);
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());

    fs::remove(game.Content() / CHECKSUM_BUNDLE_NAME);
    EXPECT_EQ(Copy(), Succeeded);
    EXPECT_TRUE(run.mgr.NeedCopySyncLoadResource());
}

TEST_F(LocalFiles, TwoCopiesAtOnceDoNotMixTheirFiles) {
    const auto first = run.host->StartRoutine(run.mgr.CopySyncLoadResource(run.host));
    Testing::StepFrames(3);
    EXPECT_EQ(Copy(), Succeeded);
    EXPECT_TRUE(first->IsDone());
    EXPECT_THAT(Pack::ReadTree(run.mgr.SyncLoadPath() + "assets/res/syncload"),
                ElementsAre(Pair("one", "1"), Pair("two", "2")));
}

TEST_F(LocalFiles, BundleLoadAlwaysCompletesItsWait) {
    const Testing::LogCapture log;
    EXPECT_TRUE(LoadAsync("assets/res/later.txt.assetbundle")->Contains("assets/res/later.txt"));
    EXPECT_FALSE(LoadAsync("missing"));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("missing load failed by www msg: ")));
    EXPECT_FALSE(LoadAsync("wedding.mp4"));
}

TEST_F(LocalFiles, HelpersStayBelowThePersistentFolder) {
    WriteFileAtomically(game.Home() / "outside/file", "");
    run.mgr.AddFile("../escaped", "x");
    run.mgr.RemoveFile("../outside/file");
    run.mgr.RemoveDir("../outside");
    run.mgr.AddFile("notes/a", "caf\u00E9\r\n\nend\n");
    EXPECT_THAT(Pack::ReadTree(game.Home()), ElementsAre(Key("data/notes/a"), Key("outside/file")));

    const std::string path = game.Home() / "data/notes/a";
    EXPECT_THAT(run.mgr.ReadFileLines(path).value(), ElementsAre("caf?", "", "end"));
    run.mgr.RemoveDir("notes");
    EXPECT_EQ(run.mgr.ReadFileLines(path), std::nullopt);
}

} // namespace
} // namespace Quill::Patch
