#pragma once

#include "base/bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Quill {

// Failures raise `std::filesystem::filesystem_error`, which names the file. A path with a NUL in it, which the system
// would take for its end, raises `FormatError` before anything is touched.

const std::filesystem::path& RequireWholePath(const std::filesystem::path& path);

Bytes ReadFile(const std::filesystem::path& path);
// As `ReadFile`, but a file that does not exist is no error.
std::optional<Bytes> ReadFileIfPresent(const std::filesystem::path& path);

// Replaces the file whole or not at all, whenever the process or the power fails. Makes missing folders.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);
// Files that replace their namesakes together, each whole or not at all whenever the process or the power fails.
// Each is written under a temporary name at once; `Commit` syncs them all, then renames them all, then syncs their
// folders, which costs one wait for the disc where one file after another would cost one each. Whatever is not
// committed is removed when the batch ends.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    ~FileBatch();

    // Makes missing folders. A file that cannot be written is no part of the batch.
    void Write(const std::filesystem::path& path, ByteView bytes);
    // Raises at the first file that cannot take its place. Those before it have theirs.
    void Commit();

private:
    struct Pending {
        std::filesystem::path path;
        std::filesystem::path temporary;
        int descriptor = -1;
    };

    void SyncOpenFiles();

    std::vector<Pending> m_Files;
    // Those before are closed, and those before `m_Renamed` have their names.
    std::size_t m_FirstOpen = 0;
    std::size_t m_Renamed = 0;
};

// Added to the name of a file while it is being written.
inline constexpr std::string_view PARTIAL_FILE_SUFFIX = ".partial";
// Removes a file, or an empty folder. The name is free when this returns, and a new file may take it at once; the room
// that the file took is given back on a thread of its own, since for a large file that the disc has written this takes
// seconds. One that does not exist is no error, and the answer says whether one was there.
bool RemoveLargeFile(const std::filesystem::path& path);
bool RemoveLargeFile(const std::filesystem::path& path, std::error_code& error) noexcept;
// As `RemoveLargeFile`, and the file stays gone even if the power fails right afterwards.
void RemoveFileDurably(const std::filesystem::path& path);

// Whether a name from outside stays below any folder: not empty, not absolute, without ".." steps and NUL.
bool IsSafeRelativeName(std::string_view name);
// The one way from an outside name to a path. An unsafe name raises `FormatError`.
std::filesystem::path PathBelow(const std::filesystem::path& folder, std::string_view name);

} // namespace Quill
