#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Plinth {

void DrawOrder::Begin(RenderPass& pass) {
    m_Pass = &pass;
    m_Submitted.clear();
}

void DrawOrder::Clear(std::optional<Color> color) {
    DrawWaiting();
    m_Pass->Clear(color);
}

void DrawOrder::Finish() {
    DrawWaiting();
    m_Pass = nullptr;
}

void DrawOrder::DrawWaiting() {
    if (!m_Pass)
        throw std::logic_error("a draw order was used outside a pass");
    // The position breaks ties, so that the order is the same on every run without a stable sort's buffer.
    m_Order.resize(m_Submitted.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
    std::ranges::sort(m_Order, {}, [&](std::uint32_t at) {
        const DrawSlot& slot = m_Submitted[at].slot;
        return std::tuple(slot.queue, slot.depth, at);
    });
    for (const std::uint32_t at : m_Order) {
        const auto& [mesh, material, transform, part, slot, extras, block] = m_Submitted[at];
        m_Pass->Draw(*mesh, *material, transform, part, slot.clip, extras, block);
    }
    m_Submitted.clear();
}

} // namespace Plinth
