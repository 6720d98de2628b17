/*
 * Runs the launch's preload routine against a loader that serves templates from memory, and checks
 * load order, published progress, placement of copies and failures. The fixture sets up the window
 * manager, its camera and the templates; a test alters or removes some of these and then calls
 * Run, which steps frames until the sound manager appears or the launch is done. The loader's
 * event list and the captured log then show what happened. Launcher, resource cache and window
 * manager outlive a single run, so a test that runs the routine repeatedly has to deal with what
 * the last run left.
 */
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "engine/graphics/camera.h"
#include "launch/bindings/bindings.h"
#include "launch/game_launcher.h"
#include "launch/launcher.h"
#include "resources/resource_loaders.h"
#include "richtext/bexa_rich_label_resource.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "ui/base_wnd.h"
#include "ui/manager_stage.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

namespace Quill::Launch {
namespace {

using namespace Testing;
using Core::WaitForResourceLoad;
using Plinth::SceneObject;
using Resources::CResourceMgr;
using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using UI::CBaseWnd;
using UI::CUIManager;

// Serves the templates made by the test, each a frame after it was asked for, and writes down when each load
// starts, with the progress published by then, and when it ends.
class StagedLoader final : public Resources::IResourceLoader {
public:
    // The path and the result are taken by value because the coroutine goes on after the caller's
    // full expression has ended; a reference could dangle across the yield.
    Routine LoadResource(const Script::ClassInfo*, std::string path, Ref<WaitForResourceLoad> ret) override {
        events.push_back(fmt::format("{} at {:.2f}", path, Launcher::Inst().PreloadResourceProgress));
        // Because of this pause, a second load started in parallel would record its start before
        // the first one's "done", which is how the tests notice overlapping loads.
        co_yield nullptr;
        // A path without a template leaves the resource unset but still ends the load. Tests make
        // a load fail by erasing its entry.
        if (const auto found = templates.find(path); found != templates.end())
            ret->Resource = found->second;
        events.push_back("done");
    }
    Routine LoadScene(std::string, Ref<Core::WaitForSceneLoad>) override { co_return; }
    // A synchronous load gets null here, so a template can reach the preload only through the
    // routine above.
    Ref<Object> SyncLoadResource(const std::string&) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string&) override { return {}; }

    std::map<std::string, Ref<SceneObject>> templates;
    std::vector<std::string> events;
};

// The launch from the main template on: the window manager with its UI camera, every template that the preload asks
// for, and a main script that does nothing.
class Preload : public testing::Test {
protected:
    Preload() {
        Core::CLogMgr::EnableLog = true;
        BindLaunch();
        CResourceMgr::s_UseBundle = false;
        manager = UI::StartWindowManager(root, content.Path());
        manager->MainCamera = SceneObject::Create("MainRoot", &root).AddComponent<Plinth::Camera>();
        CResourceMgr::Inst().RegisterLoader(*loader);
        // Registers an empty chunk under the main script's name, so requiring it succeeds without
        // running game code.
        RunScript("package.preload['main.lua'] = function() end");

        for (const std::string_view path : GameLauncher::PRELOAD_PREFABS)
            Ship(path);
        for (const std::string_view path : REQUIRED)
            Ship(path);
        // Not where its window manager will put it, to show that the preload places it.
        Template(GameLauncher::WAITING_NAME).SetLocalPosition({5, 6, 7});
        Template(GameLauncher::WAITING_NAME).SetLocalScale({2, 2, 2});
        // Both templates start inactive on purpose: the waiting copy must be switched on by the
        // preload, while the background copy must keep its template's state.
        Template(GameLauncher::WAITING_NAME).SetActive(false);
        Template(GameLauncher::BACKGROUND_NAME).SetActive(false);
    }
    // The destructor body runs before the members are destroyed, so the shutdown still finds the
    // manager, the loader and the launcher alive.
    ~Preload() override { Plinth::Application::Shutdown(); }

    void Ship(std::string_view path) {
        // The template is named after its path, and CopiesOf relies on a copy keeping that name.
        loader->templates[std::string(path)] = SceneObject::CreateTemplate(std::string(path));
    }
    SceneObject& Template(std::string_view path) { return *loader->templates.at(std::string(path)); }

