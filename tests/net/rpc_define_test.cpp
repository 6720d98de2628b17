/*
 * Checks how a define string such as "U(2)C" turns values into bytes and back, and which values
 * and defines it refuses. `Packed` yields the fields alone, while `Unpacked` expects a message
 * that begins with its two id bytes. In an unpacked result a `len` of 0 means that the message is
 * not whole yet; otherwise `len` counts all its bytes, id included.
 */
#include "net/lua_rpc_define.h"

#include <gmock/gmock.h>

namespace Quill::Testing {
namespace {

using namespace Net;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr auto Text = TaggedValue::Text;
constexpr auto Binary = TaggedValue::ByteString;

std::string Packed(std::string_view define, const ValueList& values) {
    CBuffer buffer;
    LuaRPCDefine(define).Pack(buffer, values);
    return ToHex(buffer.Unread());
}

LuaRPC Unpacked(const IRPCDefine& layout, ByteView message) {
    CBuffer buffer;
    buffer.Write(message);
    return layout.Unpack(buffer, 0);
}

TEST(RpcDefine, EveryLetterHasItsWireFormWithAllLengthsFirst) {
    const std::string define = "CcbHshIifULldX(70000)";
    const ValueList values{std::uint8_t{200},
                           std::int8_t{-2},
                           true,
                           std::uint16_t{300},
                           Binary("ab"),
                           std::int16_t{-3},
                           4000000000u,
                           -4,
                           1.5f,
                           Binary("c"),
                           UINT64_MAX,
                           INT64_MIN,
                           -2.0,
                           Binary("de")};
    // The lengths of the three byte fields come first, in the order of the fields: one byte for
    // `s`, two for `U` and four for `X(70000)`, whose cap does not fit in two. The values follow
    // without gaps, in little-endian order.
    const Bytes wire = FromHex("02 0100 02000000  c8 fe 01 2c01 6162 fdff  00286bee fcffffff 0000c03f 63"
                               "ffffffffffffffff 0000000000000080 00000000000000c0 6465");
    EXPECT_EQ(Packed(define, values), ToHex(wire));

    const LuaRPCDefine layout(define);
    // Any two bytes serve as the id. With the 55 bytes of fields the message is 57 long, so each
    // cut from 0 to 56 must read as incomplete, and the "next" behind it must not be counted.
    const Bytes message = "id" + wire;
    for (std::size_t size = 0; size < message.size(); ++size)
        EXPECT_EQ(Unpacked(layout, message.substr(0, size)).len, 0) << size;
    const LuaRPC whole = Unpacked(layout, message + "next");
    EXPECT_EQ(whole.len, std::ssize(message));
    EXPECT_EQ(whole.datas, values);
}

TEST(RpcDefine, ValuesAreConvertedToTheirFields) {
    // A nil number becomes 0 and surplus values are ignored. Halves round to the even neighbour:
    // 0.5 gives 0, 1.5 gives 2 and -128.5 gives -128, which still fits. Text is parsed as a
    // number, a signed -1 wraps in `L`, and strings are cut to their cap, so "123456789" in `U(5)`
    // leaves "12345". A cap of 0 or below leaves only a zero length.
    const std::tuple<const char*, ValueList, const char*> CASES[] = {
        {"Cb", {{}, {}, 7}, "0000"},
        {"Cbb", {true, -3, 0.0}, "010100"},
        {"CCCc", {0.5, 1.5, 255.4, -128.5}, "0002ff80"},
        {"hCf", {Text(" -2 "), Text("2.5"), Text("2")}, "feff0200000040"},
        {"LL", {std::int64_t{-1}, Text("18446744073709551614")}, "fffffffffffffffffeffffffffffffff"},
        {"U(5)x", {Binary("123456789"), TaggedValue(TaggedValue::Kind::ByteList, "a")}, "050001313233343561"},
        {"S(0)S(-4)", {Text("a"), Text("b")}, "00000000"},
    };
    for (const auto& [define, values, wire] : CASES)
        EXPECT_EQ(Packed(define, values), wire) << define;
    EXPECT_EQ(Packed("s", {Text(std::string(300, 'a'))}), "ff" + ToHex(std::string(255, 'a')));
}

TEST(RpcDefine, ValuesThatDoNotSuitRaise) {
    // These are the near neighbours of what is accepted: 255.5 rounds to 256 and no longer fits,
    // -1.0 is refused in `L` although the integer -1 is taken, and digits in a byte string are not
    // parsed as those in text are. In the last case the content alone would fill the buffer,
    // leaving no room for its length.
    const std::pair<const char*, ValueList> CASES[] = {
        {"II", {1}},
        {"C", {256}},
        {"C", {255.5}},
        {"I", {-1}},
        {"L", {-1.0}},
        {"L", {Text("-1")}},
        {"l", {UINT64_MAX}},
        {"l", {0x1p63}},
        {"i", {std::nan("")}},
        {"i", {Text("x")}},
        {"i", {Binary("1")}},
        {"S", {1}},
        {"U", {TaggedValue()}},
        {"S", {TaggedValue(TaggedValue::Kind::ByteList, "a")}},
        {"U(600000)", {Binary(Bytes(CBuffer::MAX_BUFFER_SIZE, 'a'))}},
    };
    for (const auto& [define, values] : CASES)
        EXPECT_THROW(Packed(define, values), RPCException) << define;
}

TEST(RpcDefine, MalformedDefinesRaise) {
    // The last cap is 2^32, one more than 32 bits can hold.
    for (const std::string define : {"S(12", "S(a)", "U()", "S(4294967296)"})
        EXPECT_THAT([&] { LuaRPCDefine{define}; }, ThrowsMessage<RPCException>("invalid rpc param type " + define));
    // `s` takes no cap, so the bracket is read as a field of its own and named in the message.
    EXPECT_THAT([] { LuaRPCDefine{"s(3)"}; },
                ThrowsMessage<RPCException>(StrEq("invalid rpc param type s(3) field (")));
}

TEST(RpcDefine, ALengthBeyondTheCapCountsAsTheCap) {
    // The length says 9 but the cap is 2, so two bytes are taken and 07 goes to `C`: 2 + 2 + 2 + 1
    // = 7.
    const LuaRPC message = Unpacked(LuaRPCDefine("U(2)C"), FromHex("0000 0900 6162 07"));
    EXPECT_EQ(message.len, 7);
    EXPECT_EQ(message.datas, ValueList({Binary("ab"), std::uint8_t{7}}));
}

TEST(RpcDefine, CustomLayoutsOnlyMeasure) {
    const auto skipped = RPCUtil::CreateRPCDefine("Custom:2,61", "MoveFollowerTo");
    const Bytes message = FromHex("3500 0a00") + Bytes(71, 'x');
    // The 75 bytes are the id's 2, a 2-byte length holding 10, the fixed 61 and those 10. One byte
    // fewer, or a cut inside the length, counts as incomplete.
    EXPECT_EQ(Unpacked(*skipped, message).len, 75);
    EXPECT_EQ(Unpacked(*skipped, message.substr(0, 74)).len, 0);
    EXPECT_EQ(Unpacked(*skipped, message.substr(0, 3)).len, 0);
    // Without numbers only the id is measured.
    EXPECT_EQ(Unpacked(*RPCUtil::CreateRPCDefine("Custom", "Other"), message).len, 2);

    const auto ping = RPCUtil::CreateRPCDefine("Custom:1,1", "Ping");
    EXPECT_EQ(Unpacked(*ping, message.substr(0, 21)).len, 0);
    EXPECT_EQ(Unpacked(*ping, message).len, 22);
}

} // namespace
} // namespace Quill::Testing
