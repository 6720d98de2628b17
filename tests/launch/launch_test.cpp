/*
 * Builds small bundles in memory, instantiates launch components from the JSON prefabs in them and
 * steps frames by hand to check what the launch shows and records. The window tests feed archives
 * to the extraction routine and read its outcome from the visible label. The logo tests sample
 * alphas frame by frame and count calls by replacing methods from script. The other tests cover
 * text lookup, the stored cover choice and the emoticon catalogue. Much of the state sits in
 * singletons, preferences and script globals, so the order of steps within a test matters.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "engine/preferences.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "launch/bindings/bindings.h"
#include "launch/cover_manage_ctrl.h"
#include "launch/launch_ctrl.h"
#include "launch/launch_patch_wnd.h"
#include "launch/launcher.h"
#include "launch/local_string_internal.h"
#include "launch/obb_resource_mgr.h"
#include "patch/patch_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Launch {
namespace {

namespace fs = std::filesystem;
using namespace Plinth;
using namespace Testing;
using testing::HasSubstr;

// The message box starts inactive, so the window's own line is what shows until something opens
// the box. OK and cancel refer to the same button, which does not matter here because the tests
// call the click handlers directly.
constexpr const char* WINDOW = R"({"components": [
    {"class": "Label"}, {"class": "Button"},
    {"class": "CLaunchButton", "m_Button": {"$object": "", "$component": "Button"}},
    {"class": "CLaunchPatchWnd", "m_PatchMessageText": {"$object": "line", "$component": "Label"},
     "m_MessageBox": {"$object": "box", "$component": "CLaunchMessageBox"}}],
  "children": [
    {"name": "line", "components": [{"class": "Label"}]},
    {"name": "box", "active": false, "components": [{"class": "CLaunchMessageBox",
      "m_MessageText": {"$object": "", "$component": "Label"},
      "m_OkButton": {"$object": "", "$component": "CLaunchButton"},
      "m_CancelButton": {"$object": "", "$component": "CLaunchButton"}}]}]})";

// Binding comes first because the prefabs name launch classes by string. Some tests have already
// bound them by then, so a second BindLaunch must do no harm.
Ref<Bundle> Open(const std::vector<ZipEntry>& files) {
    BindLaunch();
    return Bundle::LoadFromMemory(WriteBundle(files));
}

class LaunchWindow : public testing::Test {
protected:
    // What the window says once an extraction of `archive`, or of no file, has ended.
    std::string Extract(const std::optional<Bytes>& archive) {
        // With no archive nothing is written, so the routine sees whatever the previous extraction
        // left on disk.
        if (archive)
            WriteFileAtomically(obb.ObbFilePath(), *archive);
        // A box still open from an earlier extraction would otherwise be read below in place of
        // the new message.
        window->CloseMessageBox();
        window->StartRoutine(obb.StartLoadObbFile(window));
        StepFrames();
        EXPECT_TRUE(obb.LoadEnd());
        const CLaunchMessageBox& box = *window->m_MessageBox;
        // An open box takes precedence over the window's line, so callers need not know which of
        // the two a message goes to.
        return (box.IsActiveAndEnabled() ? box.m_MessageText : window->m_PatchMessageText)->Text();
    }

    Handle<CLaunchPatchWnd> window = Open({{"w.prefab", WINDOW}})
                                         ->LoadAsset<SceneObject>("w.prefab")
                                         ->Instantiate()
                                         ->GetComponent<CLaunchPatchWnd>();
    CObbResourceMgr& obb = CObbResourceMgr::Inst();
    fs::path folder = Paths::PersistentData() + "/obbassets";
};

// The OK answer calls Show on the same box from inside the click. If the click hid the box after
// running its answer, the second message would vanish at once. The second Show has empty answers,
// so the cancel click also covers closing without a callback.
TEST_F(LaunchWindow, ABoxThatItsOwnAnswerShowsAgainStaysOpen) {
    CLaunchMessageBox& box = *window->m_MessageBox;
    box.Show("retry?", [&] { box.Show("failed again", {}, {}); }, {});
    box.OkButtonClick(nullptr);
    EXPECT_TRUE(box.IsActiveAndEnabled());
    box.CancelButtonClick(nullptr);
    EXPECT_FALSE(box.IsActiveAndEnabled());
}

TEST_F(LaunchWindow, TheExpansionFileIsExtractedOncePerVersionIntoAnEmptyFolder) {
    EXPECT_THAT(Extract(std::nullopt), HasSubstr("找不到Obb包"));
    // A recorded version that differs from the current one makes the extraction run again, and the
    // stray file written next shows whether the folder is emptied first.
    obb.SaveObbVersion("older");
    WriteFileAtomically(folder / "left over", "");
    EXPECT_THAT(Extract(WriteZip({{"a/b.txt", "hello"}})), HasSubstr("解压完成"));
    EXPECT_EQ(ReadFile(folder / "a/b.txt"), "hello");
    EXPECT_FALSE(fs::exists(folder / "left over") || fs::exists(obb.ObbFilePath()));
    // The archive is gone by now, so success can come only from the version recorded by the
    // previous extraction.
    EXPECT_THAT(Extract(std::nullopt), HasSubstr("解压完成")) << "nothing is missed the second time";
}

TEST_F(LaunchWindow, TheExpansionFileCannotWriteOutsideItsFolder) {
    // One entry climbs out with a parent path, one is absolute, and the last input is no archive
    // at all; all three must end in the same failure message.
    for (const Bytes& archive : {WriteZip({{"../escaped", ""}}), WriteZip({{"/escaped", ""}}), Bytes("junk")}) {
        EXPECT_THAT(Extract(archive), HasSubstr("資源解壓縮失敗"));
        EXPECT_FALSE(obb.IsOK() || fs::exists(folder / "../escaped"));
    }

    // The entry's mode lies 40 bytes into its record of the central directory.
    Bytes link = WriteZip({{"link", "/etc"}});
    // Stored low byte first, the two bytes make 0xA1FF, octal 120777: a symbolic link with full
    // permissions, whose target would be the entry's content. Replacing two bytes with two keeps
    // the archive's offsets valid.
    link.replace(link.find("PK\1\2") + 40, 2, "\xFF\xA1");
    EXPECT_THAT(Extract(link), HasSubstr("解压完成"));
    // symlink_status examines the entry itself without following it, so even a dangling link would
    // be noticed. The link is left out while the extraction as a whole still succeeds.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "link")));
}

// The patch window has none of its fields set, so each logo test replaces StartLaunch or
// StartSplash before instantiating this prefab.
constexpr const char* LOGOS = R"({"components": [
    {"class": "CLaunchCtrl", "m_velmorayouxi": {"$object": "first", "$component": "RawImage"},
     "m_dannat": {"$object": "second", "$component": "RawImage"},
     "m_white": {"$object": "white", "$component": "RawImage"},
     "m_LaunchWnd": {"$object": "window", "$component": "CLaunchPatchWnd"}}],
  "children": [
    {"name": "first", "components": [{"class": "RawImage"}]}, {"name": "second", "components": [{"class": "RawImage"}]},
    {"name": "white", "components": [{"class": "RawImage"}]}, {"name": "window", "components": [{"class": "CLaunchPatchWnd"}]}]})";

// What the logos show in each frame: the visible logo, 1 or 2, and its alpha.
struct LogoFrame {
    int logo;
    float alpha;
};

TEST(Logos, EachFadeTakesItsFramesAndAReplayStartsNoSecondLaunch) {
    BindLaunch();
    RunScript("starts = 0 hotfix(CLaunchPatchWnd, 'StartLaunch', function() starts = starts + 1 end)");
    const Handle<CLaunchCtrl> logos =
        Open({{"l.prefab", LOGOS}})->LoadAsset<SceneObject>("l.prefab")->Instantiate()->GetComponent<CLaunchCtrl>();
    // Adds one entry per active logo and frame: a frame without a logo adds nothing, and one
    // showing both would add two.
    const auto record = [&](int frames) {
        std::vector<LogoFrame> seen;
        for (int i = 0; i < frames; ++i) {
            StepFrames();
            for (const auto& [logo, image] : {std::pair(1, logos->m_velmorayouxi), std::pair(2, logos->m_dannat)}) {
                if (image->Owner().ActiveSelf())
                    seen.push_back({logo, image->Color().a});
            }
        }
        return seen;
    };
    // Counts frames strictly below full alpha, so fading in and fading out are summed and the
    // opaque frames between them are left out.
    const auto fading = [](const std::vector<LogoFrame>& seen, int logo) {
        return std::ranges::count_if(seen, [&](LogoFrame frame) { return frame.logo == logo && frame.alpha < 1; });
    };

    const std::vector<LogoFrame> first = record(60);
    EXPECT_EQ(fading(first, 1), 9);
    EXPECT_EQ(fading(first, 2), 10 + 8) << "the fade in, and the fade out after a frame at 1";
    EXPECT_TRUE(Launcher::Inst().CanLoadLogin);
    EXPECT_FALSE(logos->m_white->Owner().ActiveSelf());

    // Sending the ready notice by hand plays the logos again from an opaque first one, while the
    // counter of launches, which runs over both passes, must stay at 1.
    logos->OnFinishInit(0, "");
    const std::vector<LogoFrame> again = record(60);
    EXPECT_EQ(again.front().logo, 1);
    EXPECT_EQ(again.front().alpha, 1);
    EXPECT_EQ(fading(again, 1), 9);
    EXPECT_EQ(RunScript<int>("return starts"), 1);
}

TEST(Logos, TheSdkStartsOnceAtCreationAndItsReadyNoticeReplaysOnlyTheLogos) {
    BindLaunch();
    RunScript(R"(
        splashes, inits = 0, 0
        hotfix(CLaunchCtrl, "StartSplash", function(self) splashes = splashes + 1 end)
        hotfix(CLaunchCtrl, "OnFinishInit", function(self, code, msg) inits = inits + 1 end)
    )");
    const Ref<Bundle> bundle = Open({{"l.prefab", LOGOS}});
    const Handle<CLaunchCtrl> logos =
        bundle->LoadAsset<SceneObject>("l.prefab")->Instantiate()->GetComponent<CLaunchCtrl>();
    EXPECT_NE(Patch::PatchMgr::Inst().StartGameTime, DateTime());
    StepFrames(3);
    EXPECT_EQ(RunScript<int>("return inits"), 1);

    // Destroying the first control and creating another shows that the start belongs to the
    // process, not to the control: there is still one callback object and one notice.
    logos->Owner().Destroy();
    StepFrames();
    bundle->LoadAsset<SceneObject>("l.prefab")->Instantiate();
    StepFrames(3);
    EXPECT_EQ(std::ranges::count_if(Scene::Roots(),
                                    [](const Ref<SceneObject>& root) { return root->Name() == "SarvoCallback"; }),
              1);
    EXPECT_EQ(RunScript<int>("return inits"), 1);

    // Calling hotfix without a function removes the replacement, so the next call reaches the real
    // OnFinishInit, while StartSplash is still the counter.
    RunScript(R"(hotfix(CLaunchCtrl, "OnFinishInit"))");
    CLaunchCtrl::Inst()->OnFinishInit(0, "");
    EXPECT_EQ(RunScript<int>("return splashes"), 2);
}

TEST(LauncherTexts, AreShownAsWrittenAndOnlyALookupBeforeTheFileWarns) {
    const Ref<Bundle> bundle = Open({{"language.txt", "zh-cn\n准备更新=Preparing\n"}});
    const LogCapture log;
    Core::CLogMgr::EnableLog = true;
    // Before a file is given, a lookup returns its key and logs a warning. Init with null changes
    // nothing about that, so the empty key below brings the warnings to two.
    EXPECT_EQ(LocalStringInternal::GetString("准备更新"), "准备更新");
    LocalStringInternal::Init(nullptr);
    EXPECT_EQ(LocalStringInternal::GetString(""), "");
    EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.starts_with("Try to"); }), 2);

    // The file does translate this key to Preparing, yet the lookup still returns the key: the
    // table exists but stays empty, and just the language name from the first line is taken over.
    LocalStringInternal::Init(bundle->LoadAsset("language.txt").As<TextAsset>().Get());
    EXPECT_EQ(LocalStringInternal::GetString("准备更新"), "准备更新");
    EXPECT_EQ(log.lines.size(), 2U);
    EXPECT_TRUE(LocalStringInternal::translation && LocalStringInternal::translation->empty());
    EXPECT_EQ(RunScript<std::string>("return LocalStringInternal.CurrentLanguage"), "zh-cn");
}

TEST(LoginCover, OnlyAPreferenceThatParsesChoosesACover) {
    BindLaunch();
    SetGlobal("cover", SceneObject::Create("cover").AddComponent<CoverManageCtrl>());
    // The expected text is success, number, name and flag. 4294967295 is the largest unsigned
    // 32-bit value, and an empty name is accepted, hence the two spaces. A negative number, a
    // missing field or a flag other than true or false in whatever case fails as a whole and gives
    // 0, nil and false.
    const std::pair<const char*, const char*> cases[] = {
        {"12|Abc|TRUE", "true 12 Abc true"}, {"4294967295||false", "true 4294967295  false"},
        {"", "false 0 nil false"},           {"1|a", "false 0 nil false"},
        {"-1|a|True", "false 0 nil false"},  {"1|a|yes", "false 0 nil false"},
    };
    for (const auto& [stored, expected] : cases) {
        Preferences::SetString("Key_LoginCover", stored);
        EXPECT_EQ(RunScript<std::string>("return ('%s %s %s %s'):format(cover:TryGetCover())"), expected) << stored;
    }
}

TEST(LoginCover, TheChosenMaterialGoesOntoTheImageAndAMissingOneIsOnlyLogged) {
    BindLaunch();
    const TempDir content;
    const LogCapture log;
    Core::CLogMgr::EnableLog = true;
    Paths::SetContent(content.Path());
    const std::string material = "assets/res/ui/texture/scenes/material/abc.mat";
    WriteFileAtomically(content / (material + ".assetbundle"), WriteBundle({{material, "{}"}}));
    SceneObject& object = SceneObject::Create("cover");
    const Ref<CoverManageCtrl> cover = object.AddComponent<CoverManageCtrl>();
    cover->m_Cover2 = object.AddComponent<RawImage>();

    // True selects the scenes folder and False the largecards folder, where nothing was written.
    // The name Abc is lowercased for the path. The second load therefore logs an error, yet the
    // routine finishes and the image keeps the material from the first round.
    for (const char* choice : {"12|Abc|True", "12|Abc|False"}) {
        Preferences::SetString("Key_LoginCover", choice);
        const Ref<RunningRoutine> load = cover->StartRoutine(cover->SetUpLoadCoverBG());
        ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
        ASSERT_TRUE(cover->m_Cover2->Material());
        EXPECT_EQ(cover->m_Cover2->Material()->Name(), "abc");
    }
    EXPECT_EQ(log.errors.back(), "LoadBundle Fail:assets/res/ui/texture/largecards/material/abc.mat");
}

TEST(Emoticons, TheCatalogueIsStoredOrReadFromTextAndFindsLaterEntries) {
    const Ref<Bundle> bundle = Open({
        {"stored.asset", R"({"class": "GlobalEmotionInfo", "mInfos": [{"ImgIndex": 1, "size": [2, 3]}]})"},
        {"text.asset", R"({"class": "GlobalEmotionInfo", "textAsset": {"$asset": "table.json"}})"},
        {"table.json", R"([[7, 40.0, 41.5, ["a", "b"]], [8, 40, 40.0, []]])"},
    });
    SetGlobal("stored", bundle->LoadAsset("stored.asset"));
    SetGlobal("text", bundle->LoadAsset("text.asset"));
    // Entry 8 has the width 40 without a decimal point, which raises this error after entry 7 has
    // been read. The next call complains about its own argument instead, so the table is not
    // parsed a second time.
    EXPECT_THAT(ScriptError("text:InitInfos()"), HasSubstr("a width with a decimal point expected"));
    EXPECT_THAT(ScriptError("text:GetSize('seven')"), HasSubstr("not the id"));
    // Ids are compared as numbers, so 007 finds entry 7, and sprite indices start at 0. Entry 8
    // was never added and gives a zero size and nil sprites. An entry added after the first lookup
    // is still found, and a nil id counts as 0. Icon names are case-sensitive, with 0 for an
    // unknown one.
    RunScript(R"(
        assert(text:GetSize("007").y == 41.5 and text:GetFrameSprites("7")[1] == "b")
        assert(text:GetSize("8").x == 0 and text:GetFrameSprites("8") == nil)
        assert(stored:GetSize("1").x == 2)
        stored.mInfos:Add(GlobalEmotionInfo.EmotionInfo(0, { 5, 6 }, { "c" }))
        assert(stored:GetSize(nil).x == 5)
        local emoticons = CEmotionMgr.Inst
        assert(emoticons:GetIconId("tongbi") == 301 and emoticons:GetIconId("Tongbi") == 0)
        assert(#emoticons.EmotionInfos == 0 and emoticons:GetSize("1").x == 0)
    )");
}

} // namespace
} // namespace Quill::Launch
