#pragma once

#include "base/object.h"
#include "engine/graphics/texture.h"

#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace PlinthImageLoader::Cache {

// A map that remembers the order of use, the most recent first. Any thread may use it; readers share the lock, and a
// hit takes it alone to move its key to the front.
template <class K, class V>
class LinkedDictionary {
public:
    void Set(const K& key, V value) {
        const std::unique_lock lock(m_Lock);
        if (const auto found = m_Dictionary.find(key); found != m_Dictionary.end()) {
            m_LinkedList.erase(found->second.place);
            m_Dictionary.erase(found);
        }
        m_LinkedList.push_front(key);
        m_Dictionary.emplace(key, Entry{std::move(value), m_LinkedList.begin()});
    }

    std::optional<V> TryGet(const K& key) {
        {
            const std::shared_lock lock(m_Lock);
            if (!m_Dictionary.contains(key))
                return std::nullopt;
        }
        const std::unique_lock lock(m_Lock);
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end())
            return std::nullopt;
        m_LinkedList.splice(m_LinkedList.begin(), m_LinkedList, found->second.place);
        return found->second.value;
    }

    void Remove(const K& key) {
        const std::unique_lock lock(m_Lock);
        const auto found = m_Dictionary.find(key);
        if (found == m_Dictionary.end())
            return;
        m_LinkedList.erase(found->second.place);
        m_Dictionary.erase(found);
    }

    // Nothing when empty.
    void RemoveLast() {
        const std::unique_lock lock(m_Lock);
        if (m_LinkedList.empty())
            return;
        m_Dictionary.erase(m_LinkedList.back());
        m_LinkedList.pop_back();
    }

    // The least recently used key; none when empty.
    std::optional<K> GetTailKey() const {
        const std::shared_lock lock(m_Lock);
        if (m_LinkedList.empty())
            return std::nullopt;
        return m_LinkedList.back();
    }

    std::int32_t Count() const {
        const std::shared_lock lock(m_Lock);
        return static_cast<std::int32_t>(m_Dictionary.size());
    }

private:
    struct Entry {
        V value;
        typename std::list<K>::iterator place;
    };

    mutable std::shared_mutex m_Lock;
    std::unordered_map<K, Entry> m_Dictionary;
    std::list<K> m_LinkedList;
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
// when over its capacity. Its lock is taken before the dictionary's, never after.
class LRUMemoryCache final : public AbstractMemoryCache {
public:
    explicit LRUMemoryCache(std::int64_t capacity) : AbstractMemoryCache(capacity) {}

    Quill::Ref<Plinth::Texture> Get(const std::string& url) override;
    void Set(const std::string& url, Plinth::Texture* texture) override;

    std::int64_t Size() const;
    std::int32_t Count() const { return linkedDictionary.Count(); }

private:
    static std::int64_t BytesOf(const Plinth::Texture& texture);

    mutable std::mutex m_Lock;
    std::int64_t size = 0;
    LinkedDictionary<std::string, Quill::Ref<Plinth::Texture>> linkedDictionary;
};

} // namespace PlinthImageLoader::Cache
