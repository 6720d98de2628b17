#include "devserver/web_services.h"

#include "base/files.h"
#include "base/hash.h"
#include "base/numbers.h"
#include "base/text.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <numeric>
#include <optional>

namespace Quill::DevServer {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::milliseconds;

constexpr std::string_view STORAGE = "/storage/";
constexpr std::string_view CANNED = "canned by the development server";
// Byte i of a blob is i % BLOB_PERIOD, so that a client can check any piece of it.
constexpr std::size_t BLOB_PERIOD = 251;
constexpr std::size_t BLOB_PIECE = 64 << 10;
// No fault holds an answer for longer, so that a forgotten client never keeps the server from ending.
constexpr milliseconds LONGEST_HOLD{120'000};

void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view why) {
    Reply(response, status, {{"error", why}, {"note", CANNED}});
}

std::string UpperMd5(std::string_view text) {
    const Md5Digest digest = Md5(text);
    return ToUpper(ToHex({reinterpret_cast<const char*>(digest.data()), digest.size()}));
}

const std::string& BlobPattern() {
    static const std::string pattern = [] {
        std::string bytes(BLOB_PIECE + BLOB_PERIOD, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i % BLOB_PERIOD);
        return bytes;
    }();
    return pattern;
}

std::optional<std::int64_t> Count(const httplib::Request& request, std::int64_t largest) {
    const auto count = ParseNumber<std::int64_t>(request.matches[1].str());
    return count && *count >= 0 && *count <= largest ? count : std::nullopt;
}

constexpr std::string_view SENT_TYPE = "X-Sent-Content-Type";

// The parts of a multipart body by name. Unlike the server library, it takes a body whose closing boundary has no
// line end after it, as the client sends.
std::optional<std::map<std::string, std::string>> ParseMultipart(std::string_view body, std::string_view type) {
    constexpr std::string_view KEY = "boundary=";
    const std::size_t key = type.find(KEY);
    if (!type.starts_with("multipart/form-data") || key == std::string_view::npos)
        return std::nullopt;
    const std::string delimiter = "--" + std::string(type.substr(key + KEY.size()));
    if (!body.starts_with(delimiter))
        return std::nullopt;
    std::map<std::string, std::string> parts;
    for (std::size_t at = delimiter.size();;) {
        if (body.substr(at, 2) == "--")
            return parts;
        if (body.substr(at, 2) != "\r\n")
            return std::nullopt;
        const std::size_t headersEnd = body.find("\r\n\r\n", at);
        const std::size_t next = body.find("\r\n" + delimiter, headersEnd);
        if (next == std::string_view::npos)
            return std::nullopt;
        const std::string_view headers = body.substr(at, headersEnd - at);
        const std::size_t name = headers.find("name=\"");
        if (name == std::string_view::npos)
            return std::nullopt;
        const std::size_t nameEnd = headers.find('"', name + 6);
        const std::size_t content = headersEnd + 4;
        parts.insert_or_assign(std::string(headers.substr(name + 6, nameEnd - name - 6)),
                               std::string(body.substr(content, next - content)));
        at = next + 2 + delimiter.size();
    }
}

} // namespace

void WebServices::TakeBodyWhole(httplib::Request& request) {
    if (!request.is_multipart_form_data())
        return;
    const std::string type = request.get_header_value("Content-Type");
    request.headers.erase("Content-Type");
    request.headers.emplace("Content-Type", "application/octet-stream");
    request.headers.emplace(SENT_TYPE, type);
}

std::optional<std::map<std::string, std::string>> WebServices::FormOf(const httplib::Request& request) {
    return ParseMultipart(request.body, request.get_header_value(SENT_TYPE.data()));
}

bool WebServices::Serves(std::string_view path) {
    return path.starts_with(STORAGE) || path == "/asr_api" || path == "/api" || path == "/aiscore" ||
           path.starts_with("/fault/") || path.starts_with("/blob/");
}

void WebServices::Record(const httplib::Request& request) {
    Received received{request.method, request.target, {}, request.body};
    for (const auto& [name, value] : request.headers)
        received.headers.emplace(ToLower(name), value);
    if (request.has_header(SENT_TYPE.data()))
        received.headers.insert_or_assign("content-type", request.get_header_value(SENT_TYPE.data()));
    received.headers.erase(ToLower(SENT_TYPE));
    const std::scoped_lock lock(m_Mutex);
    m_Requests.push_back(std::move(received));
}

std::vector<WebServices::Received> WebServices::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

void WebServices::Release() {
    const std::scoped_lock lock(m_Mutex);
    m_Releasing = true;
    m_Released.notify_all();
}

bool WebServices::WaitForRelease(milliseconds longest) {
    std::unique_lock lock(m_Mutex);
    return m_Released.wait_for(lock, std::min(longest, LONGEST_HOLD), [this] { return m_Releasing; });
}

