/*
 * Answers where the pages of an item place begin and how many slots a place has. Both tables are
 * keyed by numbers that only the scripts know, so they are filled on the first call that finds
 * them empty. They are allocated once and never freed, so no destructor runs for them at exit.
 */
#include "records/enums/item_places.h"

#include <fmt/core.h>

namespace Quill::Records {
namespace {

// Not run as a static's initialiser, which a script behind the lookup could enter again.
template <class T>
void Build(OrderedMap<std::int32_t, T>& table, std::initializer_list<std::pair<const char*, T>> places) {
    // Filled apart and moved in at the end: if a lookup or the duplicate check raises, `table`
    // stays empty and the next call builds it again.
    OrderedMap<std::int32_t, T> built;
    for (const auto& [name, entry] : places) {
        if (!built.try_emplace(EnumItemPlace::Inst[name], entry).second)
            throw std::runtime_error(fmt::format("duplicate key: EnumItemPlace.{} has another place's value", name));
    }
    table = std::move(built);
}

} // namespace

std::int32_t EnumItemPageBeginIndex::GetPlaceIndex(EnumItemPlace place, std::int32_t page) {
    static auto& beginnings = *new OrderedMap<std::int32_t, std::vector<std::int32_t>>;
    if (beginnings.empty()) {
        Build(beginnings,
              {{"eTask", {1, 1}}, {"eBag", {1, 1, 41, 89}}, {"eWareHouse", {1, 1, 41, 81, 121, 161, 201, 241, 281}}});
    }
    const auto pages = beginnings.find(place);
    // Pages count from 0. For eBag, pages 0 and 1 both begin at 1, page 2 at 41 and page 3 at 89;
    // page 4 gives 0.
    return pages != beginnings.end() && page >= 0 && page < std::ssize(pages->second) ? pages->second[page] : 0;
}

const OrderedMap<std::int32_t, std::uint32_t>& EnumItemPlaceSize::Place2Size() {
    static auto& sizes = *new OrderedMap<std::int32_t, std::uint32_t>;
    if (sizes.empty()) {
        Build(sizes, {{"eBody", 18},
                      {"eTask", 25},
                      {"eDecoration", 6},
                      {"eServant", 5},
                      {"eBoxGrid", 8},
                      {"eSold", 12},
                      {"eWareHouse", 320}});
    }
    return sizes;
}

} // namespace Quill::Records
