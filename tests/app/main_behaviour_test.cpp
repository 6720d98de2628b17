/*
 * Steps the Main component through frames on a clock moved by hand and checks what it does in
 * them: back key, ticks, routines, script hook, network, frame limiter, vibration, slow motion and
 * shutdown. The fixture wires the program, puts Main and a fake window manager in the scene, and
 * shuts the application down afterwards. Tests inject input or call Main, step frames, and then
 * read the tick clock, Lua globals or the captured log. Some of them change static members of
 * Main, and the tick clock runs on through a test, so the order of steps matters to the numbers.
 */
#include "app/main_behaviour.h"
#include "app/wiring.h"
#include "base/settings.h"
#include "core/coroutine_mgr.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "core/setting.h"
#include "core/tick_mgr.h"
#include "devserver/listener.h"
#include "engine/input.h"
#include "engine/java.h"
#include "engine/paths.h"
#include "engine/scene.h"
#include "game/player_settings.h"
#include "net/rpc_connection.h"
#include "support/allocations.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "ui/back_key.h"

namespace Quill::App {
namespace {

using namespace Plinth;
using namespace Testing;
using testing::ElementsAre;

// A window manager that shows the windows named, with `top` as its top pop-up window.
class FakeWindows final : public Behaviour, public UI::IBackKeyWindows {
public:
    bool IsWindowShown(const std::string& name) const override { return std::ranges::count(shown, name) > 0; }
    SceneObject* TopPopupWindow() const override { return top.Get(); }

    std::vector<std::string> shown;
    Handle<SceneObject> top;

private:
    void OnCreate() override { SetCurrent(this); }
};

// A window whose answers the test sets; asked goes up before the throw, so a call that fails is
// counted as well.
class FakeWindow final : public Behaviour, public UI::IBackKeyWindow {
public:
    bool ForbidsExit() const override { return forbidsExit; }
    bool TryClickBackBtn() override {
        ++asked;
        if (fails)
            throw std::runtime_error("no back button");
        return takes;
    }

    bool forbidsExit = false;
    bool takes = true;
    bool fails = false;
    int asked = 0;
};

class MainBehaviour : public testing::Test {
protected:
    MainBehaviour() {
        Paths::SetHome(home.Path());
        Clock::StepByHand();
        Wire();
        // Scene::SendMessage addresses the object by this name, so the test of system messages
        // depends on "Main".
        main = SceneObject::Create("Main").AddComponent<Main>();
        windows = SceneObject::Create("UIRoot").AddComponent<FakeWindows>();
    }
    ~MainBehaviour() override { Application::Shutdown(); }

    // The milliseconds that the frame limiter adds to a frame of that length.
    static long SleepAfter(double seconds) {
        // The stepped clock moves by the frame's length, so whatever more has passed is the
        // limiter's sleep; rounding removes the floating-point error of the subtraction.
        const double before = Clock::RealTime();
        StepFrames(1, seconds);
        return std::lround((Clock::RealTime() - before - seconds) * 1000);
    }

