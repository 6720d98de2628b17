/*
 * Declares the classes of the checksum manifest and of the download plan to scripts, and teaches
 * the binder to convert a `SharedName`. The manifest's three classes declare their data with
 * `Stored`, the plan's with `Field`. The quoted names are what scripts look up, so they stay as
 * they are when a C++ member is renamed.
 */
#include "patch/bindings/bindings.h"
#include "patch/download_plan.h"
#include "patch/resource_checksum_data.h"
#include "script/bind.h"

namespace Quill::Script {

// Scripts see a shared name as the text it holds.
template <>
struct Convert<Patch::SharedName> {
    // All three functions hand over to the conversion of `std::string_view`, so a shared name is
    // accepted exactly where text is. The specialization has to stand before the first use that
    // would instantiate the general template.
    static Fit Fits(Stack stack, int index) { return Convert<std::string_view>::Fits(stack, index); }
    static Patch::SharedName Get(Stack stack, int index) { return Convert<std::string_view>::Get(stack, index); }
    static void Push(Stack stack, const Patch::SharedName& name) { Convert<std::string_view>::Push(stack, name); }
};

} // namespace Quill::Script

namespace Quill::Patch {

using namespace Script;

void BindPatchFormats() {
    using std::int32_t, std::uint64_t;

    // `filename` goes through a pair of functions because its type is not `std::string`: the first
    // copies the text out, the second assigns it back. The other stored members are bound by their
    // address.
    Class<CheckSumData>("CheckSumData")
        .Constructor<std::string, int32_t, uint64_t, uint64_t, int32_t, int32_t>()
        .Stored(
            "filename", [](const CheckSumData& entry) { return std::string(entry.filename); },
            [](CheckSumData& entry, const std::string& name) { entry.filename = name; })
        .Stored("filesize", &CheckSumData::filesize)
        .Stored("checksum1", &CheckSumData::checksum1)
        .Stored("checksum2", &CheckSumData::checksum2)
        .Stored("version", &CheckSumData::version)
        .Stored("patchVersion", &CheckSumData::patchVersion)
        .Property("IsDeleted", &CheckSumData::IsDeleted)
        .Method("CompareTo", &CheckSumData::CompareTo);
    Class<PackageMetaInfo>("PackageMetaInfo")
        .Constructor<>()
        .Stored("recentPatchCount", &PackageMetaInfo::recentPatchCount)
        .Stored("recentMaxFile", &PackageMetaInfo::recentMaxFile)
        .Stored("recentMaxSize", &PackageMetaInfo::recentMaxSize)
        .Stored("oldMaxFile", &PackageMetaInfo::oldMaxFile)
        .Stored("oldMaxSize", &PackageMetaInfo::oldMaxSize);
    // The only class here that is declared with a base, `Plinth::Asset`.
    Class<CResourceCheckSumData, Plinth::Asset>("CResourceCheckSumData")
        .Constructor<>()
        .Stored("GlobalData", &CResourceCheckSumData::GlobalData)
        .Stored("packageMetaInfo", &CResourceCheckSumData::packageMetaInfo);

    Class<FilePackageInfo>("Quill.Engine.PatchMgr.FilePackageInfo")
        .Constructor<>()
        .Field("package", &FilePackageInfo::package)
        .Field("offset", &FilePackageInfo::offset);
    // Takes a manifest entry and an offset; no constructor without arguments is declared, so
    // scripts cannot start from an empty one.
    Class<DownloadFileInfo>("Quill.Engine.PatchMgr.DownloadFileInfo")
        .Constructor<CheckSumData, int32_t>()
        .Field("fileinfo", &DownloadFileInfo::fileinfo)
        .Field("offset", &DownloadFileInfo::offset);
    // The builder's running counts and names are declared as fields next to its methods, so
    // renaming or retyping one touches scripts as well.
    Class<PackageBuilder>("Quill.Engine.PatchMgr.PackageBuilder")
        .Constructor<std::string, int32_t, int32_t>()
        .Method("Append", &PackageBuilder::Append)
        .Method("Flush", &PackageBuilder::Flush)
        .Method("Close", &PackageBuilder::Close)
        .Method("UpdatePackageName", &PackageBuilder::UpdatePackageName)
        .Field("fileheadersize", &PackageBuilder::fileheadersize)
        .Field("filecount", &PackageBuilder::filecount)
        .Field("filesize", &PackageBuilder::filesize)
        .Field("maxfile", &PackageBuilder::maxfile)
        .Field("maxsize", &PackageBuilder::maxsize)
        .Field("basePath", &PackageBuilder::basePath)
        .Field("fileIndex", &PackageBuilder::fileIndex)
        .Field("packageName", &PackageBuilder::packageName);
    Class<PackageLayout>("Quill.Engine.PatchMgr.PackageLayout")
        .Constructor<>()
        .Field("packageSizes", &PackageLayout::packageSizes)
        .Field("markerCounts", &PackageLayout::markerCounts)
        .Field("filePackages", &PackageLayout::filePackages);
}

} // namespace Quill::Patch
