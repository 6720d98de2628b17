/*
 * Loads assets, bundles and scenes through the resource manager from small bundles written to
 * temporary folders, and checks caching, slots, pools and unloading. The fixture ships one prefab,
 * and each test adds the files it needs. Loads are asked for first and finish while frames are
 * stepped, so Loaded and TextOf wait for them. Handles show when an object has been destroyed
 * without keeping it alive, whereas a Ref held by a test can itself keep a load or an asset in
 * use. The last test works on a cache of its own, without the fixture.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "core/tick_mgr.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "patch/patch_mgr.h"
#include "resources/bindings/bindings.h"
#include "resources/component_ref.h"
#include "resources/resource_mgr.h"
#include "resources/script_bundle_source.h"
#include "resources/web_bundle_mgr.h"
#include "script/bind.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Resources {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::TextAsset;

// Names its owner after a text asset.
class NameRef final : public CComponentRef {
public:
    // Returns the running coroutine, so that whoever rebuilds the references can wait for its end.
    Ref<Core::CCoroutine> RebuildRef() override { return Core::CCoroutineMgr::Inst().StartCoroutine(Rebuild()); }

    std::string path;

private:
    // Waits for the load before using its resource. The template test gives one component a path
    // that was not shipped; its owner is then not renamed and stays "broken".
    Routine Rebuild() {
        const Ref<Core::WaitForResourceLoad> load = CResourceMgr::Inst().Load<TextAsset>(path, false, false);
        co_yield load;
        SetName(load->Resource.As<TextAsset>()->Content());
    }
};

class ResourceMgr : public testing::Test {
protected:
    ResourceMgr() {
        Plinth::Paths::SetContent(content.Path());
        BindResources();
        // Makes the class known by name, so that a prefab's {"class": "NameRef", "path": ...}
        // creates the component and fills in its path.
        Script::Class<NameRef, CComponentRef>("NameRef").Stored("path", &NameRef::path);
        Core::CLogMgr::EnableLog = true;
        Core::CTickMgr::Init(33);
        // Each frame counts as 125 ms, so eight frames are one second for everything that runs on
        // ticks.
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        // The host runs the manager's coroutines and must outlive the scene loads of the tests.
        host->Owner().KeepAcrossScenes();
        CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        mgr.StartUp();
        Ship("door.prefab", R"({"name": "door", "active": false})");
    }

    // The folder is joined to the name as plain text, so it has to end with a slash. Paths must be
    // given in lower case, since that is how the loaders look files up.
    static void Store(const std::string& folder, const std::string& path, const std::string& bytes) {
        const std::string name = "assets/res/" + path;
        WriteFileAtomically(folder + name + ".assetbundle", Plinth::WriteBundle({{name, bytes}}));
    }
    void Ship(const std::string& path, const std::string& bytes) { Store(content.Path().string() + "/", path, bytes); }

    // needCache asks the manager to hold the load strongly. Without it, the load lasts no longer
    // than someone else refers to it.
    template <class T = TextAsset>
    Ref<Core::WaitForResourceLoad> Loaded(const std::string& path, bool needCache = false, bool important = false) {
        const Ref<Core::WaitForResourceLoad> load = mgr.Load<T>(path, needCache, important);
        EXPECT_TRUE(StepUntil([&] { return load->IsReady(); }));
        return load;
    }

    std::string TextOf(const std::string& path) {
        const Ref<TextAsset> text = Loaded(path)->Resource.As<TextAsset>();
        return text ? text->Content() : "(none)";
    }

    TempDir content;
    Handle<Plinth::Behaviour> host = SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    LogCapture log;
    CResourceMgr& mgr = CResourceMgr::Inst();
};

// Loads are shared by the path as written: another spelling makes a second load, and another asset
// type does not. The same asset comes out of both, because they read the same bundle.
TEST_F(ResourceMgr, LoadsAreSharedByExactPathAndFindAssetsStillInMemory) {
    Ship("ui/note.txt", "hello");
    EXPECT_THROW(mgr.Load<TextAsset>("", false, false), std::invalid_argument);
    Ref<Core::WaitForResourceLoad> first = mgr.Load<TextAsset>("UI/Note.txt", false, false);
    EXPECT_EQ(mgr.Load<SceneObject>("UI/Note.txt", false, false), first);
    const Ref<Core::WaitForResourceLoad> otherCase = Loaded("assets/res/ui/note.txt");
    EXPECT_NE(otherCase, first);
    ASSERT_TRUE(first->IsReady());
    EXPECT_EQ(otherCase->Resource, first->Resource) << "both read the one open bundle";

    // Gives up the first load, though its asset lives on through otherCase. The next request finds
    // it in memory and is ready without a single frame.
    first = nullptr;
    const Ref<Core::WaitForResourceLoad> again = mgr.Load<TextAsset>("UI/Note.txt", false, false);
    EXPECT_TRUE(again->IsReady());
    EXPECT_EQ(again->Resource.As<TextAsset>()->Content(), "hello");
}

// Neither file exists at first. After both are shipped, "a" is read anew although the test still
// holds its failed load, while "b" repeats its failure until Release drops it from the strong
// cache.
TEST_F(ResourceMgr, AFailedLoadIsTriedAgainUnlessItIsHeldStrongly) {
    const Ref<Core::WaitForResourceLoad> weak = Loaded("a.txt");
    const Ref<Core::WaitForResourceLoad> strong = Loaded("b.txt", true);
    EXPECT_THAT(log.errors, testing::Contains("Load Bundle(assets/res/a.txt.assetbundle) failed !!!"));
    EXPECT_THAT(log.errors, testing::Contains("load bundle failed : assets/res/a.txt"));
    Ship("a.txt", "a");
    Ship("b.txt", "b");
    EXPECT_EQ(TextOf("a.txt") + TextOf("b.txt"), "a(none)");
    mgr.Release(*strong);
    EXPECT_EQ(TextOf("b.txt"), "b");
    EXPECT_FALSE(Loaded<TextAsset>("door.prefab")->Resource) << "an asset of another kind";
}

TEST_F(ResourceMgr, ADamagedAssetFreesItsBundlesSlotWhetherReadAtOnceOrNot) {
    // With a single slot, a failed load that kept it would leave the following ones waiting until
    // Loaded gives up.
    CBundleMgr::MAX_BUNDLE_IN_USE_COUNT = 1;
    Ship("torn.prefab", "{");
    for (const bool async : {true, false}) {
        CBundleResourceLoader::s_AsyncLoadResource = async;
        EXPECT_FALSE(Loaded<SceneObject>("torn.prefab")->Resource);
    }
    EXPECT_TRUE(Loaded<SceneObject>("door.prefab")->Resource);
}

TEST_F(ResourceMgr, BundlesWaitForASlotAndFreeOnlyTheOneTheyTook) {
    CBundleMgr& bundles = CBundleMgr::Inst();
    CBundleMgr::MAX_BUNDLE_IN_USE_COUNT = 1;
    // Takes the only slot. "abandoned" and "queued" have to wait, while "uncounted" passes the
    // limit because of its true flag. It becomes ready although no such file exists, so ready does
    // not mean loaded.
    const Ref<Core::WaitForBundleLoad> open = bundles.Load("assets/res/door.prefab.assetbundle", false);
    const Ref<Core::WaitForBundleLoad> abandoned = bundles.Load("abandoned", false);
    const Ref<Core::WaitForBundleLoad> uncounted = bundles.Load("uncounted", true);
    const Ref<Core::WaitForBundleLoad> queued = bundles.Load("queued", false);
    StepFrames(10);
    ASSERT_TRUE(open->Bundle && uncounted->IsReady());
    // Neither of these two holds the slot: one was still waiting and the other was not counted. If
    // a release gave a slot back regardless, "queued" would start while the door's bundle is open.
    bundles.Release(*abandoned);
    bundles.Release(*uncounted);
    EXPECT_THROW(bundles.Release(*uncounted), std::invalid_argument);
    StepFrames(10);
    EXPECT_FALSE(queued->IsReady());

    // The handle turns false when the release destroys the bundle, and the freed slot then goes to
    // "queued".
    const Handle<Plinth::Bundle> bundle = open->Bundle;
    bundles.Release(*open);
    EXPECT_FALSE(bundle);
    EXPECT_TRUE(StepUntil([&] { return queued->IsReady(); }));
}

// Each name is put into all four places with a different text, so the text that is read tells
// which store answered. The order is patch, web cache, package store, shipped content.
TEST_F(ResourceMgr, EachBundleComesFromTheFirstStoreThatClaimsIt) {
    const std::string home = Plinth::Paths::PersistentData();
    for (const std::string name : {"patched", "deleted", "web", "stale", "package", "plain"}) {
        Ship(name, "shipped");
        Store(home + "/patch/", name, "patch");
        Store(home + "/webbundle/", name, "web");
        Store(home + "/subpackage/FinalAssetPath/", name, "package");
    }
    // Entries are split at "|" and hold a path and a size. "junk" and "a:b:c" do not have that
    // form and must not upset the reading. "stale" is given size 1, which its cached bundle does
    // not have, so that copy is refused.
    WriteFileAtomically(content / "webbundles", "junk|a:b:c|assets/res/stale.assetbundle:1");
    EXPECT_EQ(TextOf("WEB") + TextOf("PACKAGE"), "shippedshipped") << "both features are dormant";

    // The pattern "/p[al]" keeps "patched", "package" and "plain" from being web bundles, and the
    // last hook keeps "plain" out of the packages. Each name is thus left to the store it is meant
    // to test.
    RunScript(R"(
        local Status = Quill.Engine.EnumFilePatchStatus
        hotfix(Quill.Engine.PatchMgr, "GetFilePatchStatus", function(_, path)
            return path:find("patched") and Status.Patched or path:find("deleted") and Status.Deleted or Status.NotPatched
        end)
        hotfix(WebBundleMgr, "IsWebBundle", function(_, path) return not path:find("/p[al]") end)
        hotfix(ResourcedDownloadMgr, "AssetIsInSubPackage", function(_, path) return not path:find("plain") end)
        Quill.Engine.CResourceMgr.Inst:GetCoroutineInst():StartRoutine(WebBundleMgr.Inst:ParseWebBundleInfo())
    )");
    // "deleted" and "stale" end as "(none)" although a shipped copy exists: once a store claims a
    // bundle, the later ones are not asked.
    const std::pair<const char*, const char*> cases[] = {{"patched", "patch"},   {"deleted", "(none)"},
                                                         {"web", "web"},         {"stale", "(none)"},
                                                         {"package", "package"}, {"plain", "shipped"}};
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(TextOf(path), expected) << path;
}

TEST_F(ResourceMgr, SynchronousLoadsReadTheSyncLoadStoreAndAnswerNullForWhatIsMissing) {
    const std::string store = Patch::PatchMgr::Inst().SyncLoadPath();
    Store(store, "syncload/note.txt", "hello");
    EXPECT_EQ(mgr.SyncLoad<TextAsset>("Note.txt")->Content(), "hello");
    EXPECT_FALSE(mgr.SyncLoad<SceneObject>("note.txt"));
    EXPECT_FALSE(mgr.SyncLoad<TextAsset>("missing.txt"));
    // Only builds the path, in lower case and without the bundle suffix. No such file was written.
    EXPECT_EQ(mgr.GetSyncLoadPath("A.bank"), store + "assets/res/syncload/a.bank");
}

TEST_F(ResourceMgr, TheScriptHostGetsItsBundleThroughTheLoaders) {
    WriteFileAtomically(content / Core::Lua::BUNDLE_PATH, Plinth::WriteBundle({{"main.lua", "return 1"}}));
    // The source has to be set before the bundle is asked for. The loader then finds "main.lua"
    // from "Main", so it lowers the case and adds the extension.
    Core::Lua::Inst().SetBundleSource(New<ScriptBundleSource>());
    const Ref<Core::WaitForBundleLoad> load = Core::Lua::Inst().LoadBundleDataAsync();
    ASSERT_TRUE(StepUntil([&] { return load->IsReady(); }));
    EXPECT_EQ(Core::Lua::Loader("Main"), "return 1");
}

// The first child fails and the second is inactive; neither may keep the other from being handled.
// AllChildren makes the last check look at inactive objects as well.
TEST_F(ResourceMgr, ATemplatesReferencesAreRebuiltAndRemovedEvenIfOneFails) {
    Ship("name.txt", "rebuilt");
    Ship("sign.prefab", R"({"children": [
        {"name": "broken", "components": [{"class": "NameRef", "path": "missing.txt"}]},
        {"active": false, "components": [{"class": "NameRef", "path": "name.txt"}]}]})");
    const Ref<SceneObject> sign = Loaded<SceneObject>("sign.prefab")->Resource.As<SceneObject>();
    EXPECT_TRUE(sign->Find("rebuilt") && sign->Find("broken"));
    EXPECT_FALSE(sign->GetComponent<NameRef>(SceneObject::Reach::AllChildren));
}

// "Town" is shipped and "Moon" is not. The failed load leaves the earlier scene in place, so
// "rebuilt" is found after both rounds.
TEST_F(ResourceMgr, ASceneLoadOnlyEverAdvancesAndEndsReadyAtOneEvenWhenItFails) {
    Ship("name.txt", "rebuilt");
    Ship("levels/town.plinth",
         R"({"children": [{"name": "SceneRoot", "components": [{"class": "NameRef", "path": "name.txt"}]}]})");
    for (const char* name : {"Town", "Moon"}) {
        const Ref<Core::WaitForSceneLoad> load = mgr.LoadScene(name);
        std::vector<float> progress;
        ASSERT_TRUE(StepUntil([&] {
            progress.push_back(load->Progress);
            return load->IsReady();
        }));
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        // A sample is taken before each question whether the load is ready. The last but one
        // belongs to a poll that still answered no, so progress stood at 1 before the load was
        // ready.
        EXPECT_EQ(progress.end()[-2], 1);
        EXPECT_TRUE(Plinth::Scene::Find("rebuilt"));
    }
    EXPECT_EQ(log.errors.back(), "Load Scene(Moon) failed !!!");
}

TEST_F(ResourceMgr, PoolsParkUpToTheirSizeAndHandOutTheNewestLivingInstance) {
    const Ref<Core::WaitForResourceLoad> door = Loaded<SceneObject>("door.prefab");
    const Handle<SceneObject> unpooled = mgr.Instantiate(*door, false, 16);
    // The template is inactive, and an instance made without the pool stays so. Those from the
    // pool are handed out active.
    EXPECT_FALSE(unpooled->ActiveSelf());
    mgr.Destroy(unpooled.Get());

    CResourceMgr::ModifyMaxPoolSize("door.prefab", 3);
    std::vector<Handle<SceneObject>> doors;
    // Four are out and the pool holds three, so doors 0 to 2 are parked and door 3 is destroyed
    // when they go back.
    for (int i = 0; i < 4; ++i)
        doors.emplace_back(mgr.Instantiate(*door, true, 1));
    for (const Handle<SceneObject>& each : doors)
        mgr.Destroy(each.Get());
    StepFrames();
    EXPECT_FALSE(unpooled || doors[3]);
    EXPECT_EQ(doors[0]->Path(), "ResourcePool/door");

    // Destroys the parked instance that would be next. The pool has to skip it and hand out door
    // 1.
    doors[2]->DestroyImmediate();
    EXPECT_EQ(mgr.Instantiate(*door, true, 1), doors[1].Get());
    EXPECT_TRUE(doors[1]->ActiveInHierarchy() && !doors[1]->Parent());
    log.lines.clear();
    mgr.Debug();
    // The two are door 0, which is parked, and door 1, which is in use. The dead ones are no
    // longer counted.
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"====== total(2) ======", "2:door.prefab", "door.prefab,alive"}));

    // Clearing destroys what is parked, door 0, and leaves door 1 with its user.
    mgr.ClearCache();
    StepFrames();
    EXPECT_TRUE(!doors[0] && doors[1]);
}

// Clears the pools as its object goes to sleep.
class ClearsPools final : public Plinth::Behaviour {
    // Called in the middle of Destroy, when the instance is switched off for parking, so the pool
    // is cleared while it is taking the instance back.
    void OnDisable() override { CResourceMgr::Inst().ClearCache(); }
};

// The instance on its way back is still out while its behaviours hear of it, so its pool stays for it.
TEST_F(ResourceMgr, AnInstanceThatClearsThePoolsAsItGoesBackIsParkedAndCounted) {
    const Ref<Core::WaitForResourceLoad> door = Loaded<SceneObject>("door.prefab");
    CResourceMgr::ModifyMaxPoolSize("door.prefab", 2);
    const Handle<SceneObject> kept = mgr.Instantiate(*door, true, 1);
    const Handle<SceneObject> clearing = mgr.Instantiate(*door, true, 1);
    clearing->AddComponent<ClearsPools>();
    // "kept" is parked first, so that the clearing set off by the second Destroy has something to
    // take.
    mgr.Destroy(kept.Get());
    mgr.Destroy(clearing.Get());
    StepFrames();
    EXPECT_TRUE(!kept && clearing) << "the clear should take the parked one and leave the one on its way back";
    EXPECT_EQ(clearing->Path(), "ResourcePool/door");

    log.lines.clear();
    mgr.Debug();
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"====== total(1) ======", "1:door.prefab",
                                                  "====== active(0) ======", "====== deactive(1) ======"}));
    // Handing it out again shows that the pool still knows the instance, and the next report moves
    // it from the inactive to the active count.
    EXPECT_EQ(mgr.Instantiate(*door, true, 1), clearing.Get());
    log.lines.clear();
    mgr.Debug();
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"====== active(1) ======", "1:door.prefab"}));
}

// The pool hands the same instance to its next user; what a script kept of the last user's must not drive it.
TEST_F(ResourceMgr, WhatScriptsKeptOfAParkedInstanceReadsAsDestroyedOnceItIsHandedOn) {
    Ship("gate.prefab", R"({"name": "gate", "children": [{"name": "hinge"}]})");
    const Ref<Core::WaitForResourceLoad> gate = Loaded<SceneObject>("gate.prefab");
    CResourceMgr::ModifyMaxPoolSize("gate.prefab", 2);
    const Ref<SceneObject> first = mgr.Instantiate(*gate, true, 1);
    // Scripts keep three kinds of reference: the instance, a component added to it and a child
    // found by name. All three must read as destroyed.
    SetGlobal("old", first.Get());
    SetGlobal("part", first->AddComponent<Plinth::Behaviour>().Get());
    RunScript("hinge = old:Find('hinge')");
    mgr.Destroy(first.Get());
    // The same object comes back, but scripts must see a new one: "old" stays dead and is not
    // rawequal to "new", while "new" and its hinge are alive.
    const Ref<SceneObject> second = mgr.Instantiate(*gate, true, 1);
    ASSERT_EQ(second, first) << "the pool did not hand the instance on";
    SetGlobal("new", second.Get());
    EXPECT_TRUE(RunScript<bool>(R"(
        return not isalive(old) and not isalive(hinge) and not isalive(part) and not rawequal(old, new)
            and isalive(new) and isalive(new:Find('hinge')))"));
}

TEST_F(ResourceMgr, UnloadingWaitsThirtySecondsUnlessForced) {
    // The load itself is dropped at once, so nothing but the manager could keep the asset.
    const Handle<Object> door = Loaded<SceneObject>("door.prefab")->Resource;
    mgr.UnloadUnusedResource(false);
    EXPECT_FALSE(mgr.IsUnloading());
    // Moves the time on by thirty seconds in one tick. Only after that does the same unforced call
    // start an unload, which is over a frame later.
    Core::CTickMgr::OnTick(30000);
    mgr.UnloadUnusedResource(false);
    EXPECT_TRUE(mgr.IsUnloading());
    StepFrames();
    EXPECT_FALSE(mgr.IsUnloading() || door);
}

TEST_F(ResourceMgr, AnOverflowClearsEvenImportantAssetsAndTheLimitFollowsTheSurvivors) {
    Ship("a.txt", "");
    Ship("b.txt", "");
    // Only a handle is kept, so the asset lives by the strong cache alone. An ordinary ClearCache
    // spares it because it is marked important.
    const Handle<Object> important = Loaded("a.txt", true, true)->Resource;
    const Ref<Core::WaitForResourceLoad> held = Loaded("b.txt");
    mgr.ClearCache();
    StepFrames();
    EXPECT_TRUE(important);

    // Two assets are in memory, more than the limit of 1. The minimum is lowered too, so that it
    // cannot hold the limit up.
    CResourceMgr::LOW_MEMORY_RESCACHE = CResourceMgr::LOW_MEMORY_MIN_RESCACHE = 1;
    ASSERT_TRUE(StepUntil([] { return CResourceMgr::LOW_MEMORY_RESCACHE != 1; }));
    EXPECT_EQ(CResourceMgr::LOW_MEMORY_RESCACHE, 101);
    // The important asset is gone, since only the cache held it, while "b.txt" survives through
    // the test's own load. Important assets are cached again afterwards.
    EXPECT_TRUE(!important && held->Resource->IsAlive() && CResourceCache::s_UseImportantCache);
    // 8 frames of 125 ms make a second. After 15 seconds the limit is still 101, and one second
    // more brings it down to 51.
    StepFrames(8 * 15);
    EXPECT_EQ(CResourceMgr::LOW_MEMORY_RESCACHE, 101);
    StepFrames(8);
    EXPECT_EQ(CResourceMgr::LOW_MEMORY_RESCACHE, 51);
}

TEST_F(ResourceMgr, AScriptLoadsThroughALoaderOfItsOwn) {
    // The loader is a plain table. LoadResource runs as a coroutine, so it may yield for a frame
    // before it sets load.Resource. Here it makes a new object named after the path instead of
    // reading a file.
    RunScript(R"(
        local Resources = Quill.Engine.CResourceMgr
        Resources.Inst:RegisterLoader({ LoadResource = function(_, kind, path, load)
            coroutine.yield()
            load.Resource = kind(path)
        end })
        Quill.Engine.CCoroutineMgr.Inst:StartCoroutine(Resources.LoadStagel(function(copy) name = copy.Name end, "made", false, false))
    )");
    // The name is nil until the callback has run, hence a text that may be null.
    EXPECT_TRUE(StepUntil([] { return RunScript<NullableText>("return name") == "made"; }));
}

TEST(ResourceCache, TrimmingKeepsTheImportantAndTheLongestUntouchedHalf) {
    // Does not become ready, which is no matter here: the cache goes by path, flags and use.
    struct Load final : Core::WaitForResourceLoad {
        using Core::WaitForResourceLoad::WaitForResourceLoad;
        bool IsReady() override { return false; }
    };
    CResourceCache cache(6);
    // Shows what can be fetched as one letter each, with '-' for a miss. The fetches also touch
    // the entries in order, so "a" remains the longest untouched.
    const auto kept = [&] {
        std::string paths;
        for (const char path : std::string("abcdefg"))
            paths += cache.Fetch({&path, 1}, false, false) ? path : '-';
        return paths;
    };
    for (const char path : std::string("abcdef"))
        cache.Add(*New<Load>(std::string(1, path)), true, path == 'f');
    // Six entries in a cache of six are not too many, so nothing is trimmed.
    cache.TryFree();
    EXPECT_EQ(kept(), "abcdef-");

    const auto weak = New<Load>("g");
    cache.Add(*weak, false, false);
    cache.Fetch("a", false, false);
    // Fetching with needCache turns the weak entry into a strong one. That makes seven entries,
    // one more than the limit.
    EXPECT_EQ(cache.Fetch("g", true, false), weak);
    cache.TryFree();
    // "a" was just touched and goes with "d" and "e", while "b" and "c" stay as the longest
    // untouched. "f" is important. "g" would be found in any case, because the test still holds
    // it.
    EXPECT_EQ(kept(), "-bc--fg");
    cache.Clear();
    EXPECT_EQ(kept(), "-----fg");
}

} // namespace
} // namespace Quill::Resources