    TempDir home;
    Ref<Main> main;
    Ref<FakeWindows> windows;
};

TEST_F(MainBehaviour, FrameRunsBackKeyTicksRoutinesAndHookOnWholeMilliseconds) {
    Input::InjectBackKey();
    StepFrames(1, 0.0349);
    EXPECT_EQ(Core::CTickMgr::Now(), 34u);

    RunScript(R"(
        local Engine = Quill.Engine
        order = ""
        local function note(mark) return function() order = order .. mark end end
        hotfix(Engine.Main, "UpdateClearLuaRef", note("h"))
        Engine.CCoroutineMgr.Inst:StartCoroutine(function() coroutine.yield(Engine.WaitForNextUpdate()) note("r")() end)
        Engine.CTickMgr.Register(note("t"), Engine.ETickType.Once)
        Engine.Main.Inst.callBackFunc = note("b"))");
    Input::InjectBackKey();
    StepFrames(2, 0.0349);
    // One press runs the back key's callback, then come tick, routine and hook; the second frame
    // adds only h, because the press, the Once tick and the routine are used up.
    EXPECT_EQ(RunScript<std::string>("return order"), "btrhh");
    // Three frames of 34.9 ms count 34 each; carrying the fractions over would have given 104.
    EXPECT_EQ(Core::CTickMgr::Now(), 102u);
}

TEST_F(MainBehaviour, ScriptsReachTheActivityAndAFailingExitPromptCostsNoFrame) {
    Core::CLogMgr::EnableLog = true;
    const LogCapture log;
    int calls = 0;
    JavaClass::CurrentActivity()->Define("ping", [&] { ++calls; });
    StepFrames(1, 0.01);
    RunScript(R"(
        local main = Quill.Engine.Main.Inst
        main.currentActivity:Call("ping")
        main.callBackFunc = function() error("no prompt") end)");
    Core::CTickMgr::Register([&] { ++calls; }, 1, Core::ETickType::Once);
    Input::InjectBackKey();
    StepFrames(1, 0.01);
    // One from the script's ping and one from the tick, which still ran in the frame whose prompt
    // raised an error.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Core::CTickMgr::Now(), 20u);
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no prompt")));
}

TEST_F(MainBehaviour, BackKeyGoesToTheTopPopUpWindowBeforeTheExitPrompt) {
    Core::CLogMgr::EnableLog = true;
    const LogCapture log;
    int prompts = 0;
    main->callBackFunc = [&] { ++prompts; };
    Main::ignoreWndList = {"GuideWnd", "StoryWnd"};
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& bare = SceneObject::Create("Bare");
    const Ref<FakeWindow> window = top.AddComponent<FakeWindow>();
    struct Case {
        const char* what;
        std::vector<std::string> shown;
        bool hasTop, hasBase, forbidsExit, takes, fails;
        int asked, prompts;
    };
    // The last two numbers are the calls expected of the window and of the prompt. A window that
    // forbids exit is not asked and the prompt runs; an ignored window in the shown list stops
    // both; a window that throws counts as asked and gets no prompt.
    const Case cases[] = {
        {"taken by the window", {}, true, true, false, true, false, 1, 0},
        {"declined by the window", {}, true, true, false, false, false, 1, 1},
        {"window forbids exit", {}, true, true, true, true, false, 0, 1},
        {"no top window", {}, false, true, false, true, false, 0, 1},
        {"top without a window base", {}, true, false, false, true, false, 0, 1},
        {"an ignored window shows", {"MainWnd", "StoryWnd"}, true, true, false, true, false, 0, 0},
        {"only other windows show", {"MainWnd"}, true, true, false, true, false, 1, 0},
        {"the window fails", {}, true, true, false, true, true, 1, 0},
    };
    for (const Case& each : cases) {
        windows->shown = each.shown;
        windows->top = !each.hasTop ? nullptr : each.hasBase ? &top : &bare;
        window->forbidsExit = each.forbidsExit;
        window->takes = each.takes;
        window->fails = each.fails;
        window->asked = prompts = 0;
        const std::uint64_t before = Core::CTickMgr::Now();
        Input::InjectBackKey();
        StepFrames(1, 0.01);
        EXPECT_EQ(window->asked, each.asked) << each.what;
        EXPECT_EQ(prompts, each.prompts) << each.what;
        EXPECT_EQ(Core::CTickMgr::Now(), before + 10) << each.what;
    }
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no back button")));

    // Without a window manager the key does nothing.
    windows->Owner().DestroyImmediate();
    // prompts is still 0 from the last row, so a prompt run by this press would show.
    windows = nullptr;
    Input::InjectBackKey();
    StepFrames(1, 0.01);
    EXPECT_EQ(prompts, 0);
}

TEST_F(MainBehaviour, AScriptsTryClickExitReplacementRunsForEachPressOfTheBackKeyHoweverItComes) {
    RunScript(R"(
        backs = 0
        hotfix(Quill.Engine.Main, "TryClickExit", function(self) backs = backs + 1 end))");
    struct Case {
        const char* press;
        int backs;
    };
    // A fresh press counts: a release or a repeat gives 0, and Escape together with the injected
    // back key gives 1, not 2.
    const Case cases[] = {
        {"Plinth.Input.InjectBackKey()", 1},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Escape })", 1},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Back })", 1},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Escape }) Plinth.Input.InjectBackKey()", 1},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Escape, isDown = false })", 0},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Escape, isRepeat = true })", 0},
        {"Plinth.Input.InjectKey({ key = Plinth.Key.Return })", 0},
    };
    for (const Case& each : cases) {
        RunScript("backs = 0 " + std::string(each.press));
        StepFrames(2, 0.01);
        EXPECT_EQ(RunScript<int>("return backs"), each.backs) << each.press;
    }
}

