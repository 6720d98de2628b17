/*
 * Runs the helper's uploads and downloads against a local test server and checks what the
 * callbacks hear, what reaches the server and what is left on disc. The transfers are routines:
 * most tests hand them to Run, while those about timing, quitting or early stops start them on a
 * behaviour and step the frames themselves. Files that the server gives out are written to the
 * root folder, and downloads go to a folder of their own, so a leftover partial file shows up in
 * its listing. Faults such as cut, stalled or endless answers are asked for by address or set on
 * the server.
 */
#include "base/files.h"
#include "base/scope_exit.h"
#include "engine/application.h"
#include "services.h"
#include "support/file_faults.h"
#include "support/memory.h"
#include "web/http_helper.h"

#include <chrono>
#include <thread>

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
namespace fs = std::filesystem;

using H = HTTPHelper;

// Byte i of a generated body.
Bytes Blob(std::size_t size) {
    Bytes bytes(size, '\0');
    // 251 is a prime just below 256, so the pattern does not line up with blocks of a power of
    // two. Byte 1024 is 20 and not 0, which makes a lost or repeated block of 1024 bytes visible.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order, so they are sorted before a test
    // compares them.
    std::ranges::sort(names);
    return names;
}

class HttpHelperTest : public WebServicesTest {
protected:
    // The folder must exist before a test lists it, because the iterator in FilesIn throws on a
    // missing one. The member is already set when this body runs.
    HttpHelperTest() { fs::create_directories(downloads); }

    // What the callbacks heard, in order.
    std::vector<std::string> trace;
    const fs::path downloads = root / "downloads";
};

TEST_F(HttpHelperTest, TheFirstWaiterForATokenIsCalledOnce) {
    H::RequireToken("a.amr", [this](std::string token, std::string file, std::string bucket) {
        trace.push_back("first " + token + " " + file + " " + bucket);
    });
    H::RequireToken("a.amr", [this](std::string, std::string, std::string) { trace.push_back("second"); });
    // A reply for another file name must not wake the waiter for "a.amr". The last reply finds no
    // one left to call, so the second waiter stays silent for good.
    H::ResponseToken("t", "b.amr", "voice");
    H::ResponseToken("t", "a.amr", "voice");
    H::ResponseToken("u", "a.amr", "voice");
    EXPECT_THAT(trace, ElementsAre("first t a.amr voice"));
}

TEST_F(HttpHelperTest, UploadsAFileAndTheStoredObjectCanBeRead) {
    WriteFileAtomically(root / "v.amr", "#!AMR voice");
    std::optional<std::string> stored;
    // The callback gets the path back just as it was passed in, scheme included, next to the
    // address under which the object is stored.
    Run(H::KestorUploadFileData("file://" + (root / "v.amr").native(), "voice", credentials.storageToken, "v/1.amr",
                                [&](std::optional<std::string> path, bool success, std::optional<std::string> url) {
                                    trace.push_back(path.value_or("null") + (success ? " ok" : " failed"));
                                    stored = url;
                                }));
    EXPECT_THAT(trace, ElementsAre("file://" + (root / "v.amr").native() + " ok"));
    EXPECT_EQ(stored, server.Url("storage/voice/v/1.amr"));

    std::optional<Bytes> downloaded;
    Run(H::DownloadFileData(*stored, [&](bool success, std::optional<Bytes> data) {
        EXPECT_TRUE(success);
        downloaded = data;
    }));
    EXPECT_EQ(downloaded, "#!AMR voice");
}

TEST_F(HttpHelperTest, FileUploadFailsOnAWrongTokenAndSendsNothingForAnEmptyPath) {
    WriteFileAtomically(root / "v.amr", "voice");
    const auto note = [this](std::optional<std::string> path, bool success, std::optional<std::string> url) {
        trace.push_back(path.value_or("null") + (success ? " ok " : " failed ") + url.value_or("null"));
    };
    Run(H::KestorUploadFileData((root / "v.amr").native(), "voice", "stolen", "v.amr", note));
    // An empty path is reported as a failure with the empty text as its path, which is why the
    // second entry below starts with a space and not with "null".
    Run(H::KestorUploadFileData("", "voice", credentials.storageToken, "v.amr", note));
    Run(H::KestorUploadFileData((root / "v.amr").native(), "voice", credentials.storageToken, "v.amr",
                                H::FileUploadCallback()));
    EXPECT_THAT(trace, ElementsAre((root / "v.amr").native() + " failed null", " failed null"));
    // Of the three uploads just the one with the wrong token reaches the server. The empty path
    // and the empty callback both end before a request is made.
    EXPECT_EQ(services->Requests().size(), 1U);
}

