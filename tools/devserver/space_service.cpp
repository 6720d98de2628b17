#include "devserver/space_service.h"

#include "base/bytes.h"
#include "base/hash.h"
#include "devserver/web_services.h"

#include <httplib.h>
#include <lzma.h>
#include <nlohmann/json.hpp>

namespace Quill::DevServer {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view CANNED = "canned by the development server";
constexpr int KEY_REFUSED = 1;
constexpr int SIGNATURE_REFUSED = 2;
constexpr int CONTENT_REFUSED = 3;

std::string LowerMd5(std::string_view text) {
    return ToHex(AsBytes(Md5(text)));
}

void Answer(httplib::Response& response, int code, std::string_view msg) {
    response.status = 200;
    response.set_content(Json{{"code", code}, {"msg", msg}, {"note", CANNED}}.dump(), "application/json");
}

std::optional<Bytes> PercentBytes(std::string_view text) {
    if (text.size() % 3 != 0)
        return std::nullopt;
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 3) {
        const int high = HexDigitValue(static_cast<unsigned char>(text[at + 1]));
        const int low = HexDigitValue(static_cast<unsigned char>(text[at + 2]));
        if (text[at] != '%' || high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>((high << 4) | low));
    }
    return bytes;
}

} // namespace

bool SpaceService::Serves(std::string_view path) {
    return path.starts_with("/gdc/") || path.starts_with("/tarn/");
}

std::string SpaceService::Signature(std::string_view time, std::string_view roleId, std::string_view content,
                                    std::string_view salt) {
    return LowerMd5(std::string(time) + std::string(roleId) + LowerMd5(content) + std::string(salt));
}

// Read with the stock decoder of the format, which takes a known length from the header.
std::optional<std::string> SpaceService::Unpack(std::string_view packed, std::uint64_t limit) {
    const std::optional<Bytes> stream = PercentBytes(packed);
    if (!stream || stream->size() < 13)
        return std::nullopt;
    std::uint64_t length = 0;
    for (int i = 7; i >= 0; --i)
        length = (length << 8) | static_cast<std::uint8_t>((*stream)[5 + i]);
    if (length > limit)
        return std::nullopt;
    lzma_stream decoder = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&decoder, limit + (1 << 20)) != LZMA_OK)
        return std::nullopt;
    std::string unpacked(length, '\0');
    decoder.next_in = reinterpret_cast<const std::uint8_t*>(stream->data());
    decoder.avail_in = stream->size();
    decoder.next_out = reinterpret_cast<std::uint8_t*>(unpacked.data());
    decoder.avail_out = unpacked.size();
    const lzma_ret result = lzma_code(&decoder, LZMA_FINISH);
    const bool whole = result == LZMA_STREAM_END && decoder.avail_out == 0;
    lzma_end(&decoder);
    return whole ? std::optional(std::move(unpacked)) : std::nullopt;
}

namespace {

// What the service keeps, so that a long session cannot grow it without end.
constexpr std::size_t KEPT_REQUESTS = 256;

template <class T>
void KeepLast(std::vector<T>& list, T entry) {
    if (list.size() == KEPT_REQUESTS)
        list.erase(list.begin());
    list.push_back(std::move(entry));
}

} // namespace

void SpaceService::Route(httplib::Server& server) {
    server.set_payload_max_length(WebServices::MAX_BODY);
    m_Tarn.Route(server, m_Options.sessionKey);
    server.Post("/gdc/tarn.do", [this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::map<std::string, std::string>> form = WebServices::FormOf(request);
        {
            const std::scoped_lock lock(m_Mutex);
            KeepLast(m_Requests, {request.target, request.get_header_value("X-Sent-Content-Type"), request.body});
        }
        const auto field = [&](const std::string& name) -> std::optional<std::string> {
            if (!form || !form->contains(name))
                return std::nullopt;
            return form->at(name);
        };
        if (field("skey") != m_Options.sessionKey)
            return Answer(response, KEY_REFUSED, "the session key is refused");
        Push push{.fields = *form, .content = field("rawcontent")};
        if (const std::optional<std::string> packed = field("content")) {
            push.content = Unpack(*packed, m_Options.unpackLimit);
            if (!push.content)
                return Answer(response, CONTENT_REFUSED, "the content does not unpack");
        }
        if (push.content && field("token") != Signature(field("time").value_or(""), field("roleid").value_or(""),
                                                        *push.content, m_Options.salt))
            return Answer(response, SIGNATURE_REFUSED, "the signature is refused");
        {
            const std::scoped_lock lock(m_Mutex);
            KeepLast(m_Pushes, std::move(push));
        }
        Answer(response, 0, "ok");
    });
}

std::vector<SpaceService::Received> SpaceService::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Requests;
}

std::vector<SpaceService::Push> SpaceService::Pushes() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Pushes;
}

} // namespace Quill::DevServer
