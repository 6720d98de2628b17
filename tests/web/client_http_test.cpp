/*
 * Runs ClientHttp against a local server and compares its two roads. The first constructor
 * argument picks the engine road or the runtime road, and UsePlinthWebRequest picks the newer form
 * of the engine road. The roads differ in what they report for errors, empty bodies and time
 * limits, so most tests run the same request on both. A request is built, its options are set, its
 * routine is run to the end, and only then are its results or the request last received by the
 * server read.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "devserver/certificate.h"
#include "services.h"
#include "web/client_http.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::HasSubstr;

class ClientHttpTest : public WebServicesTest {
protected:
    // The timeout is in milliseconds on every road, though the newer engine form uses only its
    // whole seconds. The form is moved in, so callers that want to go on using theirs keep their
    // own reference.
    Ref<ClientHttp> Request(bool useWww, const std::string& url, Ref<CHTTPForm> form = nullptr, int timeout = 10000) {
        return New<ClientHttp>(useWww, url, std::move(form), timeout);
    }
};

TEST_F(ClientHttpTest, GetsOnBothRoadsAndReadsNothingBeforeTheEnd) {
    WriteFileAtomically(root / "a.txt", "hello");
    for (const bool useWww : {true, false}) {
        for (const bool newer : {false, true}) {
            const Ref<ClientHttp> request = Request(useWww, server.Url("a.txt?x=1"), New<CHTTPForm>());
            request->UsePlinthWebRequest = newer;
            // Before the end the three optional results are empty and the status is 0. Afterwards
            // an empty Error string means success, so callers must tell "no value" from "empty".
            EXPECT_EQ(request->Text(), std::nullopt);
            EXPECT_EQ(request->Data(), std::nullopt);
            EXPECT_EQ(request->Error(), std::nullopt);
            EXPECT_EQ(request->StatusCode(), 0);
            Run(request->DoRequest());
            EXPECT_EQ(request->Error(), "");
            EXPECT_EQ(request->Text(), "hello");
            EXPECT_EQ(request->Data(), "hello");
            EXPECT_EQ(request->StatusCode(), 200);
        }
    }
    // Two roads times two settings of the flag give four fetches, each with its query intact.
    EXPECT_EQ(server.Requests(), std::vector<std::string>(4, "/a.txt?x=1"));
}

TEST_F(ClientHttpTest, EmptyBodyOnTheRuntimeRoadReadsAsNoText) {
    WriteFileAtomically(root / "empty", "");
    const Ref<ClientHttp> request = Request(false, server.Url("empty"));
    Run(request->DoRequest());
    EXPECT_EQ(request->Error(), "");
    // Text has no value here even though the request succeeded; Error and Data are what show that
    // it ended.
    EXPECT_EQ(request->Text(), std::nullopt);
    EXPECT_EQ(request->Data(), "");
}

// What the storage service receives, as written out by hand: the text fields come after the file part, and the
// form's own type names the boundary.
TEST_F(ClientHttpTest, FormsGoAsMultipartWithFilePartsFirstOnBothRoads) {
    for (const bool useWww : {true, false}) {
        const auto form = New<CHTTPForm>();
        // The fields are added before the file on purpose, to show that the order on the wire does
        // not follow the order of the calls. PostBody and ContentType are set as well and must
        // both give way to the form.
        form->AddField("x-kestor-token", credentials.storageToken);
        form->AddField("Object", "o.bin");
        // The length is given because the data begins with a zero byte, at which a plain C string
        // would end.
        form->AddBinaryData("file", {"\0\1\2", 3}, "");
        form->PostBody = "never sent";
        const Ref<ClientHttp> request = Request(useWww, server.Url("storage/bucket"), form);
        request->UserAgent = "QuillTest";
        request->ContentType = "text/plain";
        Run(request->DoRequest());
        EXPECT_EQ(request->StatusCode(), 200);

        const DevServer::WebServices::Received sent = LastRequest();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.target, "/storage/bucket");
        const std::string type = sent.headers.at("content-type");
        ASSERT_TRUE(type.starts_with("multipart/form-data; boundary=------------------------")) << type;
        // The boundary is different for each request, so it is read from the header and used to
        // build the expected body.
        const std::string b = type.substr(type.find('=') + 1);
        EXPECT_EQ(b.size(), 42U);
        // Each part is opened by two dashes and the boundary. The last boundary is closed by two
        // more dashes with no line break after them, and one extra byte would also fail the length
        // check below.
        const std::string expected =
            "--" + b +
            "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"default\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\n" +
            std::string("\0\1\2", 3) + "\r\n--" + b +
            "\r\nContent-Disposition: form-data; name=\"x-kestor-token\"\r\n\r\n" + credentials.storageToken +
            "\r\n--" + b + "\r\nContent-Disposition: form-data; name=\"Object\"\r\n\r\no.bin\r\n--" + b + "--";
        EXPECT_EQ(sent.body, expected);
        EXPECT_EQ(sent.headers.at("user-agent"), "QuillTest");
        EXPECT_EQ(sent.headers.at("content-length"), std::to_string(expected.size()));
    }
}

TEST_F(ClientHttpTest, RawBodyGoesWithItsTypeAndTheNewerEngineFormSendsNoUserAgent) {
    // One road and whether its request is expected to carry the user agent that was set.
    struct Case {
        bool useWww;
        bool newer;
        bool userAgent;
    };
    // In order: the runtime road, the older engine form and the newer engine form. Only the last
    // leaves out the user agent; body, type and length are the same on all three.
    for (const Case& road : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        const auto form = New<CHTTPForm>();
        form->PostBody = "voice url";
        const Ref<ClientHttp> request =
            Request(road.useWww, server.Url("asr_api?cuid=0&token=" + credentials.speechToken), form);
        request->UsePlinthWebRequest = road.newer;
        request->UserAgent = "QuillTest";
        request->ContentType = "text/plain; charset=UTF-8";
        Run(request->DoRequest());
        EXPECT_THAT(request->Text().value_or(""), HasSubstr("\"ret_code\":1"));

        const DevServer::WebServices::Received sent = LastRequest();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.body, "voice url");
        EXPECT_EQ(sent.headers.at("content-type"), "text/plain; charset=UTF-8");
        EXPECT_EQ(sent.headers.at("content-length"), "9");
        EXPECT_EQ(sent.headers.contains("user-agent"), road.userAgent) << road.useWww << road.newer;
    }
}

TEST_F(ClientHttpTest, ForcedPostTakesTheRuntimeRoadWithNothingToSend) {
    // The request asks for the engine road, but ForcePost overrides that. Without a form the POST
    // goes out with an empty body and no content type.
    const Ref<ClientHttp> request = Request(true, server.Url("asr_api?token=" + credentials.speechToken));
    request->ForcePost = true;
    Run(request->DoRequest());
    const DevServer::WebServices::Received sent = LastRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.body, "");
    EXPECT_FALSE(sent.headers.contains("content-type"));
    // Read as the runtime road reads: a status only on success.
    EXPECT_EQ(request->StatusCode(), 200);
}

TEST_F(ClientHttpTest, StatusOf400OrMoreIsAnErrorOnBothRoadsAndLessIsAnAnswer) {
    struct Case {
        std::string path;
        bool useWww;
        bool newer;
        bool failed;
        int status;
    };
    // The same 404 gives status 0 on the runtime road and 404 on the engine road, so code that
    // needs the number of a failure cannot get it from the runtime road. 204 and 304 lie below 400
    // and count as answers on either.
    const Case cases[] = {
        {"fault/status/404", false, false, true, 0},   {"fault/status/404", true, false, true, 404},
        {"fault/status/503", true, true, true, 503},   {"fault/status/204", false, false, false, 204},
        {"fault/status/304", true, false, false, 304}, {"fault/status/204", true, true, false, 204},
    };
    for (const Case& c : cases) {
        const Ref<ClientHttp> request = Request(c.useWww, server.Url(c.path));
        request->UsePlinthWebRequest = c.newer;
        Run(request->DoRequest());
        // An Error without a value is read as no failure here, the same as an empty one.
        EXPECT_EQ(!request->Error().value_or("").empty(), c.failed) << c.path << c.useWww << c.newer;
        EXPECT_EQ(request->StatusCode(), c.status) << c.path << c.useWww << c.newer;
    }
}

// Another player's link must never make the client read its own files.
TEST_F(ClientHttpTest, OnlyHttpAndHttpsAreAskedEvenThroughRedirects) {
    WriteFileAtomically(root / "secret", "private");
    for (const bool useWww : {true, false}) {
        // A file address, a bare path, another scheme, and an allowed address that redirects to a
        // file. The last one shows that the scheme has to be checked again at each redirect, not
        // just on the address first given.
        const std::string urls[] = {"file://" + (root / "secret").native(), (root / "secret").native(),
                                    "ftp://127.0.0.1/secret",
                                    server.Url("fault/redirect?to=file://" + (root / "secret").native())};
        for (const std::string& url : urls) {
            const Ref<ClientHttp> request = Request(useWww, url);
            Run(request->DoRequest());
            // Both checks are needed: the request must report an error, and the file's content
            // must not appear in the text either.
            EXPECT_NE(request->Error().value_or(""), "") << url;
            EXPECT_NE(request->Text().value_or(""), "private") << url;
        }
    }
    // A redirect to an http address is followed, so the refusal above comes from the target and
    // not from redirects being turned off.
    const Ref<ClientHttp> followed = Request(false, server.Url("fault/redirect?to=" + server.Url("storage/none")));
    Run(followed->DoRequest());
    EXPECT_EQ(LastRequest().target, "/storage/none");
}

TEST_F(ClientHttpTest, BothRoadsVerifyTheServersCertificateAndName) {
    const DevServer::Certificate identity = DevServer::Certificate::SelfSigned();
    DevServer::FileServer secure("", {.certificate = identity, .webServices = services});
    const std::string url = secure.Url("fault/delay/0");
    // The "?" stands for a request that ended without setting Error, which keeps it apart from the
    // empty string of a success.
    const auto attempt = [&](bool useWww) {
        const Ref<ClientHttp> request = Request(useWww, url);
        Run(request->DoRequest());
        return request->Error().value_or("?");
    };
    EXPECT_NE(attempt(true), "");
    EXPECT_NE(attempt(false), "");
    WriteFileAtomically(root / "trusted.pem", identity.certificate);
    // The certificate is self-signed, so both roads refuse it until it is listed as an authority.
    // The setting is changed after requests were already made and must apply to the next ones.
    Settings::Set("http.authorities_file", (root / "trusted.pem").native());
    EXPECT_EQ(attempt(true), "");
    EXPECT_EQ(attempt(false), "");
}

TEST_F(ClientHttpTest, NewerEngineFormCountsWholeSecondsAndTheRuntimeMilliseconds) {
    // 999 ms is 0 whole seconds, which sets no limit; the runtime road gives up after 999 ms.
    const Ref<ClientHttp> engine = Request(true, server.Url("fault/delay/1300"), nullptr, 999);
    engine->UsePlinthWebRequest = true;
    const Ref<ClientHttp> runtime = Request(false, server.Url("fault/delay/1300"), nullptr, 999);
    // Both are started before either is waited for, so the two delays of 1300 ms overlap. The
    // engine request outlasts its 999 ms and gets its answer, while the runtime request ends in an
    // error.
    const Ref<Plinth::RunningRoutine> first = host->StartRoutine(engine->DoRequest());
    const Ref<Plinth::RunningRoutine> second = host->StartRoutine(runtime->DoRequest());
    ASSERT_TRUE(StepUntil([&] { return first->IsDone() && second->IsDone(); }));
    EXPECT_EQ(engine->Text(), "ok");
    EXPECT_NE(runtime->Error().value_or(""), "");
}

TEST_F(ClientHttpTest, UnreadableFilePartFailsTheRuntimeRoadAndSendsNothingOnTheEngineRoad) {
    for (const bool useWww : {true, false}) {
        const auto form = New<CHTTPForm>();
        form->AddBinaryFile("file", (root / "gone.amr").native(), "");
        const Ref<ClientHttp> request = Request(useWww, server.Url("storage/bucket"), form);
        Run(request->DoRequest());
        EXPECT_EQ(request->StatusCode(), 0);
        // On the engine road nothing is sent and Error never gets a value, so a caller waiting for
        // one would not learn of the failure. The runtime road reports an error that names the
        // file.
        if (useWww)
            EXPECT_EQ(request->Error(), std::nullopt);
        else
            EXPECT_THAT(request->Error().value_or(""), HasSubstr("gone.amr"));
    }
    EXPECT_TRUE(services->Requests().empty());
}

TEST_F(ClientHttpTest, TheLogNamesTheAddressWithoutItsQuery) {
    // Logging is turned on before the request is made, because the first line checked is the one
    // that announces it.
    Core::CLogMgr::EnableLog = true;
    LogCapture log;
    const Ref<ClientHttp> request = Request(false, server.Url("asr_api?cuid=0&token=" + credentials.speechToken));
    Run(request->DoRequest());
    StepFrames();
    ASSERT_FALSE(log.lines.empty());
    // The address is cut at the question mark. The token travels in the query, so the loop below
    // makes sure that no later line brings it back.
    EXPECT_EQ(log.lines.front(), "use httpwebrequest: , " + server.Url("asr_api"));
    for (const std::string& line : log.lines)
        EXPECT_THAT(line, testing::Not(HasSubstr(credentials.speechToken)));
}

} // namespace
} // namespace Quill::Web