TEST_F(HttpHelperTest, ByteUploadsGiveTheStoredAddressOrTheOneTheReplyNames) {
    const auto note = [this](bool success, std::optional<std::string> url) {
        trace.push_back((success ? "ok " : "failed ") + url.value_or("null"));
    };
    Run(H::KestorUploadFileDataByByte(Bytes("pic"), "share", credentials.storageToken, "p.jpg", note));
    Run(H::KestorUploadFileData(std::optional<Bytes>("pic2"), "share", credentials.storageToken, "q.jpg", note));
    Run(H::KestorUploadFileDataByByte(Bytes("pic"), "share", "stolen", "p.jpg", note));
    Run(H::KestorUploadFileData(std::optional<Bytes>("pic"), "share", "stolen", "p.jpg", note));
    Run(H::KestorUploadFileDataByByte(std::nullopt, "share", credentials.storageToken, "p.jpg", note));
    EXPECT_THAT(trace, ElementsAre("ok " + server.Url("storage/share/p.jpg"), "ok " + server.Url("storage/share/q.jpg"),
                                   "failed null", "failed null", "failed null"));
    // Five uploads but four requests: the one without bytes fails before anything is sent.
    EXPECT_EQ(services->Requests().size(), 4U);
}

TEST_F(HttpHelperTest, StoredNamesNeverLeaveTheirBucket) {
    const auto note = [this](bool success, std::optional<std::string>) { trace.push_back(success ? "ok" : "no"); };
    Run(H::KestorUploadFileDataByByte(Bytes("x"), "voice", credentials.storageToken, "../../escape", note));
    Run(H::KestorUploadFileDataByByte(Bytes("x"), "..", credentials.storageToken, "escape", note));
    // A slash inside a name is allowed as long as the result stays below the bucket, so this one
    // succeeds where the two with ".." are turned down.
    Run(H::KestorUploadFileDataByByte(Bytes("x"), "voice", credentials.storageToken, "in/side", note));
    EXPECT_THAT(trace, ElementsAre("no", "no", "ok"));
}

TEST(HttpHelperReply, AnAddressComesOnlyFromADataObjectWithAUrl) {
    // A number is taken as its text, so 7 becomes "7", while a JSON null counts as no address. The
    // outermost value has to be an object: the same data inside an array gives nothing.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {R"({"data":{"url":"http://s/a"}})", "http://s/a"},
        {R"({"data":{"url":7}})", "7"},
        {R"({"data":"http://s/a"})", std::nullopt},
        {R"({"data":{"url":null}})", std::nullopt},
        {R"({"data":{}})", std::nullopt},
        {R"([{"data":{"url":"x"}}])", std::nullopt},
        {"not json", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [reply, url] : cases)
        EXPECT_EQ(H::UrlOfReply(reply), url) << reply.value_or("null");
}

TEST_F(HttpHelperTest, ByteDownloadsNeedAnAddressAndACallbackAndFailOnErrors) {
    WriteFileAtomically(root / "pic.png", "png");
    std::vector<std::pair<bool, std::optional<Bytes>>> heard;
    const H::BytesCallback note = [&](bool success, std::optional<Bytes> data) { heard.emplace_back(success, data); };
    Run(H::DownloadFileData("", note));
    Run(H::DownloadImage("", note));
    Run(H::DownloadFileData(server.Url("pic.png"), nullptr));
    // With an empty address the callback is not even told of a failure, and without a callback the
    // download is not started, so the server sees no request from these three.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(server.Requests().empty());

    Run(H::DownloadImage(server.Url("pic.png"), note));
    Run(H::DownloadFileData(server.Url("missing.png"), note));
    // A 304 carries no body, so it is a failure here just like the missing file.
    Run(H::DownloadFileData(server.Url("fault/status/304"), note));
    using Heard = std::pair<bool, std::optional<Bytes>>;
    EXPECT_THAT(heard, ElementsAre(Heard(true, "png"), Heard(false, std::nullopt), Heard(false, std::nullopt)));
}

TEST_F(HttpHelperTest, FileDownloadReportsProgressOnTheMainThreadInOrderBeforeCompletion) {
    // Taken on the test's own thread, to be compared with the thread on which the progress
    // callback runs.
    const auto main = std::this_thread::get_id();
    const std::string target = (downloads / "v.amr").native();
    Run(H::DownloadFile(
        server.Url("blob/2500"), target,
        [&](bool success, std::string path) { trace.push_back(fmt::format("done {} {}", success, path == target)); },
        [&](std::int64_t received, std::int64_t total) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            trace.push_back(fmt::format("{}/{}", received, total));
        }));
    // A report comes after each 1024 bytes, and the last one covers the remaining 2500 - 2048 =
    // 452. Completion must be heard after all of them.
    EXPECT_THAT(trace, ElementsAre("1024/2500", "2048/2500", "2500/2500", "done true true"));
    EXPECT_EQ(ReadFile(target), Blob(2500));
    // The target is the sole entry, so no temporary file may stay next to it.
    EXPECT_THAT(FilesIn(downloads), ElementsAre("v.amr"));
}

