/*
 * Runs web requests against servers on the loopback address and against local files, stepping
 * frames until they are done. FileServer serves a temporary directory and can be told to delay,
 * cut, corrupt, drip or redirect its answers, while two small socket classes act as a port that
 * refuses and a peer that is slow to read. A request reports trouble through Failed, Error and
 * Cause and doesn't throw. Timeouts and limits come from Settings, which a test has to set before
 * it starts the request they are meant for.
 */
#include "base/files.h"
#include "base/settings.h"
#include "devserver/file_server.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/web_request.h"
#include "support/frames.h"
#include "support/memory.h"
#include "support/scripting.h"
#include "support/temp_dir.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace Plinth {
namespace {

using namespace Quill;
using namespace Quill::Testing;
using namespace std::chrono_literals;
using DevServer::Certificate;
using DevServer::FileServer;
using testing::ElementsAre;
using testing::HasSubstr;

// A request is never done when Get returns, not even one with a bad address: its end comes with a
// later frame. Callers can therefore read Error and Body as soon as this returns.
Ref<WebRequest> Fetch(std::string url, Receiving how = {}) {
    Ref<WebRequest> request = WebRequest::Get(std::move(url), std::move(how));
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
}

// Keeps what it is given, and fails as it is told to.
class Collector final : public BodySink {
public:
    // Throws before it appends, so a refused piece leaves the body as it was. The exception
    // carries the error code that the request's Cause must hand on.
    void Take(ByteView piece) override {
        if (failure)
            throw std::filesystem::filesystem_error("cannot write", std::make_error_code(*failure));
        body += piece;
    }
    void Close() override { closed = true; }

