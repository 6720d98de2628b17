#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "script/value.h"

#include <filesystem>

namespace Quill::Core {

// Whole files for scripts. Saving makes missing folders and replaces the file in one step; the path must name a
// folder. Loading answers nothing for a file that does not exist. Other file errors are raised.
class CFileTools {
public:
    static constexpr int BUFFER_LENGTH = 10000;

    static void SaveFile(const std::filesystem::path& path, std::string_view text);
    static void SaveBinaryFile(const std::filesystem::path& path, ByteView bytes);
    static NullableText LoadFile(const std::filesystem::path& path);
    static std::optional<Bytes> LoadBinaryFile(const std::filesystem::path& path);

    // In the format of core/value_archive.h. These two log their errors instead of raising them.
    static void SaveSerializableObj(const std::filesystem::path& path, const Script::Value& value);
    static Script::Value LoadSerializableObj(const std::filesystem::path& path);

    static Bytes AppendByteArrays(ByteView a, std::size_t countOfA, ByteView b, std::size_t countOfB);
    // The platform backs up nothing by itself, so there is nothing to exclude a file from.
    static void SetFileNoBackup(const std::filesystem::path&) {}
};

} // namespace Quill::Core