    // Until the sound manager is there or the launch has failed.
    void Run() {
        Core::CCoroutineMgr::Inst().StartCoroutine(Owner().PreloadResource());
        // A failed assertion here returns from Run but not from the calling test, so tests check
        // the sound manager or the status themselves.
        ASSERT_TRUE(StepUntil([&] { return SoundManager() || Launcher::Inst().Status == EnumLauncherStatus::Done; }));
        StepFrames();
    }
    GameLauncher& Owner() {
        // The component is created on first use and then reused, so repeated runs in one test
        // share one launcher.
        if (!launcher) {
            // Inactive, so that it does not load the main template itself.
            SceneObject& object = SceneObject::Create("GameLauncher");
            // This has to come before AddComponent, or the component would be added to an active
            // object.
            object.SetActive(false);
            launcher = object.AddComponent<GameLauncher>();
        }
        return *launcher;
    }
    SceneObject* SoundManager() const { return root.Find("SoundManager"); }
    // Dereferences the camera, so it must not be called once a test has cleared MainCamera.
    SceneObject& Camera() const { return manager->MainCamera->Owner(); }
    // The copies under the UI camera of the template at that path, by the template's name.
    std::vector<SceneObject*> CopiesOf(std::string_view path) const {
        // Copies are listed in child order, and callers take the last one as the newest.
        std::vector<SceneObject*> copies;
        for (const Ref<SceneObject>& child : Camera().Children()) {
            if (child->Name() == path)
                copies.push_back(child.Get());
        }
        return copies;
    }

    // Losing one of these ends the launch, unlike the PRELOAD_PREFABS, whose absence is merely
    // logged.
    static constexpr std::string_view REQUIRED[] = {
        GameLauncher::EMOTION_ASSET_NAME, GameLauncher::BGDIALOG_ASSET_NAME, GameLauncher::BGDIALOG_ASSET_NAME2,
        GameLauncher::WAITING_NAME,       GameLauncher::BACKGROUND_NAME,     GameLauncher::ITEM_TEMPLATE,
        GameLauncher::ITEM_TEMPLATE_2,    GameLauncher::SOUND_ASSET_NAME,
    };

