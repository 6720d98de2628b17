/*
 * Writes a body to a temporary file beside the target and renames it over the target on commit.
 * The constructor opens the file, each piece is appended, and the destructor discards whatever was
 * not committed.
 */
#include "engine/file_sink.h"

#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Plinth {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// Two transfers to one target, or one that was given up and is still writing, never share a file.
fs::path TemporaryBeside(const fs::path& target) {
    // The process id keeps processes apart, the counter the sinks within one.
    static std::atomic<unsigned> made = 0;
    return fmt::format("{}.{}-{}{}", target.native(), getpid(), made++, Quill::PARTIAL_FILE_SUFFIX);
}

} // namespace

FileSink::FileSink(fs::path target)
    : m_Target(Quill::RequireWholePath(target)), m_Temporary(TemporaryBeside(m_Target)) {
    if (m_Target.has_parent_path())
        fs::create_directories(m_Target.parent_path());
    m_Descriptor = open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_Descriptor < 0)
        Fail("cannot open", m_Temporary);
}

FileSink::~FileSink() {
    Discard();
}

void FileSink::Take(Quill::ByteView piece) {
    // A write may take only part of the piece: if 4 of 10 bytes go through, the next round offers
    // 6. One interrupted by a signal is repeated.
    for (Quill::ByteView rest = piece; !rest.empty();) {
        const ssize_t count = write(m_Descriptor, rest.data(), rest.size());
        if (count >= 0)
            rest.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("cannot write", m_Target);
    }
    m_Written += static_cast<std::int64_t>(piece.size());
}

void FileSink::Close() {
    // The descriptor is forgotten before the result is checked, so a failed close is not tried
    // again on a number that may by then belong to another file.
    if (close(std::exchange(m_Descriptor, -1)) != 0)
        Fail("cannot write", m_Target);
}

void FileSink::Commit() {
    if (m_Descriptor >= 0)
        Close();
    std::error_code error;
    fs::rename(m_Temporary, m_Target, error);
    if (error) {
        Discard();
        throw fs::filesystem_error("cannot write", m_Target, error);
    }
    m_Kept = true;
}

void FileSink::Discard() {
    if (m_Descriptor >= 0)
        close(std::exchange(m_Descriptor, -1));
    // The flag also stands for a file that is already removed, so a second call, or the destructor
    // after a commit, does nothing.
    if (!std::exchange(m_Kept, true)) {
        std::error_code ignored;
        Quill::RemoveLargeFile(m_Temporary, ignored);
    }
}

} // namespace Plinth
