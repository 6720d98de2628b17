#include "web/memory_cache.h"

namespace PlinthImageLoader::Cache {

std::int64_t LRUMemoryCache::BytesOf(const Plinth::Texture& texture) {
    return static_cast<std::int64_t>(texture.Width()) * texture.Height() * 4;
}

Quill::Ref<Plinth::Texture> LRUMemoryCache::Get(const std::string& url) {
    return linkedDictionary.TryGet(url).value_or(nullptr);
}

void LRUMemoryCache::Set(const std::string& url, Plinth::Texture* texture) {
    if (!texture)
        return;
    const std::lock_guard lock(m_Lock);
    if (const auto old = linkedDictionary.TryGet(url))
        size -= BytesOf(**old);
    size += BytesOf(*texture);
    linkedDictionary.Set(url, texture);
    while (size > capacity) {
        const auto tail = linkedDictionary.GetTailKey();
        if (!tail)
            break;
        if (const auto last = linkedDictionary.TryGet(*tail))
            size -= BytesOf(**last);
        linkedDictionary.Remove(*tail);
    }
}

std::int64_t LRUMemoryCache::Size() const {
    const std::lock_guard lock(m_Lock);
    return size;
}

} // namespace PlinthImageLoader::Cache
