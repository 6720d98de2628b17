#include "base/scope_exit.h"
#include "patch/file_names.h"
#include "patch/patched_list.h"
#include "patch_run.h"
#include "support/file_faults.h"
#include "support/published_game.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <set>

namespace Quill::Patch {
namespace {

namespace fs = std::filesystem;
namespace FileFaults = Testing::FileFaults;
using FileFaults::Effect;

// A client that is to die must be forked, which only a process without threads may do. So the server has its own.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& site) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0)
            throw std::runtime_error("cannot reach a server process");
        m_Id = fork();
        m_Line = ends[m_Id == 0];
        close(ends[m_Id != 0]);
        char url[100] = {};
        if (m_Id == 0) {
            const DevServer::FileServer server(site);
            send(m_Line, server.Url().data(), server.Url().size(), 0);
            _exit(static_cast<int>(recv(m_Line, url, 1, 0)));
        }
        recv(m_Line, url, sizeof url - 1, 0);
        Testing::PublishedGame::UseServer(url);
    }

    ~ServerProcess() {
        close(m_Line);
        waitpid(m_Id, nullptr, 0);
    }

private:
    pid_t m_Id;
    int m_Line;
};

class Interruption : public testing::TestWithParam<Effect> {
protected:
    enum Outcome { UNDISTURBED = 50, SURVIVED, FAILED, ENDED = FileFaults::ENDED };
    // Far more file operations than an update of a few files makes.
    static constexpr int MAX_OPERATIONS = 1000;

    int Start(int faultyOperation = INT_MAX) {
        FileFaults::Arm(game.Home(), faultyOperation, GetParam());
        const ScopeExit disarm(FileFaults::Disarm);
        if (run.Update() != EnumPatchResult::Succeeded)
            return FAILED;
        return FileFaults::HasStruck() ? SURVIVED : UNDISTURBED;
    }

    // Not after a plain `Start`, which leaves the thread of the web requests running.
    int StartMortal(int faultyOperation = INT_MAX) {
        if (GetParam() != Effect::EndProcess)
            return Start(faultyOperation);
        const pid_t client = fork();
        if (client == 0)
            _exit(Start(faultyOperation));
        int status = 0;
        waitpid(client, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Restore(const Pack::FileTree& files) const {
        fs::remove_all(store);
        for (const auto& [name, bytes] : files)
            WriteFileAtomically(store / name, bytes);
    }

    Pack::FileTree Stored() const { return fs::exists(store) ? Pack::ReadTree(store) : Pack::FileTree(); }

    // The files that the list calls patched, which must all be there, over the packaged ones.
    Pack::FileTree InstalledGame() const {
        Pack::FileTree files = Pack::ReadTree(game.Content());
        files.erase(std::string(CHECKSUM_BUNDLE_NAME));
        for (const CheckSumData& entry :
             ReadPatchedList(ReadFileIfPresent(store / CHECKSUM_FILENAME).value_or(WritePatchedList({})))) {
            if (entry.IsDeleted())
                files.erase(entry.filename);
            else
                files[entry.filename] = ReadFile(store / entry.filename);
        }
        return files;
    }

    // The store must hold the list, the version and the files that the list calls patched, and nothing else.
    Pack::FileTree Leftovers() const {
        Pack::FileTree files = Stored();
        for (const std::string_view own : {VERSION_FILENAME, CHECKSUM_FILENAME})
            files.erase(std::string(own));
        if (fs::exists(store / CHECKSUM_FILENAME)) {
            for (const CheckSumData& entry : ReadPatchedList(ReadFile(store / CHECKSUM_FILENAME)))
                files.erase(entry.filename);
        }
        return files;
    }

    void InterruptEveryOperation(const NullableText& finalVersion) {
        const Pack::FileTree storeBefore = Stored();
        const NullableText versionBefore = ReadFileIfPresent(store / VERSION_FILENAME);
        const Pack::FileTree before = InstalledGame();
        const Pack::FileTree after = Pack::PackGame(game.sources);
        std::set<Pack::FileTree> leftBehind;

        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(operation);
            Restore(storeBefore);
            const int outcome = StartMortal(operation);
            if (outcome == UNDISTURBED)
                break;
            // An update that fails by itself would never get past its faults.
            ASSERT_LT(operation, MAX_OPERATIONS) << "the update never runs undisturbed";
            ASSERT_THAT(outcome, GetParam() == Effect::Fail ? testing::AnyOfArray({SURVIVED, FAILED})
                                                            : testing::AnyOfArray({ENDED}));
            EXPECT_THAT(ReadFileIfPresent(store / VERSION_FILENAME), testing::AnyOf(versionBefore, finalVersion));
            for (const auto& file : InstalledGame())
                EXPECT_TRUE(std::ranges::count(before, file) + std::ranges::count(after, file) > 0) << file.first;
            if (outcome == SURVIVED && finalVersion) {
                EXPECT_EQ(InstalledGame(), after);
            }
            leftBehind.insert(Stored());
        }

        EXPECT_GT(leftBehind.size(), 3);
        for (const Pack::FileTree& files : leftBehind) {
            Restore(files);
            ASSERT_EQ(Start(), UNDISTURBED) << testing::PrintToString(files);
            EXPECT_EQ(InstalledGame(), after);
            EXPECT_THAT(Leftovers(), testing::IsEmpty()) << testing::PrintToString(files);
            EXPECT_EQ(ReadFileIfPresent(store / VERSION_FILENAME), finalVersion);
        }
    }

    void PatchOnce() {
        game.sources["files/a"] = "first patch";
        game.sources["files/extra/e"] = "added";
        game.Patch();
    }

    Testing::PublishedGame game{{{"files/a", "released"}, {"files/b", "b"}}};
    const ServerProcess server{game.Site()};
    Testing::PatchRun run;
    const fs::path store = game.Home() / "data/patch";
};

TEST_P(Interruption, OfTheFirstPatch) {
    PatchOnce();
    InterruptEveryOperation("410p1");
}

TEST_P(Interruption, OfAPatchThatReplacesAndDropsPatchedFiles) {
    PatchOnce();
    ASSERT_EQ(StartMortal(), UNDISTURBED);
    game.sources = {{"files/a", "later patch"}, {"files/new", "added later"}};
    game.Patch();
    InterruptEveryOperation("410p2");
}

TEST_P(Interruption, OfAPatchThatAddsAndDropsFiles) {
    PatchOnce();
    ASSERT_EQ(StartMortal(), UNDISTURBED);
    game.sources.erase("files/extra/e");
    game.sources["files/later/f"] = "added later";
    game.sources["files/g"] = "and this";
    game.Patch();
    InterruptEveryOperation("410p2");
}

TEST_P(Interruption, OfAPatchThatSwapsFilesAndFolders) {
    PatchOnce();
    ASSERT_EQ(StartMortal(), UNDISTURBED);
    game.sources = {{"files/a/inner", "in what was a file"}, {"files/b", "b"}, {"files/extra", "was a folder"}};
    game.Patch();
    InterruptEveryOperation("410p2");
}

TEST_P(Interruption, OfClearingTheStoreOfAnOlderClient) {
    PatchOnce();
    ASSERT_EQ(StartMortal(), UNDISTURBED);
    game.sources["files/a"] = "new client";
    Pack::WriteTree(game.Release(411), game.Content());
    Settings::Set("client.version", "411");
    InterruptEveryOperation(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Update, Interruption, testing::Values(Effect::Fail, Effect::EndProcess),
                         [](const auto& info) { return info.param == Effect::Fail ? "ByAnError" : "ByDeath"; });

} // namespace
} // namespace Quill::Patch
