#include "base/hash.h"
#include "base/numbers.h"
#include "base/settings.h"
#include "base/text.h"
#include "core/log_mgr.h"
#include "core/switch_mgr.h"
#include "core/utility.h"
#include "data/design/design_data.h"
#include "engine/behaviour.h"
#include "engine/json.h"
#include "game/misc_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "web/client_http.h"
#include "web/http_helper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>

namespace Quill::Web {
namespace {

using Script::FieldValue;

constexpr int REQUEST_TIMEOUT_MS = 1'000'000;
constexpr int FACE_SCORE_TIMEOUT_MS = 3000;
constexpr int STATUS_OK = 200;

// The spoken number sign, and the digits that may follow it, in UTF-8.
constexpr std::string_view JIN = "\u4e95";
constexpr std::string_view HAO = "\u53f7";
constexpr std::array<std::string_view, 10> DIGITS = {"\u96f6", "\u4e00", "\u4e8c", "\u4e09", "\u56db",
                                                     "\u4e94", "\u516d", "\u4e03", "\u516b", "\u4e5d"};

std::string SpeechUrl() {
    return Core::CSwitchMgr::EnableHTTPS()
               ? Core::Utility::TransformUrl(Settings::Text("web.speech_https"), "TOVIK_URL_HTTPS")
               : Core::Utility::TransformUrl(Settings::Text("web.speech_http"), "TOVIK_URL_HTTP");
}

std::string TranslationAddress() {
    return Core::Utility::TransformUrl(Settings::Text("web.translation_https"), "LUMIO_URL_HTTPS");
}

std::string TextOf(const FieldValue& value) {
    if (const auto* text = std::get_if<std::string>(&value.content))
        return *text;
    return Plinth::ToJson(value);
}

// Whether the member, read as text, is the decimal integer `expected`.
bool MemberIs(const FieldValue& reply, std::string_view name, std::int64_t expected) {
    const FieldValue* member = Plinth::FindMember(reply, name);
    if (!member)
        return false;
    if (const auto* number = std::get_if<std::int64_t>(&member->content))
        return *number == expected;
    const auto* text = std::get_if<std::string>(&member->content);
    return text && ParseNumber<std::int64_t>(*text) == expected;
}

// The first element of a list member, as text.
std::optional<std::string> FirstOf(const FieldValue& reply, std::string_view name) {
    const FieldValue* member = Plinth::FindMember(reply, name);
    const auto* list = member ? std::get_if<FieldValue::List>(&member->content) : nullptr;
    if (!list || list->empty())
        return std::nullopt;
    return TextOf(list->front());
}

// The result of a service's JSON reply, when it reports success by `code` = `success`.
std::optional<std::string> ResultOfReply(const std::optional<std::string>& text, std::string_view code,
                                         std::int64_t success, std::string_view results) try {
    if (!text)
        return std::nullopt;
    const FieldValue reply = Plinth::ParseJson(*text);
    if (!std::holds_alternative<FieldValue::Record>(reply.content) || !MemberIs(reply, code, success))
        return std::nullopt;
    return FirstOf(reply, results);
} catch (const std::exception&) {
    return std::nullopt;
}

// The text of a request that has failed in transport, for the log; the request's address stays out of it.
bool FailedInTransport(const ClientHttp& request) {
    const std::optional<std::string> error = request.Error();
    if ((error && !error->empty()) || !request.Data()) {
        Core::CLogMgr::Log(error.value_or(""));
        return true;
    }
    return false;
}

std::string DesignValue(std::string_view row) {
    const Ref<Data::BddTable>& tables = Data::DesignData::_G;
    if (!tables)
        return {};
    return tables->Item("GameSetting_Common")->Item(row)->Item("value")->StrValue().value_or("");
}

// Doubles keep their decimal point, as the service reads them: 40.0 stays 40.0.
std::string FaceScoreBody(const std::vector<double>& facevec, std::uint32_t scoreType) {
    return nlohmann::ordered_json{{"type", scoreType}, {"facevec", facevec}}.dump();
}

int LocalMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

} // namespace

std::optional<std::string> HTTPHelper::RecognisedText(const std::optional<std::string>& reply) {
    return ResultOfReply(reply, "ret_code", 1, "result");
}

std::optional<std::string> HTTPHelper::TranslatedText(const std::optional<std::string>& reply) {
    return ResultOfReply(reply, "errorCode", 0, "translation");
}

std::optional<std::string> HTTPHelper::FaceScore(const std::optional<std::string>& reply) try {
    if (!reply)
        return std::nullopt;
    const FieldValue parsed = Plinth::ParseJson(*reply);
    const FieldValue* data = Plinth::FindMember(parsed, "data");
    const auto* text = data ? std::get_if<std::string>(&data->content) : nullptr;
    return text && !text->empty() ? std::optional(*text) : std::nullopt;
} catch (const std::exception&) {
    return std::nullopt;
}

Routine HTTPHelper::VoiceRecognize(std::string voiceUrl, TextCallback onRecognizeFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, VoiceRecognize, voiceUrl, onRecognizeFinishCallback);
    const std::string url = fmt::format("{}?cuid={}&token={}", SpeechUrl(), 0, Settings::Text("web.speech_token"));
    auto form = New<CHTTPForm>();
    form->PostBody = voiceUrl;
    const auto request = New<ClientHttp>(UseWWW, url, form, REQUEST_TIMEOUT_MS);
    request->ContentType = "text/plain; charset=UTF-8";
    co_yield request->DoRequest();
    std::optional<std::string> text;
    if (!FailedInTransport(*request))
        text = RecognisedText(request->Text());
    if (onRecognizeFinishCallback)
        onRecognizeFinishCallback(text.has_value(), text);
    co_yield nullptr;
}

