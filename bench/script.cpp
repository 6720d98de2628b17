/*
 * Compares the script binding with code written straight against the Lua C API: calls, field
 * reads, struct values, errors and coroutines, and also the cost of an unused hotfix slot. SetUp
 * exposes one Counter through both ways, and Loop compiles a small Lua loop around an expression
 * and times it. Objects are shared through the globals of one Lua machine, so a benchmark can
 * depend on the setup of an earlier one. Only the bare coroutine has a Lua state of its own.
 */
#include "measure.h"
#include "script/bind.h"
#include "script/hotfix.h"
#include "script/machine.h"
#include "script/native.h"

namespace Quill::Bench {
namespace {

using Script::Machine;

// Many evaluations per call from C++, so that the cost of entering Lua nearly vanishes from the
// figure.
constexpr int CALLS = 1000;

struct Spot {
    float x = 0;
    float y = 0;
    float z = 0;
};

struct Counter : Object {
    // The mask keeps the total between 0 and 65535, so it cannot overflow however long the loop
    // runs: 65535 plus 3 gives 2.
    int Add(int amount) { return total = (total + amount) & 0xFFFF; }
    int Total() const { return total; }
    Spot Position() const { return position; }
    int Fail() const { throw std::invalid_argument("the counter refuses"); }

    // The attribute keeps the compiler from inlining the two functions or looking through them, so
    // the calls stay real and the slot is the only difference.
    [[gnu::noipa]] int AddPlainly(int amount) { return Add(amount); }
    [[gnu::noipa]] int AddWithSlot(int amount) {
        HOTFIX(Counter, AddWithSlot, amount);
        return Add(amount);
    }

