#include "base/files.h"

#include "base/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace Quill {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : m_Path(path), m_Descriptor(open(RequireWholePath(path).c_str(), flags | O_CLOEXEC, 0644)) {
        if (m_Descriptor < 0)
            Fail("cannot open", m_Path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
    }

    // Hands the descriptor to the caller, who closes it.
    int Release() { return std::exchange(m_Descriptor, -1); }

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

// Closes the descriptors that hold the last references to removed files, so that the disc's work of freeing them is
// done on its own thread. It lives as long as the process.
class Releaser {
public:
    static void Release(int descriptor) {
        static Releaser& releaser = *new Releaser;
        releaser.Add(descriptor);
    }

private:
    Releaser() {
        try {
            std::thread([this] { Run(); }).detach();
            m_Running = true;
        } catch (const std::system_error&) {
            // Without a thread, the caller pays as it would without this.
        }
    }

    void Add(int descriptor) {
        if (!m_Running) {
            close(descriptor);
            return;
        }
        {
            const std::lock_guard lock(m_Mutex);
            m_Waiting.push_back(descriptor);
        }
        m_Wake.notify_one();
    }

    [[noreturn]] void Run() {
        for (;;) {
            std::vector<int> due;
            {
                std::unique_lock lock(m_Mutex);
                m_Wake.wait(lock, [this] { return !m_Waiting.empty(); });
                due.swap(m_Waiting);
            }
            for (const int descriptor : due)
                close(descriptor);
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::vector<int> m_Waiting;
    bool m_Running = false;
};

std::string Escaped(std::string_view text) {
    return ReplaceAll(text, {"\0", 1}, "\\0");
}

} // namespace

const fs::path& RequireWholePath(const fs::path& path) {
    if (path.native().find('\0') != std::string::npos)
        throw FormatError("the path \"" + Escaped(path.native()) + "\" holds a NUL");
    return path;
}

Bytes ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<Bytes> ReadFileIfPresent(const fs::path& path) {
    if (!fs::exists(RequireWholePath(path)))
        return std::nullopt;
    return ReadFile(path);
}

void WriteFileAtomically(const fs::path& path, ByteView bytes) {
    const fs::path temporary = fs::path(RequireWholePath(path)) += PARTIAL_FILE_SUFFIX;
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

FileBatch::~FileBatch() {
    for (std::size_t at = m_Renamed; at < m_Files.size(); ++at) {
        if (m_Files[at].descriptor >= 0)
            close(m_Files[at].descriptor);
        unlink(m_Files[at].temporary.c_str());
    }
}

void FileBatch::Write(const fs::path& path, ByteView bytes) {
    // So many open files at once would reach the limit of a process.
    constexpr std::size_t MAX_OPEN_FILES = 64;
    if (m_Files.size() - m_FirstOpen == MAX_OPEN_FILES)
        SyncOpenFiles();

    fs::path temporary = fs::path(path) += PARTIAL_FILE_SUFFIX;
    MakeFolderOf(path);
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        m_Files.push_back({path, std::move(temporary), file.Release()});
    } catch (const std::exception&) {
        unlink(temporary.c_str());
        throw;
    }
}

void FileBatch::SyncOpenFiles() {
    for (; m_FirstOpen < m_Files.size(); ++m_FirstOpen) {
        Pending& file = m_Files[m_FirstOpen];
        const bool synced = fsync(file.descriptor) == 0;
        const int error = errno;
        close(std::exchange(file.descriptor, -1));
        if (!synced) {
            errno = error;
            Fail("cannot sync", file.temporary);
        }
    }
}

void FileBatch::Commit() {
    SyncOpenFiles();
    std::vector<fs::path> folders;
    for (; m_Renamed < m_Files.size(); ++m_Renamed) {
        fs::rename(m_Files[m_Renamed].temporary, m_Files[m_Renamed].path);
        folders.push_back(FolderOf(m_Files[m_Renamed].path));
    }
    std::ranges::sort(folders);
    const auto [last, end] = std::ranges::unique(folders);
    folders.erase(last, end);
    for (const fs::path& folder : folders)
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    m_Files.clear();
    m_FirstOpen = m_Renamed = 0;
}

bool RemoveLargeFile(const fs::path& path, std::error_code& error) noexcept {
    error.clear();
    if (path.native().find('\0') != std::string::npos) {
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // While a descriptor holds the file, removing its name frees nothing, and costs nothing.
    const int held = open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    int result = unlink(path.c_str());
    if (result != 0 && errno == EISDIR)
        result = rmdir(path.c_str());
    const int cause = errno;
    if (held >= 0 && result == 0)
        Releaser::Release(held);
    else if (held >= 0)
        close(held);
    if (result == 0)
        return true;
    if (cause != ENOENT)
        error.assign(cause, std::generic_category());
    return false;
}

bool RemoveLargeFile(const fs::path& path) {
    std::error_code error;
    const bool removed = RemoveLargeFile(RequireWholePath(path), error);
    if (error)
        throw fs::filesystem_error("cannot remove", path, error);
    return removed;
}

void RemoveFileDurably(const fs::path& path) {
    if (RemoveLargeFile(path))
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
        throw FormatError("the file name \"" + Escaped(name) + "\" leaves its folder");
    return folder / name;
}

} // namespace Quill
