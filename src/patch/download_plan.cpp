#include "patch/download_plan.h"

#include "patch/file_names.h"

#include <fmt/core.h>

#include <utility>

namespace Quill::Engine {
namespace {

void AddToPackage(DownloadPlan& plan, const CheckSumData& entry, const PackageLayout& layout) {
    const auto found = layout.filePackages.find(entry.filename);
    if (found == layout.filePackages.end())
        throw FormatError(fmt::format("\"{}\" is in no package", entry.filename));
    const FilePackageInfo& place = found->second;

    const auto [planned, isNew] = plan.packages.try_emplace(place.package);
    PlannedPackage& package = planned->second;
    if (isNew) {
        package.size = layout.packageSizes.at(place.package);
        package.bodySize = layout.BodySize(place.package);
        // What the player is asked to wait for is the bytes that come, which a package's markers do not lower.
        plan.totalSize += package.bodySize;
    }
    package.files.push_back({entry, place.offset});
}

} // namespace

void PlannedPackage::Unpack(ByteView body, FunctionRef<void(const std::string&, ByteView)> keep) const {
    if (std::cmp_not_equal(body.size(), bodySize))
        throw FormatError(fmt::format("a package has {} bytes instead of {}", body.size(), bodySize));
    if (!body.starts_with(PACKAGE_HEADER))
        throw FormatError("a package lacks its header");

    for (const auto& [entry, offset] : files) {
        if (std::cmp_less(offset, PACKAGE_HEADER.size()) || entry.filesize < 0 ||
            std::int64_t{offset} + entry.filesize > bodySize)
            throw FormatError(fmt::format("\"{}\" lies outside its package", entry.filename));
        const ByteView content = body.substr(offset, entry.filesize);
        entry.Verify(content);
        keep(entry.filename, content);
    }
}

DownloadPlan DownloadPlan::Make(const Manifest& local, const Manifest& remote, const PackageLayout& layout,
                                const PatchStore& store) {
    DownloadPlan plan;
    NameCursor installed(local);
    for (const auto& [name, entry] : remote) {
        if (entry.IsDeleted())
            continue;
        if (const auto found = installed.find(name); found != local.end() && found->second.HasVersionOf(entry))
            continue;
        if (store.Holds(entry))
            continue;
        if (name == CODE_BUNDLE_PATH) {
            plan.code = entry;
            plan.totalSize += entry.filesize;
        } else {
            AddToPackage(plan, entry, layout);
        }
    }
    NameCursor newest(remote);
    for (const auto& [name, entry] : local) {
        if (newest.find(name) == remote.end())
            plan.dropped.push_back(name);
    }
    return plan;
}

} // namespace Quill::Engine
