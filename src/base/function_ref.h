#pragma once

#include <type_traits>
#include <utility>

namespace Quill {

template <class Signature>
class FunctionRef;

// A parameter that borrows a lambda for the length of a call. It never allocates, and must not be stored.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
        requires std::is_invocable_r_v<R, const F&, Args...>
    FunctionRef(const F& function)
        : m_Function(&function), m_Call([](const void* erased, Args... args) -> R {
              return static_cast<R>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
          }) {}

    R operator()(Args... args) const { return m_Call(m_Function, std::forward<Args>(args)...); }

private:
    const void* m_Function;
    R (*m_Call)(const void*, Args...);
};

} // namespace Quill
