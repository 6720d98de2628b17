#pragma once

#include "devserver/certificate.h"
#include "devserver/role_info.h"
#include "devserver/sdk_accounts.h"
#include "devserver/space_service.h"
#include "devserver/web_services.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Quill::DevServer {

// A way to answer badly: server.Fail({.path = "version.txt", .times = 2, .status = 503}).
struct Fault {
    // Strikes requests whose path holds this text.
    std::string path;
    int times = std::numeric_limits<int>::max();

    // Holds the answer back, until the time is over or the faults are cleared.
    std::chrono::milliseconds delay{0};
    // Answers with this status in place of the file.
    int status = 0;
    // Sends the client to this address.
    std::string redirect;
    // Promises the whole file, and hangs up after this many bytes.
    std::optional<std::size_t> cutAfter;
    // Sends this many bytes of the file, and the rest once the faults are cleared.
    std::optional<std::size_t> pauseAfter;
    // Inverts the byte at this offset.
    std::optional<std::size_t> corruptAt;
    // Sends the file over and over for ever, without promising a length.
    bool endless = false;
    // Promises this many bytes, and sends the file over and over towards them.
    std::optional<std::uint64_t> promise;
    // Sends one byte at a time, with this pause after each, until the faults are cleared.
    std::chrono::milliseconds drip{0};
};

// Serves the files below a folder on the loopback address, from its own threads, for as long as it lives.
// Any thread may use it.
class FileServer {
public:
    struct Options {
        // 0 takes a free one.
        int port = 0;
        // With one, the server speaks https.
        std::optional<Certificate> certificate;
        // With one, its path is answered in place of a file.
        std::optional<RoleInfo> roleInfo;
        // With them, their routes are answered in place of files.
        std::shared_ptr<WebServices> webServices;
        // With one, the paths below its prefix are answered by it.
        std::shared_ptr<SdkAccounts> sdkAccounts;
        // With it, the personal-space paths are answered by it.
        std::shared_ptr<SpaceService> spaceService;
    };

    // Raises when the port cannot be had. An empty root serves no files.
    explicit FileServer(std::filesystem::path root) : FileServer(std::move(root), Options()) {}
    FileServer(std::filesystem::path root, const Options& options);
    ~FileServer();

    int Port() const { return m_Port; }
    // The address of a file. That of the root ends in a slash.
    std::string Url(std::string_view name = {}) const;

    // Of several faults that suit a request, the oldest strikes.
    void Fail(Fault fault);
    void ClearFaults();

    // What was asked for, in order: each path with its query, such as "/android/version.txt?7".
    std::vector<std::string> Requests() const;
    void ClearRequests();

private:
    // `cleared` is how often the faults had been cleared when the request came, so that a clear from then on
    // releases its pause, even one that comes before the pause begins.
    Fault Admit(const httplib::Request& request, int& cleared);
    void Answer(const httplib::Request& request, httplib::Response& response);

    const std::filesystem::path m_Root;
    const std::string_view m_Scheme;
    const std::optional<RoleInfo> m_RoleInfo;
    const std::shared_ptr<WebServices> m_WebServices;
    const std::shared_ptr<SdkAccounts> m_SdkAccounts;
    const std::shared_ptr<SpaceService> m_SpaceService;
    const std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::thread m_Listener;

    mutable std::mutex m_Mutex;
    std::condition_variable m_FaultsCleared;
    int m_TimesCleared = 0;
    std::vector<Fault> m_Faults;
    std::vector<std::string> m_Requests;
};

} // namespace Quill::DevServer
