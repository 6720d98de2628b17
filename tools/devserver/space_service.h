#pragma once

#include "devserver/space_tarn.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Server;
struct Request;
} // namespace httplib

namespace Quill::DevServer {

// The personal-space service, for tests and the sample:
//
//     POST /gdc/tarn.do   a form of "time", "roleid", "serverid", "skey", then "name", "token" and "content" (the
//                         packed text, "%XX" per byte) or "rawcontent" where there is content, then any others
//                         -> {"code":0,"msg":"ok"}
//
// The session key must be the one the service was given, and content must come with the signature that the salt
// makes of it; a refusal is an envelope with a code other than 0 ({"code":1} for the key, 2 for the signature, 3 for
// content that does not unpack). Every answer says it is canned; the last 256 requests and pushes are kept. Any
// thread may use it.
class SpaceService {
public:
    struct Options {
        std::string sessionKey = "space-session-key";
        std::string salt = "!#$%&()*+,-./:;<=>?@[]";
        // The most that packed content may unpack to.
        std::uint64_t unpackLimit = 64 << 20;
    };

    // What a push that was taken brought.
    struct Push {
        std::map<std::string, std::string> fields;
        // The content, unpacked where it came packed.
        std::optional<std::string> content;
    };

    // What a request brought, as the server read it.
    struct Received {
        std::string target;
        std::string contentType;
        std::string body;
    };

    explicit SpaceService(Options options) : m_Options(std::move(options)) {}
    SpaceService() : SpaceService(Options()) {}

    static bool Serves(std::string_view path);
    void Route(httplib::Server& server);

    std::vector<Received> Requests() const;
    std::vector<Push> Pushes() const;
    // The "tarn/" paths beside the push.
    SpaceTarn& Tarn() { return m_Tarn; }

    // The signature of content, as the service computes it: md5 of time, role, md5 of the content and the salt.
    static std::string Signature(std::string_view time, std::string_view roleId, std::string_view content,
                                 std::string_view salt);
    // The text of "content" unpacked; null when it is not a packed stream within `limit` bytes.
    static std::optional<std::string> Unpack(std::string_view packed, std::uint64_t limit);

private:
    const Options m_Options;
    mutable std::mutex m_Mutex;
    std::vector<Received> m_Requests;
    std::vector<Push> m_Pushes;
    SpaceTarn m_Tarn;
};

} // namespace Quill::DevServer
