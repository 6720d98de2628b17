#include "patch/package_download.h"

#include "base/files.h"
#include "base/scope_exit.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Quill::Patch {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

bool IsInside(const DownloadFileInfo& file, std::int64_t bodySize) {
    const std::int64_t offset = file.offset;
    return offset >= static_cast<std::int64_t>(PACKAGE_HEADER.size()) && file.fileinfo.filesize >= 0 &&
           offset + file.fileinfo.filesize <= bodySize;
}

} // namespace

PackageDownload::PackageDownload(fs::path file, PlannedPackage package)
    : m_File(std::move(file)), m_Package(std::move(package)) {
    // A transfer that was given up may still be writing to the file that was here; it keeps that one to itself.
    RemoveLargeFile(m_File);
    m_Descriptor = open(m_File.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_Descriptor < 0)
        Fail("cannot open", m_File);
    for (const DownloadFileInfo& file : m_Package.files) {
        if (IsInside(file, m_Package.bodySize))
            m_Wanted.push_back({&file, Md5Hasher(), file.offset, std::int64_t{file.offset} + file.fileinfo.filesize});
    }
    std::ranges::sort(m_Wanted, {}, &Wanted::begin);
}

PackageDownload::~PackageDownload() {
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

void PackageDownload::Take(ByteView piece) {
    const std::int64_t start = m_Received;
    const std::int64_t end = start + static_cast<std::int64_t>(piece.size());
    if (m_Header.size() < PACKAGE_HEADER.size())
        m_Header += piece.substr(0, PACKAGE_HEADER.size() - m_Header.size());
    while (m_FirstOpen < m_Wanted.size() && m_Wanted[m_FirstOpen].end <= start)
        ++m_FirstOpen;
    for (std::size_t i = m_FirstOpen; i < m_Wanted.size() && m_Wanted[i].begin < end; ++i) {
        Wanted& wanted = m_Wanted[i];
        if (wanted.end > start) {
            const std::int64_t from = std::max(wanted.begin, start);
            wanted.hasher.Add(piece.substr(from - start, std::min(wanted.end, end) - from));
        }
    }
    for (ByteView rest = piece; !rest.empty();) {
        const ssize_t count = write(m_Descriptor, rest.data(), rest.size());
        if (count >= 0)
            rest.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("cannot write", m_File);
    }
    m_Received = end;
}

void PackageDownload::Close() {
    for (Wanted& wanted : m_Wanted)
        m_Digests.push_back(wanted.hasher.Finish());
    if (close(std::exchange(m_Descriptor, -1)) != 0)
        Fail("cannot write", m_File);
}

void PackageDownload::Check() const {
    if (m_Received != m_Package.bodySize)
        throw FormatError(fmt::format("a package has {} bytes instead of {}", m_Received, m_Package.bodySize));
    if (m_Header != PACKAGE_HEADER)
        throw FormatError("a package lacks its header");
    for (const DownloadFileInfo& file : m_Package.files) {
        if (!IsInside(file, m_Package.bodySize))
            throw FormatError(fmt::format("\"{}\" lies outside its package", file.fileinfo.filename));
    }
    for (std::size_t i = 0; i < m_Wanted.size(); ++i) {
        const CheckSumData& entry = m_Wanted[i].file->fileinfo;
        CheckSumData received{entry.filename, entry.filesize};
        SplitDigest(m_Digests.at(i), received.checksum1, received.checksum2);
        if (!entry.HasContentOf(received))
            throw FormatError(fmt::format("\"{}\" does not match its checksum", entry.filename));
    }
}

void PackageDownload::Unpack(FunctionRef<void(const std::string&, ByteView)> keep) const {
    Check();
    const int descriptor = open(m_File.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        Fail("cannot open", m_File);
    const ScopeExit closing([descriptor] { close(descriptor); });
    Bytes content;
    for (const DownloadFileInfo& file : m_Package.files) {
        content.resize(static_cast<std::size_t>(file.fileinfo.filesize));
        for (std::size_t filled = 0; filled < content.size();) {
            const ssize_t count =
                pread(descriptor, content.data() + filled, content.size() - filled, file.offset + filled);
            if (count > 0)
                filled += static_cast<std::size_t>(count);
            else if (count == 0 || errno != EINTR)
                Fail("cannot read", m_File);
        }
        keep(file.fileinfo.filename, content);
    }
}

} // namespace Quill::Patch
