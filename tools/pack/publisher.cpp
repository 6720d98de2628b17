/*
 * Turns a packed game's files into folders of a static site, one for a release or a patch, and
 * then points clients at them through version files. Both ways of publishing read the newest
 * version line back from the site, describe the new files against the manifests already there, and
 * store packages and manifest before they renew the version files. The site is the only record of
 * what was published. A release's folder lists the files that can be patched, a patch's only those
 * that differ from its release.
 */
#include "pack/publisher.h"

#include "base/files.h"
#include "engine/bundle.h"
#include "patch/bindings/bindings.h"
#include "patch/file_names.h"
#include "patch/package_builder.h"
#include "patch/resource_checksum_data.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quill::Pack {
namespace fs = std::filesystem;
using namespace Patch;
namespace {

// The client reads these before it knows of any patch.
constexpr std::string_view NEVER_PATCHED[] = {CHECKSUM_BUNDLE_NAME, "builtin.assetbundle", "settings.conf"};

// A file keeps the version that it has in `before` for as long as it keeps its content.
Manifest Describe(const FileTree& content, const Manifest& before, ContentVersion version) {
    std::vector<CheckSumData> entries;
    for (const auto& [name, bytes] : content) {
        // The tree may already hold a manifest bundle, since AddManifest and PublishRelease put
        // one into it, and a manifest must not list itself.
        if (std::ranges::count(NEVER_PATCHED, name) > 0)
            continue;
        CheckSumData entry = CheckSumData::Of(name, bytes);
        entry.version = version.game;
        entry.patchVersion = version.patch;
        const auto old = before.find(name);
        // The old entry is taken whole: a file unchanged since release 3 still has patch number 0
        // in what patch 2 describes.
        entries.push_back(old != before.end() && old->second.HasContentOf(entry) ? old->second : entry);
    }
    return ManifestOf(entries);
}

Bytes BundleOf(const Manifest& manifest, const PackageMetaInfo& limits) {
    CResourceCheckSumData asset;
    for (const auto& [name, entry] : manifest)
        asset.GlobalData.push_back(entry);
    asset.packageMetaInfo = limits;
    return asset.ToBundle();
}

FileTree PackagesOf(const PackageLayout& layout, const FileTree& content) {
    FileTree packages;
    for (const auto& [name, place] : layout.filePackages) {
        if (const auto file = content.find(name); file != content.end()) {
            // A new package starts as the header and then gets its full length, so files can go to
            // their offsets in any order.
            Bytes& body = packages.try_emplace(place.package, PACKAGE_HEADER).first->second;
            body.resize(layout.BodySize(place.package));
            body.replace(place.offset, file->second.size(), file->second);
        }
    }
    return packages;
}

} // namespace

void AddManifest(FileTree& content) {
    content[std::string(CHECKSUM_BUNDLE_NAME)] = BundleOf(Describe(content, {}, {}), DEFAULT_LIMITS);
}

Publisher::Publisher(fs::path site, PackageMetaInfo limits) : m_Site(std::move(site)), m_Limits(limits) {
    BindPatch();
}

VersionLine Publisher::PublishRelease(FileTree& content, std::int32_t version,
                                      std::optional<std::int32_t> minEngine) const {
    const std::optional<VersionLine> newest = Newest();
    const std::int32_t previous = newest ? newest->content.game : 0;
    if (version <= previous)
        throw std::invalid_argument(fmt::format("the version of a release must be above {}", previous));
    // A first release takes only its own version as the bound, and later ones inherit it: release
    // 3, then 5 without `minEngine`, leaves it at 3.
    const VersionLine line{minEngine.value_or(newest ? newest->minEngine : version), {version, 0}};
    if (line.minEngine < 0 || line.minEngine > version)
        throw std::invalid_argument("the oldest client that may update must be between 0 and the release's version");

    const Manifest manifest = Describe(content, newest ? UnpatchedFilesOf(newest->content) : Manifest(), line.content);
    WriteFolder(line.content, manifest, content);
    // Comes after the folder is written, so a failure there leaves the caller's tree as it was.
    content[std::string(CHECKSUM_BUNDLE_NAME)] = BundleOf(manifest, m_Limits);

    // The new files come first, since later runs only renew those that exist. Clients that are too old keep theirs,
    // which is how they learn that they are.
    for (const std::int32_t engine : {version, line.minEngine})
        WriteFileAtomically(VersionFileOf(std::to_string(engine)), line.ToString());
    for (const fs::path& file : VersionFiles())
        WriteFileAtomically(file, line.ToString());
    return line;
}

