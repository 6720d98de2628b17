#include "patch/download_plan.h"

#include "patch/file_names.h"

#include <fmt/core.h>

#include <filesystem>
#include <utility>

namespace Quill::Engine {
namespace {

// Whether the store holds the files of a build, asked in the build's order. A folder that the store lacks is noted, so
// that the files beside the first one that is missing from it are not looked for one by one.
class StoreProbe {
public:
    explicit StoreProbe(const PatchStore& store) : m_Store(store) {}

    bool Holds(const CheckSumData& entry) {
        const std::string_view name = entry.filename;
        const std::size_t slash = name.rfind('/');
        const std::string_view folder = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
        if (m_IsFolderMissing && folder == m_Folder)
            return false;
        if (m_Store.Holds(entry))
            return true;
        if (!folder.empty() && folder != m_Folder) {
            std::error_code error;
            m_Folder = folder;
            m_IsFolderMissing = !std::filesystem::is_directory(m_Store.PathOf(folder), error);
        }
        return false;
    }

private:
    const PatchStore& m_Store;
    std::string m_Folder;
    bool m_IsFolderMissing = false;
};

void AddToPackage(DownloadPlan& plan, const SharedName& name, const CheckSumData& entry, const PackageLayout& layout,
                  NameCursor<FilePackageInfo>& places) {
    const auto found = places.find(name);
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
    NameCursor places(layout.filePackages);
    StoreProbe stored(store);
    // The files of the old build that the new one names, so that finding what it drops reads no name again.
    std::vector<bool> isNamed(local.size());
    for (const auto& [name, entry] : remote) {
        const auto found = installed.find(name);
        if (found != local.end())
            isNamed[static_cast<std::size_t>(found - local.begin())] = true;
        if (entry.IsDeleted())
            continue;
        if (found != local.end() && found->second.HasVersionOf(entry))
            continue;
        if (stored.Holds(entry))
            continue;
        if (name == CODE_BUNDLE_PATH) {
            plan.code = entry;
            plan.totalSize += entry.filesize;
        } else {
            AddToPackage(plan, name, entry, layout, places);
        }
    }
    for (std::size_t position = 0; position < local.size(); ++position) {
        if (!isNamed[position])
            plan.dropped.push_back(local.begin()[static_cast<std::ptrdiff_t>(position)].first);
    }
    return plan;
}

} // namespace Quill::Engine
