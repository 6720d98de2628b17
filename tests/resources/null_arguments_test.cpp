#include "base/files.h"
#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "core/tick_mgr.h"
#include "engine/bundle.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "resources/bindings/bindings.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Resources {
namespace {

using namespace Testing;

// A member that scripts may call with nil, or that answers nil, and what that means there. Each row is a chunk that
// raises when the member does otherwise; `Resources` is the manager and `Text` the text asset's class.
struct Row {
    const char* member;
    const char* script;
};

const Row ROWS[] = {
    {"Load", R"(
        local ok, failure = pcall(Resources.Load, Resources, Text, nil, true, false)
        assert(not ok and tostring(failure):find("request load empty resource", 1, true), tostring(failure)))"},
    {"LoadStagel", R"(
        stagel = Quill.Engine.CCoroutineMgr.Inst:StartCoroutine(
            Quill.Engine.CResourceMgr.LoadStagel(nil, "door.prefab", false, false)))"},
    {"SyncLoad", "assert(Resources:SyncLoad(Text, 'missing.txt') == nil)"},
    {"CBundleMgr.SyncLoad", "assert(Quill.Engine.CBundleMgr.Inst:SyncLoad('missing.assetbundle') == nil)"},
    {"Fetch, FetchResource", R"(
        local cache = Quill.Engine.CResourceCache(4)
        assert(cache:Fetch("missing", true, false) == nil and cache:FetchResource("missing") == nil))"},
};

class NullArguments : public testing::Test {
protected:
    NullArguments() {
        Plinth::Paths::SetContent(content.Path());
        BindResources();
        Core::CTickMgr::Init(33);
        Plinth::Application::FrameBegan().Add([] { Core::CTickMgr::OnTick(125); });
        host->Owner().KeepAcrossScenes();
        CResourceMgr::s_FindHost = [host = host] { return host.Get(); };
        CResourceMgr::Inst().StartUp();
        WriteFileAtomically(content / "assets/res/door.prefab.assetbundle",
                            Plinth::WriteBundle({{"assets/res/door.prefab", R"({"name": "door"})"}}));
        RunScript("Resources = Quill.Engine.CResourceMgr.Inst; Text = Plinth.TextAsset");
    }

    TempDir content;
    Handle<Plinth::Behaviour> host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
    LogCapture log;
};

TEST_F(NullArguments, EachMemberDoesWhatNilMeansThere) {
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(ScriptError(row.script), "");
        StepFrames(3);
    }
    // The routine without a callback ran to its end, and nothing was logged as failing on the way.
    EXPECT_TRUE(StepUntil([] { return RunScript<bool>("return stagel:IsReady()"); }));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

} // namespace
} // namespace Quill::Resources
