#pragma once

#include "base/text.h"
#include "patch/manifest.h"

// A package is a header and then files, back to back. It has no index: the publisher and the client both work out
// from the manifest which file lies where.
namespace Quill::Patch {

inline constexpr ByteView PACKAGE_HEADER = "VOLKPKG";

struct FilePackageInfo {
    // Shared by the files of one package.
    SharedName package;
    std::int32_t offset = 0;

    bool operator==(const FilePackageInfo&) const = default;
};

// Deals files out to a numbered run of packages. The file that reaches a limit is the last of its package.
class PackageBuilder : public Object {
public:
    PackageBuilder(std::string basePath, std::int32_t maxfile, std::int32_t maxsize);

    // These three answer the size of the package that they close, or -1 when they close none.
    std::int32_t Append(std::int32_t size, FilePackageInfo& place);
    std::int32_t Flush();
    std::int32_t Close(std::string& name);

    void UpdatePackageName();

    std::int32_t fileheadersize = static_cast<std::int32_t>(PACKAGE_HEADER.size());
    std::int32_t filecount = 0;
    std::int32_t filesize = fileheadersize;
    std::int32_t maxfile;
    std::int32_t maxsize;
    std::string basePath;
    std::int32_t fileIndex = 0;
    std::string packageName;

private:
    // What the files that are appended share, so that placing a file copies no text.
    SharedName m_Placing;
};

// Where the files of one or more manifests lie.
class PackageLayout : public Object {
public:
    // Packs the release's manifest, or that of a patch to `gameVersion`. A file that was placed before moves to its
    // new package. Raises `FormatError` for limits or sizes that make no sense.
    void Add(const Manifest& manifest, const PackageMetaInfo& limits, bool isPatch, std::int32_t gameVersion);

    // How long the package is on the server.
    std::int64_t BodySize(std::string_view package) const;

    // A deletion marker is packed as a file of -1 bytes, so each makes its package's size one less than its body.
    TextMap<std::int32_t> packageSizes;
    TextMap<std::int32_t> markerCounts;
    NameTable<FilePackageInfo> filePackages;
};

} // namespace Quill::Patch
