#include "script/convert.h"
#include "script/internal.h"
#include "script/machine.h"

namespace Quill::Script {
namespace {

// A Lua coroutine as the steps of a routine.
class ScriptRoutine final : public Routine::Body {
public:
    // Takes the function and the arguments that were pushed in `scope`.
    explicit ScriptRoutine(const Scope& scope) : m_Arguments(scope.stack.Top() - scope.First()) {
        lua_State* state = scope.stack.State();
        m_Thread = lua_newthread(state);
        m_Anchor = New<Anchor>(scope.stack, scope.stack.Top());
        lua_pop(state, 1);
        Stack(m_Thread).Reserve(m_Arguments + 1);
        lua_xmove(state, m_Thread, m_Arguments + 1);
    }

private:
    bool Resume(Ref<Object>& yielded) override {
        if (!m_Successor && ResumeThread(yielded))
            return true;
        if (!m_Successor.Step())
            return false;
        yielded = m_Successor.Current();
        return true;
    }

    bool ResumeThread(Ref<Object>& yielded) {
        const Machine::Entry entry;
        lua_State* state = entry.State();
        int results = 0;
        const int status = lua_resume(m_Thread, state, std::exchange(m_Arguments, 0), &results);
        if (status != LUA_OK && status != LUA_YIELD) {
            const Scope scope;
            throw Error(DescribeError(state, m_Thread, 0));
        }
        if (results == 0)
            return status == LUA_YIELD;

        const Scope scope;
        lua_pop(m_Thread, results - 1);
        lua_xmove(m_Thread, state, 1);
        if (status == LUA_YIELD)
            yielded = scope.stack.ObjectAt(scope.First());
        else if (Convert<Routine>::Fits(scope.stack, scope.First()) != Fit::No)
            m_Successor = Convert<Routine>::Get(scope.stack, scope.First());
        return status == LUA_YIELD;
    }

    void Finish() override {
        m_Anchor = nullptr;
        m_Successor = {};
    }

    lua_State* m_Thread;
    Ref<Anchor> m_Anchor;
    int m_Arguments;
    Routine m_Successor;
};

} // namespace

Routine Function::RoutineOfPushedCall(const Scope& scope) {
    return Routine(New<ScriptRoutine>(scope));
}

Fit Convert<Routine>::Fits(Stack stack, int index) {
    if (stack.TypeAt(index) == Type::Function)
        return Fit::Loose;
    return ExactIf(dynamic_cast<Routine::Body*>(stack.ObjectAt(index)) != nullptr);
}

Routine Convert<Routine>::Get(Stack stack, int index) {
    if (stack.TypeAt(index) == Type::Function)
        return Convert<Function>::Get(stack, index).AsRoutine();
    if (auto* body = dynamic_cast<Routine::Body*>(stack.ObjectAt(index)))
        return Routine(body);
    stack.Reject(index, "routine or function");
}

} // namespace Quill::Script
