#pragma once

#include "pack/packer.h"
#include "patch/manifest.h"
#include "patch/versions.h"

#include <optional>

namespace Quill::Pack {

inline constexpr Patch::PackageMetaInfo DEFAULT_LIMITS{
    .recentPatchCount = 5, .recentMaxFile = 200, .recentMaxSize = 4 << 20, .oldMaxFile = 1000, .oldMaxSize = 16 << 20};

// Gives a packed game the manifest of one that has not been released: its files have a version that no release has.
void AddManifest(FileTree& content);

// Keeps the static file tree that the update service and the CDN serve, as docs/publishing.md describes.
//
// What has been published never changes, except for the version files. They are written last, so the tree may be
// served meanwhile and a run that was cut off before them may be repeated.
class Publisher {
public:
    explicit Publisher(std::filesystem::path site, Patch::PackageMetaInfo limits = DEFAULT_LIMITS);

    // Also puts the release's manifest into `content`, which is then what a client of that version ships with.
    // Without `minEngine` the clients that could update still can.
    Patch::VersionLine PublishRelease(FileTree& content, std::int32_t version,
                                      std::optional<std::int32_t> minEngine = {}) const;
    // The next patch of the newest release.
    Patch::VersionLine PublishPatch(const FileTree& content) const;

    // The folder of a release, or with a patch number above 0 that of the patch.
    std::filesystem::path FolderOf(Patch::ContentVersion version) const;

private:
    std::vector<std::filesystem::path> VersionFiles() const;
    std::filesystem::path VersionFileOf(std::string_view engine) const;
    std::optional<Patch::VersionLine> Newest() const;
    Patch::Manifest ManifestAt(Patch::ContentVersion version) const;
    Patch::Manifest UnpatchedFilesOf(Patch::ContentVersion version) const;
    void WriteFolder(Patch::ContentVersion version, const Patch::Manifest& manifest, const FileTree& content) const;

    std::filesystem::path m_Site;
    Patch::PackageMetaInfo m_Limits;
};

} // namespace Quill::Pack
