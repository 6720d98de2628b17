#include "patch/download_plan.h"

#include "patch/file_names.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace Quill::Patch {
namespace {

// Whether the store holds the files of a build, asked in the build's order. When a file is missing, the outermost of
// its folders that the store lacks is noted, so that the files below it are not looked for one by one: a store that
// holds nothing yet is asked a few times in all.
class StoreProbe {
public:
    explicit StoreProbe(const PatchStore& store) : m_Store(store) {}

    bool Holds(const CheckSumData& entry) {
        const std::string_view name = entry.filename;
        if (IsBelow(name, m_Missing))
            return false;
        if (m_Store.Holds(entry))
            return true;
        const std::string_view folder = FolderOf(name);
        if (!folder.empty() && folder != m_Checked) {
            m_Checked = folder;
            m_Missing.clear();
            for (std::string_view at = folder; !at.empty() && !IsFolder(at); at = FolderOf(at))
                m_Missing = at;
        }
        return false;
    }

private:
    static std::string_view FolderOf(std::string_view name) {
        const std::size_t slash = name.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    }
    static bool IsBelow(std::string_view name, std::string_view folder) {
        return !folder.empty() && name.size() > folder.size() && name[folder.size()] == '/' && name.starts_with(folder);
    }
    bool IsFolder(std::string_view folder) const {
        std::error_code error;
        return std::filesystem::is_directory(m_Store.PathOf(folder), error);
    }

    const PatchStore& m_Store;
    // The last folder whose presence was asked, and the outermost folder of it that is missing, if any.
    std::string m_Checked;
    std::string m_Missing;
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
    // The files of the old build that the new one names, a bit each, so that finding what it drops reads no name
    // again and passes over the named ones a word at a time.
    constexpr std::size_t WORD_BITS = 64;
    std::vector<std::uint64_t> isNamed((local.size() + WORD_BITS - 1) / WORD_BITS);
    for (const auto& [name, entry] : remote) {
        const auto found = installed.find(name);
        if (found != local.end()) {
            const auto position = static_cast<std::size_t>(found - local.begin());
            isNamed[position / WORD_BITS] |= std::uint64_t{1} << position % WORD_BITS;
        }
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
    for (std::size_t word = 0; word < isNamed.size(); ++word) {
        for (std::uint64_t unnamed = ~isNamed[word]; unnamed != 0; unnamed &= unnamed - 1) {
            const std::size_t position = word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(unnamed));
            if (position >= local.size())
                break;
            plan.dropped.push_back(local.begin()[static_cast<std::ptrdiff_t>(position)].first);
        }
    }
    return plan;
}

} // namespace Quill::Patch