// The count goes up when the routine is resumed, not at its start, and one wait object is reset
// for each round so that no round allocates a new one.
Routine CountFrames(int* frames) {
    const Ref<Core::WaitForNextUpdate> nextFrame = New<Core::WaitForNextUpdate>();
    for (;; ++*frames) {
        nextFrame->Reset();
        co_yield nextFrame;
    }
}

Routine Await(Ref<Core::CCoroutine> other) {
    co_yield other;
}

TEST_F(MainBehaviour, SteadyFramesAllocateNothing) {
    // Too long for the small-string buffers of the common standard libraries, so a copy into a
    // std::string on the way to the listener would allocate and be counted.
    const std::string text(100, 'x');
    int heard = 0;
    int frames = 0;
    Core::EventManager::AddListener<std::string_view>(Core::EnumEventType::Guide_ChangeView,
                                                      [&](std::string_view) { ++heard; });
    const Action broadcast = [&] { Core::EventManager::Broadcast(Core::EnumEventType::Guide_ChangeView, text); };
    Core::CTickMgr::Register(broadcast, 25, Core::ETickType::Loop);
    Core::CTickMgr::Register(broadcast, 5000, Core::ETickType::Loop);
    Core::CTickMgr::RegisterUpdate([&](std::uint32_t) { broadcast(); }, Core::ETickType::Loop);
    const Ref<Core::CCoroutine> counter = Core::CCoroutineMgr::Inst().StartCoroutine(CountFrames(&frames));
    Core::CCoroutineMgr::Inst().StartCoroutine(Await(counter));
    // Script routines that wait for the next frame, one of them inside a function that it calls.
    const auto scripted = RunScript<Script::Variadic<Routine>>(R"(
        scriptFrames = 0
        local function waiter()
            local frame = Quill.Engine.WaitForNextUpdate()
            return function() frame:Reset() coroutine.yield(frame) end
        end
        local function count()
            local wait = waiter()
            while true do scriptFrames = scriptFrames + 1 wait() end
        end
        local function idle()
            local wait = waiter()
            while true do pcall(wait) end
        end
        return count, idle)");
    for (const Routine& routine : scripted)
        Core::CCoroutineMgr::Inst().StartCoroutine(routine);
    // Allocations made on the first frames, such as growing a container, fall here, outside the
    // count.
    StepFrames(3);

    heard = frames = 0;
    RunScript("scriptFrames = 0");
    EXPECT_EQ(CountAllocations([] { StepFrames(80); }), 0u);
    EXPECT_EQ(frames, 80);
    // The 80 frames cover 10 s, 125 ms each: the 25 ms loop fires 400 times, several times within
    // a frame, the 5000 ms loop twice and the update tick once a frame.
    EXPECT_EQ(heard, 400 + 2 + 80);
    EXPECT_EQ(RunScript<int>("return scriptFrames"), 80);
}

