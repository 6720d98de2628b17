#pragma once

#include "base/bytes.h"
#include "base/object.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace Quill::Web::ImageCache {

using Quill::Bytes;
using Quill::ByteView;

// Bytes kept in files of one folder, each named for the 32-bit FNV-1a hash of its key (signed decimal, no
// extension), so that the name says nothing of the address it came from and needs no escaping.
class AbstractDiscCache : public Quill::Object {
public:
    explicit AbstractDiscCache(std::string cachePath) : cachePath(std::move(cachePath)) {}

    // Null or empty data is not kept.
    virtual void Set(const std::string& url, std::optional<ByteView> data) = 0;
    virtual std::optional<Bytes> Get(const std::string& url) = 0;
    // Told whenever a cached file is read or found present.
    virtual void Access(const std::string& url);
    virtual std::string GetPath(const std::string& url) const;
    virtual bool IsExist(const std::string& url) const;
    virtual void Delete(const std::string& url);

    static std::int32_t NameHash(std::string_view key);

    const std::string cachePath;
};

// A disc cache under a budget of bytes (-1: none). The folder is measured when the cache is made, and every write
// and deletion moves the figure, so files left from earlier runs count. A write that would overrun the budget first
// deletes a share of the files, in the order the folder lists them; if it still does not fit, it is dropped.
// Files are written to a temporary name and renamed, so a failed write leaves no partial picture.
class LRUDiscCache final : public AbstractDiscCache {
public:
    LRUDiscCache(std::string cachePath, std::int64_t size);

    void Set(const std::string& url, std::optional<ByteView> data) override;
    std::optional<Bytes> Get(const std::string& url) override;
    void Delete(const std::string& url) override;

    std::int64_t AvailableBytes() const;

private:
    void RemoveCache();

    mutable std::mutex m_Mutex;
    std::int64_t m_AvailableBytes;
};

} // namespace Quill::Web::ImageCache
