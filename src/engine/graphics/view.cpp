#include "engine/graphics/view.h"

#include <algorithm>

namespace Plinth {
namespace {

std::vector<View*>& Views() {
    static auto& views = *new std::vector<View*>;
    return views;
}

} // namespace

std::span<View* const> View::Running() {
    std::vector<View*>& views = Views();
    std::ranges::sort(views, {}, [](const View* view) { return std::pair(view->m_Depth, view->m_Serial); });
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
