#include "measure.h"
#include "script/bind.h"
#include "script/hotfix.h"
#include "script/machine.h"
#include "script/native.h"

namespace Quill::Bench {
namespace {

using Script::Machine;

constexpr int CALLS = 1000;

struct Counter : Object {
    int Add(int amount) { return total = (total + amount) & 0xFFFF; }
    int Total() const { return total; }

    [[gnu::noipa]] int AddPlainly(int amount) { return Add(amount); }
    [[gnu::noipa]] int AddWithSlot(int amount) {
        HOTFIX(Counter, AddWithSlot, amount);
        return Add(amount);
    }

    int total = 0;
};

int HandWrittenAdd(lua_State* state) {
    Counter* counter = *static_cast<Counter**>(luaL_checkudata(state, 1, "Counter"));
    lua_pushinteger(state, counter->Add(static_cast<int>(luaL_checkinteger(state, 2))));
    return 1;
}

// Gives scripts the same counter twice: as `bound`, and as `plain` through a hand-written metatable.
bool SetUp() {
    static Counter counter;
    Script::Class<Counter>("Counter").Method("Add", &Counter::Add).Property("Total", &Counter::Total);
    Machine::Inst().Globals().Set("bound", counter);

    lua_State* state = Machine::Inst().State();
    *static_cast<Counter**>(lua_newuserdatauv(state, sizeof(Counter*), 0)) = &counter;
    luaL_newmetatable(state, "Counter");
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, HandWrittenAdd);
    lua_setfield(state, -2, "Add");
    lua_setmetatable(state, -2);
    lua_setglobal(state, "plain");
    return true;
}

void Loop(benchmark::State& state, const std::string& object, const std::string& expression) {
    [[maybe_unused]] static const bool ready = SetUp();
    const Script::Function loop =
        Machine::Inst().Load("local object, result = " + object + " for i = 1, ... do result = " + expression + " end");
    while (state.KeepRunningBatch(CALLS))
        loop.Call(CALLS);
}

void HandWrittenCall(benchmark::State& state) {
    Loop(state, "plain", "object:Add(i)");
}

template <int (Counter::*Method)(int)>
void CallCompiled(benchmark::State& state) {
    Counter counter;
    for (auto _ : state)
        benchmark::DoNotOptimize((counter.*Method)(3));
}

const Measure g_Call(
    "script.call", [](benchmark::State& state) { Loop(state, "bound", "object:Add(i)"); }, HandWrittenCall);
const Measure g_Field(
    "script.field", [](benchmark::State& state) { Loop(state, "bound", "object.Total"); }, HandWrittenCall);
const Measure g_Slot("hotfix.empty", CallCompiled<&Counter::AddWithSlot>, CallCompiled<&Counter::AddPlainly>);

} // namespace
} // namespace Quill::Bench
