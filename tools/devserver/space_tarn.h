#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
} // namespace httplib

namespace Quill::DevServer {

// The "tarn/" paths of the personal-space service, beside the push path. Each takes a form whose "skey" must be the
// service's session key ({"code":1} otherwise). Seven keep state for the one role that the service plays:
//
//     tarn/setphoto               "photo"                   the profile's photo
//     tarn/setsignaturevoice      "signaturevoice"          {"url", "time"}: the profile's signature voice
//     tarn/kestor/gettoken        "type"                    -> data {"token", "bucketname", "objectname"}
//     tarn/setprivacy             "privacy"                 five booleans: the profile's privacy
//     tarn/photo/create           "pictype", "url"          a new photo, numbered from 1
//     tarn/photo/get              "photo_id"                -> data: that photo; {"code":5} for none
//     tarn/getprofile                                       -> data: the profile, with all of the above
//
// A field missing or malformed is {"code":4}, and so is a photo past the 4096th; the last 256 requests and token
// types are kept. Every other path of the table answers {"code":0} with no data. Every
// answer says it is canned. Any thread may use it.
class SpaceTarn {
public:
    struct Profile {
        std::uint64_t roleId = 0;
        std::string roleName;
        std::optional<std::string> photo;
        // JSON texts, as the client sent them.
        std::optional<std::string> signatureVoice;
        std::optional<std::string> privacy;
    };
    struct Photo {
        std::uint64_t id = 0;
        std::string pictype;
        std::string url;
        std::uint64_t createTime = 0;
    };

    // What a request brought, as the server read it.
    struct Received {
        std::string target;
        std::string contentType;
        std::string body;
    };

    explicit SpaceTarn(Profile profile) : m_Profile(std::move(profile)) {}
    SpaceTarn() : SpaceTarn(Profile{.roleId = 1001, .roleName = "Wanderer"}) {}

    void Route(httplib::Server& server, std::string sessionKey);

    Profile CurrentProfile() const;
    std::vector<Photo> Photos() const;
    // The upload types that tokens were asked for, in order.
    std::vector<std::string> TokenTypes() const;
    std::vector<Received> Requests() const;

private:
    mutable std::mutex m_Mutex;
    Profile m_Profile;
    std::vector<Photo> m_Photos;
    std::vector<std::string> m_TokenTypes;
    std::uint64_t m_Tokens = 0;
    std::vector<Received> m_Requests;
};

} // namespace Quill::DevServer
