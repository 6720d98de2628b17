#include "base/files.h"

#include "base/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Quill {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : m_Path(path), m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_Descriptor < 0)
            Fail("cannot open", m_Path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(m_Descriptor); }

    Bytes ReadAll() {
        struct stat status {};
        if (fstat(m_Descriptor, &status) != 0)
            Fail("cannot read", m_Path);
        // One spare byte lets the read that finds the end happen without growing.
        Bytes bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
        for (std::size_t filled = 0;;) {
            if (filled == bytes.size())
                bytes.resize(filled * 2 + 4096);
            const ssize_t count = read(m_Descriptor, bytes.data() + filled, bytes.size() - filled);
            if (count == 0) {
                bytes.resize(filled);
                return bytes;
            }
            if (count > 0)
                filled += static_cast<std::size_t>(count);
            else if (errno != EINTR)
                Fail("cannot read", m_Path);
        }
    }

    void WriteAll(ByteView bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("cannot write", m_Path);
        }
    }

    void Sync() {
        if (fsync(m_Descriptor) != 0)
            Fail("cannot sync", m_Path);
    }

private:
    fs::path m_Path;
    int m_Descriptor;
};

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

// A name is only made or removed for good once its folder is synced.
void SyncFolderOf(const fs::path& path) {
    OpenFile(FolderOf(path), O_RDONLY | O_DIRECTORY).Sync();
}

void MakeFolderOf(const fs::path& path) {
    const fs::path folder = FolderOf(path);
    if (fs::exists(folder))
        return;
    MakeFolderOf(folder);
    fs::create_directory(folder);
    SyncFolderOf(folder);
}

} // namespace

Bytes ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<Bytes> ReadFileIfPresent(const fs::path& path) {
    if (!fs::exists(path))
        return std::nullopt;
    return ReadFile(path);
}

void WriteFileAtomically(const fs::path& path, ByteView bytes) {
    const fs::path temporary = fs::path(path) += PARTIAL_FILE_SUFFIX;
    MakeFolderOf(path);
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        fs::rename(temporary, path);
    } catch (const std::exception&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

void RemoveFileDurably(const fs::path& path) {
    if (fs::remove(path))
        SyncFolderOf(path);
}

// Checked for every file of a build while an update is planned, so it walks the name without copying it.
bool IsSafeRelativeName(std::string_view name) {
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    if (name.empty() || isSeparator(name.front()) || name.find('\0') != std::string_view::npos)
        return false;
    for (auto step = name.begin();;) {
        const auto end = std::find_if(step, name.end(), isSeparator);
        if (std::string_view(step, end) == "..")
            return false;
        if (end == name.end())
            return true;
        step = end + 1;
    }
}

fs::path PathBelow(const fs::path& folder, std::string_view name) {
    if (!IsSafeRelativeName(name))
        throw FormatError("the file name \"" + ReplaceAll(name, {"\0", 1}, "\\0") + "\" leaves its folder");
    return folder / name;
}

} // namespace Quill