    int total = 0;
    Spot position{1, 2, 3};
};

Counter& HandWrittenSelf(lua_State* state) {
    // The userdata holds a pointer to the counter and not the counter itself, hence two
    // dereferences. A value with another metatable raises a Lua error here.
    return **static_cast<Counter**>(luaL_checkudata(state, 1, "Counter"));
}

int HandWrittenAdd(lua_State* state) {
    lua_pushinteger(state, HandWrittenSelf(state).Add(static_cast<int>(luaL_checkinteger(state, 2))));
    return 1;
}

// What a field read costs at the least: one C function that knows the one field there is.
int HandWrittenIndex(lua_State* state) {
    lua_pushinteger(state, (*static_cast<Counter**>(luaL_checkudata(state, 1, "IndexedCounter")))->Total());
    return 1;
}

int HandWrittenFail(lua_State* state) {
    // Does not return: it raises the error, with the text that Counter::Fail throws.
    return luaL_error(state, "the counter refuses");
}

// Gives scripts the same counter twice: as `bound`, and as `plain` through a hand-written metatable.
bool SetUp() {
    // Static because `plain` stores its address and stays in use after SetUp has returned.
    static Counter counter;
    Script::Class<Spot>("Spot").Field("x", &Spot::x).Field("y", &Spot::y).Field("z", &Spot::z);
    Script::Class<Counter>("Counter")
        .Method("Add", &Counter::Add)
        .Method("Fail", &Counter::Fail)
        .Property("Total", &Counter::Total)
        .Property("Position", &Counter::Position);
    Machine::Inst().Globals().Set("bound", counter);

    lua_State* state = Machine::Inst().State();
    const auto plainly = [&](const char* name, lua_CFunction index) {
        *static_cast<Counter**>(lua_newuserdatauv(state, sizeof(Counter*), 0)) = &counter;
        // The name must be the one that HandWrittenSelf checks for.
        luaL_newmetatable(state, "Counter");
        lua_pushcfunction(state, HandWrittenAdd);
        lua_setfield(state, -2, "Add");
        lua_pushcfunction(state, HandWrittenFail);
        lua_setfield(state, -2, "Fail");
        if (index) {
            lua_pushcfunction(state, index);
        } else {
            // Without an index function the metatable serves as its own __index, so Lua finds Add
            // and Fail in it without a C call.
            lua_pushvalue(state, -1);
        }
        // From here each call pops what it stores: the __index value, then the metatable, then the
        // userdata, which leaves the stack as it was.
        lua_setfield(state, -2, "__index");
        lua_setmetatable(state, -2);
        lua_setglobal(state, name);
    };
    plainly("plain", nullptr);
    return true;
}

void Loop(benchmark::State& state, const std::string& object, const std::string& expression) {
    [[maybe_unused]] static const bool ready = SetUp();
    // For `bound` and "object:Add(i)" the chunk reads "local object, result = bound for i = 1, ...
    // do result = object:Add(i) end". The local spares the loop a global lookup per round, and the
    // count arrives as the chunk's argument.
    const Script::Function loop =
        Machine::Inst().Load("local object, result = " + object + " for i = 1, ... do result = " + expression + " end");
    // Each call counts as 1000 iterations, so the figure is the time of one evaluation, loop step
    // included.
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

// A field read against a metatable whose `__index` is a C function that reads the one field.
void HandWrittenField(benchmark::State& state) {
    [[maybe_unused]] static const bool ready = [] {
        lua_State* lua = Machine::Inst().State();
        luaL_newmetatable(lua, "IndexedCounter");
        lua_pushcfunction(lua, HandWrittenIndex);
        lua_setfield(lua, -2, "__index");
        // Needs SetUp to have run, which the rows registered earlier see to through Loop. In the
        // assignment that follows, the right side is evaluated first, so index -1 still means
        // `plain` and the new userdata gets the same counter pointer.
        lua_getglobal(lua, "plain");
        *static_cast<Counter**>(lua_newuserdatauv(lua, sizeof(Counter*), 0)) =
            *static_cast<Counter**>(lua_touserdata(lua, -1));
        // The stack now holds the metatable, `plain` and the new userdata, so -3 is the metatable.
        lua_pushvalue(lua, -3);
        lua_setmetatable(lua, -2);
        lua_setglobal(lua, "indexed");
        lua_pop(lua, 2);
        return true;
    }();
    Loop(state, "indexed", "object.Total");
}

// A routine of the binding, stepped as the frame steps it, against a bare coroutine of a bare state.
void StepScriptRoutine(benchmark::State& state) {
    // The chunk returns a function that yields forever, so the routine cannot end while it is
    // being stepped.
    const Routine routine =
        Machine::Inst().Load("return function() while true do coroutine.yield() end end").Call<Routine>();
    for (auto _ : state)
        routine.Step();
}

void ResumeBareCoroutine(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    lua_State* thread = lua_newthread(lua);
    // Loading only compiles the text. The name `coroutine` is looked up when the thread first
    // runs, so opening the libraries afterwards is early enough.
    luaL_loadstring(thread, "while true do coroutine.yield() end");
    luaL_openlibs(lua);
    int results = 0;
    for (auto _ : state) {
        lua_resume(thread, lua, 0, &results);
        // Clears whatever the yield passed out, so that the thread's stack does not grow.
        lua_pop(thread, results);
    }
    lua_close(lua);
}

const Measure g_Call(
    "script.call", [](benchmark::State& state) { Loop(state, "bound", "object:Add(i)"); }, HandWrittenCall);
const Measure g_Field(
    "script.field", [](benchmark::State& state) { Loop(state, "bound", "object.Total"); }, HandWrittenField);
// The yardstick is the binding as well: it reads an integer property, so the ratio shows what
// returning a struct adds.
const Measure g_Value(
    "script.value", [](benchmark::State& state) { Loop(state, "bound", "object.Position"); },
    [](benchmark::State& state) { Loop(state, "bound", "object.Total"); });
// Both sides go through pcall, which leaves a C++ exception turned into a Lua error against a
// plain luaL_error.
const Measure g_Error(
    "script.error", [](benchmark::State& state) { Loop(state, "bound", "pcall(object.Fail, object)"); },
    [](benchmark::State& state) { Loop(state, "plain", "pcall(object.Fail, object)"); });
const Measure g_Yield("script.yield", StepScriptRoutine, ResumeBareCoroutine);
const Measure g_Slot("hotfix.empty", CallCompiled<&Counter::AddWithSlot>, CallCompiled<&Counter::AddPlainly>);

} // namespace
} // namespace Quill::Bench
