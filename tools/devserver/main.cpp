#include "base/files.h"
#include "devserver/file_server.h"
#include "devserver/game_server.h"
#include "devserver/listener.h"
#include "devserver/role_info.h"
#include "devserver/web_media.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

namespace {

using namespace Quill::DevServer;

// Made before any thread, so that every thread inherits the mask and only `Wait` sees the signals.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&m_Signals);
        sigaddset(&m_Signals, SIGINT);
        sigaddset(&m_Signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &m_Signals, nullptr);
    }

    void Wait() const {
        int received = 0;
        sigwait(&m_Signals, &received);
    }

private:
    sigset_t m_Signals;
};

} // namespace

int main(int argc, char** argv) try {
    std::string root;
    int filePort = 0;
    bool play = false;
    bool useTls = false;
    std::string clientCertificate;
    GameServer::Options gameOptions;
    bool sdk = false;
    bool roleInfo = false;
    int roleInfoPort = 0;
    std::string roleInfoCertificate;
    bool roleInfoBackup = false;
    int roleInfoBackupPort = 8082;
    std::string roleInfoUid = "guest";
    bool webMedia = false;
    bool web = false;
    int webPort = 0;
    bool space = false;
    int spacePort = 0;

    CLI::App app("Stands in for the game's servers on the loopback address, and prints where it listens.");
    const CLI::Range anyPort(0, 65535);
    CLI::App* servers = app.add_option_group("Servers")->require_option();
    CLI::Option* filesOption =
        servers->add_option("--files", root, "Serve this folder, such as a published update tree")
            ->check(CLI::ExistingDirectory);
    app.add_flag("--web-media", webMedia, "Put a page, pictures and a video under media/ of the folder served")
        ->needs(filesOption);
    CLI::Option* gameFlag = servers->add_flag("--game", play, "Run the game server");
    CLI::Option* webFlag =
        servers->add_flag("--web", web, "Answer the web services (object storage, speech, translation, face score)");
    app.add_option("--web-port", webPort, "The port for the web services; 0 takes a free one")
        ->check(anyPort)
        ->needs(webFlag);
    CLI::Option* spaceFlag = servers->add_flag("--space", space, "Answer the personal-space service");
    app.add_option("--space-port", spacePort, "The port for the personal-space service; 0 takes a free one")
        ->check(anyPort)
        ->needs(spaceFlag);
    SpaceService::Options spaceOptions;
    app.add_option("--space-session-key", spaceOptions.sessionKey, "The session key that the personal space takes")
        ->needs(spaceFlag);
    app.add_option("--space-salt", spaceOptions.salt, "The salt of the personal space's signatures")->needs(spaceFlag);
    app.add_flag("--sdk", sdk, "Answer a desktop SDK's logins and sandbox orders beside the files");
    app.add_option("--files-port", filePort, "The port for the files; 0 takes a free one")->check(anyPort);
    app.add_option("--game-port", gameOptions.port, "The port for the game; 0 takes a free one")->check(anyPort);
    CLI::Option* tlsFlag =
        app.add_flag("--game-tls", useTls, "Speak TLS with a new key, printed for net.server_public_key")
            ->needs(gameFlag);
    app.add_option("--game-client", clientCertificate, "Admit only the client with this certificate")
        ->check(CLI::ExistingFile)
        ->needs(tlsFlag);
    CLI::Option* roleInfoFlag =
        app.add_flag("--role-info", roleInfo, "Tell the game's player as the roles of a user id, over https")
            ->needs(gameFlag);
    app.add_option("--role-info-port", roleInfoPort, "The port for the roles; 0 takes a free one")
        ->check(anyPort)
        ->needs(roleInfoFlag);
    app.add_option("--role-info-certificate", roleInfoCertificate,
                   "Write the certificate of the roles' new key here, for http.authorities_file")
        ->needs(roleInfoFlag);
    app.add_option("--role-info-uid", roleInfoUid, "The user id whose role the player is")
        ->capture_default_str()
        ->needs(roleInfoFlag);
    CLI::Option* backupFlag =
        app.add_flag("--role-info-backup", roleInfoBackup, "Tell the roles over plain http too, as the backup does")
            ->needs(roleInfoFlag);
    app.add_option("--role-info-backup-port", roleInfoBackupPort, "The port for the backup, which clients ask on 8082")
        ->capture_default_str()
        ->check(anyPort)
        ->needs(backupFlag);
    CLI11_PARSE(app, argc, argv);

    if (useTls)
        gameOptions.tls = GameServer::Tls{Certificate::SelfSigned(Listener::HOST, Certificate::Key::Rsa)};
    if (!clientCertificate.empty())
        gameOptions.tls->clientCertificate = Quill::ReadFile(clientCertificate);

    const StopSignals stop;
    std::optional<FileServer> files;
    std::optional<GameServer> game;
    std::optional<FileServer> roles;
    std::optional<FileServer> backup;
    if (webMedia)
        WebMedia::WriteTo(std::filesystem::path(root) / "media");
    std::optional<FileServer> services;
    std::optional<FileServer> spaceServer;
    if (!root.empty())
        fmt::print(
            "files {}\n",
            files
                .emplace(root, FileServer::Options{.port = filePort,
                                                   .sdkAccounts = sdk ? std::make_shared<SdkAccounts>() : nullptr})
                .Url());
    if (play)
        fmt::print("game {}\n", game.emplace(gameOptions).Address());
    if (roleInfo) {
        const RoleInfo player{.uid = roleInfoUid,
                              .name = gameOptions.playerName,
                              .level = gameOptions.playerLevel,
                              .playerClass = gameOptions.playerClass};
        FileServer::Options options{.port = roleInfoPort, .certificate = Certificate::SelfSigned(), .roleInfo = player};
        if (!roleInfoCertificate.empty())
            Quill::WriteFileAtomically(roleInfoCertificate, options.certificate->certificate);
        // As the client's setting "role_info.server" names it.
        fmt::print("role-info {}:{}\n", Listener::HOST, roles.emplace("", options).Port());
        if (roleInfoBackup) {
            options = {.port = roleInfoBackupPort, .roleInfo = player};
            options.roleInfo->path = RoleInfo::BACKUP_PATH;
            fmt::print("role-info-backup {}:{}\n", Listener::HOST, backup.emplace("", options).Port());
        }
    }
    if (web)
        fmt::print(
            "web {}\n",
            services.emplace("", FileServer::Options{.port = webPort, .webServices = std::make_shared<WebServices>()})
                .Url());
    if (space)
        fmt::print("space {}\n",
                   spaceServer
                       .emplace("", FileServer::Options{.port = spacePort,
                                                        .spaceService = std::make_shared<SpaceService>(spaceOptions)})
                       .Url());
    if (useTls)
        fmt::print("game-key {}\n", game->PublicKey());
    std::fflush(stdout);
    stop.Wait();
} catch (const std::exception& error) {
    fmt::print(stderr, "quill-devserver: {}\n", error.what());
    return 1;
}
