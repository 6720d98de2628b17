#include "base/files.h"
#include "core/bindings/bindings.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/lua.h"
#include "engine/behaviour.h"
#include "engine/bundle.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

namespace Quill::Core {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

struct MemorySource final : IScriptBundleSource {
    bool UseBundle() override { return useBundle; }
    Ref<Plinth::Bundle> SyncLoad(const std::string& path) override {
        EXPECT_EQ(path, "assets/res/syncload/lua.assetbundle");
        return loaded = files.empty() ? nullptr : Plinth::Bundle::LoadFromMemory(Plinth::WriteBundle(files));
    }
    Routine LoadBundle(std::string path, Ref<WaitForBundleLoad> wait) override {
        co_yield nullptr;
        wait->Bundle = SyncLoad(path);
    }
    Plinth::Behaviour* GetCoroutineInst() override { return routineHost.Get(); }

    bool useBundle = true;
    std::vector<Plinth::ZipEntry> files;
    Ref<Plinth::Bundle> loaded;
    Ref<Plinth::Behaviour> routineHost = Plinth::SceneObject::Create("Host").AddComponent<Plinth::Behaviour>();
};

class ScriptHost : public testing::Test {
protected:
    ScriptHost() {
        BindCore();
        CLogMgr::EnableLog = true;
        host.SetBundleSource(source);
    }

    void Load(std::vector<Plinth::ZipEntry> files) {
        source->files = std::move(files);
        host.LoadBundleData();
    }

    void Start(const std::string& main = "", std::vector<Plinth::ZipEntry> others = {}) {
        others.push_back({"main.lua", main});
        Load(std::move(others));
        host.LoadAllScripts();
    }

    Lua& host = Lua::Inst();
    Ref<MemorySource> source = New<MemorySource>();
    LogCapture log;
};

TEST_F(ScriptHost, LoaderTriesEachFolderInOrderWithAndWithoutTheExtension) {
    EXPECT_EQ(Lua::Loader("a"), std::nullopt);
    Load({{"a.lua", "root"},
          {"module/a", "hidden"},
          {"Login/B", "exact"},
          {"Login/B.lua", "hidden"},
          {"common/TestVynScript/folder/folder1/folder4/C.lua", "last"},
          {"MyFlowchart.lua", "chart"}});
    EXPECT_FALSE(source->loaded->IsAlive());

    const std::pair<const char*, NullableText> FOUND[] = {
        {"A", "root"},       {"a.lua", "root"},   {"b", "exact"},           {"c", "last"},      {"Folder4/c", "last"},
        {"MyFlowchart", ""}, {"x/flowchart", ""}, {"MYFLOWCHART", "chart"}, {"d", std::nullopt}};
    for (const auto& [name, script] : FOUND)
        EXPECT_EQ(Lua::Loader(name), script) << name;

    source->useBundle = false;
    EXPECT_EQ(Lua::Loader("a"), std::nullopt);
    EXPECT_EQ(Lua::Loader("Flowchart"), "");
}

TEST_F(ScriptHost, AsynchronousLoadEndsReadyWithOrWithoutABundle) {
    source->files = {{"a.lua", "text"}};
    for (const NullableText& expected : {NullableText("text"), NullableText()}) {
        const Ref<WaitForBundleLoad> wait = host.LoadBundleDataAsync();
        EXPECT_FALSE(wait->IsReady());
        EXPECT_EQ(Lua::Loader("a"), std::nullopt);
        StepFrames(2);
        EXPECT_TRUE(wait->IsReady());
        EXPECT_EQ(Lua::Loader("a"), expected);
        source->files.clear();
    }
}

TEST_F(ScriptHost, StartUpRunsMainAndReadsBackItsGlobals) {
    Start(R"(
        assert(PUB_RELEASE and OUT_RELEASE and PLINTH_ANDROID)
        assert(CLASS_INDEX_CHECK == false and CLASS_NEWINDEX_CHECK == false and PLINTH_IOS == false)
        require "TaskFlowchart"
        UIEvents = require "Events"
        function GetFormulaFunc(...) local key = table.concat({ ... }, "/") return function() return key end end
    )",
          {{"module/events.lua", "return { Opened = 9001 }"}});
    EXPECT_THAT(log.lines, ElementsAre("turn to main.lua"));
    EXPECT_EQ(host.GetFormulaFunc("Skill", Script::Value::From(7), "Cost").Call<std::string>(), "Skill/7/Cost");
    EXPECT_NO_THROW(EventManager::Broadcast(static_cast<EnumEventType>(9001), Script::Value::From(Lua::EmptyTable())));
    EXPECT_FALSE(host.GetFuncByName("UIEvents"));
    EXPECT_FALSE(host.GetTblByName("Missing"));
}

