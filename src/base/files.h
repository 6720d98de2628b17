#pragma once

#include "base/bytes.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Quill {

// Failures raise `std::filesystem::filesystem_error`, which names the file. A path with a NUL in it, which the system
// would take for its end, raises `FormatError` before anything is touched.

const std::filesystem::path& RequireWholePath(const std::filesystem::path& path);

Bytes ReadFile(const std::filesystem::path& path);
// As `ReadFile`, but a file that does not exist is no error.
std::optional<Bytes> ReadFileIfPresent(const std::filesystem::path& path);

// Replaces the file whole or not at all, whenever the process or the power fails. Makes missing folders.
void WriteFileAtomically(const std::filesystem::path& path, ByteView bytes);
// Added to the name of a file while it is being written.
inline constexpr std::string_view PARTIAL_FILE_SUFFIX = ".partial";
// The file stays gone even if the power fails right afterwards. One that does not exist is no error.
void RemoveFileDurably(const std::filesystem::path& path);

// Whether a name from outside stays below any folder: not empty, not absolute, without ".." steps and NUL.
bool IsSafeRelativeName(std::string_view name);
// The one way from an outside name to a path. An unsafe name raises `FormatError`.
std::filesystem::path PathBelow(const std::filesystem::path& folder, std::string_view name);

} // namespace Quill
