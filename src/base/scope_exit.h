#pragma once

#include <utility>

namespace Quill {

// Runs a function when the scope is left, by whatever way. The function must not raise.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F function) : m_Function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Function(); }

private:
    F m_Function;
};

} // namespace Quill