TEST_F(HttpHelperTest, FailedDownloadsLeaveNoFileAndAnswersWithoutBodyLeaveTheOldOne) {
    struct Case {
        std::string path;
        bool kept;
        // Only the stalled answer is meant to reach the limit. The others end on their own, and a short limit could
        // cut them off before a slow run has answered.
        const char* stallMs = "100000";
    };
    const Case cases[] = {
        {"missing", false},         {"fault/status/500", false},
        {"fault/cut/3000", false},  {"fault/stall/3000", false, "300"},
        {"fault/status/204", true}, {"fault/status/304", true},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the short limit of the stalled case would otherwise
        // carry over to the cases after it.
        Settings::Set("web.download_stall_timeout_ms", c.stallMs);
        const fs::path target = downloads / "old.bin";
        // Written again in each round, since a failed download is expected to take the older file
        // away.
        WriteFileAtomically(target, "older");
        std::optional<bool> succeeded;
        Run(H::DownloadFile(
            server.Url(c.path), target.native(), [&](bool success, std::string) { succeeded = success; }, nullptr));
        EXPECT_EQ(succeeded, false) << c.path;
        EXPECT_EQ(FilesIn(downloads), c.kept ? std::vector<std::string>{"old.bin"} : std::vector<std::string>{})
            << c.path;
    }
}

TEST_F(HttpHelperTest, FileDownloadIntoAFolderThatCannotBeMadeFails) {
    // A plain file stands where the target's parent folder would have to be, so the folder cannot
    // be created.
    WriteFileAtomically(root / "plain", "a file, not a folder");
    std::optional<bool> succeeded;
    Run(H::DownloadFile(
        server.Url("blob/10"), (root / "plain" / "x").native(), [&](bool success, std::string) { succeeded = success; },
        nullptr));
    EXPECT_EQ(succeeded, false);
}

// The body goes to the disc as it comes: the memory that the download adds stays far below its size.
TEST_F(HttpHelperTest, LargeDownloadStreamsToDiscWithFlatMemory) {
    constexpr std::int64_t SIZE = 200 << 20;
    // The figure is a peak, so it has to be read before the download. The difference at the end is
    // then what the transfer added to it.
    const std::int64_t before = PeakBytes();
    const auto main = std::this_thread::get_id();
    std::int64_t reports = 0;
    std::int64_t last = 0;
    bool ordered = true;
    std::optional<bool> succeeded;
    const fs::path target = downloads / "large.bin";
    Run(H::DownloadFile(
        server.Url(fmt::format("blob/{}", SIZE)), target.native(),
        [&](bool success, std::string) { succeeded = success; },
        [&](std::int64_t received, std::int64_t total) {
            // Once false, this stays false, so a single report that is out of order, has a wrong
            // total or comes on another thread fails the test.
            ordered = ordered && received > last && total == SIZE && std::this_thread::get_id() == main;
            last = received;
            ++reports;
        }));
    EXPECT_EQ(succeeded, true);
    EXPECT_TRUE(ordered);
    // One report for each full step and none left over. With the step of 1024 bytes that is
    // 209715200 / 1024 = 204800 reports.
    EXPECT_EQ(reports, SIZE / H::PROGRESS_STEP);
    EXPECT_EQ(last, SIZE);
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(target)), SIZE);
    EXPECT_LT(PeakBytes() - before, 32 << 20);
    fs::remove(target);
}

