/*
 * Checks the speech, translation and face score calls of HTTPHelper from the request they send to
 * the result they hand back. Most tests run a routine against the loopback services, collect each
 * outcome in heard through Note, and inspect the last request the server saw. The reply readers
 * and the number sign rewriting are plain functions and are tested without a server.
 */
#include "base/hash.h"
#include "base/text.h"
#include "core/log_mgr.h"
#include "core/switch_mgr.h"
#include "services.h"
#include "support/design_data.h"
#include "web/http_helper.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using H = HTTPHelper;
using Heard = std::pair<bool, std::optional<std::string>>;

class ServicesTest : public WebServicesTest {
protected:
    H::TextCallback Note() {
        // Outcomes are appended in the order they come, so one expectation at the end of a test
        // can cover several calls.
        return [this](bool success, std::optional<std::string> text) { heard.emplace_back(success, text); };
    }

    std::vector<Heard> heard;
};

// The sign as the translation service computes it, by another road than the client's.
std::string Sign(const std::string& text) {
    // The parts are the app key, the unescaped text, the salt and the secret. The salt is fixed at
    // 7, so the result matches only requests made with that salt.
    const std::string signedText = "0123456789abcdef" + text + "7" + "TranslationSecret0123456789abcde";
    const Md5Digest digest = Md5(signedText);
    std::string hex;
    // Two upper-case digits a byte: 10 must become 0A, since a lost zero would shorten the sign.
    for (const std::uint8_t byte : digest)
        hex += fmt::format("{:02X}", byte);
    return hex;
}

TEST_F(ServicesTest, SpeechSendsTheVoiceAddressAsTextAndGivesTheFirstResult) {
    Run(H::VoiceRecognize("http://storage/voice/1.amr", Note()));
    EXPECT_THAT(heard, ElementsAre(Heard(true, services->recognised)));
    // The request is copied here, before the failing calls below can replace it as the last one.
    const auto sent = LastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/asr_api?cuid=0&token=0123456789abcdef0123456789abcdef");
    EXPECT_EQ(sent.headers.at("content-type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(sent.body, "http://storage/voice/1.amr");

    // A token the service does not know and an empty voice address both end in failure without
    // text, and the callback still runs once for each.
    Settings::Set("web.speech_token", "ffffffffffffffffffffffffffffffff");
    Run(H::VoiceRecognize("http://storage/voice/1.amr", Note()));
    Run(H::VoiceRecognize("", Note()));
    EXPECT_THAT(heard,
                ElementsAre(Heard(true, services->recognised), Heard(false, std::nullopt), Heard(false, std::nullopt)));
}

TEST_F(ServicesTest, SpeechFollowsTheHttpsSwitchOnEveryRequest) {
    // The HTTPS address is made to fail while the plain one keeps working, so the outcome tells
    // which of them was used: first a failure, then a success.
    Settings::Set("web.speech_https", server.Url("fault/status/404"));
    Core::CSwitchMgr::SetEnableHTTPS(true);
    Run(H::VoiceRecognize("v", Note()));
    // The switch is static, so turning it off is both the second half of the test and the return
    // to the plain address.
    Core::CSwitchMgr::SetEnableHTTPS(false);
    Run(H::VoiceRecognize("v", Note()));
    EXPECT_THAT(heard, ElementsAre(Heard(false, std::nullopt), Heard(true, services->recognised)));
}

TEST(ServiceReplies, EachServiceReadsOnlyItsSuccessForm) {
    struct Case {
        std::optional<std::string> (*read)(const std::optional<std::string>&);
        std::string reply;
        std::optional<std::string> result;
    };
    // Speech needs ret_code 1, as an integer or as the text "1", but 1.0 is refused. Translation
    // needs errorCode 0 in either form, and a missing code does not count as 0. Both then take the
    // first entry of a list, so an empty list gives nothing. A face score must be a text that is
    // not empty, so the number 86 is refused.
    const Case cases[] = {
        {H::RecognisedText, R"({"ret_code":1,"result":["one","two"]})", "one"},
        {H::RecognisedText, R"({"ret_code":"1","result":["one"]})", "one"},
        {H::RecognisedText, R"({"ret_code":0,"result":["one"]})", std::nullopt},
        {H::RecognisedText, R"({"ret_code":1})", std::nullopt},
        {H::RecognisedText, R"({"ret_code":1,"result":[]})", std::nullopt},
        {H::RecognisedText, R"({"ret_code":1,"result":"one"})", std::nullopt},
        {H::RecognisedText, R"({"ret_code":1.0,"result":["one"]})", std::nullopt},
        {H::TranslatedText, R"({"errorCode":"0","translation":["hello"]})", "hello"},
        {H::TranslatedText, R"({"errorCode":0,"translation":[]})", std::nullopt},
        {H::TranslatedText, R"({"translation":["hello"]})", std::nullopt},
        {H::TranslatedText, R"({"errorCode":"202"})", std::nullopt},
        {H::TranslatedText, "[0]", std::nullopt},
        {H::FaceScore, R"({"data":"86"})", "86"},
        {H::FaceScore, R"({"data":""})", std::nullopt},
        {H::FaceScore, R"({"data":86})", std::nullopt},
        {H::FaceScore, "<html>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(c.reply), c.result) << c.reply;
}

TEST(NumberSigns, ASpokenSignAndTheTwoDigitsAfterItAreWritten) {
    // The two characters 井号 become a space and #, and then exactly two characters are looked at:
    // 三五 turns into 35, and in 零九八 the third numeral stays as it is. A character that is no
    // numeral, such as A, is kept but still uses up one of the two places. A lone 井 is left alone.
    const std::pair<std::string, std::string> cases[] = {
        {"我的井号三五号", "我的 #35号"}, {"井号A五", " #A5"},      {"结尾井", "结尾井"},
        {"结尾井号", "结尾 #"},           {"井号零九八", " #09八"}, {"", ""},
    };
    for (const auto& [spoken, written] : cases)
        EXPECT_EQ(H::ReplaceNumberSigns(spoken), written) << spoken;
}

TEST_F(ServicesTest, VoiceTextRunsOnTheMainBehaviourAndWritesNumberSigns) {
    // This call hands back no routine to wait for, so the test watches for the callback instead.
    H::DownloadVoiceText("v", Note());
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre(Heard(true, "我的 #35号")));
}

TEST_F(ServicesTest, TranslationSignsTheUnescapedTextAndEscapesOnlyTheText) {
    const std::string text = "你好 a&b";
    // Passing the salt makes the address predictable. In q the space becomes + and & becomes %26,
    // with lower-case digits, while the sign is taken over the text as it was before escaping.
    EXPECT_EQ(H::TranslationUrl(text, "zh-CHS", "en", 7),
              server.Url("api") + "?appKey=0123456789abcdef&q=%e4%bd%a0%e5%a5%bd+a%26b&from=zh-CHS&to=en&sign=" +
                  Sign(text) + "&salt=7");

    Run(H::Translate(text, Note(), "zh-CHS", "en"));
    // The client now signs with a secret the service does not share, so the same text is refused.
    Settings::Set("web.translation_app_secret", "SomeoneElsesSecret");
    Run(H::Translate(text, Note(), "zh-CHS", "en"));
    EXPECT_THAT(heard, ElementsAre(Heard(true, "en:" + text), Heard(false, std::nullopt)));
    EXPECT_EQ(LastRequest().method, "GET");
}

TEST_F(ServicesTest, FaceScorePostsTheVectorAsJsonToTheDesignedAddress) {
    // The doubled braces are format's way of writing single ones in the table; the one plain pair
    // takes the port.
    LoadDesignTables(fmt::format(R"({{GameSetting_Common = {{
        PINCH_FACE_AISCORE_DOMAINNAME = {{ value = "127.0.0.1:{}" }},
        PINCH_FACE_AISCORE_FORMAT = {{ value = "/aiscore" }} }}}})",
                                 server.Port()));
    Run(H::UpdatePinchFaceScoreByData({40.0, 0.5, 5}, 3, Note()));
    EXPECT_THAT(heard, ElementsAre(Heard(true, "45")));
    const auto sent = LastRequest();
    EXPECT_EQ(sent.target, "/aiscore");
    EXPECT_EQ(sent.headers.at("content-type"), "application/json");
    // The whole number 5 is sent as 5.0, because the vector is written as floating-point values.
    // The order of the two keys is part of the comparison.
    EXPECT_EQ(sent.body, R"({"type":3,"facevec":[40.0,0.5,5.0]})");
}

