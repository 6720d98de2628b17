#pragma once

#include "base/files.h"
#include "devserver/certificate.h"
#include "devserver/game_server.h"
#include "devserver/listener.h"
#include "support/process.h"
#include "support/temp_dir.h"

#include <fmt/core.h>

#include <string_view>

namespace Quill::Testing {

// Runs the packed client headless with `script`, logged in over TLS to a game server of its own that demands the
// sample's client certificate and is pinned by its key, as `./run` does; no update server.
inline Outcome RunOverTls(std::string_view script) {
    const TempDir dir;
    const DevServer::GameServer game{
        {.tls = DevServer::GameServer::Tls{
             DevServer::Certificate::SelfSigned(DevServer::Listener::HOST, DevServer::Certificate::Key::Rsa),
             ReadFile(QUILL_SAMPLE_CLIENT_CERTIFICATE)}}};
    WriteFileAtomically(dir / "script.lua", script);
    return RunProgram("quill", fmt::format("--headless --home {0}/home --script {0}/script.lua --set update.server= "
                                           "--set game.server={1} --set net.server_public_key={2}",
                                           dir.Path().string(), game.Address(), game.PublicKey()));
}

} // namespace Quill::Testing
