#pragma once

#include "engine/transfer.h"
#include "patch/download_plan.h"

#include <filesystem>

namespace Quill::Patch {

// Takes a package into a file as it comes, and the checksums of the wanted files on the way, so that no package is
// ever held whole. The request's thread feeds it; once the request has succeeded, the main thread unpacks it.
class PackageDownload final : public Plinth::BodySink {
public:
    // Replaces whatever the file holds.
    PackageDownload(std::filesystem::path file, PlannedPackage package);
    ~PackageDownload() override;

    void Take(ByteView piece) override;
    void Close() override;

    // Checks all that `PlannedPackage::Unpack` checks, and only then hands each wanted file to `keep`.
    // Raises `FormatError` at the first fault.
    void Unpack(FunctionRef<void(const std::string& name, ByteView content)> keep) const;

private:
    struct Wanted {
        const DownloadFileInfo* file;
        Md5Hasher hasher;
        std::int64_t begin;
        std::int64_t end;
    };

    void Check() const;

    const std::filesystem::path m_File;
    const PlannedPackage m_Package;
    int m_Descriptor = -1;
    // By where they begin. Those before the first open one are complete.
    std::vector<Wanted> m_Wanted;
    std::size_t m_FirstOpen = 0;
    std::vector<Md5Digest> m_Digests;
    Bytes m_Header;
    std::int64_t m_Received = 0;
};

} // namespace Quill::Patch
