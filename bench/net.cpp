/*
 * Compares our two wire readers with public libraries: a batch of RPCs against length-delimited
 * protobuf messages, and a MessagePack document against msgpack's own unpacking. ArgumentsOf
 * supplies the field values for both sides of the first row, and PackedDocument the bytes for both
 * sides of the second. The input is encoded before the timed loops, which only decode it.
 */
#include "measure.h"
#include "net.pb.h"
#include "net/lua_rpc_define.h"
#include "net/msg_pack.h"
#include "net/rpc_stream_parser.h"

#include <fmt/core.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/delimited_message_util.h>
#include <msgpack.hpp>

#include <map>

namespace Quill::Bench {
namespace {

using namespace Net;
namespace protobuf = google::protobuf;

// What one read from a busy socket brings. Both sides make a list of messages that could be handed to another thread.
constexpr std::uint32_t MESSAGES = 100;

// The payload runs from 4 to 31 bytes, so the messages differ in length. Number 30 gives 100030,
// 1111 and 6 bytes.
Arguments ArgumentsOf(std::uint32_t number) {
    Arguments arguments;
    arguments.set_first(100000 + number);
    arguments.set_second(1 + number * 37);
    arguments.set_payload(Bytes(4 + number % 28, 'x'));
    return arguments;
}

void ParseRpcs(benchmark::State& state) {
    constexpr std::uint16_t ID = 77;
    RPCStreamParser_NetworkThread parser;
    // The layout registered for the ID has to be the one that the messages below are packed with,
    // since the stream carries just the ID and then the arguments.
    parser.SetLayout(ID, LuaRPCDefine::CreateLuaRPCDefine("IIU"));
    CBuffer stream;
    for (std::uint32_t number = 0; number < MESSAGES; ++number) {
        const Arguments each = ArgumentsOf(number);
        stream.Write(ID);
        LuaRPCDefine("IIU").Pack(stream, {each.first(), each.second(), TaggedValue::ByteString(each.payload())});
    }
    // Taken before the first parse, while the whole batch is still unread.
    const int length = stream.DataLength();
    for (auto _ : state) {
        // Makes the same bytes readable again rather than writing them anew, which relies on
        // parsing and cleaning up to leave the buffer's content in place.
        stream.CleanUp();
        stream.moveWriteIndex(length);
        benchmark::DoNotOptimize(parser.Parse(stream, false).value().at(MESSAGES - 1));
    }
}

void ParseDelimitedMessages(benchmark::State& state) {
    Bytes stream;
    for (std::uint32_t number = 0; number < MESSAGES; ++number) {
        // The stream appends to the string, so each message lands behind the earlier ones, with
        // its length in front.
        protobuf::io::StringOutputStream out(&stream);
        protobuf::util::SerializeDelimitedToZeroCopyStream(ArgumentsOf(number), &out);
    }
    for (auto _ : state) {
        protobuf::io::CodedInputStream input(reinterpret_cast<const std::uint8_t*>(stream.data()),
                                             static_cast<int>(stream.size()));
        std::vector<Arguments> messages;
        // The end of the input is the only end mark, as the stream carries no count of its
        // messages.
        while (!input.ExpectAtEnd())
            protobuf::util::ParseDelimitedFromCodedStream(&messages.emplace_back(), &input, nullptr);
        // at() throws if fewer than 100 messages came out, so a short parse cannot pass for a fast
        // one.
        benchmark::DoNotOptimize(messages.at(MESSAGES - 1));
    }
}

// Guilds by name, each a list of members with a name, a level, a score and attributes.
using Member = std::tuple<std::string, int, double, std::map<std::string, int>>;
using Document = std::map<std::string, std::vector<Member>>;

// About 2 KB.
Bytes PackedDocument() {
    Document document;
    // Spreads the members over four guilds, nine in each. Member 5 goes to "guild 1" with a score
    // of 5.5, power 4500, speed 15 and luck -5, so the document holds negative integers as well.
    for (int i = 0; i < 36; ++i) {
        const std::map<std::string, int> attributes{{"power", 900 * i}, {"speed", 3 * i}, {"luck", -i}};
        document[fmt::format("guild {}", i % 4)].emplace_back(fmt::format("wandering hero {}", i), i, i + 0.5,
                                                              attributes);
    }
    msgpack::sbuffer packed;
    msgpack::pack(packed, document);
    return {packed.data(), packed.size()};
}

void UnpackValues(benchmark::State& state) {
    const Bytes packed = PackedDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(MsgPackImpl::unpack(packed, false));
}

// Its own tree of objects in one zone, which is what ours builds too.
void UnpackObjects(benchmark::State& state) {
    const Bytes packed = PackedDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(msgpack::unpack(packed.data(), packed.size()).get());
}

const Measure g_Parse("rpc.parse", ParseRpcs, ParseDelimitedMessages);
const Measure g_Unpack("msgpack.unpack", UnpackValues, UnpackObjects);

} // namespace
} // namespace Quill::Bench