#ifdef QUILL_FILE_FAULTS
// A server that never stops is cut off at the setting's limit, and the disc's work of giving back what the partial
// file took never holds up a frame. A download of the same name right afterwards keeps its file.
TEST_F(HttpHelperTest, AnEndlessDownloadIsCutAtTheLimitWithoutHoldingAFrame) {
    WriteFileAtomically(root / "endless.bin", Blob(64 << 10));
    server.Fail({.path = "endless.bin", .endless = true});
    const std::int64_t limit = Settings::Integer("web.download_max_size");
    const std::int64_t before = PeakBytes();
    Testing::FileFaults::Arm(downloads.native(), 1, Testing::FileFaults::Effect::SlowFree);
    // Runs on every way out of the test, also when an ASSERT returns early, so the slowed disc
    // does not reach the tests that follow.
    const ScopeExit disarm(Testing::FileFaults::Disarm);

    std::optional<bool> succeeded;
    std::int64_t last = 0;
    // Started by hand instead of through Run, so that each step of the frames can be timed in the
    // loop below.
    const Ref<Plinth::RunningRoutine> running = host->StartRoutine(H::DownloadFile(
        server.Url("endless.bin"), (downloads / "endless.bin").native(),
        [&](bool success, std::string) { succeeded = success; },
        [&](std::int64_t received, std::int64_t) { last = received; }));
    std::chrono::steady_clock::duration worst{};
    // Gives up after a minute, so a download that is never cut fails the ASSERT after the loop
    // instead of hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!running->IsDone() && std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        StepFrames();
        // Keeps the slowest step, since one frame held up by the disc would vanish in an average.
        // The yield comes after the measurement and does not count towards it.
        worst = std::max(worst, std::chrono::steady_clock::now() - start);
        std::this_thread::yield();
    }
    ASSERT_TRUE(running->IsDone());
    EXPECT_EQ(succeeded, false);
    // More than half of the limit must have arrived, which shows that the size limit ended the
    // download and not some earlier error.
    EXPECT_GT(last, limit / 2);
    EXPECT_LE(last, limit);
    EXPECT_THAT(FilesIn(downloads), ElementsAre());
    EXPECT_LT(worst, std::chrono::milliseconds(100));
    // The memory is for the record only: the address sanitizer holds on to what the server's pieces took.
    RecordProperty("worst_frame_ms", std::to_string(worst / std::chrono::milliseconds(1)));
    RecordProperty("peak_growth_bytes", std::to_string(PeakBytes() - before));

    // The first download left the flag at false, so the true expected below can come from this one
    // alone. Its 3000 bytes must survive any late clean-up of the partial file with the same name.
    Run(H::DownloadFile(
        server.Url("blob/3000"), (downloads / "endless.bin").native(),
        [&](bool success, std::string) { succeeded = success; }, nullptr));
    EXPECT_EQ(succeeded, true);
    EXPECT_EQ(ReadFile(downloads / "endless.bin"), Blob(3000));
}
#endif

TEST_F(HttpHelperTest, QuittingAbortsADownloadAndLeavesNoPartialFile) {
    std::optional<bool> succeeded;
    Ref<Plinth::RunningRoutine> running = host->StartRoutine(H::DownloadFile(
        server.Url("fault/stall/100000"), (downloads / "x.bin").native(),
        [&](bool success, std::string) { succeeded = success; }, nullptr));
    // Waits until the partial file is there, so that the shutdown hits a transfer under way.
    // Otherwise the empty folder expected later would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return !FilesIn(downloads).empty(); }));
    Plinth::Application::Shutdown();
    ASSERT_TRUE(StepUntil([&] { return FilesIn(downloads).empty(); }));
    // Either no call or a call with failure will do here. What must not happen is a report of
    // success.
    EXPECT_NE(succeeded, true);
}

// Stopping the routine, or destroying its behaviour, aborts the transfer at once; nothing is kept and nobody is told.
TEST_F(HttpHelperTest, ADownloadWhoseRoutineEndsEarlyAbortsAndLeavesNoFile) {
    // Longer than a test may wait, so that only an abort removes the file.
    Settings::Set("web.download_stall_timeout_ms", "600000");
    for (const bool destroyed : {false, true}) {
        std::optional<bool> succeeded;
        // A behaviour of its own for each round, because the second round destroys the object that
        // carries it and the fixture's host has to live on.
        const Ref<Plinth::Behaviour> owner = Plinth::SceneObject::Create("owner").AddComponent<Plinth::Behaviour>();
        const Ref<Plinth::RunningRoutine> running = owner->StartRoutine(H::DownloadFile(
            server.Url("fault/stall/100000"), (downloads / "x.bin").native(),
            [&](bool success, std::string) { succeeded = success; }, nullptr));
        ASSERT_TRUE(StepUntil([&] { return !FilesIn(downloads).empty(); })) << destroyed;
        if (destroyed)
            owner->Owner().Destroy();
        else
            running->Stop();
        EXPECT_TRUE(StepUntil([&] { return FilesIn(downloads).empty(); })) << destroyed;
        // Stricter than after quitting: the callback must not have been called at all, not even
        // with a failure.
        EXPECT_EQ(succeeded, std::nullopt) << destroyed;
    }
}

TEST_F(HttpHelperTest, SavingKeepsAFileThatIsThere) {
    WriteFileAtomically(root / "kept", "old");
    // A file already in place counts as success although the new bytes are not written, so true
    // does not mean that the file holds the data passed in.
    EXPECT_TRUE(H::SaveDataToLocal((root / "kept").native(), "new"));
    EXPECT_EQ(ReadFile(root / "kept"), "old");
    EXPECT_TRUE(H::SaveDataToLocal((root / "made").native(), "new"));
    EXPECT_EQ(ReadFile(root / "made"), "new");
    // "kept" is a file and cannot hold another one, so the failure comes back as false and not as
    // an exception.
    EXPECT_FALSE(H::SaveDataToLocal((root / "kept" / "below").native(), "new"));
}

} // namespace
} // namespace Quill::Web
