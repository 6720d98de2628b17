#pragma once

#include "base/object.h"
#include "engine/graphics/texture.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace Quill::Web::ImageCache {

// A lock for sections of a few pointer moves: taking it free costs one exchange, and giving it back one store.
class ShortLock {
public:
    void lock() noexcept {
        while (m_Held.exchange(true, std::memory_order_acquire))
            while (m_Held.load(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    void unlock() noexcept { m_Held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_Held = false;
};

// A map that remembers the order of use, the most recent first. Any thread may use it for keys and values that any
// thread may copy and destroy. The order runs through the map's own entries, which stay in place, so a hit moves a
// few pointers and allocates nothing.
template <class K, class V>
class LinkedDictionary {
public:
    LinkedDictionary() = default;
    LinkedDictionary(const LinkedDictionary&) = delete;

    void Set(const K& key, V value) {
        const std::lock_guard lock(m_Lock);
        if (const auto found = m_Dictionary.find(key); found != m_Dictionary.end()) {
            found->second.value = std::move(value);
            MoveToFront(found->second);
            return;
        }
        Entry& entry = m_Dictionary.emplace(key, Entry{std::move(value)}).first->second;
        entry.key = &m_Dictionary.find(key)->first;
        Link(entry);
    }

    // A hit changes the order, so a lookup holds the lock alone.
    std::optional<V> TryGet(const K& key) {
        const std::lock_guard lock(m_Lock);
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end())
            return std::nullopt;
        MoveToFront(found->second);
        return found->second.value;
    }

    void Remove(const K& key) {
        const std::lock_guard lock(m_Lock);
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end())
            return;
        Unlink(found->second);
        m_Dictionary.erase(found);
    }

    // Nothing when empty.
    void RemoveLast() {
        const std::lock_guard lock(m_Lock);
        if (!m_Last)
            return;
        const K key = *m_Last->key;
        Unlink(*m_Last);
        m_Dictionary.erase(key);
    }

    // The least recently used key; none when empty.
    std::optional<K> GetTailKey() const {
        const std::lock_guard lock(m_Lock);
        if (!m_Last)
            return std::nullopt;
        return *m_Last->key;
    }

    std::int32_t Count() const {
        const std::lock_guard lock(m_Lock);
        return static_cast<std::int32_t>(m_Dictionary.size());
    }

private:
    struct Entry {
        V value;
        const K* key = nullptr;
        Entry* newer = nullptr;
        Entry* older = nullptr;
    };

    void Link(Entry& entry) {
        entry.newer = nullptr;
        entry.older = m_First;
        if (m_First)
            m_First->newer = &entry;
        m_First = &entry;
        if (!m_Last)
            m_Last = &entry;
    }

    void Unlink(Entry& entry) {
        (entry.newer ? entry.newer->older : m_First) = entry.older;
        (entry.older ? entry.older->newer : m_Last) = entry.newer;
    }

    void MoveToFront(Entry& entry) {
        if (m_First == &entry)
            return;
        Unlink(entry);
        Link(entry);
    }

    mutable ShortLock m_Lock;
    std::unordered_map<K, Entry> m_Dictionary;
    Entry* m_First = nullptr;
    Entry* m_Last = nullptr;
};

// Textures by address, held in memory up to a capacity in bytes.
class AbstractMemoryCache : public Quill::Object {
public:
    static constexpr std::int64_t DEFAULT_CAPACITY = 16777216;

    AbstractMemoryCache() = default;
    explicit AbstractMemoryCache(std::int64_t capacity) : capacity(capacity > 0 ? capacity : DEFAULT_CAPACITY) {}

    virtual Quill::Ref<Plinth::Texture> Get(const std::string& url) = 0;
    virtual void Set(const std::string& url, Plinth::Texture* texture) = 0;

    const std::int64_t capacity = DEFAULT_CAPACITY;
};

// Keeps the most recently used textures, counting four bytes a pixel, and lets go of the least recently used ones
// when over its capacity. The main thread alone may use it: it hands out and lets go of texture references, whose
// counts belong to one thread, so any other thread is refused with `std::logic_error`. Its lock is taken before the
// dictionary's, never after.
class LRUMemoryCache final : public AbstractMemoryCache {
public:
    explicit LRUMemoryCache(std::int64_t capacity) : AbstractMemoryCache(capacity) {}

    Quill::Ref<Plinth::Texture> Get(const std::string& url) override;
    void Set(const std::string& url, Plinth::Texture* texture) override;

    std::int64_t Size() const;
    std::int32_t Count() const { return m_LinkedDictionary.Count(); }

private:
    static std::int64_t BytesOf(const Plinth::Texture& texture);

    mutable std::mutex m_Lock;
    std::int64_t m_Size = 0;
    LinkedDictionary<std::string, Quill::Ref<Plinth::Texture>> m_LinkedDictionary;
};

} // namespace Quill::Web::ImageCache