    const TempDir content;
    SceneObject& root = SceneObject::Create("UIRoot");
    Ref<CUIManager> manager;
    Ref<StagedLoader> loader = New<StagedLoader>();
    Handle<GameLauncher> launcher;
    const LogCapture log;
};

TEST_F(Preload, LoadsOneTemplateAtATimeAndPublishesItsProgressInOrder) {
    // The replacement must store the progress itself, because it takes the place of the real
    // method and the loader reads that value for its events.
    RunScript(R"(
        seen = {}
        hotfix(GameLauncher, "UpdateProgress", function(progress)
            seen[#seen + 1] = ("%.2f"):format(progress)
            Launcher.Inst.PreloadResourceProgress = progress
        end))");
    Run();
    EXPECT_EQ(Launcher::Inst().Status, EnumLauncherStatus::PreloadResource) << testing::PrintToString(log.errors);
    // 0.10 and 0.20 never show up beside a load below, since nothing is loaded between them: the
    // item templates start at 0.09 and the sound at 0.30.
    EXPECT_EQ(RunScript<std::string>("return table.concat(seen, ' ')"),
              "0.00 0.04 0.06 0.07 0.08 0.08 0.09 0.10 0.20 0.30");

    // Each load is asked for only once the one before has ended; the emoticon catalogue is loaded by the
    // emoticons' start-up, between the two values of 0.08.
    std::vector<std::string> expected;
    const auto load = [&](std::string_view path, const char* progress) {
        expected.push_back(fmt::format("{} at {}", path, progress));
        expected.emplace_back("done");
    };
    // Progress stays at 0.00 through all of these windows and moves to 0.04 once the last has
    // ended.
    for (const std::string_view path : GameLauncher::PRELOAD_PREFABS)
        load(path, "0.00");
    load(GameLauncher::EMOTION_ASSET_NAME, "0.04");
    load(GameLauncher::BGDIALOG_ASSET_NAME, "0.06");
    load(GameLauncher::BGDIALOG_ASSET_NAME2, "0.07");
    // No template is shipped for this path, so the load comes back empty and the launch
    // nevertheless carries on.
    load("UI/Emotion/GlobalEmotionInfo.asset", "0.08");
    load(GameLauncher::WAITING_NAME, "0.08");
    load(GameLauncher::BACKGROUND_NAME, "0.08");
    load(GameLauncher::ITEM_TEMPLATE, "0.09");
    load(GameLauncher::ITEM_TEMPLATE_2, "0.09");
    load(GameLauncher::SOUND_ASSET_NAME, "0.30");
    // The match is exact in order and length, so an extra, skipped or overlapping load fails the
    // test.
    EXPECT_THAT(loader->events, ElementsAreArray(expected));
}

TEST_F(Preload, PlacesItsCopiesUnderTheUICameraAndKeepsItsTemplates) {
    for (const bool backgroundActive : {false, true}) {
        Template(GameLauncher::BACKGROUND_NAME).SetActive(backgroundActive);
        Run();
        ASSERT_TRUE(SoundManager()) << testing::PrintToString(log.errors);

        const std::vector<SceneObject*> waiting = CopiesOf(GameLauncher::WAITING_NAME);
        ASSERT_FALSE(waiting.empty());
        EXPECT_TRUE(waiting.back()->ActiveSelf()) << "shown, though its template is not";
        // The template was moved to (5, 6, 7) and scaled by 2 in the fixture, so zero position and
        // unit scale can only have been set on the copy.
        EXPECT_EQ(waiting.back()->LocalPosition(), Plinth::Vector3());
        EXPECT_EQ(waiting.back()->LocalScale(), Plinth::Vector3(1, 1, 1));
        const std::vector<SceneObject*> background = CopiesOf(GameLauncher::BACKGROUND_NAME);
        ASSERT_FALSE(background.empty());
        EXPECT_EQ(background.back()->ActiveSelf(), backgroundActive);
        EXPECT_EQ(background.back()->LocalPosition(), Plinth::Vector3());
    }

    // The emoticon resource must be an inactive copy under the camera, not the template itself,
    // and it is registered under a fixed marker rather than its asset path.
    const Ref<SceneObject> emotion = RichText::BexaRichLabelResource::Inst().Resource.As<SceneObject>();
    ASSERT_TRUE(emotion);
    EXPECT_FALSE(emotion->IsTemplate() || emotion->ActiveSelf());
    EXPECT_EQ(emotion->Parent(), &Camera());
    EXPECT_TRUE(RichText::BexaRichLabelResource::Inst().IsReady());
    EXPECT_EQ(RichText::BexaRichLabelResource::Inst().Path, "__BexaRichLabelResource__");

    const std::pair<Ref<SceneObject>, std::string_view> kept[] = {
        {CBaseWnd::BgDialog, GameLauncher::BGDIALOG_ASSET_NAME},
        {CBaseWnd::BgDialog2, GameLauncher::BGDIALOG_ASSET_NAME2},
        {CUIManager::ItemTemplate, GameLauncher::ITEM_TEMPLATE},
        {CUIManager::ItemTemplate2, GameLauncher::ITEM_TEMPLATE_2},
    };
    // Comparing addresses shows that these static slots hold the loaded templates themselves, not
    // copies.
    for (const auto& [slot, path] : kept)
        EXPECT_EQ(slot.Get(), &Template(path)) << path;

    EXPECT_EQ(SoundManager()->Parent(), &manager->Owner()) << "renamed, below the window manager";
}

TEST_F(Preload, AWindowThatCannotBeLoadedIsLoggedAndSkipped) {
    loader->templates.erase(std::string(GameLauncher::PRELOAD_PREFABS[2]));
    Run();
    EXPECT_TRUE(SoundManager()) << testing::PrintToString(log.errors);
    EXPECT_EQ(std::ranges::count(log.lines, "该预制体是空"), 1);
    // The start of the following window, still at 0.00, shows that the loop went on past the gap.
    EXPECT_THAT(loader->events, Contains(std::string(GameLauncher::PRELOAD_PREFABS[3]) + " at 0.00"));
    EXPECT_NE(Launcher::Inst().Status, EnumLauncherStatus::Done);
}

TEST_F(Preload, ATemplateThatEveryScreenNeedsEndsTheLaunchWithItsName) {
    for (const std::string_view path : REQUIRED) {
        // This reference keeps the template alive while it is out of the map, so it can be put
        // back and the next round lacks one path alone.
        const Ref<SceneObject> original = loader->templates.at(std::string(path));
        loader->templates.erase(std::string(path));
        loader->events.clear();
        // A failed load is shared like any other.
        CResourceMgr::Inst().ClearCache();
        // The previous round left the status at Done, which would satisfy the wait in Run
        // immediately.
        Launcher::Inst().Status = EnumLauncherStatus::LoadMain;
        Run();
        EXPECT_EQ(Launcher::Inst().Status, EnumLauncherStatus::Done) << path;
        EXPECT_EQ(Launcher::Inst().Result, EnumLauncherResult::Failed) << path;
        ASSERT_FALSE(log.errors.empty());
        EXPECT_THAT(log.errors.back(), HasSubstr('"' + std::string(path) + "\" is missing")) << path;
        EXPECT_EQ(loader->events.back(), "done") << path << ": nothing is loaded after it";
        // The last event is "done", so the one before it is the start of the final load, which
        // must be the path that was removed.
        EXPECT_THAT(loader->events.end()[-2], testing::StartsWith(std::string(path)));
        loader->templates[std::string(path)] = original;
        // A sound manager left in place would likewise end the next wait at once.
        if (SceneObject* sound = SoundManager())
            sound->Destroy();
    }
}

TEST_F(Preload, WithoutAUICameraTheLaunchFailsBeforeItsCopiesAreMade) {
    manager->MainCamera = nullptr;
    Run();
    EXPECT_EQ(Launcher::Inst().Result, EnumLauncherResult::Failed);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_THAT(log.errors.back(), HasSubstr("has no UI camera"));
    // An unset resource shows that the failure came before the emoticon copy was registered.
    EXPECT_FALSE(RichText::BexaRichLabelResource::Inst().Resource);
}

} // namespace
} // namespace Quill::Launch
