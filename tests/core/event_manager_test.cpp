#include "core/bindings/bindings.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Quill::Core {
namespace {

using enum EnumEventType;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::RunScript;
using Testing::ScriptError;

class EventBus : public testing::Test {
protected:
    EventBus() {
        CLogMgr::EnableLog = true;
        Core::BindCore();
        RunScript(R"(
            Bus, heard = EventManager, ""
            a, b = { name = "a" }, { name = "b" }
            function Hear(owner, event) heard = heard .. owner.name .. (event and event.mark or "") end
            function Raise(...) heard = "" Bus.Broadcast(...) return heard end
            Bus.AddLuaEvents({ First = 400, Second = 2147483647, [7] = 402, Negative = -1 }))");
    }

    Action Note(char mark) {
        return [this, mark] { heard += mark; };
    }
    std::string Raise() {
        EventManager::Broadcast(Disconnect);
        return std::exchange(heard, "");
    }

    Testing::LogCapture log;
    std::string heard;
};

TEST_F(EventBus, HandlerIsListedOnceAndItsRemoverNeverFails) {
    const Action handler = Note('a');
    EventManager::AddListener(Disconnect, handler);
    EventManager::AddListener(Disconnect, Note('b'));
    const Action remove = EventManager::AddListener(Disconnect, handler);
    EXPECT_EQ(Raise(), "ab");
    remove();
    remove();
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventBus, ChangesDuringABroadcastWaitForItsEnd) {
    const Action removed = Note('r');
    const Action added = Note('n');
    EventManager::AddListener(Disconnect, [&] {
        EventManager::RemoveListener(Disconnect, removed);
        EventManager::AddListener(Disconnect, added);
    });
    EventManager::AddListener(Disconnect, removed);
    EXPECT_EQ(Raise(), "r");
    EXPECT_EQ(Raise(), "n");
}

TEST_F(EventBus, RecursionAndWrongArgumentsFailOneHandlerAtATime) {
    EventManager::AddListener(Disconnect, [] { EventManager::Broadcast(Disconnect); });
    EventManager::AddListener(Disconnect, [] { EventManager::Broadcast(PlayerLogin); });
    EventManager::AddListener(PlayerLogin, Note('p'));
    EXPECT_EQ(Raise(), "p");
    EventManager::Broadcast(Disconnect, true);
    EXPECT_THAT(log.errors, ElementsAre("CEventManager.Broadcast recursive broadcast is not allowed",
                                        HasSubstr("do not fit"), HasSubstr("do not fit")));
}

TEST_F(EventBus, UnknownIdsAndWrongHandlersAreTheCallersErrors) {
    for (const std::string id : {"-1", "133", "339", "402"}) {
        for (const std::string operation : {"AddListener", "RemoveListener", "Broadcast"}) {
            EXPECT_THAT(ScriptError("Bus." + operation + "(" + id + ", Hear)"),
                        HasSubstr("CEventManager." + operation + " got unknown event type"));
        }
    }
    EXPECT_THAT(log.lines, ElementsAre("type:133", "type:339", "type:402"));
    EXPECT_THAT([] { EventManager::AddListener<std::int32_t>(RecvChatMsg, [](std::int32_t) {}); },
                testing::ThrowsMessage<std::invalid_argument>("CEventManager.AddListener got wrong delegate type"));
}

TEST_F(EventBus, ScriptFunctionRunsOncePerOwnerOfThatId) {
    RunScript(R"(
        for _, owner in ipairs({ a, b, a }) do Bus.AddListener(400, owner, Hear) end
        Bus.AddListener(2147483647, b, Hear)
        assert(Raise(400, { mark = "!" }) == "a!b!a!")
        assert(Raise(2147483647) == "b")

        Bus.RemoveListener(400, a, Hear)
        Bus.RemoveListener(400, {}, Hear)
        Bus.RemoveListener(400, a, print)
        assert(Raise(400) == "ba"))");
}

TEST_F(EventBus, OwnerRemovedDuringABroadcastLeavesTheOthersSubscribed) {
    RunScript(R"(
        local function Leave(owner)
            Hear(owner)
            Bus.RemoveListener(400, a, Leave)
        end
        Bus.AddListener(400, a, Leave)
        Bus.AddListener(400, b, Leave)
        assert(Raise(400) == "ab")
        assert(Raise(400) == "b"))");
}

TEST_F(EventBus, BuiltInEventsCrossBetweenScriptsAndCompiledCode) {
    std::vector<std::tuple<std::int32_t, std::string, std::uint64_t>> calls;
    EventManager::AddListener<std::int32_t, const std::string&, std::uint64_t>(
        TeamQueryChange, [&](auto... arguments) { calls.emplace_back(arguments...); });
    RunScript(R"(
        Bus.AddListener(EnumEventType.TeamQueryChange, function(...) plain = { ... } end)
        Bus.AddListener(48, a, function(...) owned = { ... } end))");
    EventManager::Broadcast(TeamQueryChange, -3, "team", UINT64_MAX);
    RunScript(R"(
        assert(#plain == 3 and plain[1] == -3 and plain[2] == "team" and plain[3] == -1)
        assert(#owned == 4 and owned[1] == a and owned[3] == "team")
        Bus.Broadcast(48, 1, "two", 3.0)
        Bus.Broadcast(48, 4, nil, 6)
        assert(plain[2] == nil)
        Bus.Broadcast(48, 1 << 31, "too large", 0)

        Bus.AddListener(EnumEventType.NotifyDequeueInfo, function(list) got = list end)
        Bus.Broadcast(42, b)
        assert(got == b))");
    using Call = decltype(calls)::value_type;
    EXPECT_THAT(calls, ElementsAre(Call(-3, "team", UINT64_MAX), Call(1, "two", 3), Call(4, "", 6)));
    EXPECT_EQ(log.errors.size(), 3u);
}

} // namespace
} // namespace Quill::Core
