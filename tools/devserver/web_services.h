#pragma once

#include "base/bytes.h"

#include <condition_variable>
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

// The client's web services, canned, for tests and the sample:
//
//     POST /storage/BUCKET            multipart "x-kestor-token", "Object", "file"; the token is checked
//                                     -> {"data":{"url":".../storage/BUCKET/OBJECT"}}
//     GET  /storage/BUCKET/OBJECT     what was stored there
//     POST /asr_api?cuid=0&token=T    the voice's address as text -> {"ret_code":1,"result":[recognised]}
//     GET  /api?appKey&q&from&to&sign&salt   the sign checked -> {"errorCode":"0","translation":["to:q"]}
//     POST /aiscore                   {"type":N,"facevec":[...]} -> {"data":"score"}
//     GET  /blob/N                    N bytes made on the way, never held whole
//
// and routes that answer badly on purpose: /fault/status/CODE, /fault/delay/MS (then "ok"), /fault/stall/N (N bytes
// of twice as many promised, then silence until the server ends), /fault/cut/N (N bytes of twice as many promised,
// then the end of the connection), /fault/redirect?to=ADDRESS. Every answer of a service says it is canned.
class WebServices {
public:
    struct Credentials {
        std::string storageToken = "storage-token";
        std::string speechToken = "0123456789abcdef0123456789abcdef";
        std::string translationKey = "0123456789abcdef";
        std::string translationSecret = "TranslationSecret0123456789abcde";
    };

    // What a request brought, as the server read it.
    struct Received {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;
        Bytes body;
    };

    // The longest request body and the longest stored object.
    static constexpr std::size_t MAX_BODY = 64 << 20;
    static constexpr std::int64_t MAX_BLOB = std::int64_t{4} << 30;

    explicit WebServices(Credentials credentials) : m_Credentials(std::move(credentials)) {}
    WebServices() : WebServices(Credentials()) {}

    // What the speech service hears in every voice.
    std::string recognised = "\u6211\u7684\u4e95\u53f7\u4e09\u4e94\u53f7";

    static bool Serves(std::string_view path);
    // Before the body is read: a form is taken as it came, for the services to read and the tests to see.
    static void TakeBodyWhole(httplib::Request& request);
    // The fields of a form that `TakeBodyWhole` took, by name; null for any other body.
    static std::optional<std::map<std::string, std::string>> FormOf(const httplib::Request& request);
    // `root` is the server's own address, ending in "/".
    void Route(httplib::Server& server, std::string root);
    // Lets stalled answers end, so that the server can stop.
    void Release();

    std::vector<Received> Requests() const;

private:
    void Record(const httplib::Request& request);
    bool WaitForRelease(std::chrono::milliseconds longest);

    const Credentials m_Credentials;
    std::string m_Root;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Released;
    bool m_Releasing = false;
    std::map<std::string, Bytes> m_Stored;
    std::vector<Received> m_Requests;
};

} // namespace Quill::DevServer
