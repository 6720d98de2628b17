#include "base/files.h"
#include "base/hash.h"
#include "measure.h"
#include "patch/download_plan.h"
#include "patch/package_download.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <random>

namespace Quill::Bench {
namespace {

using namespace Patch;

constexpr int FILES = 1000;
constexpr int FILE_SIZE = (64 << 20) / FILES;

struct Download {
    Download() {
        std::mt19937 random;
        for (int i = 0; i < FILES; ++i) {
            Bytes content(FILE_SIZE, '\0');
            std::ranges::generate(content, [&] { return static_cast<char>(random()); });
            package.files.push_back(
                {CheckSumData::Of(fmt::format("assets/{}.assetbundle", i), content), static_cast<int>(body.size())});
            body += content;
        }
        package.bodySize = std::ssize(body);
    }

    static const Download& Inst() {
        static const Download download;
        return download;
    }

    Bytes body{PACKAGE_HEADER};
    PlannedPackage package;
};

// As the client does: the package streams into a file in the pieces that a transfer hands over, is checked, and is
// read back into the store.
void Apply(benchmark::State& state) {
    constexpr std::size_t PIECE_SIZE = 512 << 10;
    const Download& download = Download::Inst();
    const Testing::TempDir folder;
    const PatchStore store(folder.Path() / "store");
    const ByteView body = download.body;
    for (auto _ : state) {
        PackageDownload received(folder.Path() / "package.download", download.package);
        for (std::size_t at = 0; at < body.size(); at += PIECE_SIZE)
            received.Take(body.substr(at, PIECE_SIZE));
        received.Close();
        FileBatch batch;
        received.Unpack([&](const std::string& name, ByteView content) { batch.Write(store.PathOf(name), content); });
        batch.Commit();
    }
}

// What no safe way of storing the files can go below: each file is hashed and written, then all are synced and
// renamed, and their folder is synced once.
void HashWriteAndSyncOnce(benchmark::State& state) {
    const ByteView body = Download::Inst().body;
    const Testing::TempDir temp;
    const int folder = open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<int> files(FILES);
    const auto nameOf = [](int i) { return fmt::format("{}.assetbundle", i); };
    for (auto _ : state) {
        bool stored = true;
        for (int i = 0; i < FILES; ++i) {
            const ByteView content = body.substr(PACKAGE_HEADER.size() + i * FILE_SIZE, FILE_SIZE);
            benchmark::DoNotOptimize(Md5(content));
            files[i] = openat(folder, (nameOf(i) + ".partial").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            stored &= write(files[i], content.data(), content.size()) == std::ssize(content);
        }
        for (const int file : files)
            stored &= fsync(file) == 0 && close(file) == 0;
        for (int i = 0; i < FILES; ++i)
            stored &= renameat(folder, (nameOf(i) + ".partial").c_str(), folder, nameOf(i).c_str()) == 0;
        if (!stored || fsync(folder) != 0)
            state.SkipWithError("a file could not be stored");
    }
    close(folder);
}

// A client that is one release and one patch behind: a tenth of the files are new in the release, and the patch
// changes or deletes another tenth. As the client reads them, each manifest is read on its own, so the names of one
// lie together.
template <int ENTRIES>
struct Builds {
    Builds() {
        const auto nameOf = [](int i) {
            return fmt::format("assets/res/folder{:04}/file{:06}.prefab.assetbundle", i / 100, i);
        };
        std::vector<CheckSumData> installed, released, patched;
        for (int i = 0; i < ENTRIES; ++i)
            installed.push_back({nameOf(i), 20000, 1, 2, i % 7, 0});
        for (int i = 0; i < ENTRIES; ++i)
            released.push_back({nameOf(i), 20000, 1, 2, i % 10 == 0 ? 7 : i % 7, 0});
        for (int i = 5; i < ENTRIES; i += 10)
            patched.push_back(i % 100 == 5 ? CheckSumData::DeletionOf(nameOf(i))
                                           : CheckSumData{nameOf(i), 20000, 3, 4, 7, 1});
        packaged = ManifestOf(installed);
        release = ManifestOf(released);
        patch = ManifestOf(patched);
    }

    static const Builds& Inst() {
        static const Builds builds;
        return builds;
    }

    Manifest packaged, release, patch;
};

template <int ENTRIES>
void Plan(benchmark::State& state) {
    constexpr PackageMetaInfo LIMITS{3, 200, 8 << 20, 1000, 64 << 20};
    const auto& [packaged, release, patch] = Builds<ENTRIES>::Inst();
    const Testing::TempDir folder;
    const PatchStore store(folder.Path());

    for (auto _ : state) {
        PackageLayout layout;
        layout.Add(release, LIMITS, false, 7);
        layout.Add(patch, LIMITS, true, 7);
        benchmark::DoNotOptimize(
            DownloadPlan::Make(MergeManifests(packaged, {}), MergeManifests(release, patch), layout, store));
    }
}

const Measure g_Apply("patch.apply", Apply, HashWriteAndSyncOnce);
const Measure g_PlanGrowth("patch.plan_growth", "500000 / 50000 entries", Plan<500000>, Plan<50000>);

} // namespace
} // namespace Quill::Bench
