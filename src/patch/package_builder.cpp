#include "patch/package_builder.h"

#include "base/numbers.h"
#include "patch/file_names.h"
#include "script/hotfix.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

namespace Quill::Patch {
namespace {

// What packing needs of an entry, so that a group is walked without going back to the manifest.
struct Member {
    std::uint32_t position;
    std::int32_t size;
    bool isDeletion;
};
using Group = std::vector<Member>;
// Where a member was placed: the run of files of one package that it is in, counted from 1, and its offset there.
struct Spot {
    std::uint32_t run = 0;
    std::int32_t offset = 0;

    bool IsPlaced() const { return run != 0; }
};
using Placed = NameTable<FilePackageInfo>::value_type;

// Newest first, and each group by name. Names the places in `named`, when given, by the entry's position while the
// entry is at hand.
std::map<std::int32_t, Group, std::greater<>> GroupByVersion(const Manifest& manifest, bool isPatch,
                                                             std::vector<Placed>* named) {
    const auto byName = [&](const Member& a, const Member& b) {
        return manifest.begin()[a.position].second.CompareTo(manifest.begin()[b.position].second) < 0;
    };
    // Each group of a manifest in name order is in order too, as long as the order is our own.
    const bool isInOrder = manifest.is_in_order() && !Script::Detail::g_Slot<CheckSumData, "CompareTo">.IsSet();
    // Told apart from the others by its hash, which reads no name.
    static const SharedName codeBundle(CODE_BUNDLE_PATH);
    std::map<std::int32_t, Group, std::greater<>> groups;
    std::map<std::int32_t, bool> unsorted;
    std::uint32_t position = 0;
    for (auto entry = manifest.begin(); entry != manifest.end(); ++entry, ++position) {
        const CheckSumData& file = entry->second;
        if (named)
            (*named)[position].first = entry->first;
        if (entry->first == codeBundle)
            continue;
        const std::int32_t version = isPatch ? file.patchVersion : file.version;
        Group& group = groups[version];
        const Member member{position, file.filesize, file.IsDeleted()};
        // Published manifests are in order already. Any other is checked here, reading each name while it is at hand.
        if (!isInOrder && !group.empty() && byName(member, group.back()))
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
    // Files in a row share their package, and a place that names it already keeps its name.
    if (place.package != m_Placing)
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

    // Where each entry goes is first noted in a few bytes by its position, since the groups visit the positions in
    // turn but far apart, and a large manifest's places would not stay in the cache between its groups. The places are
    // then made in one pass in the manifest's order. The release's names, which are many and all new, are placed
    // straight into the entries of the table that is made of them, so that a large manifest's places are not held
    // twice.
    const bool isFirst = filePackages.size() == 0;
    std::vector<Placed> placedFirst(isFirst ? manifest.size() : 0);
    std::vector<Spot> spots(manifest.size());
    // One for each run of files that the builders placed in one package.
    std::vector<SharedName> packages;
    Ref<PackageBuilder> builder;
    FilePackageInfo place;
    std::int32_t age = 0;
    for (const auto& [version, group] : GroupByVersion(manifest, isPatch, isFirst ? &placedFirst : nullptr)) {
        if (age < limits.recentPatchCount) {
            builder = New<PackageBuilder>(isPatch ? fmt::format("patch-{}p{}", gameVersion, version)
                                                  : fmt::format("release-{}", version),
                                          limits.recentMaxFile, limits.recentMaxSize);
        } else if (age == limits.recentPatchCount) {
            builder = New<PackageBuilder>(isPatch ? "patch-old" : "release-old", limits.oldMaxFile, limits.oldMaxSize);
        }
        ++age;

        // The size of the package being filled, so that the map is looked up once a package.
        std::int32_t* size = nullptr;
        for (const Member& member : group) {
            builder->Append(member.size, place);
            if (!size || place.package != packages.back()) {
                packages.push_back(place.package);
                size = &packageSizes[place.package];
            }
            spots[member.position] = {static_cast<std::uint32_t>(packages.size()), place.offset};
            // Not the builder's answer: with markers in it, a package can close at the very size that means "open".
            *size = WrappingAdd(place.offset, member.size);
            if (member.isDeletion)
                ++markerCounts[place.package];
        }
    }
    const auto placeOf = [&](const Spot& spot) { return FilePackageInfo{packages[spot.run - 1], spot.offset}; };
    if (isFirst) {
        std::size_t kept = 0;
        for (std::size_t position = 0; position < placedFirst.size(); ++position) {
            if (!spots[position].IsPlaced())
                continue;
            if (kept != position)
                placedFirst[kept].first = std::move(placedFirst[position].first);
            placedFirst[kept++].second = placeOf(spots[position]);
        }
        placedFirst.resize(kept);
        filePackages = NameTable<FilePackageInfo>::OfDistinct(std::move(placedFirst));
        return;
    }
    // A patch is mostly in the release's order, so the places that it moves are found in turn.
    NameCursor placedBefore(filePackages);
    for (std::size_t position = 0; position < spots.size(); ++position) {
        if (!spots[position].IsPlaced())
            continue;
        const SharedName& name = manifest.begin()[static_cast<std::ptrdiff_t>(position)].first;
        if (const auto found = placedBefore.find(name); found != filePackages.end())
            filePackages.replace_at(static_cast<std::size_t>(found - filePackages.begin()), placeOf(spots[position]));
        else
            filePackages.insert_or_assign(name, placeOf(spots[position]));
    }
}

std::int64_t PackageLayout::BodySize(std::string_view package) const {
    const auto valueIn = [&](const TextMap<std::int32_t>& table) -> std::int64_t {
        const auto found = table.find(package);
        return found != table.end() ? found->second : 0;
    };
    return valueIn(packageSizes) + valueIn(markerCounts);
}

} // namespace Quill::Patch
