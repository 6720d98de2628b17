#include "web/client_http.h"
#include "web/http_helper.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Quill::Web::HTTPHelper;
using Json = nlohmann::json;

void Require(bool condition) {
    if (!condition)
        std::abort();
}

// The text member of a member, as a second reader finds it; nullopt when the reply is not of that form.
std::optional<std::string> TextAt(const Json& reply, const char* outer, const char* inner) {
    if (!reply.is_object() || !reply.contains(outer))
        return std::nullopt;
    const Json& member = reply[outer];
    if (!inner)
        return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
    if (!member.is_object() || !member.contains(inner) || !member[inner].is_string())
        return std::nullopt;
    return member[inner].get<std::string>();
}

} // namespace

// Replies from any server: reading them never fails, and where a second reader finds a text of the success form,
// the readers find the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> url = HTTPHelper::UrlOfReply(text);
    const std::optional<std::string> score = HTTPHelper::FaceScore(text);
    (void)HTTPHelper::RecognisedText(text);
    (void)HTTPHelper::TranslatedText(text);
    (void)Quill::Web::ClientHttp::StatusOfLine(text);
    // Recognised speech, whatever bytes it holds, keeps every byte that is no number sign or digit after one.
    Require(HTTPHelper::ReplaceNumberSigns(text).size() <= text.size());

    // The second reader keeps the last of repeated keys where ours keeps the first, and allows no comments.
    const Json reply = Json::parse(text, nullptr, false, true);
    if (reply.is_discarded() || text.find("\"data\"") != text.rfind("\"data\"") ||
        text.find("\"url\"") != text.rfind("\"url\""))
        return 0;
    if (const std::optional<std::string> expected = TextAt(reply, "data", "url"))
        Require(url == expected);
    if (const std::optional<std::string> expected = TextAt(reply, "data", nullptr); expected && !expected->empty())
        Require(score == expected);
    return 0;
}
