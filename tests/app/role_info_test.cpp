/*
 * Starts two local file servers for each test, one with a certificate and one without, and asks
 * them for a user's roles. The fixture writes the addresses into the settings first, because the
 * tests build their URLs from the client's own templates. Reads go through the engine's web
 * request, stepped until it is done, while other methods go straight through libcurl.
 */
#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/common_defs.h"
#include "devserver/file_server.h"
#include "devserver/game_server.h"
#include "devserver/role_info.h"
#include "engine/web_request.h"
#include "support/frames.h"
#include "support/temp_dir.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <memory>

namespace Quill::Testing {
namespace {

using DevServer::Certificate;
using DevServer::FileServer;
using DevServer::GameServer;
using DevServer::RoleInfo;
using Plinth::Ref;
using Plinth::WebRequest;
using testing::HasSubstr;

// The game server's player, as the development server tells it.
RoleInfo PlayerRoles() {
    // Default options supply these values, and the expected JSON below spells them out (Wanderer,
    // 12, 1), so a changed default needs that text changed too.
    const GameServer::Options game;
    return {.name = game.playerName, .level = game.playerLevel, .playerClass = game.playerClass};
}

Ref<WebRequest> Fetch(const std::string& url) {
    const Ref<WebRequest> request = WebRequest::Get(url);
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << url;
    return request;
}

struct Answer {
    long status = 0;
    std::string headers;
    std::string body;
};

// For the methods that the client's web request never uses.
Answer Ask(const std::string& method, const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    Answer answer;
    // The plus turns the lambda into a plain function pointer, which a variadic call like
    // curl_easy_setopt needs. libcurl takes a return other than the size it passed as a failed
    // write and ends the transfer.
    const auto keep = +[](char* data, std::size_t, std::size_t size, void* text) {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    };
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    // An empty proxy overrides the proxy variables of the environment, which could otherwise catch
    // a request to the loopback address.
    curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
    // Sent as a custom method, HEAD would leave libcurl waiting for the body that the headers
    // announce.
    if (method == "HEAD")
        curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(easy.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, keep);
    curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &answer.headers);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &answer.body);
    EXPECT_EQ(curl_easy_perform(easy.get()), CURLE_OK) << method;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
}

// Both services, at the addresses that the client's settings name, and the client trusting the secure one.
class RoleInfoService : public testing::Test {
protected:
    RoleInfoService() {
        WriteFileAtomically(folder / "trusted.pem", certificate.certificate);
        Settings::Set("http.authorities_file", (folder / "trusted.pem").native());
        Settings::Set("role_info.server", fmt::format("127.0.0.1:{}", secure.Port()));
        Settings::Set("role_info.backup_server", "127.0.0.1");
    }

    // The client asks the backup on a port of its own, which a test cannot count on having.
    std::string BackupUrl(std::string_view uid) const {
        // With the backup on port 40123, ":8082/" becomes ":40123/" before the id goes in. The id
        // is inserted as it is, so a caller passes it already percent-encoded.
        return ReplaceAll(ReplaceAll(Core::CommonDefs::PUBLIC_SERVER_ROLE_INFO_BACKUP(), ":8082/",
                                     fmt::format(":{}/", backup.Port())),
                          "{0}", uid);
    }

    static std::string SecureUrl(std::string_view uid) {
        return ReplaceAll(Core::CommonDefs::PUBLIC_SERVER_ROLE_INFO(), "{0}", uid);
    }

    static RoleInfo Backup() {
        RoleInfo roles = PlayerRoles();
        roles.path = RoleInfo::BACKUP_PATH;
        return roles;
    }

    // Order matters: members are built from top to bottom, so the certificate exists before the
    // secure server takes it, and the servers go away before the folder does.
    TempDir folder;
    const Certificate certificate = Certificate::SelfSigned();
    FileServer secure{"", {.certificate = certificate, .roleInfo = PlayerRoles()}};
    FileServer backup{"", {.roleInfo = Backup()}};
};

TEST_F(RoleInfoService, TellsThePlayersRoleToItsUserAndNoneToOthers) {
    const std::string player = R"({"uid":"guest","roles":[{"name":"Wanderer","level":12,"class":1}]})";
    // The id is matched with its case, so "Guest" is a stranger. An unknown id or another platform
    // is still a good request and gets an empty list, not an error.
    const std::pair<std::string, std::string> cases[] = {
        {SecureUrl("guest"), player},
        {BackupUrl("guest"), player},
        {SecureUrl("1000123"), R"({"uid":"1000123","roles":[]})"},
        {SecureUrl("Guest"), R"({"uid":"Guest","roles":[]})"},
        {ReplaceAll(SecureUrl("guest"), "Platform=ad", "Platform=ios"), R"({"uid":"guest","roles":[]})"},
    };
    for (const auto& [url, body] : cases) {
        const Ref<WebRequest> request = Fetch(url);
        EXPECT_EQ(request->Error(), "") << url;
        EXPECT_EQ(request->Text(), body) << url;
    }
}

TEST_F(RoleInfoService, RefusesMalformedQueriesAndServesNothingElse) {
    const std::string query = SecureUrl("guest");
    const std::string base = query.substr(0, query.find('?'));
    // One digit past MAX_UID is a bad id, while an id of MAX_TARGET digits makes the whole target
    // too long, which is refused with 414 instead.
    const std::pair<std::string, std::string_view> cases[] = {
        {base, "400"},
        {base + "?Platform=ad", "400"},
        {base + "?Uid=guest", "400"},
        {base + "?Platform=&Uid=guest", "400"},
        {query + "&Uid=other", "400"},
        {SecureUrl(""), "400"},
        {SecureUrl("a%20b"), "400"},
        {SecureUrl("..%2Fx"), "400"},
        {SecureUrl(std::string(RoleInfo::MAX_UID + 1, '7')), "400"},
        {SecureUrl(std::string(RoleInfo::MAX_TARGET, '7')), "414"},
        {ReplaceAll(query, "/public/", "/"), "404"},
        {ReplaceAll(BackupUrl("guest"), "/RoleInfo_Request", "/public/RoleInfo_Request"), "404"},
    };
    for (const auto& [url, status] : cases) {
        const Ref<WebRequest> request = Fetch(url);
        EXPECT_THAT(request->Error(), HasSubstr(status)) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
    // An id of exactly MAX_UID digits still passes, which pins the limit from both sides.
    EXPECT_EQ(Fetch(SecureUrl(std::string(RoleInfo::MAX_UID, '7')))->Error(), "");
}

TEST_F(RoleInfoService, AnswersReadsOnly) {
    const Answer head = Ask("HEAD", BackupUrl("guest"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.body, "");
    for (const std::string method : {"POST", "PUT", "DELETE"}) {
        const Answer answer = Ask(method, BackupUrl("guest"));
        EXPECT_EQ(answer.status, 405) << method;
        // The line end in the pattern makes a longer list of methods fail.
        EXPECT_THAT(answer.headers, HasSubstr("Allow: GET, HEAD\r\n")) << method;
    }
}

} // namespace
} // namespace Quill::Testing
