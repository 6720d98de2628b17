/*
 * Reads, unpacks and builds zip archives with libzip. Reading one entry and unpacking a whole
 * archive share the same path: `Open` gives the handle, the entry's directory record is looked up,
 * and `ReadEntry` checks and inflates it. Building goes the other way, letting libzip write into a
 * memory source that is copied out once the archive is closed.
 */
#include "engine/zip.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "engine/unzip.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <ctime>

namespace Plinth {
namespace {

using Quill::Bytes;
using Quill::FormatError;
using Quill::ScopeExit;

// No deflate stream grows by more, so a larger claim is false.
constexpr std::uint64_t MAX_EXPANSION = 1032;

// The archive takes `source` over.
zip_t* Open(zip_source_t* source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    // The message below is formatted before this guard runs, so the error's text is still there to
    // be read.
    const ScopeExit forget([&] { zip_error_fini(&error); });
    if (zip_t* archive = source ? zip_open_from_source(source, flags, &error) : nullptr)
        return archive;
    // A failed open leaves the source with its caller, so it is freed here. Freeing null does
    // nothing.
    zip_source_free(source);
    throw FormatError(fmt::format("the archive cannot be opened: {}", zip_error_strerror(&error)));
}

Bytes ReadEntry(zip_t* archive, std::uint64_t archiveSize, const zip_stat_t& status) {
    // Tested before the buffer is allocated, so that a false size cannot ask for huge memory: 10
    // packed bytes may claim at most 10320.
    const bool plausible = status.comp_size <= archiveSize && status.size <= status.comp_size * MAX_EXPANSION;
    if (zip_file_t* file = plausible ? zip_fopen_index(archive, status.index, 0) : nullptr) {
        const ScopeExit close([file] { zip_fclose(file); });
        Bytes content(status.size, '\0');
        // The extra read must give 0. A 1 means more data than the directory claims, and a
        // negative result a failed check.
        char beyond = 0;
        // Reading on to the end is what verifies the checksum.
        if (zip_fread(file, content.data(), content.size()) == std::ssize(content) && zip_fread(file, &beyond, 1) == 0)
            return content;
    }
    throw FormatError(fmt::format("the archive's entry \"{}\" is damaged", status.name));
}

// Unix systems keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, which is octal
// 120777, a link.
bool IsLink(zip_t* archive, const zip_stat_t& status) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, status.index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

// Zip files hold local time, so a fixed date is a different moment in each time zone.
std::time_t FixedDate() {
    // Noon on 1 January 2000, as years count from 1900 and the month stays 0. The -1 lets `mktime`
    // work out daylight saving time.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

bool Add(zip_t* archive, const ZipEntry& entry) {
    // The 0 means that libzip neither copies nor frees the content, so `entry` must live until the
    // archive is closed.
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Only a successful add hands the source to the archive.
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && zip_file_set_mtime(archive, index, FixedDate(), 0) == 0 &&
           (!entry.stored || zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
}

} // namespace

ZipReader::ZipReader(Bytes archive) : m_Bytes(std::move(archive)) {
    // The source points into `m_Bytes`, not the moved-from parameter, so the member must stay
    // unchanged while the archive is open.
    m_Archive = Open(zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr), ZIP_RDONLY);
}

ZipReader::~ZipReader() {
    // Closes without writing, and before `m_Bytes` goes, as members are destroyed after this body.
    zip_discard(m_Archive);
}

Bytes ZipReader::Read(const std::string& name) const {
    zip_stat_t status;
    if (zip_stat(m_Archive, name.c_str(), 0, &status) != 0)
        throw FormatError(fmt::format("the archive has no entry \"{}\"", name));
    return ReadEntry(m_Archive, m_Bytes.size(), status);
}

int ExtractZip(const std::filesystem::path& archive, const std::filesystem::path& folder) {
    const std::uint64_t size = std::filesystem::file_size(archive);
    zip_t* opened = Open(zip_source_file_create(archive.c_str(), 0, 0, nullptr), ZIP_RDONLY);
    const ScopeExit discard([opened] { zip_discard(opened); });
    int files = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(opened, 0); ++index) {
        zip_stat_t status;
        if (zip_stat_index(opened, index, 0, &status) != 0)
            throw FormatError("the archive's directory is damaged");
        // A name that ends in a slash, such as "a/b/", has no file name and becomes a folder.
        // Links are skipped, and neither counts as a file.
        const std::filesystem::path path = Quill::PathBelow(folder, status.name);
        if (!path.has_filename()) {
            std::filesystem::create_directories(path);
        } else if (!IsLink(opened, status)) {
            Quill::WriteFileAtomically(path, ReadEntry(opened, size, status));
            ++files;
        }
    }
    return files;
}

Bytes WriteZip(const std::vector<ZipEntry>& entries) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = Open(buffer, ZIP_TRUNCATE);
    // Closing the archive drops its reference to the buffer, so a second one keeps the result
    // readable. It is taken after `Open`, which frees the buffer itself when it fails.
    zip_source_keep(buffer);
    const ScopeExit release([buffer] { zip_source_free(buffer); });

    const bool added = std::ranges::all_of(entries, [&](const ZipEntry& entry) { return Add(archive, entry); });
    // A successful close frees the archive, but a failed one leaves it to be discarded, after its
    // error text has been read.
    if (!added || zip_close(archive) != 0) {
        const ScopeExit discard([archive] { zip_discard(archive); });
        throw std::runtime_error(fmt::format("the archive cannot be written: {}", zip_strerror(archive)));
    }

    zip_stat_t status;
    if (zip_source_stat(buffer, &status) != 0 || zip_source_open(buffer) != 0)
        throw std::runtime_error("the archive cannot be read back");
    Bytes bytes(status.size, '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    return bytes;
}

} // namespace Plinth
