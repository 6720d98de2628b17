/*
 * Reads and changes the folder of patched files along with its three records: the version, the
 * list and the names still to be dropped. The records are written atomically, and the list and the
 * drop record share one format. `BeginDropping` notes the names before the new list is written,
 * `EndDropping` removes the files and then the note, and `ResumeDropping` repeats that second half
 * after a cut, with the list deciding what may go.
 */
#include "patch/patch_store.h"

#include "base/files.h"
#include "patch/file_names.h"
#include "patch/patched_list.h"

#include <unordered_set>
#include <utility>

namespace Quill::Patch {
namespace fs = std::filesystem;

fs::path PatchStore::PathOf(std::string_view name) const {
    return PathBelow(m_Folder, name);
}

bool PatchStore::Holds(const CheckSumData& entry) const try {
    const fs::path path = PathOf(entry.filename);
    std::error_code error;
    // The size is compared first, which spares reading and hashing a file that cannot match. On an
    // error `file_size` gives the largest unsigned value, and `cmp_equal` does not take that for
    // an entry size of -1.
    return std::cmp_equal(fs::file_size(path, error), entry.filesize) && !error &&
           entry.HasContentOf(CheckSumData::Of({}, ReadFile(path)));
} catch (const std::exception&) {
    return false;
}

void PatchStore::Drop(std::string_view name) const {
    std::error_code ignored;
    // `PathOf` would raise for an unsafe name, so such a name is passed over.
    if (IsSafeRelativeName(name))
        fs::remove(PathOf(name), ignored);
}

ContentVersion PatchStore::ReadVersion(std::int32_t engineVersion) const try {
    return InstalledVersion(engineVersion, ReadFileIfPresent(PathOf(VERSION_FILENAME)).value_or(""));
} catch (const fs::filesystem_error&) {
    // The same as an unpatched package: engine 5 gives 5.0, for which no list is expected.
    return {engineVersion, 0};
}

void PatchStore::WriteVersion(ContentVersion version) const {
    WriteFileAtomically(PathOf(VERSION_FILENAME), version.ToString());
}

void PatchStore::WriteList(std::span<const CheckSumData> entries) const {
    WriteFileAtomically(PathOf(CHECKSUM_FILENAME), WritePatchedList(entries));
}

std::vector<std::string> PatchStore::Unlisted(std::span<const CheckSumData> entries) const {
    std::unordered_set<std::string> kept{std::string(VERSION_FILENAME), std::string(CHECKSUM_FILENAME),
                                         std::string(DROPPED_FILENAME)};
    for (const CheckSumData& entry : entries) {
        // Files whose entry is a deletion are not kept, so one that still lies in the folder is
        // reported.
        if (!entry.IsDeleted())
            kept.insert(entry.filename);
    }
    std::vector<std::string> unlisted;
    if (!fs::is_directory(m_Folder))
        return unlisted;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(m_Folder)) {
        // Names are made relative with forward slashes, as in "a/b.txt", to compare with those of
        // the list.
        if (std::string name = file.path().lexically_relative(m_Folder).generic_string();
            !file.is_directory() && !kept.contains(name))
            unlisted.push_back(std::move(name));
    }
    return unlisted;
}

void PatchStore::BeginDropping(std::span<const std::string> names) const {
    std::vector<CheckSumData> record;
    for (const std::string& name : names)
        record.push_back(CheckSumData::DeletionOf(name));
    if (!record.empty())
        WriteFileAtomically(PathOf(DROPPED_FILENAME), WritePatchedList(record));
}

// The update is in place by now, so nothing here fails it: whatever stays is taken up at the next start.
void PatchStore::EndDropping(std::span<const std::string> names) const {
    bool gone = true;
    for (const std::string& name : names) {
        // One that has become a folder belongs to the newer build.
        std::error_code error;
        // `remove` answers false both for a file that was already gone and for one that it could
        // not delete. Only the second sets `error`, and only that keeps the record for another
        // try.
        if (IsSafeRelativeName(name) && !fs::is_directory(PathOf(name)) && !fs::remove(PathOf(name), error) && error)
            gone = false;
    }
    if (gone) {
        std::error_code ignored;
        fs::remove(PathOf(DROPPED_FILENAME), ignored);
    }
}

void PatchStore::ResumeDropping() const {
    const std::optional<Bytes> record = ReadFileIfPresent(PathOf(DROPPED_FILENAME));
    if (!record)
        return;
    std::vector<std::string> names;
    // With a list that cannot be read nothing can be told apart, and the check that follows fails on the list.
    try {
        // A missing list is read as an empty one, so that all recorded names may go.
        const Manifest listed =
            ManifestOf(ReadPatchedList(ReadFileIfPresent(PathOf(CHECKSUM_FILENAME)).value_or(WritePatchedList({}))));
        for (const CheckSumData& dropped : ReadPatchedList(*record)) {
            const auto found = listed.find(dropped.filename);
            // If the record names a and b, and the list calls a patched and b deleted, only b is
            // removed.
            if (found == listed.end() || found->second.IsDeleted())
                names.push_back(dropped.filename);
        }
    } catch (const FormatError&) {
        // With no names left, `EndDropping` removes just the record.
        names.clear();
    }
    EndDropping(names);
}

void PatchStore::RemoveList() const {
    // The version goes first: one that is left without its list would fail every later update.
    RemoveFileDurably(PathOf(VERSION_FILENAME));
    RemoveFileDurably(PathOf(CHECKSUM_FILENAME));
}

} // namespace Quill::Patch
