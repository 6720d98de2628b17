#include "core/waitable.h"

#include <algorithm>
#include <stdexcept>

namespace Quill::Core {
namespace {

// Polling and releasing a chain of pairs recurse along it.
constexpr int MAX_DEPTH = 4096;

} // namespace

WaitablePair::WaitablePair(IWaitable& a, IWaitable& b) : m_A(&a), m_B(&b) {
    const auto depthOf = [](const Ref<IWaitable>& part) {
        const Ref<WaitablePair> pair = part.As<WaitablePair>();
        return pair ? pair->m_Depth : 0;
    };
    m_Depth = std::max(depthOf(m_A), depthOf(m_B)) + 1;
    if (m_Depth > MAX_DEPTH)
        throw std::length_error("too many waitables are chained");
}

Ref<IWaitable> operator*(const Ref<IWaitable>& a, const Ref<IWaitable>& b) {
    return New<WaitableAnd>(*a, *b);
}

Ref<IWaitable> operator+(const Ref<IWaitable>& a, const Ref<IWaitable>& b) {
    return New<WaitableOr>(*a, *b);
}

} // namespace Quill::Core