TEST_F(ScriptHost, FailedStartUpReachesTheCallerAndCachesNothing) {
    EXPECT_THAT([&] { host.LoadAllScripts(); },
                testing::ThrowsMessage<Script::Error>(HasSubstr("'main.lua' not found")));
    EXPECT_THROW(Start("function GetFormulaFunc() return print end error('broken')"), Script::Error);
    EXPECT_THROW(host.GetFormulaFunc("Skill", {}, "Cost"), Script::Error);
}

TEST_F(ScriptHost, NativeFunctions) {
    Start("", {{"three.lua", "return 1, nil, 3"}, {"raises.lua", "error({ code = 4 })"}, {"torn.lua", "return ("}});
    StepFrames();
    RunScript(R"(
        assert(next(CreateTable_lua()) == nil and next(CreateTable_lua("4", -1)) == nil and CreateTable_lua(1e18, 0 / 0))
        assert(GetHostByName("127.0.0.1") == "127.0.0.1" and GetHostByName(1) == "Invalid argument")
        assert(GetHostByName("127.0.0.1\0") == "LuaGetHostByName error")
        assert(VynString2ID32("abc") == 0x98500190 - (1 << 32) and VynString2ID32(1) == "Invalid argument")
        assert(GetProcessTime_lua() >= 0.125)

        assert(select("#", VynDoFile("three")) == 3 and select("#", VynDoFile("missing")) == 0)
        assert(select(2, pcall(VynDoFile, "raises")).code == 4 and not pcall(VynDoFile, "torn"))
        assert(coroutine.wrap(VynDoFile)("three") == 1)

        local heard
        local function handler(problem) heard = problem return "dropped" end
        assert(select("#", SafeCallLuaFunction(error)) == 0 and select("#", SafeCallLuaFunction(nil, error)) == 0)
        assert(select("#", SafeCallLuaFunction(handler, error, "bad")) == 0 and heard == "bad")
        assert(table.concat({ SafeCallLuaFunction(handler, table.unpack, { 1, 2, 3 }, 2) }) == "23")

        local scrambled, key = XOREncryptForApp("a\0\xe4", 0x1ff)
        assert(scrambled == "\x9e\x60\x84" and key == 0x44)
        local plain, sameKey = XORDecryptForApp(scrambled, 0xff)
        assert(plain == "a\0\xe4" and sameKey == key and select(2, XOREncryptForApp("", 200)) == 200)
    )");
}

TEST_F(ScriptHost, ScriptsRunChunksAndLookUpNumbers) {
    Load({{"sum.lua", "return a + 1, debug and 'global'"}, {"fails.lua", "error('no')"}});
    RunScript(R"(
        local Lua = Quill.Engine.Lua
        local sum, global = Lua.DoFile("sum", "adder", { a = 2 })
        assert(sum == 3 and not global and Lua.DoFile("missing", "none") == nil)
        assert(select(2, pcall(Lua.DoFile, "fails", "named")):find("named:1: no"))
        assert(Lua.LuaLoadString("return ...")(5) == 5 and not pcall(Lua.LuaLoadString, "return ("))
        Lua.lookupTabl3[3] = { hp = 1.5 }
        assert(Lua.LookupGrow3(3, "hp") == 1.5 and Lua.LookupGrow3(3, "mp") == 0 and Lua.LookupGrow3(4, "hp") == 0)
    )");
    log.lines.resize(3);
    EXPECT_THAT(log.lines, ElementsAre("k1 === 3", "k2 === hp", "lookupGrow3"));
}

TEST_F(ScriptHost, VynDoFileRunsTheFirstFileThatOpensAndLogsItsErrors) {
    const TempDir folder;
    for (const auto& [name, text] : {std::pair("a/x.lua", "ran = 'substituted'"),
                                     {"b/x.lua", "ran = 'b'"},
                                     {"c/x.lua", "ran = 'c'"},
                                     {"b/torn.lua", "return ("},
                                     {"c/torn.lua", "ran = 'c'"},
                                     {"c/fails.lua", "error('no')"}})
        WriteFileAtomically(folder / name, text);
    host.GetTblByName("package").Set("path", ReplaceAll("@/a/?;@/b/;@/c/", "@", folder.Path().string()));

    for (const char* name : {"x.lua", "missing.lua", "torn.lua", "fails.lua"})
        host.VynDoFile(name);
    RunScript("assert(ran == 'b')");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("torn.lua:1"), HasSubstr("fails.lua:1: no")));
}

} // namespace
} // namespace Quill::Core
