#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::DevServer {

// The role-information service, which tells a user id its roles as JSON:
//
//     GET /public/RoleInfo_Request?Platform=ad&Uid=guest
//     {"uid":"guest","roles":[{"name":"Wanderer","level":12,"class":1}]}
//
// It knows one user, who has one role on the one platform; any other user, or platform, has none. It answers GET and
// HEAD only, and a query without exactly one platform and one well-formed user id is refused.
struct RoleInfo {
    static constexpr std::string_view PATH = "/public/RoleInfo_Request";
    // Where the backup, which speaks plain http, answers the same query.
    static constexpr std::string_view BACKUP_PATH = "/RoleInfo_Request";
    static constexpr std::string_view PLATFORM = "ad";
    // Longer requests are refused before their query is read.
    static constexpr std::size_t MAX_TARGET = 256;
    static constexpr std::size_t MAX_UID = 64;

    struct Reply {
        int status = 200;
        std::string body;
    };

    // The path at which it answers.
    std::string path{PATH};
    std::string uid = "guest";
    std::string name;
    std::uint16_t level = 0;
    std::uint8_t playerClass = 0;

    // `target` is the path with its query, as the request gave it.
    Reply Answer(std::string_view method, std::string_view target) const;
};

} // namespace Quill::DevServer
