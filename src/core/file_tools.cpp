#include "core/file_tools.h"

#include "base/files.h"
#include "core/log_mgr.h"
#include "core/value_archive.h"

namespace Quill::Core {
namespace fs = std::filesystem;

void CFileTools::SaveFile(const fs::path& path, std::string_view text) {
    SaveBinaryFile(path, text);
}

void CFileTools::SaveBinaryFile(const fs::path& path, ByteView bytes) {
    if (!path.has_parent_path())
        throw fs::filesystem_error("the path names no folder", path, std::make_error_code(std::errc::invalid_argument));
    WriteFileAtomically(path, bytes);
}

NullableText CFileTools::LoadFile(const fs::path& path) {
    const std::optional<Bytes> bytes = LoadBinaryFile(path);
    return bytes ? NullableText(WellFormed(*bytes)) : std::nullopt;
}

std::optional<Bytes> CFileTools::LoadBinaryFile(const fs::path& path) {
    return fs::is_directory(RequireWholePath(path)) ? std::nullopt : ReadFileIfPresent(path);
}

void CFileTools::SaveSerializableObj(const fs::path& path, const Script::Value& value) {
    try {
        SaveBinaryFile(path, ArchiveValue(value));
    } catch (const std::exception& error) {
        CLogMgr::LogError(error.what());
    }
}

Script::Value CFileTools::LoadSerializableObj(const fs::path& path) {
    try {
        if (const std::optional<Bytes> bytes = LoadBinaryFile(path))
            return RestoreValue(*bytes);
    } catch (const std::exception& error) {
        CLogMgr::LogError(error.what());
    }
    return {};
}

Bytes CFileTools::AppendByteArrays(ByteView a, std::size_t countOfA, ByteView b, std::size_t countOfB) {
    return Bytes(ByteReader(a).Take(countOfA)).append(ByteReader(b).Take(countOfB));
}

} // namespace Quill::Core
