/*
 * Keeps the entries in a linked list, which gives the order, and a hash index from key to list
 * node, which gives the lookup. Insertions and removals update both, and lookups ask the index but
 * hand back list iterators. With string keys the index borrows its keys from the nodes, which
 * fixes the order of work: a node is made before its index entry and destroyed after it.
 */
#pragma once

#include "base/text.h"

#include <list>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Quill {

// A hash map that iterates in insertion order. It reads like the standard maps; an iterator stays valid until
// its own entry is erased.
template <class Key, class Value>
class OrderedMap {
    static constexpr bool TEXT_KEYS = std::is_same_v<Key, std::string>;
    // Text keys are indexed by views of the entries' own strings, which never move.
    using Lookup = std::conditional_t<TEXT_KEYS, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // The index holds iterators into its own list, so a member-wise copy would point into `other`.
    // Adding the entries one by one builds a new index in the same order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // `other` is taken by value, so copying is over before anything here changes. List iterators
    // survive a swap, which keeps the swapped index correct.
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_Entries.swap(other.m_Entries);
        m_Index.swap(other.m_Index);
        return *this;
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }

    iterator find(const Lookup& key) {
        const auto found = m_Index.find(key);
        return found != m_Index.end() ? found->second : end();
    }
    const_iterator find(const Lookup& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const Lookup& key) const { return m_Index.contains(key); }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Lookup& key, Args&&... args) {
        if (const iterator found = find(key); found != end())
            return {found, false};
        const iterator added = m_Entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                                 std::forward_as_tuple(std::forward<Args>(args)...));
        // The index key comes from the new node and not from `key`, whose characters may be gone
        // after the call.
        m_Index.emplace(added->first, added);
        return {added, true};
    }

    // An entry that is already there keeps its place.
    void insert_or_assign(const Lookup& key, Value value) {
        if (const iterator found = find(key); found != end())
            found->second = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    Value& operator[](const Lookup& key) { return try_emplace(key).first->second; }

    iterator erase(const_iterator entry) {
        // The index entry goes first, because hashing and comparing a text key reads the string
        // inside the node.
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }

    std::size_t erase(const Lookup& key) {
        const const_iterator found = find(key);
        if (found == m_Entries.cend())
            return 0;
        erase(found);
        return 1;
    }

    void clear() { *this = OrderedMap(); }

private:
    std::list<value_type> m_Entries;
    std::unordered_map<Lookup, iterator> m_Index;
};

} // namespace Quill
