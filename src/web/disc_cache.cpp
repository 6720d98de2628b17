/*
 * Keeps downloaded bytes as files in one folder and holds their total within a budget. A key is
 * hashed to a file name, and reading, writing and deleting all go through that path.
 * `m_AvailableBytes` is what remains of the budget; it is measured at construction, lowered by
 * writes and raised by deletions, under `m_Mutex`. File errors never reach the caller: they end as
 * a miss or as a picture not kept.
 */
#include "web/disc_cache.h"

#include "base/files.h"
#include "script/hotfix.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace Quill::Web::ImageCache {
namespace {

namespace fs = std::filesystem;

constexpr double EVICTED_SHARE = 0.4;

// An unreadable or missing file counts as 0, so it leaves the budget unchanged.
std::int64_t SizeOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

// Temporary files of an interrupted write are no entries.
bool IsEntry(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error) && entry.path().filename().string().find('.') == std::string::npos;
}

} // namespace

void AbstractDiscCache::Access(const std::string&) {}

std::int32_t AbstractDiscCache::NameHash(std::string_view key) {
    std::uint32_t hash = 2166136261U;
    for (const char c : key) {
        // The cast to an unsigned byte stops characters above 127 from being sign-extended, which
        // would change the hash and so the file name. An empty key keeps the starting value, which
        // is -2128831035 as a signed number.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619U;
    }
    return static_cast<std::int32_t>(hash);
}

std::string AbstractDiscCache::GetPath(const std::string& url) const {
    // Nothing is put between the two parts, so `cachePath` must end with a separator.
    return cachePath + std::to_string(NameHash(url));
}

bool AbstractDiscCache::IsExist(const std::string& url) const {
    std::error_code error;
    return fs::is_regular_file(GetPath(url), error);
}

void AbstractDiscCache::Delete(const std::string& url) {
    std::error_code error;
    fs::remove(GetPath(url), error);
}

LRUDiscCache::LRUDiscCache(std::string cachePath, std::int64_t size)
    : AbstractDiscCache(std::move(cachePath)), m_AvailableBytes(size) {
    if (m_AvailableBytes == -1)
        return;
    std::error_code error;
    // `this->` is needed because the parameter of the same name has been moved from. A folder
    // already over the budget leaves a negative figure: a budget of 100 with 130 bytes on disc
    // gives -30.
    for (fs::directory_iterator it(this->cachePath, error), end; !error && it != end; it.increment(error))
        if (IsEntry(*it))
            m_AvailableBytes -= SizeOf(it->path());
}

std::int64_t LRUDiscCache::AvailableBytes() const {
    const std::lock_guard lock(m_Mutex);
    return m_AvailableBytes;
}

void LRUDiscCache::Set(const std::string& url, std::optional<ByteView> data) {
    HOTFIX(LRUDiscCache, Set, url, data);
    if (!data || data->empty())
        return;
    // A file already present is kept as it is and the new data is ignored.
    if (IsExist(url)) {
        Access(url);
        return;
    }
    const auto length = static_cast<std::int64_t>(data->size());
    {
        // The lock covers the check and the eviction but not the slow write. There is a single
        // round of eviction, then the size is compared again.
        const std::lock_guard lock(m_Mutex);
        if (m_AvailableBytes != -1 && length > m_AvailableBytes) {
            RemoveCache();
            if (length > m_AvailableBytes)
                return;
        }
    }
    try {
        Quill::WriteFileAtomically(GetPath(url), *data);
    } catch (const std::exception&) {
        // A full disc costs the picture its cached copy, not its display.
        return;
    }
    // Charged only now, so a failed write costs the budget nothing.
    const std::lock_guard lock(m_Mutex);
    if (m_AvailableBytes != -1)
        m_AvailableBytes -= length;
}

std::optional<Bytes> LRUDiscCache::Get(const std::string& url) {
    HOTFIX(LRUDiscCache, Get, url);
    std::optional<Bytes> bytes;
    try {
        bytes = Quill::ReadFileIfPresent(GetPath(url));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (bytes)
        Access(url);
    return bytes;
}

void LRUDiscCache::Delete(const std::string& url) {
    const std::string path = GetPath(url);
    // Measured first, as the size is gone once the file is.
    const std::int64_t size = SizeOf(path);
    std::error_code error;
    // Nothing was removed, so nothing is given back to the budget.
    if (!fs::remove(path, error))
        return;
    const std::lock_guard lock(m_Mutex);
    if (m_AvailableBytes != -1)
        m_AvailableBytes += size;
}

// The caller must hold `m_Mutex`. The mutex is not recursive, so calling `Delete` or
// `AvailableBytes` from here would deadlock.
void LRUDiscCache::RemoveCache() {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(cachePath, error), end; !error && it != end; it.increment(error))
        if (IsEntry(*it))
            files.push_back(it->path());
    // The added one makes sure that something goes: 10 files lose 5, and 2 files lose 1. A single
    // file is removed, and an empty folder gives 0.
    const std::size_t count = files.size() < 2
                                  ? files.size()
                                  : static_cast<std::size_t>(static_cast<double>(files.size()) * EVICTED_SHARE) + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t size = SizeOf(files[i]);
        if (fs::remove(files[i], error) && m_AvailableBytes != -1)
            m_AvailableBytes += size;
    }
}

} // namespace Quill::Web::ImageCache