std::string HTTPHelper::ReplaceNumberSigns(const std::string& text) {
    HOTFIX_STATIC(HTTPHelper, ReplaceNumberSigns, text);
    // Works on characters, so the positions after the sign are those of the next two characters.
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xf0)
            length = 4;
        else if (lead >= 0xe0)
            length = 3;
        else if (lead >= 0xc0)
            length = 2;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        if (characters[i] != JIN || characters[i + 1] != HAO)
            continue;
        characters[i] = " ";
        characters[i + 1] = "#";
        for (std::size_t next = i + 2; next < std::min(i + 4, characters.size()); ++next) {
            if (const auto digit = std::ranges::find(DIGITS, characters[next]); digit != DIGITS.end())
                characters[next] = std::to_string(digit - DIGITS.begin());
        }
    }
    std::string rewritten;
    for (const std::string& character : characters)
        rewritten += character;
    return rewritten;
}

// Runs on the main behaviour, since nobody waits for it.
void HTTPHelper::DownloadVoiceText(std::string voiceUrl, TextCallback onDownloadFinishCallback) {
    HOTFIX_STATIC(HTTPHelper, DownloadVoiceText, voiceUrl, onDownloadFinishCallback);
    Plinth::Behaviour* host = Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
    if (!host)
        throw std::logic_error("there is no main behaviour to run the recognition on");
    host->StartRoutine(
        VoiceRecognize(std::move(voiceUrl), [onDownloadFinishCallback](bool success, std::optional<std::string> text) {
            if (text && !text->empty() && s_RepaceJinHao)
                text = ReplaceNumberSigns(*text);
            if (onDownloadFinishCallback)
                onDownloadFinishCallback(success, std::move(text));
        }));
}

std::string HTTPHelper::TranslationUrl(const std::string& originText, const std::string& from, const std::string& to,
                                       int salt) {
    const std::string appKey = Settings::Text("web.translation_app_key");
    const std::string saltText = std::to_string(salt);
    const Md5Digest digest = Md5(appKey + originText + saltText + Settings::Text("web.translation_app_secret"));
    const std::string sign = ToUpper(ToHex({reinterpret_cast<const char*>(digest.data()), digest.size()}));
    return fmt::format("{}?appKey={}&q={}&from={}&to={}&sign={}&salt={}", TranslationAddress(), appKey,
                       Game::CMiscMgr::Inst().UrlEncode(originText), from, to, sign, saltText);
}

Routine HTTPHelper::Translate(std::string originText, TextCallback onCallback, std::string from, std::string to) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, Translate, originText, onCallback, from, to);
    const auto request =
        New<ClientHttp>(UseWWW, TranslationUrl(originText, from, to, LocalMilliseconds()), nullptr, REQUEST_TIMEOUT_MS);
    co_yield request->DoRequest();
    std::optional<std::string> text;
    if (!FailedInTransport(*request))
        text = TranslatedText(request->Text());
    if (onCallback)
        onCallback(text.has_value(), text);
    co_yield nullptr;
}

Routine HTTPHelper::UpdatePinchFaceScoreByData(std::vector<double> facevecList, std::uint32_t scoreType,
                                               TextCallback onUploadFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, UpdatePinchFaceScoreByData, facevecList, scoreType, onUploadFinishCallback);
    const std::string body = FaceScoreBody(facevecList, scoreType);
    // The design data names the host; one that names its own scheme keeps it.
    std::string domain = DesignValue("PINCH_FACE_AISCORE_DOMAINNAME");
    if (!domain.starts_with("http://") && !domain.starts_with("https://"))
        domain.insert(0, "http://");
    const std::string url = domain + DesignValue("PINCH_FACE_AISCORE_FORMAT");
    if (body.empty()) {
        if (onUploadFinishCallback)
            onUploadFinishCallback(false, std::nullopt);
        co_return;
    }
    auto form = New<CHTTPForm>();
    form->PostBody = body;
    const auto request = New<ClientHttp>(UseWWW, url, form, FACE_SCORE_TIMEOUT_MS);
    request->ContentType = "application/json";
    co_yield request->DoRequest();
    if (!onUploadFinishCallback)
        co_return;
    std::optional<std::string> score;
    if (const std::optional<std::string> error = request->Error(); error && !error->empty()) {
        Core::CLogMgr::Log(*error);
    } else if (request->StatusCode() == STATUS_OK) {
        score = FaceScore(request->Text());
    }
    onUploadFinishCallback(score.has_value(), score);
    co_yield nullptr;
}

} // namespace Quill::Web
