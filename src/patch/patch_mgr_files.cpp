/*
 * Supplies checksums, bounded writes, line reading and small file chores for the patcher. `Write`
 * goes through the public `WriteAllBytes`, so a script that stands in for that method also gets
 * the writes made this way. `AddFile`, `RemoveFile` and `RemoveDir` log their failures instead of
 * raising them.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "core/log_mgr.h"
#include "engine/paths.h"
#include "patch/patch_mgr.h"
#include "script/hotfix.h"

#include <utility>

// The helpers for files and their checksums.
namespace Quill::Patch {
namespace fs = std::filesystem;
namespace {

ByteView Range(ByteView data, std::int32_t start, std::int32_t count) {
    // Added in 64 bits, since two large 32-bit values would overflow. Of 10 bytes, start 6 with
    // count 4 passes, 7 with 4 raises, and 10 with 0 gives an empty range.
    if (start < 0 || count < 0 || std::cmp_greater(std::int64_t{start} + count, data.size()))
        throw std::out_of_range("the range lies outside the bytes");
    return data.substr(start, count);
}

fs::path PersistentPath(std::string_view name) {
    return PathBelow(Plinth::Paths::PersistentData(), name);
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    // Goes by UTF-16 units, so a character outside the basic plane becomes two question marks.
    for (const char16_t unit : ToUtf16(text))
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

} // namespace

void PatchMgr::CalculateChecksum(ByteView data, std::uint64_t& checksum1, std::uint64_t& checksum2) {
    HOTFIX_STATIC(PatchMgr, CalculateChecksum, data, Script::Out(checksum1), Script::Out(checksum2));
    ComputeChecksum(data, checksum1, checksum2);
}

void PatchMgr::CalculateChecksum(ByteView data, std::int32_t start, std::int32_t count, std::uint64_t& checksum1,
                                 std::uint64_t& checksum2) {
    HOTFIX_STATIC(PatchMgr, CalculateChecksum, data, start, count, Script::Out(checksum1), Script::Out(checksum2));
    ComputeChecksum(Range(data, start, count), checksum1, checksum2);
}

void PatchMgr::WriteAllBytes(const std::string& path, ByteView data, std::int32_t start, std::int32_t count) {
    HOTFIX(PatchMgr, WriteAllBytes, path, data, start, count);
    WriteFileAtomically(path, Range(data, start, count));
}

void PatchMgr::Write(const fs::path& path, ByteView bytes) {
    // `WriteAllBytes` counts in 32 bits, so a larger size is refused before the cast could change
    // it.
    if (!std::in_range<std::int32_t>(bytes.size()))
        throw std::length_error(path.string() + " is too large");
    WriteAllBytes(path, bytes, 0, static_cast<std::int32_t>(bytes.size()));
}

std::optional<std::vector<std::string>> PatchMgr::ReadFileLines(const std::string& path) const {
    HOTFIX(PatchMgr, ReadFileLines, path);
    std::string text;
    try {
        // Pairs are replaced first; otherwise each `\r\n` would turn into two line ends.
        text = ReplaceAll(ReplaceAll(WithoutByteOrderMark(ReadFile(path)), "\r\n", "\n"), "\r", "\n");
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
    std::vector<std::string_view> lines = Split(text, '\n');
    // A final line end leaves an empty last piece, which is no line: `a\n` gives one line, `a\n\n`
    // two, and an empty file none.
    if (lines.back().empty())
        lines.pop_back();
    // Copied, because the views point into the local `text`.
    return std::vector<std::string>(lines.begin(), lines.end());
}

void PatchMgr::CreateDirIfNotExist(const std::string& path) {
    HOTFIX(PatchMgr, CreateDirIfNotExist, path);
    fs::create_directories(path);
}

// This platform has no backup service to keep a file from.
void PatchMgr::SetFileNoBackup(const std::string& path) {
    HOTFIX(PatchMgr, SetFileNoBackup, path);
}

void PatchMgr::AddFile(const std::string& name, std::string_view text) {
    HOTFIX(PatchMgr, AddFile, name, text);
    // The path is built inside the guarded call, so a name that is refused is logged too.
    Core::LogFailureOf([&] { Write(PersistentPath(name), ToAscii(text)); });
}

void PatchMgr::RemoveFile(const std::string& name) {
    HOTFIX(PatchMgr, RemoveFile, name);
    Core::LogFailureOf([&] {
        // `fs::remove` would also delete an empty folder, hence the test. A missing file is no
        // error.
        if (const fs::path path = PersistentPath(name); !fs::is_directory(path))
            fs::remove(path);
    });
}

void PatchMgr::RemoveDir(const std::string& name) {
    HOTFIX(PatchMgr, RemoveDir, name);
    Core::LogFailureOf([&] {
        // `fs::remove_all` would delete a plain file as well, so only folders get that far.
        if (const fs::path path = PersistentPath(name); fs::is_directory(path))
            fs::remove_all(path);
    });
}

} // namespace Quill::Patch
