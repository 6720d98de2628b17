/*
 * Keeps a byte count in step with a dictionary ordered by use: storing a texture takes off what it
 * replaces, adds its own bytes and drops entries from the tail until the count fits the capacity.
 */
#include "web/memory_cache.h"

#include "base/main_thread.h"

#include <stdexcept>

namespace Quill::Web::ImageCache {
namespace {

// Asked once a thread, so that a hit stays a few pointer moves.
void OnMainThread() {
    static thread_local const bool main = Quill::IsMainThread();
    if (!main)
        throw std::logic_error("the memory cache of textures is used off the main thread");
}

} // namespace

std::int64_t LRUMemoryCache::BytesOf(const Plinth::Texture& texture) {
    return static_cast<std::int64_t>(texture.Width()) * texture.Height() * 4;
}

Quill::Ref<Plinth::Texture> LRUMemoryCache::Get(const std::string& url) {
    OnMainThread();
    return m_LinkedDictionary.TryGet(url).value_or(nullptr);
}

void LRUMemoryCache::Set(const std::string& url, Plinth::Texture* texture) {
    OnMainThread();
    if (!texture)
        return;
    const std::lock_guard lock(m_Lock);
    if (const auto old = m_LinkedDictionary.TryGet(url))
        m_Size -= BytesOf(**old);
    m_Size += BytesOf(*texture);
    m_LinkedDictionary.Set(url, texture);
    // The new entry stands in front, so it goes last: one larger than the whole capacity empties
    // the cache, itself included.
    while (m_Size > capacity) {
        const auto tail = m_LinkedDictionary.GetTailKey();
        if (!tail)
            break;
        // This lookup moves the tail entry to the front, so the removal below has to go by key.
        if (const auto last = m_LinkedDictionary.TryGet(*tail))
            m_Size -= BytesOf(**last);
        m_LinkedDictionary.Remove(*tail);
    }
}

std::int64_t LRUMemoryCache::Size() const {
    const std::lock_guard lock(m_Lock);
    return m_Size;
}

} // namespace Quill::Web::ImageCache