// Sleeping needs m_bEnableFPSLimit false, whatever its name suggests. The sleep also depends on
// the frames before: 100.5 ms gives 6 and then 0, and 16.5 ms gives 16 early and 15 later, so
// these calls cannot be reordered.
TEST_F(MainBehaviour, LimiterSleepsOnlyWhenItsFlagIsClearedAndTheCapIsLow) {
    Game::PlayerSettings::SetHighFrameRateEnabled(false);
    EXPECT_EQ(SleepAfter(0.0165), 0);

    Main::m_bEnableFPSLimit = false;
    EXPECT_EQ(SleepAfter(0.0665), 1);
    EXPECT_EQ(SleepAfter(0.0165), 16);
    EXPECT_EQ(SleepAfter(0.1005), 6);
    EXPECT_EQ(SleepAfter(0.1005), 0);
    EXPECT_EQ(SleepAfter(0.0165), 15);

    Game::PlayerSettings::SetHighFrameRateEnabled(true);
    EXPECT_EQ(SleepAfter(0.0165), 0);
    Game::PlayerSettings::SetHighFrameRateEnabled(false);
    EXPECT_EQ(SleepAfter(0.0665), 1);
}

TEST_F(MainBehaviour, FramesSettleAtTheCapThatThePlayerChose) {
    Main::m_bEnableFPSLimit = false;
    for (const bool high : {false, true, false}) {
        Game::PlayerSettings::SetHighFrameRateEnabled(high);
        // Frames as the frame loop runs them: each takes 4 ms of work and what the limiter slept, and the engine
        // waits for its target rate when that is shorter.
        constexpr double WORK = 0.004;
        double length = 1.0 / Core::Setting::eDefaultFPS;
        double lastSeconds = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const double slept = SleepAfter(length) / 1000.0;
            length = std::max(1.0 / Core::Setting::eDefaultFPS, WORK + slept);
            // The first 100 frames are left for settling; the rate comes from the last 100. If
            // those took 1/30 s each they would add up to 3.33 s, or 30 a second.
            if (frame >= 100)
                lastSeconds += length;
        }
        EXPECT_NEAR(100 / lastSeconds, Game::PlayerSettings::FPSLimit(), 1) << high;
    }
}

TEST_F(MainBehaviour, RunsTheNetworkAndTellsItOfFocusAndScenes) {
    RunScript(R"(
        local conn = Quill.Engine.RPC.RPCConnection()
        conn.onConnectFailed:Add(function() refused = true end)
        conn:Connect("127.0.0.1", 0, Quill.Engine.RPC.ConnectionType.TCP)
    )");
    // The script does not poll the connection, so its failure has to arrive through the frames
    // that are stepped here.
    EXPECT_TRUE(StepUntil([] { return RunScript<bool>("return refused == true"); }));

    Application::SetFocus(false);
    EXPECT_FALSE(RunScript<bool>("return Quill.Game.CServerConnMgr.Inst:IsAppFocus()"));

    for (const std::string scene : {"Login", "Garden"}) {
        Core::EventManager::Broadcast(Core::EnumEventType::StartLoadScene, scene);
        EXPECT_EQ(RunScript<bool>("return Quill.Engine.Network.NetworkMgr_MainThread.Inst.m_IsLoadingScene"),
                  scene != "Login");
    }
}

TEST_F(MainBehaviour, VibrationIsCountedAndReplacedByTheNextRequest) {
    std::vector<std::uint64_t> times;
    JavaClass::CurrentActivity()->Define("vibrate", [&] { times.push_back(Core::CTickMgr::Now()); });
    // A count of 0 repeats until replaced: pulses come at 500 and 1000, and the one due at 1500
    // gives way to the request made at 1200, which pulses twice, at 1300 and 1400, and stops.
    main->Vibrate(0, 500);
    Core::CTickMgr::OnTick(1200);
    main->Vibrate(2, 100);
    Core::CTickMgr::OnTick(2000);
    EXPECT_THAT(times, ElementsAre(500, 1000, 1300, 1400));
}

