#include "patch/patch_store.h"

#include "base/files.h"
#include "patch/file_names.h"
#include "patch/patched_list.h"

#include <utility>

namespace Quill::Engine {
namespace fs = std::filesystem;

fs::path PatchStore::PathOf(std::string_view name) const {
    return PathBelow(m_Folder, name);
}

bool PatchStore::Holds(const CheckSumData& entry) const try {
    const fs::path path = PathOf(entry.filename);
    std::error_code error;
    return std::cmp_equal(fs::file_size(path, error), entry.filesize) && !error &&
           entry.HasContentOf(CheckSumData::Of({}, ReadFile(path)));
} catch (const std::exception&) {
    return false;
}

void PatchStore::Drop(std::string_view name) const {
    std::error_code ignored;
    if (IsSafeRelativeName(name))
        fs::remove(PathOf(name), ignored);
}

ContentVersion PatchStore::ReadVersion(std::int32_t engineVersion) const try {
    return InstalledVersion(engineVersion, ReadFileIfPresent(PathOf(VERSION_FILENAME)).value_or(""));
} catch (const fs::filesystem_error&) {
    return {engineVersion, 0};
}

void PatchStore::WriteVersion(ContentVersion version) const {
    WriteFileAtomically(PathOf(VERSION_FILENAME), version.ToString());
}

void PatchStore::WriteList(std::span<const CheckSumData> entries) const {
    WriteFileAtomically(PathOf(CHECKSUM_FILENAME), WritePatchedList(entries));
}

void PatchStore::RemoveList() const {
    // The version goes first: one that is left without its list would fail every later update.
    RemoveFileDurably(PathOf(VERSION_FILENAME));
    RemoveFileDurably(PathOf(CHECKSUM_FILENAME));
}

} // namespace Quill::Engine
