#include "base/date_time.h"
#include "base/settings.h"
#include "core/code_patch_mgr.h"
#include "core/log_mgr.h"
#include "engine/clock.h"
#include "net/rpc_connection.h"
#include "net/vyn_encryption_algo.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Net {
namespace {

using Kind = TaggedValue::Kind;

struct CompiledHandler {
    std::string_view name;
    ParamTypes types;
    // A script may have given the id another layout since, so the arguments are not taken on trust.
    void (*call)(RPCConnection&, const ValueList&);
};

template <class T>
T NumberAt(const ValueList& args, std::size_t index) {
    return static_cast<T>(args.at(index).AsInteger());
}

std::string TextAt(const ValueList& args, std::size_t index) {
    return WellFormed(args.at(index).AsBytes());
}

const CompiledHandler HANDLERS[] = {
    {"Ping",
     {Kind::UInt32, Kind::UInt64, Kind::UInt64},
     [](RPCConnection& self, const ValueList& args) {
         self.Ping(NumberAt<std::uint32_t>(args, 0), NumberAt<std::uint64_t>(args, 1),
                   NumberAt<std::uint64_t>(args, 2));
     }},
    {"SetMainScene", {}, [](RPCConnection& self, const ValueList&) { self.SetMainScene(); }},
    {"CreateStillObject", {}, [](RPCConnection& self, const ValueList&) { self.CreateStillObject(); }},
    {"SendLoginTicket",
     {Kind::Text, Kind::Text, Kind::Text},
     [](RPCConnection& self, const ValueList& args) {
         self.SendLoginTicket(TextAt(args, 0), TextAt(args, 1), TextAt(args, 2));
     }},
    {"ApplyPatchEx",
     {Kind::UInt32, Kind::UInt32, Kind::ByteString},
     [](RPCConnection& self, const ValueList& args) {
         self.ApplyPatchEx(NumberAt<std::uint32_t>(args, 0), NumberAt<std::uint32_t>(args, 1), args.at(2).AsBytes());
     }},
};

// Milliseconds since 1970 as the device's own clock shows them, its offset from UTC included.
std::uint64_t LocalWallClock() {
    const DateTime epoch = DateTime::UnixEpoch();
    const DateTime now(epoch.Ticks() + Plinth::Clock::UnixMilliseconds() * DateTime::TICKS_PER_MILLISECOND);
    return static_cast<std::uint64_t>((now.ToLocalTime().Ticks() - epoch.Ticks()) / DateTime::TICKS_PER_MILLISECOND);
}

} // namespace

RPCConnection::RPCDelegate RPCConnection::FindHandler(Object& target, std::string_view name, const ParamTypes& types) {
    const Handle<RPCConnection> connection = dynamic_cast<RPCConnection*>(&target);
    const CompiledHandler* handler = std::ranges::find(HANDLERS, name, &CompiledHandler::name);
    if (!connection || handler == std::end(HANDLERS) || handler->types != types)
        return nullptr;
    return [connection, handler](const ValueList& args) { handler->call(*connection.Lock(), args); };
}

void RPCConnection::Ping(std::uint32_t eId, std::uint64_t timeStampS, std::uint64_t timeStampC) {
    Core::CLogMgr::Log(fmt::format("Ping {} {}", timeStampS, timeStampC));
    if (timeStampC != 0)
        return;
    // The server knows the first answer by this stamp, so no later one may have it.
    const std::uint64_t firstAnswer = timeStampS + static_cast<std::uint64_t>(Settings::Integer("net.pong_offset"));
    std::uint64_t stamp = firstAnswer;
    if (!std::exchange(m_PingFlag, false)) {
        stamp = LocalWallClock();
        if (stamp == firstAnswer)
            ++stamp;
    }
    SendCSRPC("Pong", {eId, timeStampS, stamp});
}

void RPCConnection::SetMainScene() {
    Core::CLogMgr::Log("SetMainScene");
}

void RPCConnection::CreateStillObject() {
    Core::CLogMgr::Log("CreateStillObject");
}

void RPCConnection::SendLoginTicket(std::string_view ticket, std::string_view ip, std::string_view port) {
    Core::CLogMgr::Log(fmt::format("SendLoginTicket, {}, {}", ip, port));
    VynEncryptionAlgo::OnGotLoginTicket(ticket);
}

void RPCConnection::ApplyPatchEx(std::uint32_t serverGroupId, std::uint32_t patchId, ByteView patchString) {
    if (!m_DispatchingFromPinnedServer) {
        Core::CLogMgr::LogError(
            fmt::format("ApplyPatchEx: refused patch {} of server group {}, which did not come over TLS "
                        "from the server with the pinned key",
                        patchId, serverGroupId));
        return;
    }
    Core::CodePatchMgr::ApplyPatch(serverGroupId, patchId, patchString);
}

} // namespace Quill::Net
