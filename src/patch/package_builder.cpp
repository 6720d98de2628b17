#include "patch/package_builder.h"

#include "base/numbers.h"
#include "patch/file_names.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Quill::Engine {
namespace {

using Group = std::vector<const CheckSumData*>;

// Newest first, and each group by name.
std::map<std::int32_t, Group, std::greater<>> GroupByVersion(const Manifest& manifest, bool isPatch) {
    const auto byName = [](const CheckSumData* a, const CheckSumData* b) { return a->CompareTo(*b) < 0; };
    std::map<std::int32_t, Group, std::greater<>> groups;
    std::map<std::int32_t, bool> unsorted;
    for (const auto& [name, entry] : manifest) {
        if (name == CODE_BUNDLE_PATH)
            continue;
        const std::int32_t version = isPatch ? entry.patchVersion : entry.version;
        Group& group = groups[version];
        // Published manifests are in order already. Checking it here reads each name while it is at hand.
        if (!group.empty() && byName(&entry, group.back()))
            unsorted[version] = true;
        group.push_back(&entry);
    }
    for (const auto& [version, isUnsorted] : unsorted)
        std::ranges::stable_sort(groups[version], byName);
    return groups;
}

} // namespace

PackageBuilder::PackageBuilder(std::string basePath, std::int32_t maxfile, std::int32_t maxsize)
    : maxfile(maxfile), maxsize(maxsize), basePath(std::move(basePath)) {
    HOTFIX_CTOR(PackageBuilder, this->basePath, maxfile, maxsize);
    UpdatePackageName();
}

std::int32_t PackageBuilder::Append(std::int32_t size, FilePackageInfo& place) {
    HOTFIX(PackageBuilder, Append, size, Script::Out(place));
    if (!std::in_range<std::int32_t>(std::int64_t{filesize} + size))
        throw FormatError(fmt::format("the package {} is too large", packageName));
    place = {packageName, filesize};
    filecount = WrappingAdd(filecount, 1);
    filesize += size;
    return filecount >= maxfile || filesize >= maxsize ? Flush() : -1;
}

std::int32_t PackageBuilder::Flush() {
    HOTFIX(PackageBuilder, Flush);
    const std::int32_t closedSize = filecount > 0 ? filesize : -1;
    filecount = 0;
    filesize = fileheadersize;
    fileIndex = WrappingAdd(fileIndex, 1);
    UpdatePackageName();
    return closedSize;
}

std::int32_t PackageBuilder::Close(std::string& name) {
    HOTFIX(PackageBuilder, Close, Script::Out(name));
    name = packageName;
    return Flush();
}

void PackageBuilder::UpdatePackageName() {
    HOTFIX(PackageBuilder, UpdatePackageName);
    packageName = fmt::format("{}.package{}", basePath, fileIndex);
}

void PackageLayout::Add(const Manifest& manifest, const PackageMetaInfo& limits, bool isPatch,
                        std::int32_t gameVersion) {
    if (limits.recentPatchCount < 0)
        throw FormatError("the manifest's count of recent versions is negative");
    filePackages.reserve(filePackages.size() + manifest.size());

    Ref<PackageBuilder> builder;
    std::int32_t age = 0;
    for (const auto& [version, group] : GroupByVersion(manifest, isPatch)) {
        if (age < limits.recentPatchCount) {
            builder = New<PackageBuilder>(isPatch ? fmt::format("patch-{}p{}", gameVersion, version)
                                                  : fmt::format("release-{}", version),
                                          limits.recentMaxFile, limits.recentMaxSize);
        } else if (age == limits.recentPatchCount) {
            builder = New<PackageBuilder>(isPatch ? "patch-old" : "release-old", limits.oldMaxFile, limits.oldMaxSize);
        }
        ++age;

        for (const CheckSumData* entry : group) {
            FilePackageInfo place;
            builder->Append(entry->filesize, place);
            // Not the builder's answer: with markers in it, a package can close at the very size that means "open".
            packageSizes[place.package] = WrappingAdd(place.offset, entry->filesize);
            if (entry->IsDeleted())
                ++markerCounts[place.package];
            filePackages.insert_or_assign(entry->filename, std::move(place));
        }
    }
}

std::int64_t PackageLayout::BodySize(std::string_view package) const {
    const auto valueIn = [&](const TextMap<std::int32_t>& table) -> std::int64_t {
        const auto found = table.find(package);
        return found != table.end() ? found->second : 0;
    };
    return valueIn(packageSizes) + valueIn(markerCounts);
}

} // namespace Quill::Engine