void WebServices::Route(httplib::Server& server, std::string root) {
    m_Root = std::move(root);
    server.set_payload_max_length(MAX_BODY);

    server.Post(R"(/storage/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        const std::string bucket = request.matches[1];
        const auto form = ParseMultipart(request.body, request.get_header_value(SENT_TYPE.data()));
        if (!form || !form->contains("x-kestor-token") || !form->contains("Object") || !form->contains("file"))
            return Refuse(response, 400, "the form needs x-kestor-token, Object and file");
        if (form->at("x-kestor-token") != m_Credentials.storageToken)
            return Refuse(response, 403, "the token is not valid");
        const std::string object = form->at("Object");
        if (!IsSafeRelativeName(bucket) || !IsSafeRelativeName(object))
            return Refuse(response, 400, "the object's name leaves its bucket");
        const std::string name = bucket + "/" + object;
        {
            const std::scoped_lock lock(m_Mutex);
            m_Stored.insert_or_assign(name, form->at("file"));
        }
        Reply(response, 200, {{"data", {{"url", m_Root + std::string(STORAGE.substr(1)) + name}}}, {"note", CANNED}});
    });
    server.Get(R"(/storage/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        const std::string name = request.matches[1];
        const std::scoped_lock lock(m_Mutex);
        const auto stored = IsSafeRelativeName(name) ? m_Stored.find(name) : m_Stored.end();
        if (stored == m_Stored.end())
            return Refuse(response, 404, "nothing is stored there");
        response.set_content(stored->second, "application/octet-stream");
    });

    server.Post("/asr_api", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        if (request.get_param_value("token") != m_Credentials.speechToken)
            return Refuse(response, 403, "the token is not valid");
        if (request.body.empty())
            return Reply(response, 200, {{"ret_code", 0}, {"result", Json::array()}, {"note", CANNED}});
        Reply(response, 200, {{"ret_code", 1}, {"result", {recognised}}, {"note", CANNED}});
    });
    server.Get("/api", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        const std::string text = request.get_param_value("q");
        const std::string salt = request.get_param_value("salt");
        const bool signedRight = request.get_param_value("appKey") == m_Credentials.translationKey &&
                                 request.get_param_value("sign") == UpperMd5(m_Credentials.translationKey + text +
                                                                             salt + m_Credentials.translationSecret);
        if (!signedRight)
            return Reply(response, 200, {{"errorCode", "202"}, {"note", CANNED}});
        Reply(response, 200,
              {{"errorCode", "0"}, {"translation", {request.get_param_value("to") + ":" + text}}, {"note", CANNED}});
    });
    server.Post("/aiscore", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        const Json face = Json::parse(request.body, nullptr, false);
        if (!face.is_object() || !face.contains("type") || !face.contains("facevec") || !face["facevec"].is_array())
            return Refuse(response, 400, "the body needs a type and a facevec");
        double sum = 0;
        for (const Json& value : face["facevec"])
            sum += value.is_number() ? value.get<double>() : 0;
        Reply(response, 200, {{"data", std::to_string(static_cast<int>(sum) % 100)}, {"note", CANNED}});
    });

    server.Get(R"(/blob/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        const auto size = Count(request, MAX_BLOB);
        if (!size)
            return Refuse(response, 400, "no such size");
        response.set_content_provider(static_cast<std::size_t>(*size), "application/octet-stream",
                                      [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          const std::size_t start = offset % BLOB_PERIOD;
                                          return sink.write(BlobPattern().data() + start, std::min(length, BLOB_PIECE));
                                      });
    });
    server.Get(R"(/fault/status/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.status = static_cast<int>(Count(request, 999).value_or(500));
    });
    server.Get(R"(/fault/delay/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        WaitForRelease(milliseconds(Count(request, LONGEST_HOLD.count()).value_or(0)));
        response.set_content("ok", "text/plain");
    });
    const auto partly = [this](bool stall) {
        return [this, stall](const httplib::Request& request, httplib::Response& response) {
            Record(request);
            const auto size = static_cast<std::size_t>(Count(request, MAX_BODY).value_or(0));
            response.set_content_provider(
                2 * size + 1, "application/octet-stream",
                [this, size, stall](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    if (offset < size)
                        return sink.write(BlobPattern().data() + offset % BLOB_PERIOD,
                                          std::min({length, size - offset, BLOB_PIECE}));
                    if (stall)
                        WaitForRelease(LONGEST_HOLD);
                    return false;
                });
        };
    };
    server.Get(R"(/fault/stall/(\d+))", partly(true));
    server.Get(R"(/fault/cut/(\d+))", partly(false));
    server.Get("/fault/redirect", [this](const httplib::Request& request, httplib::Response& response) {
        Record(request);
        response.set_redirect(request.get_param_value("to"));
    });
}

} // namespace Quill::DevServer
