#include "net/bindings/bindings.h"
#include "net/buffer_mgr.h"
#include "net/command_list.h"
#include "support/scripting.h"

namespace Quill::Testing {
namespace {

using Net::CBuffer;
using Net::CBufferMgr;
using namespace Net;

TEST(Buffer, WritesCompactFirstThenGrowByTheShortfallUpToTheCeiling) {
    CBuffer buffer(8, 12);
    EXPECT_EQ(buffer.Write("abcdefgh"), 8);
    EXPECT_FALSE(buffer.Skip(0) || buffer.Skip(9));
    EXPECT_TRUE(buffer.Skip(3));
    EXPECT_EQ(buffer.Write("12345678", 5), 5);
    EXPECT_EQ(buffer.Data(), "defgh12345");

    EXPECT_EQ(buffer.Write(std::uint32_t{1}), 0);
    EXPECT_EQ(buffer.Write(std::int16_t{-2}), 2);
    EXPECT_EQ(buffer.Unread(), "defgh12345\xfe\xff");
    EXPECT_EQ(CBuffer(Bytes("ab")).Write("xyz"), 0);
}

TEST(Buffer, RoomForAReadReusesConsumedSpaceAtTheCeiling) {
    CBuffer buffer(4, 16);
    buffer.Write("abcd");
    EXPECT_TRUE(buffer.optimizeAndResize(3));
    EXPECT_EQ(buffer.writeableBytes(), 9);
    buffer.Write("efghijklm");
    EXPECT_FALSE(buffer.optimizeAndResize(4));
    buffer.Skip(12);
    EXPECT_TRUE(buffer.optimizeAndResize(4));
    EXPECT_EQ(buffer.Offset(), 0);
    EXPECT_EQ(buffer.Unread(), "m");
}

TEST(Buffer, BothDirectionsOfTheCipherFeedOnWhatTheyProduce) {
    CBuffer buffer;
    buffer.Write(FromHex("ff 10 20"));
    buffer.Skip(1);
    std::uint8_t key = 0xf3;
    buffer.Encrypt(key);
    EXPECT_EQ(buffer.printdata(), " e3 f6");
    EXPECT_EQ(key, 0xcc);

    key = 0xf3;
    buffer.Decrypt(2, key);
    EXPECT_EQ(buffer.printdata(), " 10 f5");
    EXPECT_EQ(key, 0xf8);
}

TEST(Buffer, ScriptsReadWithoutConsumingAndCannotLeaveTheStorage) {
    BindNet();
    RunScript(R"(
        local pool = Quill.Engine.Common.CBufferMgr.Inst
        local buffer = pool:CreateBuffer()
        assert(buffer:WriteInt16(-2) + buffer:WriteBool(true) + buffer:Write("a\255c") == 6)
        local found, value, at = buffer:TryGetInt16(0)
        assert(found and value == -2 and at == 2 and buffer.DataLength == 6)
        assert(select(2, buffer:TryGetText(3, 3)) == "a\u{FFFD}c")
        found, value, at = buffer:TryGetUInt32(3)
        assert(not found and value == 0 and at == 3)
        local two = Quill.ByteBuffer(2)
        assert(buffer:Peek(two, 4) and two.Bytes == "\255c" and not buffer:Peek(two, 5))

        for _, wrong in ipairs {
            function() buffer:TryGetByte(-1) end, function() buffer:TryGet(0, -1) end, function() buffer:Skip(-1) end,
            function() buffer:moveWriteIndex(2000) end, function() buffer:Decrypt(7, 0) end,
            function() Quill.Engine.Common.CBuffer(9, 8) end,
        } do assert(not pcall(wrong)) end

        pool:ReleaseBuffer(buffer)
        assert(buffer.DataLength == 0 and buffer:Write("mine") == 4 and pool:CreateBuffer().DataLength == 0)
    )");
}

TEST(BufferPool, KeepsThirtyTwoGrownBuffers) {
    for (int i = 0; i < 33; ++i)
        CBufferMgr::Inst().ReleaseBuffer(CBuffer(2000));
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(CBufferMgr::Inst().CreateBuffer().writeableBytes(), i < 32 ? 2000 : 1024);
}

struct Commands : testing::Test {
    struct Call final : ICommand {
        explicit Call(std::function<void()> work) : work(std::move(work)) {}
        void Execute() override { work(); }

        std::function<void()> work;
    };

    void Add(std::function<void()> work) { list.AddCommand(std::make_unique<Call>(std::move(work))); }
    void Note(char letter) {
        Add([this, letter] { ran += letter; });
    }

    CommandList list;
    std::string ran;
};

TEST_F(Commands, FailuresAreSkippedAndNewCommandsWaitForTheNextRun) {
    Add([] { throw std::runtime_error("broken"); });
    Add([this] { Note('b'); });
    Note('a');
    list.Execute();
    EXPECT_EQ(ran, "a");
    list.Execute();
    EXPECT_EQ(ran, "ab");
}

TEST_F(Commands, AStoppedRunIsCaughtUpWithInOrder) {
    std::ranges::for_each(std::string("abcde"), [this](char letter) { Note(letter); });
    list.ExecuteUntil([this](bool isCatchingUp) { return isCatchingUp || ran.size() == 2; });
    Note('f');
    list.ExecuteUntil([](bool) { return true; });
    EXPECT_EQ(ran, "ab");
    list.ExecuteUntil([](bool isCatchingUp) { return !isCatchingUp; });
    EXPECT_EQ(ran, "abcdef");
}

TEST_F(Commands, ARunFromInsideACommandKeepsTheOrder) {
    Add([this] {
        Note('b');
        list.Execute();
    });
    Note('a');
    list.Execute();
    EXPECT_EQ(ran, "ab");
}

} // namespace
} // namespace Quill::Testing
