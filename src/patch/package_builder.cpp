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

// What packing needs of an entry, so that a group is walked without going back to the manifest.
struct Member {
    std::uint32_t position;
    std::int32_t size;
    bool isDeletion;
};
using Group = std::vector<Member>;

// Newest first, and each group by name.
std::map<std::int32_t, Group, std::greater<>> GroupByVersion(const Manifest& manifest, bool isPatch) {
    const auto byName = [&](const Member& a, const Member& b) {
        return manifest.begin()[a.position].second.CompareTo(manifest.begin()[b.position].second) < 0;
    };
    std::map<std::int32_t, Group, std::greater<>> groups;
    std::map<std::int32_t, bool> unsorted;
    std::uint32_t position = 0;
    for (auto entry = manifest.begin(); entry != manifest.end(); ++entry, ++position) {
        const CheckSumData& file = entry->second;
        if (entry->first == CODE_BUNDLE_PATH)
            continue;
        const std::int32_t version = isPatch ? file.patchVersion : file.version;
        Group& group = groups[version];
        const Member member{position, file.filesize, file.IsDeleted()};
        // Published manifests are in order already. Checking it here reads each name while it is at hand.
        if (!group.empty() && byName(member, group.back()))
            unsorted[version] = true;
        group.push_back(member);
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
    // The name is script-visible and may have been changed from outside, so it is compared rather than assumed.
    if (m_Placing != packageName)
        m_Placing = SharedName(packageName);
    place.package = m_Placing;
    place.offset = filesize;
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
    // A patch names mostly files that the release placed already.
    if (filePackages.size() != 0)
        filePackages.reserve(std::max(filePackages.size(), manifest.size()));

    // Places are kept by the entry's position and recorded in the manifest's order, which reads the names in turn.
    // The release's names, which are many and all new, are placed straight into the entries of the table that is made
    // of them, so that a large manifest's places are not held twice.
    using Placed = NameTable<FilePackageInfo>::value_type;
    const bool isFirst = filePackages.size() == 0;
    std::vector<Placed> placedFirst(isFirst ? manifest.size() : 0);
    std::vector<FilePackageInfo> places(isFirst ? 0 : manifest.size());
    const auto placeAt = [&](std::uint32_t position) -> FilePackageInfo& {
        return isFirst ? placedFirst[position].second : places[position];
    };
    std::vector<bool> isPlaced(manifest.size());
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

        // The figures of the package being filled, so that the maps are looked up once a package.
        const SharedName* package = nullptr;
        std::int32_t* size = nullptr;
        for (const Member& member : group) {
            FilePackageInfo& place = placeAt(member.position);
            builder->Append(member.size, place);
            isPlaced[member.position] = true;
            if (!package || place.package != *package) {
                package = &place.package;
                size = &packageSizes[place.package];
            }
            // Not the builder's answer: with markers in it, a package can close at the very size that means "open".
            *size = WrappingAdd(place.offset, member.size);
            if (member.isDeletion)
                ++markerCounts[place.package];
        }
    }
    if (isFirst) {
        std::size_t kept = 0;
        for (std::size_t position = 0; position < placedFirst.size(); ++position) {
            if (!isPlaced[position])
                continue;
            placedFirst[kept].first = manifest.begin()[static_cast<std::ptrdiff_t>(position)].first;
            if (kept != position)
                placedFirst[kept].second = std::move(placedFirst[position].second);
            ++kept;
        }
        placedFirst.resize(kept);
        filePackages = NameTable<FilePackageInfo>::OfDistinct(std::move(placedFirst));
        return;
    }
    // A patch is mostly in the release's order, so the places that it moves are found in turn. They are all found
    // before any changes, since adding a name may move the others.
    std::vector<std::size_t> placedAt(places.size(), SIZE_MAX);
    NameCursor placedBefore(filePackages);
    for (std::size_t position = 0; position < places.size(); ++position) {
        if (!isPlaced[position])
            continue;
        if (const auto found = placedBefore.find(manifest.begin()[position].first); found != filePackages.end())
            placedAt[position] = static_cast<std::size_t>(found - filePackages.begin());
    }
    for (std::size_t position = 0; position < places.size(); ++position) {
        if (placedAt[position] != SIZE_MAX)
            filePackages.replace_at(placedAt[position], std::move(places[position]));
        else if (isPlaced[position])
            filePackages.insert_or_assign(manifest.begin()[position].first, std::move(places[position]));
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