VersionLine Publisher::PublishPatch(const FileTree& content) const {
    std::optional<VersionLine> line = Newest();
    if (!line)
        throw std::invalid_argument(m_Site.string() + " has no release to patch");
    const Manifest release = ManifestAt({line->content.game, 0});
    const Manifest current = line->content.patch > 0 ? MergeManifests(release, ManifestAt(line->content)) : release;

    // Must come before Describe, which stamps changed files with this number.
    ++line->content.patch;
    const Manifest next = Describe(content, current, line->content);
    if (DifferenceOf(current, next).empty())
        throw std::invalid_argument("no file that can be patched has changed");
    // The difference is from the release, not from the last patch. If patch 1 changed one file and
    // patch 2 another, the folder of patch 2 holds both, the first still with patch number 1.
    WriteFolder(line->content, ManifestOf(DifferenceOf(release, next)), content);
    for (const fs::path& file : VersionFiles())
        WriteFileAtomically(file, line->ToString());
    return *line;
}

fs::path Publisher::FolderOf(ContentVersion version) const {
    const fs::path patches = m_Site / REMOTE_PATCH_FOLDER;
    return version.patch > 0 ? patches / version.PatchFolder() : patches / REMOTE_GAME_FOLDER / version.ReleaseFolder();
}

fs::path Publisher::VersionFileOf(std::string_view engine) const {
    return m_Site / ReplaceAll(REMOTE_VERSION_PATH, "{0}", engine);
}

std::vector<fs::path> Publisher::VersionFiles() const {
    std::vector<fs::path> files;
    // Two steps up from an engine's version file is the folder that holds one folder per engine.
    // On a new site it does not exist, and the list stays empty.
    if (const fs::path engines = VersionFileOf("0").parent_path().parent_path(); fs::exists(engines)) {
        for (const fs::directory_entry& engine : fs::directory_iterator(engines)) {
            if (const fs::path file = VersionFileOf(engine.path().filename().string()); fs::exists(file))
                files.push_back(file);
        }
    }
    return files;
}

std::optional<VersionLine> Publisher::Newest() const {
    std::optional<VersionLine> newest;
    for (const fs::path& file : VersionFiles()) {
        const std::optional<VersionLine> line = VersionLine::Parse(ReadFile(file));
        if (!line)
            throw FormatError(file.string() + " holds no version line");
        // The files can disagree when a run stopped while renewing them, and directories are
        // listed in no fixed order, so the highest version counts.
        if (!newest || line->content > newest->content)
            newest = line;
    }
    return newest;
}

Manifest Publisher::ManifestAt(ContentVersion version) const {
    const auto bundle = Plinth::Bundle::LoadFromMemory(ReadFile(FolderOf(version) / CHECKSUM_BUNDLE_NAME));
    return ManifestOf(CResourceCheckSumData::TakeFrom(*bundle)->GlobalData);
}

// A file that a patch has touched never gets its release's version back. A client whose download of that patch was cut
// off still lists that version, though it holds the patch's bytes, and would take them for current.
Manifest Publisher::UnpatchedFilesOf(ContentVersion version) const {
    // The newest patch is enough, since its manifest is taken against the release and not against
    // the patch before it.
    const Manifest patch = version.patch > 0 ? ManifestAt(version) : Manifest();
    Manifest files;
    for (const auto& [name, entry] : ManifestAt({version.game, 0})) {
        if (!patch.contains(name))
            files.insert_or_assign(name, entry);
    }
    return files;
}

void Publisher::WriteFolder(ContentVersion version, const Manifest& manifest, const FileTree& content) const {
    PackageLayout layout;
    layout.Add(manifest, m_Limits, version.patch > 0, version.game);
    FileTree files = PackagesOf(layout, content);
    // The code bundle gets a file under its own name, but a patch that leaves the code alone has
    // none.
    if (const auto code = content.find(std::string(CODE_BUNDLE_PATH));
        code != content.end() && manifest.contains(CODE_BUNDLE_PATH))
        files[std::string(CODE_BUNDLE_FILENAME)] = code->second;
    files[std::string(CHECKSUM_BUNDLE_NAME)] = BundleOf(manifest, m_Limits);

    // Each file is replaced whole, but the folder is not, so callers renew the version files only
    // after this returns.
    for (const auto& [name, bytes] : files)
        WriteFileAtomically(FolderOf(version) / name, bytes);
}

} // namespace Quill::Pack