    Bytes body;
    bool closed = false;
    std::optional<std::errc> failure;
};

// A loopback port that is bound and never listened on: a connection to it is refused, and while it is held no server
// of another test can be given it.
class RefusingPort {
public:
    RefusingPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        // Port 0 lets the system choose a free port, and this reads back which one it chose.
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    RefusingPort(const RefusingPort&) = delete;
    ~RefusingPort() { close(m_Socket); }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", m_Port, path); }

private:
    // Opened by the member initializer, so the constructor's body already has a socket to bind.
    const int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    int m_Port = 0;
};

// Takes one upload on the loopback address as a slow link would, a little after each of several pauses and then the
// rest at once, and answers "ok" once it has it all; or never reads it.
class SlowReader {
public:
    // The thread starts last, when the socket is listening and the port is known. A client that
    // connects before accept is reached waits in the backlog.
    explicit SlowReader(bool reads) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(m_Listener, 1), 0);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        m_Thread = std::jthread([this, reads](const std::stop_token& stop) { Serve(stop, reads); });
    }
    // The order matters. The stop request ends the loop in Serve, and the shutdown wakes an accept
    // that no client has answered. The thread is joined before the listener is closed, because a
    // closed descriptor's number can be given to another socket while the thread still uses it.
    ~SlowReader() {
        m_Thread.request_stop();
        shutdown(m_Listener, SHUT_RDWR);
        m_Thread.join();
        close(m_Listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/up", m_Port); }

private:
    // 15 pauses of 100 ms make 1.5 s, longer than the stall timeout of 1 s in the upload test,
    // though each single pause is far shorter.
    static constexpr int PAUSES = 15;

    void Serve(const std::stop_token& stop, bool reads) {
        const int client = accept(m_Listener, nullptr, nullptr);
        // No client came before the destructor shut the listener down.
        if (client < 0)
            return;
        // The head comes first and whole in the first piece; of the body only its length is kept.
        std::string head;
        std::size_t body = 0;
        std::optional<std::size_t> promised;
        std::vector<char> piece(1 << 20);
        for (int pause = 0; !stop.stop_requested() && !(promised && body >= *promised); ++pause) {
            if (!reads || pause < PAUSES)
                std::this_thread::sleep_for(100ms);
            // Keeps the connection open without reading, so the socket buffers fill and the sender
            // can't go on. Only the stop request ends this.
            if (!reads)
                continue;
            // While pauses last, MSG_WAITALL waits for a full piece of 1 MiB, so 15 rounds take 15
            // MiB. The upload must be longer than that, or the call would wait for bytes that
            // never come. Later rounds take whatever has arrived.
            const ssize_t got = recv(client, piece.data(), piece.size(), pause < PAUSES ? MSG_WAITALL : 0);
            if (got <= 0)
                break;
            body += static_cast<std::size_t>(got);
            if (promised)
                continue;
            head.append(piece.data(), static_cast<std::size_t>(got));
            const std::size_t end = head.find("\r\n\r\n");
            const std::size_t field = head.find("Content-Length: ");
            if (end == std::string::npos || field == std::string::npos)
                break;
            // "Content-Length: " has 16 characters, and stoull stops at the line's end.
            promised = std::stoull(head.substr(field + 16));
            // Replaces the count made so far, which included the head. If the blank line starts at
            // 200 in a first piece of 1048576 bytes, the body has 1048576 - 200 - 4 = 1048372 of
            // them.
            body = head.size() - end - 4;
        }
        const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // Only a complete upload is answered. MSG_NOSIGNAL keeps a client that has already gone
        // from ending the test program with SIGPIPE.
        if (promised && body >= *promised)
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    const int m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_Port = 0;
    std::jthread m_Thread;
};

class WebRequests : public testing::Test {
protected:
    WebRequests() { WriteFileAtomically(root / "a.txt", "hello"); }

    // Overwrites the same file each time, so only the certificate given last is trusted.
    void Trust(const Certificate& certificate) {
        WriteFileAtomically(root / "trusted.pem", certificate.certificate);
        Settings::Set("http.authorities_file", (root / "trusted.pem").native());
    }

    // Must stay before the server, which is built from its path. Members are destroyed in reverse,
    // so the server goes before its directory does.
    TempDir root;
    FileServer server{root.Path()};
};

TEST_F(WebRequests, FetchesBodiesOfAnyNameAndSize) {
    // At 9 MiB the body can't arrive in one piece. The marks are 4093 bytes apart, so they shift
    // by three from one block of 4096 to the next, and a lost or swapped block shows.
    Bytes large(9 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); i += 4093)
        large[i] = static_cast<char>(i);
    const std::pair<std::string, Bytes> files[] = {{"empty", ""}, {"图 片/b c", {"\0\xff", 2}}, {"large", large}};
    for (const auto& [name, bytes] : files) {
        WriteFileAtomically(root / name, bytes);
        for (const std::string& url : {server.Url(name), (root / name).native(), "file://" + (root / name).native()}) {
            const Ref<WebRequest> request = Fetch(url);
            EXPECT_EQ(request->Error(), "") << url;
            // Compared inside EXPECT_TRUE, so a mismatch doesn't print megabytes of body.
            EXPECT_TRUE(request->Body() == bytes) << url;
            EXPECT_EQ(request->Progress(), 1);
        }
    }
}

TEST_F(WebRequests, ProgressIsTheShareOfThePromisedBodyThatHasArrived) {
    WriteFileAtomically(root / "b.bin", Bytes(1000, 'b'));
    server.Fail({.path = "b.bin", .pauseAfter = 400});
    const Ref<WebRequest> request = WebRequest::Get(server.Url("b.bin"));
    EXPECT_EQ(request->Progress(), 0);
    ASSERT_TRUE(StepUntil([&] { return request->Progress() >= 0.4F; }));
    // The server holds back after 400 of 1000 bytes, so the share must stay at 0.4 over further
    // frames. The body reads as empty until the request is done, although part of it has come.
    StepFrames(2);
    EXPECT_EQ(request->Progress(), 0.4F);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Body(), "");

    server.ClearFaults();
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Body(), Bytes(1000, 'b'));
    EXPECT_EQ(request->Progress(), 1);
}

