#pragma once

#include "patch/manifest.h"
#include "patch/versions.h"

#include <filesystem>

namespace Quill::Patch {

// The folder of patched files, with the list that says which of them count and the version that they make.
//
// It stays usable wherever the process or the power fails, because every file is replaced whole and an update keeps
// this order: the files, then the names of what it drops, then the list, then the version, and only then the removal
// of what was dropped. A removal that was cut off is finished at the next start.
class PatchStore {
public:
    explicit PatchStore(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // Raises `FormatError` for a name that leaves the folder.
    std::filesystem::path PathOf(std::string_view name) const;

    // Whether the file is there with this content. One that cannot be read is not.
    bool Holds(const CheckSumData& entry) const;
    // A file that stays does no harm once the list no longer names it, so this cannot fail.
    void Drop(std::string_view name) const;

    ContentVersion ReadVersion(std::int32_t engineVersion) const;
    void WriteVersion(ContentVersion version) const;
    void WriteList(std::span<const CheckSumData> entries) const;
    // The files that the store holds and that a list of this content would not call patched. They can only be left
    // over, from an older build or from a cut.
    std::vector<std::string> Unlisted(std::span<const CheckSumData> entries) const;
    // Drops the files, by way of a record that outlives a cut.
    void BeginDropping(std::span<const std::string> names) const;
    void EndDropping(std::span<const std::string> names) const;
    // Drops what the record names and the list does not call patched; a name that it does is of an update that was
    // cut off before its list, and that update comes again.
    void ResumeDropping() const;
    // Makes every file count as not patched, for good. The folder may then be removed in any order.
    void RemoveList() const;

private:
    std::filesystem::path m_Folder;
};

} // namespace Quill::Patch
