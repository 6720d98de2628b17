#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>

namespace Plinth {
namespace Detail {

// What casting an object to `T` gives, learned per concrete class: a concrete class fixes where its `T` part lies
// from the start of the whole object, or that it has none, so the search through the class hierarchy, which compares
// mangled names, runs once per class instead of at every cast. Each thread learns its own.
template <class T>
struct CastTable {
    static constexpr std::ptrdiff_t NONE = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr unsigned SIZE = 8;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = NONE;
    };
    Entry entries[SIZE];
    unsigned next = 0;
};

template <class T>
inline thread_local CastTable<T> t_CastTable;

} // namespace Detail

// `dynamic_cast<T*>(object)` for a polymorphic `object`, without the hierarchy search once its class has been seen.
template <class T, class From>
T* LearnedCast(From* object) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_base_of_v<Plain, std::remove_cv_t<From>>) {
        return object;
    } else {
        if (!object)
            return nullptr;
        using Table = Detail::CastTable<Plain>;
        Table& table = Detail::t_CastTable<Plain>;
        const std::type_info* type = &typeid(*object);
        auto* whole = static_cast<char*>(dynamic_cast<void*>(const_cast<std::remove_cv_t<From>*>(object)));
        for (const typename Table::Entry& entry : table.entries) {
            if (entry.type == type)
                return entry.offset == Table::NONE ? nullptr : reinterpret_cast<Plain*>(whole + entry.offset);
        }
        Plain* found = dynamic_cast<Plain*>(const_cast<std::remove_cv_t<From>*>(object));
        typename Table::Entry& learned = table.entries[table.next++ % Table::SIZE];
        learned.type = type;
        learned.offset = found ? reinterpret_cast<char*>(found) - whole : Table::NONE;
        return found;
    }
}

} // namespace Plinth
