#include "base/files.h"
#include "base/hash.h"
#include "measure.h"
#include "patch/download_plan.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <random>

namespace Quill::Bench {
namespace {

using namespace Engine;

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

void Apply(benchmark::State& state) {
    const Download& download = Download::Inst();
    const Testing::TempDir folder;
    const PatchStore store(folder.Path());
    for (auto _ : state) {
        download.package.Unpack(download.body, [&](const std::string& name, ByteView content) {
            WriteFileAtomically(store.PathOf(name), content);
        });
    }
}

bool WriteAndSync(int folder, const std::string& name, ByteView content) {
    const int file = openat(folder, "partial", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    return close(file) == 0 && written && renameat(folder, "partial", folder, name.c_str()) == 0 && fsync(folder) == 0;
}

void HashAndWrite(benchmark::State& state) {
    const ByteView body = Download::Inst().body;
    const Testing::TempDir temp;
    const int folder = open(temp.Path().c_str(), O_RDONLY | O_DIRECTORY);
    for (auto _ : state) {
        for (int i = 0; i < FILES; ++i) {
            const ByteView content = body.substr(PACKAGE_HEADER.size() + i * FILE_SIZE, FILE_SIZE);
            benchmark::DoNotOptimize(Md5(content));
            if (!WriteAndSync(folder, fmt::format("{}.assetbundle", i), content))
                state.SkipWithError("a file could not be written");
        }
    }
    close(folder);
}

// A client that is one release and one patch behind: a tenth of the files are new in the release, and the patch
// changes or deletes another tenth.
template <int ENTRIES>
struct Builds {
    Builds() {
        std::vector<CheckSumData> installed, released, patched;
        for (int i = 0; i < ENTRIES; ++i) {
            const std::string name = fmt::format("assets/res/folder{:04}/file{:06}.prefab.assetbundle", i / 100, i);
            installed.push_back({name, 20000, 1, 2, i % 7, 0});
            released.push_back({name, 20000, 1, 2, i % 10 == 0 ? 7 : i % 7, 0});
            if (i % 10 == 5)
                patched.push_back(i % 100 == 5 ? CheckSumData::DeletionOf(name)
                                               : CheckSumData{name, 20000, 3, 4, 7, 1});
        }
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

const Measure g_Apply("patch.apply", Apply, HashAndWrite);
const Measure g_PlanGrowth("patch.plan_growth", Plan<500000>, Plan<50000>);

} // namespace
} // namespace Quill::Bench
