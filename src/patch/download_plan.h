#pragma once

#include "base/function_ref.h"
#include "base/ordered_map.h"
#include "patch/package_builder.h"
#include "patch/patch_store.h"

namespace Quill::Patch {

struct DownloadFileInfo {
    CheckSumData fileinfo;
    std::int32_t offset = 0;
};

// A package that must be fetched, and the files that are wanted from it.
struct PlannedPackage {
    // As the packing rule counts it, and as the server has it.
    std::int32_t size = 0;
    std::int64_t bodySize = 0;
    std::vector<DownloadFileInfo> files;

    // Hands each wanted file to `keep` once its checksum is verified. Raises `FormatError` at the first fault.
    void Unpack(ByteView body, FunctionRef<void(const std::string& name, ByteView content)> keep) const;
};

// What it takes to turn the build that the client has into the newest one.
struct DownloadPlan {
    // By name, in the order in which they were first needed.
    OrderedMap<std::string, PlannedPackage> packages;
    // The code bundle, when it is needed.
    std::optional<CheckSumData> code;
    // The bytes to be fetched.
    std::int64_t totalSize = 0;
    // Files of the old build that the new one lacks.
    std::vector<std::string> dropped;

    // Opens a stored file only where the versions differ. Raises `FormatError` for a file that is in no package.
    static DownloadPlan Make(const Manifest& local, const Manifest& remote, const PackageLayout& layout,
                             const PatchStore& store);

    bool IsEmpty() const { return packages.empty() && !code; }
};

} // namespace Quill::Patch
