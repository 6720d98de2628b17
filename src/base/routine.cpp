/*
 * Drives a routine one step at a time and keeps its state straight when a step fails. `Step`
 * guards the state and leaves the work to `Resume`, which for a C++ coroutine runs the frame and
 * takes the yielded object or the exception out of its promise.
 */
#include "base/routine.h"

#include "base/scope_exit.h"

#include <stdexcept>

namespace Quill {

bool Routine::Body::Step() {
    if (m_State == State::Finished)
        return false;
    if (m_State == State::Running)
        throw std::logic_error("a routine cannot be stepped from inside its own step");

    // Keeps the body alive if the step drops the last other reference. Declared before `settle`,
    // it is released after `settle` has used the members.
    const Ref<Body> running = this;
    bool suspended = false;
    m_State = State::Running;
    const ScopeExit settle([&] {
        m_State = suspended ? State::Suspended : State::Finished;
        if (!suspended)
            Finish();
    });

    Ref<Object> yielded;
    suspended = Resume(yielded);
    m_Current = std::move(yielded);
    return suspended;
}

class Routine::promise_type::Coroutine final : public Body {
public:
    explicit Coroutine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}
    ~Coroutine() override { Finish(); }

private:
    bool Resume(Ref<Object>& yielded) override {
        m_Frame.resume();
        promise_type& promise = m_Frame.promise();
        if (promise.m_Failure)
            std::rethrow_exception(promise.m_Failure);
        yielded = std::move(promise.m_Yielded);
        return !m_Frame.done();
    }

    void Finish() override {
        // The handle is cleared first, so the destructor's later call finds nothing to destroy.
        if (m_Frame)
            std::exchange(m_Frame, nullptr).destroy();
    }

    std::coroutine_handle<promise_type> m_Frame;
};

Routine Routine::promise_type::get_return_object() {
    return Routine(New<Coroutine>(std::coroutine_handle<promise_type>::from_promise(*this)));
}

} // namespace Quill