TEST_F(WebRequests, SmallFileIsThereInTheNextFrame) {
    // The name holds a literal %25. If the address were percent-decoded, it would name 100%.txt,
    // which doesn't exist. The three bytes before the text are a UTF-8 byte order mark, which Text
    // leaves out.
    WriteFileAtomically(root / "100%25.txt", "\xEF\xBB\xBFtext");
    const Ref<WebRequest> request = WebRequest::Get("file://" + (root / "100%25.txt").native());
    StepFrames();
    EXPECT_EQ(request->Text(), "text");
}

TEST_F(WebRequests, BadAddressesFailWithoutRaising) {
    // Opening a pipe for reading waits for a writer, and none ever comes here, so a request that
    // treated it as a plain file would hang.
    ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
    const RefusingPort refusing;
    const std::string closedPort = refusing.Url("a.txt");
    // Some of these would succeed if handled carelessly. The address with a zero byte would be
    // a.txt again if cut at the zero, and the one with %2e%2e leaves the root and comes back to a
    // file that exists.
    const std::string urls[] = {"",
                                "a.txt",
                                "http://",
                                "ftp://127.0.0.1/a.txt",
                                server.Url("a.txt").substr(7),
                                server.Url("a.txt") + '\0' + "x",
                                server.Url("missing"),
                                server.Url("%2e%2e/" + root.Path().filename().native() + "/a.txt"),
                                closedPort,
                                root / "missing",
                                root.Path(),
                                root / "pipe"};
    for (const std::string& url : urls) {
        const Ref<WebRequest> request = Fetch(url);
        EXPECT_TRUE(request->Failed()) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(WebRequests, FaultsOfTheServerAreErrorsAndWrongBytesAreNot) {
    // This fault names a path that is never asked for, so it must not touch the requests below.
    // The other three have no path and are used up once each, in the order they were set.
    server.Fail({.path = "other", .status = 404});
    server.Fail({.times = 1, .status = 503});
    server.Fail({.times = 1, .cutAfter = 3});
    server.Fail({.times = 1, .corruptAt = 1});
    EXPECT_THAT(Fetch(server.Url("a.txt?1"))->Error(), HasSubstr("503"));
    const Ref<WebRequest> cut = Fetch(server.Url("a.txt?2"));
    EXPECT_TRUE(cut->Failed());
    EXPECT_EQ(cut->Body(), "");
    // Byte 1 arrives inverted: 'e' is 0x65 and becomes 0x9a. The length is right, so the request
    // can't notice and succeeds. By the next request the faults are used up.
    EXPECT_EQ(Fetch(server.Url("a.txt"))->Body(), "h\x9allo");
    EXPECT_EQ(Fetch(server.Url("a.txt"))->Body(), "hello");
    EXPECT_THAT(server.Requests(), ElementsAre("/a.txt?1", "/a.txt?2", "/a.txt", "/a.txt"));
}

TEST_F(WebRequests, SilentServerTimesOutAndHoldsNobodyElseUp) {
    server.Fail({.path = "silent", .delay = 1h});
    const Ref<WebRequest> patient = WebRequest::Get(server.Url("silent"));
    EXPECT_EQ(Fetch(server.Url("a.txt"))->Body(), "hello");
    // Set after the patient request began. That one is still waiting at the end, so a request
    // keeps the timeout it started with, and only the next one gives up after 20 ms.
    Settings::Set("http.stall_timeout_ms", "20");
    EXPECT_THAT(Fetch(server.Url("silent"))->Error(), HasSubstr("stopped sending"));
    EXPECT_FALSE(patient->IsDone());
}

TEST_F(WebRequests, BodyPastItsLimitFailsAtOnceWithFlatMemory) {
    for (const char* name : {"endless", "promising"})
        WriteFileAtomically(root / name, Bytes(1 << 20, 'x'));
    Settings::Set("http.max_body_size", std::to_string(8 << 20));
    server.Fail({.path = "endless", .endless = true});
    server.Fail({.path = "promising", .promise = 1'000'000'000'000});
    const std::int64_t before = PeakBytes();
    // A limit of 0 leaves the 8 MiB of the setting in force, and another value takes its place.
    // The promise of 10^12 bytes must fail without such a buffer being reserved. "hello" has five
    // bytes, so 4 is too few, and the 5 tried last is just enough.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"endless", 0}, {"promising", 0}, {"endless", 4096}, {"a.txt", 4}};
    for (const auto& [name, limit] : cases) {
        const Ref<WebRequest> request = Fetch(server.Url(name), {.maxBody = limit});
        EXPECT_THAT(request->Error(), HasSubstr("longer than the")) << name;
        EXPECT_TRUE(request->Body().empty()) << name;
    }
    // Far below what an unbounded body reaches, and above what a sanitizer adds.
    EXPECT_LT(PeakBytes() - before, 128 << 20);
    EXPECT_EQ(Fetch(server.Url("a.txt"), {.maxBody = 5})->Body(), "hello");
}

TEST_F(WebRequests, SinkTakesTheBodyAndItsFaultIsTheRequestsError) {
    for (const std::string& url : {server.Url("a.txt"), (root / "a.txt").native()}) {
        const auto sink = std::make_shared<Collector>();
        const Ref<WebRequest> taken = Fetch(url, {.sink = sink});
        EXPECT_EQ(taken->Error(), "") << url;
        EXPECT_EQ(taken->Body(), "") << url;
        EXPECT_EQ(taken->Sink(), sink);
        EXPECT_TRUE(sink->body == "hello" && sink->closed) << url;

        // The same collector is used again, now failing. The code must come through to Cause, so
        // that a caller can tell a full disk from other errors without reading the text.
        sink->failure = std::errc::no_space_on_device;
        const Ref<WebRequest> refused = Fetch(url, {.sink = sink});
        EXPECT_THAT(refused->Error(), HasSubstr("cannot write")) << url;
        EXPECT_EQ(refused->Cause(), std::errc::no_space_on_device) << url;
    }
}

TEST_F(WebRequests, DrippingServerFailsByTheRateAndAPromptOneDoesNot) {
    WriteFileAtomically(root / "long", Bytes(64 << 10, 'x'));
    Settings::Set("http.min_rate", "100000");
    Settings::Set("http.min_rate_window_ms", "100");
    // Only the first answer drips. The second request runs under the same settings and must pass,
    // so the rate rule doesn't punish a prompt server.
    server.Fail({.path = "long", .times = 1, .drip = 2ms});
    EXPECT_THAT(Fetch(server.Url("long"))->Error(), HasSubstr("fewer than 100000 bytes a second"));
    EXPECT_EQ(Fetch(server.Url("long"))->Body().size(), 64 << 10);
}

// An upload that goes on slowly is heard, and the rate is asked of the answer alone; one that the server never reads
// is still given up.
TEST_F(WebRequests, AnUploadInProgressIsNeitherStalledNorTooSlowButOneNeverReadIs) {
    // The reader's pauses add up to more than this timeout, so the upload survives only if bytes
    // sent count as activity. No byte of the answer comes meanwhile, so a rate measured from the
    // start would fail the request.
    Settings::Set("http.stall_timeout_ms", "1000");
    Settings::Set("http.min_rate", "1000");
    Settings::Set("http.min_rate_window_ms", "100");
    const auto upload = [](const SlowReader& server) {
        // 32 MiB is more than the reader takes during its pauses, and far more than the socket
        // buffers are expected to hold, so the sending stalls when nobody reads.
        const Ref<WebRequest> request =
            WebRequest::Send(server.Url(), {.method = "POST", .body = Bytes(32 << 20, 'u')});
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    };
    const SlowReader slow(true);
    const Ref<WebRequest> read = upload(slow);
    EXPECT_EQ(read->Error(), "");
    EXPECT_EQ(read->Body(), "ok");
    const SlowReader deaf(false);
    EXPECT_THAT(upload(deaf)->Error(), HasSubstr("stopped sending"));
}

TEST_F(WebRequests, HttpsVerifiesPeerAndHost) {
    const Certificate ours = Certificate::SelfSigned();
    const Certificate anotherHosts = Certificate::SelfSigned("elsewhere.test");
    const FileServer honest(root.Path(), {.certificate = ours});
    const FileServer impostor(root.Path(), {.certificate = anotherHosts});

    // With only the other certificate trusted, each server fails for its own reason: the honest
    // one is unknown, while the impostor's certificate is accepted but names elsewhere.test.
    Trust(anotherHosts);
    EXPECT_THAT(Fetch(honest.Url("a.txt"))->Error(), HasSubstr("certificate problem"));
    EXPECT_THAT(Fetch(impostor.Url("a.txt"))->Error(), HasSubstr("host name"));
    Trust(ours);
    EXPECT_EQ(Fetch(honest.Url("a.txt"))->Body(), "hello");
}

TEST_F(WebRequests, RedirectsNeverLeadToAWeakerSchemeOrInCircles) {
    const Certificate certificate = Certificate::SelfSigned();
    Trust(certificate);
    FileServer secure(root.Path(), {.certificate = certificate});
    // Going from http to https is allowed. The file and the plain http address lead to a.txt,
    // which can be fetched directly, so those requests can fail only because of the redirect. The
    // circle must be given up after some number of turns.
    server.Fail({.path = "up", .redirect = secure.Url("a.txt")});
    server.Fail({.path = "local", .redirect = "file://" + (root / "a.txt").native()});
    server.Fail({.path = "circle", .redirect = server.Url("circle")});
    secure.Fail({.path = "down", .redirect = server.Url("a.txt")});

    EXPECT_EQ(Fetch(server.Url("up"))->Body(), "hello");
    for (const std::string& url : {server.Url("local"), server.Url("circle"), secure.Url("down")})
        EXPECT_TRUE(Fetch(url)->Failed()) << url;
}

TEST_F(WebRequests, DisposingAndQuittingAbort) {
    server.Fail({.delay = 1h});
    const Ref<WebRequest> disposed = WebRequest::Get(server.Url("a.txt"));
    const Ref<WebRequest> left = WebRequest::Get(server.Url("a.txt"));
    // Waits until both requests have reached the server, so that what is aborted is really under
    // way.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
    disposed->Dispose();
    StepFrames();
    EXPECT_TRUE(disposed->IsDone() && disposed->Failed());
    EXPECT_FALSE(left->IsDone());
    // Ends the request that is left without another frame being stepped.
    Application::Shutdown();
    EXPECT_TRUE(left->IsDone() && left->Failed());
}

TEST_F(WebRequests, ScriptTakesABundleFromTheAnswer) {
    BindEngine();
    WriteFileAtomically(root / "pack", WriteBundle({{"note.txt", "hi"}}));
    SetGlobal("base", server.Url());
    // Both are kept in globals, because the scripts that follow are separate runs and have to find
    // them again.
    RunScript("pack, text = Plinth.WebRequest.Get(base .. 'pack'), Plinth.WebRequest.Get(base .. 'a.txt')");
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return pack.IsDone and text.IsDone"); }));
    // A body that is no bundle gives nil and raises nothing. AsBundle returns the same object
    // while the bundle is loaded, and after Unload it makes one from the body again. Dispose drops
    // the body, so nothing is left to make a bundle from.
    RunScript(R"(
        assert(text.Text == "hello" and not text.Failed and text:AsBundle() == nil)
        local bundle = pack:AsBundle()
        assert(bundle:Contains("note.txt") and bundle == pack:AsBundle())
        bundle:Unload(false)
        assert(pack:AsBundle():Contains("note.txt"))
        pack:Dispose()
        assert(pack.Body == "" and pack:AsBundle() == nil)
    )");
}

TEST_F(WebRequests, ServerRefusesAPortThatIsTaken) {
    // The fixture's own server holds the port, so the second has to throw and not quietly choose
    // another.
    EXPECT_THROW(FileServer(root.Path(), {.port = server.Port()}), std::runtime_error);
}

} // namespace
} // namespace Plinth
