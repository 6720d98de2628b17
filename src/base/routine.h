#pragma once

#include "base/object.h"

#include <coroutine>
#include <exception>
#include <type_traits>

namespace Quill {

// A resumable sequence of steps, each ending in a yielded object or in nothing. What a yield waits for is up to
// the runner. Copies share one sequence, which starts at the first `Step`.
//
//     Routine Door::Open(std::string sound) {
//         co_yield Load(sound);
//         co_yield nullptr;
//     }
//
// Take parameters by value, and never make a routine of a capturing lambda. A routine that is a method of an
// `Object` keeps that object's memory.
class Routine {
public:
    // The steps themselves: a C++ coroutine, or a script's.
    class Body : public Object {
    public:
        bool Step();
        const Ref<Object>& Current() const { return m_Current; }

    protected:
        // Runs to the next yield and stores it; false at the end. Not called again after the end or a failure.
        virtual bool Resume(Ref<Object>& yielded) = 0;
        // Lets go of what the steps held.
        virtual void Finish() = 0;

    private:
        enum class State { Suspended, Running, Finished };

        State m_State = State::Suspended;
        Ref<Object> m_Current;
    };

    class promise_type;

    Routine() = default;
    explicit Routine(Ref<Body> body) : m_Body(std::move(body)) {}

    // Runs to the next yield; false when the routine has finished. A failing step raises, leaves `Current` as it
    // was and finishes the routine.
    bool Step() const { return m_Body && m_Body->Step(); }
    Object* Current() const { return m_Body ? m_Body->Current().Get() : nullptr; }

    explicit operator bool() const { return static_cast<bool>(m_Body); }
    Body* GetBody() const { return m_Body.Get(); }

private:
    Ref<Body> m_Body;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class Self, class... Rest>
        requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Rest&...) : m_Self(&self) {}

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { m_Failure = std::current_exception(); }

    std::suspend_always yield_value(Ref<Object> yielded) {
        m_Yielded = std::move(yielded);
        return {};
    }
    std::suspend_always yield_value(const Routine& nested) { return yield_value(nested.GetBody()); }

private:
    class Coroutine;

    Ref<const Object> m_Self;
    Ref<Object> m_Yielded;
    std::exception_ptr m_Failure;
};

} // namespace Quill
