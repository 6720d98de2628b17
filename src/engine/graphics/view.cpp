#include "engine/graphics/view.h"

#include <algorithm>

namespace Plinth {
namespace {

std::vector<Handle<View>>& Views() {
    static auto& views = *new std::vector<Handle<View>>;
    return views;
}

} // namespace

std::span<const Handle<View>> View::Running() {
    std::vector<Handle<View>>& views = Views();
    // A view leaves as it is disabled; one that died without that is dropped here.
    std::erase_if(views, [](const Handle<View>& view) { return !view; });
    std::ranges::sort(views, {}, [](const Handle<View>& view) { return std::pair(view->m_Depth, view->m_Serial); });
    return views;
}

void View::OnEnable() {
    static std::uint64_t lastSerial = 0;
    m_Serial = ++lastSerial;
    Views().push_back(this);
}

void View::OnDisable() {
    std::erase(Views(), this);
}

} // namespace Plinth
