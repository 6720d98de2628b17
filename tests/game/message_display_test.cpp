/*
 * Checks how a message id or name finds the components that display it. The holder maps character
 * codes to components, reads the DisplayMode of a message's row and hands the text to the matches
 * in order, or to the default component, which logs it. Recorders stand at registered codes and
 * write to one shared list, so the order of calls can be compared.
 */
#include "core/log_mgr.h"
#include "game/bindings/bindings.h"
#include "game/message_display.h"
#include "support/design_data.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gtest/gtest.h>

namespace Quill::Testing {
namespace {

// Writes what it is given into a shared list, under its own name.
class Recorder final : public Game::MessageComponent {
public:
    // The list is held by reference so that several recorders share one order of calls; it must
    // outlive them.
    Recorder(std::string name, std::vector<std::string>& seen) : m_Name(std::move(name)), m_Seen(seen) {}

    void Display(std::uint32_t messageId, const NullableText& message) override {
        m_Seen.push_back(fmt::format("{} {}:{}", m_Name, messageId, message.value_or("nil")));
    }

private:
    std::string m_Name;
    std::vector<std::string>& m_Seen;
};

TEST(MsgDisplayerHolder, ComponentsFollowTheModeTextCharacterByCharacter) {
    // For "1;3" the separator has no component and is passed over, "11" reaches the same component
    // twice, and "2" matches nothing.
    LoadDesignTables(R"({ AppMessage_Message = {
        [7] = { DisplayMode = "1;3" }, [8] = { DisplayMode = "11" }, [9] = { DisplayMode = "2" }, [10] = {} } })");
    std::vector<std::string> seen;
    Game::MsgDisplayerHolder& holder = Game::MsgDisplayerHolder::Inst();
    const Ref<Recorder> one = New<Recorder>("one", seen);
    const Ref<Recorder> three = New<Recorder>("three", seen);
    holder.RegisterComponent('1', one);
    holder.RegisterComponent('3', three);
    holder.RegisterComponent('5', nullptr);
    // 49 is the code of '1', so this is a second registration for the same key. It is refused and
    // the first component stays. The null given for '5' is dropped without an error.
    EXPECT_THROW(holder.RegisterComponent(49, three), std::invalid_argument);
    EXPECT_EQ(holder.displayComponents.at(49), one);
    EXPECT_FALSE(holder.displayComponents.contains('5'));

    holder.DisplayMessageToComponent(holder.getComponent(7), 7, "a");
    holder.DisplayMessageToComponent(holder.getComponent(8), 8, "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"one 7:a", "three 7:a", "one 8:b", "one 8:b"}));
    const std::vector<Ref<Game::MessageComponent>> fallback = holder.getComponent(9);
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0].Get(), &Game::DefaultMsgCmp::Inst());
    // A row without a DisplayMode and a missing row both throw; only a mode text that matches
    // nothing leads to the default component.
    EXPECT_THROW(holder.getComponent(10), std::runtime_error);
    EXPECT_THROW(holder.getComponent(11), std::runtime_error);
}

TEST(MsgDisplayerHolder, TheDefaultLogsAndTheRepeatCheckRecordsOnlyPositiveIntervals) {
    Game::BindGame();
    LoadDesignTables(R"({ AppMessage_Message = { FREE = { RepeatInterval = 0 }, SLOW = { RepeatInterval = 5 } } })");
    // Logging has to be on and the capture in place before the script runs, or the default
    // component's line would not be seen.
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    RunScript(R"(
        DefaultMsgCmp.Inst:Display(7, "x")
        local holder = MsgDisplayerHolder.Inst
        holder:DisplayMessage("FREE", {})
        holder:DisplayMessage("SLOW", {})
        holder:DisplayMessage("NONE", {})
    )");
    EXPECT_THAT(log.lines, testing::Contains("7:x"));
    const Game::MsgDisplayerHolder& holder = Game::MsgDisplayerHolder::Inst();
    // An interval of 0 means there is nothing to throttle, so no time is kept for FREE. NONE has
    // no row and leaves no entry either.
    EXPECT_FALSE(holder.msgLastReachTimeDict.contains("FREE"));
    EXPECT_TRUE(holder.msgLastReachTimeDict.contains("SLOW"));
    EXPECT_FALSE(holder.msgLastReachTimeDict.contains("NONE"));
}

} // namespace
} // namespace Quill::Testing