// Each 125 ms frame counts 50 ms at scale 0.4, so the 0.5 s of the second start last ten frames
// and the eleventh restores the scale. In unscaled time four frames would have been enough, and
// the first start's 0.2 s would have run out two frames after the second.
TEST_F(MainBehaviour, SlowMotionLastsInScaledTimeFromItsLatestStart) {
    main->BeginBulletTime(0.2f);
    StepFrames(2);
    main->BeginBulletTime(0.5f);
    StepFrames(10);
    EXPECT_EQ(Clock::TimeScale(), 0.4f);
    StepFrames(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(MainBehaviour, VersionsComeFromTheBuildSettings) {
    // The text splits at its p into game and patch, with -1 for a side that is not a number; that
    // covers "Development Build", which also holds a p. A p in first place voids both sides, so
    // "p45" gives no patch while "xp4" gives 4.
    const std::tuple<const char*, int, int> cases[] = {
        {"123p45", 123, 45}, {"p45", -1, -1}, {"123p", 123, -1},
        {"xp4", -1, 4},      {"", -1, -1},    {"Development Build", -1, -1},
    };
    for (const auto& [text, game, patch] : cases) {
        Settings::Set("build.version", text);
        EXPECT_EQ(std::pair(main->GameVersion(), main->PatchVersion()), std::pair(game, patch)) << text;
    }
    EXPECT_EQ(main->EngineVersion(), 4188);
    Settings::Set("client.version", "Development Build");
    EXPECT_EQ(main->EngineVersion(), -1);
}

TEST_F(MainBehaviour, TheSystemReachesScriptsAndScriptsCanExit) {
    const LogCapture log;
    // Sent before the script has defined AndriodMessage: it must pass without a logged error,
    // which the last check confirms.
    Scene::SendMessage("Main", "Message", "unheard");
    StepFrames();
    RunScript(R"(
        function AndriodMessage(code) message = code end
        EventManager.AddListener(EnumEventType.AppFocusChange, function(hasFocus) focus = hasFocus end))");
    Scene::SendMessage("Main", "Message", "hello");
    Application::SetFocus(false);
    StepFrames();
    RunScript("assert(message == 'hello' and focus == false) Quill.Engine.Main.Inst:TryExit()");
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(MainBehaviour, DestructionClosesTheConnections) {
    DevServer::Listener listener;
    const auto connection = New<Net::RPCConnection>();
    bool connected = false;
    connection->onConnected.Add([&](auto&) { connected = true; });
    connection->Connect(DevServer::Listener::HOST, static_cast<std::uint16_t>(listener.Port()),
                        Net::ConnectionType::TCP);
    ASSERT_TRUE(StepUntil([&] { return connected; }));
    Net::Socket server = listener.Accept().value();

    main->DestroyImmediate();
    char room[1];
    // A read of 0 bytes means that the peer has closed its end.
    EXPECT_TRUE(StepUntil([&] { return server.Read(room) == 0u; }));
}

TEST_F(MainBehaviour, DestructionEndsTheScriptsEvenFromInsideOne) {
    // The hook destroys Main while Lua is still running the hook itself, and the vibration gives
    // Main a repeating tick that must end with it.
    RunScript(R"(
        local Main = Quill.Engine.Main
        hotfix(Main, "UpdateClearLuaRef", function(self) self:DestroyImmediate() end)
        Main.Inst:Vibrate(0, 10))");
    // Gives up the fixture's reference, so it does not keep Main alive after the hook destroys it.
    main = nullptr;
    StepFrames(2);
    // Would run the 10 ms vibration again if its tick had outlived Main.
    Core::CTickMgr::OnTick(100);
    EXPECT_FALSE(Main::IsRunning());
    EXPECT_EQ(Main::Inst(), nullptr);
    EXPECT_TRUE(Script::Machine::Inst().IsDisposed());
}

} // namespace
} // namespace Quill::App