TEST_F(ServicesTest, FaceScoreWithoutAPathGoesToTheHostAlone) {
    LoadDesignTables(fmt::format(R"({{GameSetting_Common = {{
        PINCH_FACE_AISCORE_DOMAINNAME = {{ value = "127.0.0.1:{}" }},
        PINCH_FACE_AISCORE_FORMAT = {{ value = "" }} }}}})",
                                 server.Port()));
    Run(H::UpdatePinchFaceScoreByData({1}, 0, Note()));
    EXPECT_THAT(heard, ElementsAre(Heard(false, std::nullopt)));
    // With an empty path the request goes to "/", and it is the single request made: the failure
    // is not followed by a second try.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/"});
}

TEST_F(ServicesTest, NoCredentialOrSignatureReachesTheLog) {
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    Run(H::VoiceRecognize("v", Note()));
    Run(H::Translate("text", Note(), "zh", "en"));
    // The second translation fails in transport, so the lines written on the error path are
    // searched as well.
    Settings::Set("web.translation_https", server.Url("fault/status/500"));
    Run(H::Translate("text", Note(), "zh", "en"));
    StepFrames();
    // Without this check the loop below would pass on an empty log.
    EXPECT_FALSE(log.lines.empty());
    for (const std::string& line : log.lines) {
        // The signature differs from text to text, so the search is for the parameter name that
        // precedes it in an address.
        for (const std::string& secret :
             {credentials.speechToken, credentials.translationKey, credentials.translationSecret, std::string("sign=")})
            EXPECT_THAT(line, Not(HasSubstr(secret)));
    }
}

} // namespace
} // namespace Quill::Web
