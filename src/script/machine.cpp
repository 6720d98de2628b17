#include "script/machine.h"

#include "script/convert.h"
#include "script/internal.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Quill::Script {
namespace {

// Calls that go back and forth between scripts and compiled code, counted across coroutines, where Lua's own
// count starts afresh.
constexpr int MAX_DEPTH = 80;
constexpr std::string_view TRACEBACK = "\nstack traceback:";

// Lua does not verify precompiled chunks, and most of the debug library can break the binding's assumptions.
constexpr std::string_view CONFINEMENT = R"(
local load, loadfile, assert, searchpath = load, loadfile, assert, package.searchpath
function _G.load(chunk, name, _, ...) return load(chunk, name, "t", ...) end
function _G.loadfile(path, _, ...) return loadfile(path, "t", ...) end
function _G.dofile(path) return assert(loadfile(path, "t"))() end

package.loadlib = nil
package.searchers[4], package.searchers[3] = nil, nil
package.searchers[2] = function(name)
    local path, tried = searchpath(name, package.path)
    if not path then return tried end
    return assert(loadfile(path, "t")), path
end

local getinfo = debug.getinfo
local function forScriptFunctions(operation)
    return function(f, ...)
        if getinfo(f, "S").what ~= "C" and getinfo(f, "S").source ~= "=confinement" then return operation(f, ...) end
    end
end
debug = {
    traceback = debug.traceback,
    getinfo = getinfo,
    getupvalue = forScriptFunctions(debug.getupvalue),
    setupvalue = forScriptFunctions(debug.setupvalue),
}
package.loaded.debug = debug
)";

int TestAlive(lua_State* state) {
    return Push(Stack(state), Stack(state).ObjectAt(1) != nullptr);
}

int AddTraceback(lua_State* state) {
    if (!lua_isstring(state, 1))
        luaL_tolstring(state, 1, nullptr);
    return Push(Stack(state), DescribeError(state, state, 1));
}

// Only a lack of memory can fail outside a protected call.
int Panic(lua_State*) {
    throw Error("the script machine is out of memory");
}

std::vector<GlobalFunction>& FloorGlobalFunctions() {
    static auto& functions = *new std::vector<GlobalFunction>;
    return functions;
}

} // namespace

std::span<const GlobalFunction> MachineGlobalFunctions() {
    static constexpr std::string_view IS_ALIVE[] = {"fun(value: any): boolean"};
    static const std::vector<GlobalFunction> globals = [] {
        std::vector<GlobalFunction> all = {{"isalive", TestAlive, IS_ALIVE}};
        std::ranges::copy(Hotfixes::Globals(), std::back_inserter(all));
        return all;
    }();
    return globals;
}

bool DeclareGlobalFunctions(std::span<const GlobalFunction> functions) {
    std::ranges::copy(functions, std::back_inserter(FloorGlobalFunctions()));
    return true;
}

std::vector<GlobalFunction> GlobalFunctions() {
    std::vector<GlobalFunction> all(MachineGlobalFunctions().begin(), MachineGlobalFunctions().end());
    std::ranges::copy(FloorGlobalFunctions(), std::back_inserter(all));
    std::ranges::sort(all, {}, [](const GlobalFunction& global) { return std::string_view(global.name); });
    return all;
}

std::string DescribeError(lua_State* state, lua_State* from, int level) {
    const char* text = lua_isstring(from, -1) ? lua_tostring(from, -1) : "a script raised an error that is not a text";
    if (Contains(text, TRACEBACK))
        return text;
    luaL_traceback(state, from, text, level);
    std::string described = lua_tostring(state, -1);
    lua_pop(state, 1);
    return described;
}

Machine& Machine::Inst() {
    // The making stays out of line, so that every scope's entry reads the machine without a call.
    static Machine& machine = *[]() __attribute__((noinline)) {
        return new Machine;
    }
    ();
    return machine;
}

Machine::Machine() : m_State(lua_newstate(ScriptMemory::Allocate, &m_Memory)) {
    if (!m_State)
        throw std::bad_alloc();
    lua_atpanic(m_State, Panic);
    luaL_openlibs(m_State);
    if (luaL_loadbuffer(m_State, CONFINEMENT.data(), CONFINEMENT.size(), "=confinement") != LUA_OK ||
        lua_pcall(m_State, 0, 0, 0) != LUA_OK)
        throw Error(lua_tostring(m_State, -1));
    for (const GlobalFunction& global : MachineGlobalFunctions())
        lua_register(m_State, global.name, global.function);
    Peer::OpenRegistry(m_State);
    DeclareBuiltInClasses();
}

Table Machine::Globals() {
    const Scope scope;
    lua_pushglobaltable(m_State);
    return Get<Table>(scope.stack, scope.First());
}

Function Machine::Load(std::string_view source, std::string_view chunkName, const Table& environment) {
    const Scope scope;
    source = WithoutByteOrderMark(source);
    const std::string name = "@" + std::string(chunkName);
    if (luaL_loadbufferx(m_State, source.data(), source.size(), name.c_str(), "t") != LUA_OK)
        throw Error(lua_tostring(m_State, -1));
    if (environment) {
        environment.Push(scope.stack);
        lua_setupvalue(m_State, -2, 1);
    }
    return Get<Function>(scope.stack, scope.First());
}

void Machine::AddLoader(Loader loader) {
    const Callback<Function(std::string)> searcher = [this, loader](const std::string& name) {
        const NullableText source = loader(name);
        return source ? Load(*source, name) : Function();
    };
    // The first searcher serves package.preload.
    const int position = 2 + m_LoaderCount++;
    Load("local position, searcher = ...; table.insert(package.searchers, position, searcher)")
        .Call(position, searcher);
}

void Machine::Tick() {
    const Scope scope;
    lua_gc(m_State, LUA_GCSTEP, 0);
}

void Machine::CollectGarbage() {
    const Scope scope;
    lua_gc(m_State, LUA_GCCOLLECT);
}

void Machine::Dispose() {
    if (std::exchange(m_Disposed, true))
        return;
    Hotfixes::ReleaseEvery();
    if (m_Depth == 0)
        Close();
}

lua_State* Machine::State() {
    const Scope scope;
    return m_State;
}

Stack Machine::Enter() {
    if (m_Disposed)
        throw Error("the script machine has been disposed of");
    if (m_Depth >= MAX_DEPTH)
        throw Error("calls between scripts and compiled code nest too deeply");
    const Stack stack(m_State);
    if (!lua_checkstack(m_State, 2 * LUA_MINSTACK))
        throw Error("too many values for the script stack");
    PublishClasses();
    ++m_Depth;
    return stack;
}

void Machine::PublishClasses() {
    // The list of declared classes stays where it is, so it is found once.
    static const std::vector<const ClassInfo*>& declared = ClassInfo::Declared();
    if (m_PublishedClasses == declared.size()) [[likely]]
        return;
    if (!lua_checkstack(m_State, LUA_MINSTACK))
        throw Error("too many values for the script stack");
    while (m_PublishedClasses < declared.size()) {
        PushClassTable(m_State, *declared[m_PublishedClasses++]);
        lua_pop(m_State, 1);
    }
}

Machine::Entry::Entry() : m_Machine(Machine::Inst()) {
    if (m_Machine.m_Disposed)
        throw Error("the script machine has been disposed of");
    if (m_Machine.m_Depth >= MAX_DEPTH)
        throw Error("calls between scripts and compiled code nest too deeply");
    m_Machine.PublishClasses();
    ++m_Machine.m_Depth;
}

Machine::Entry::~Entry() {
    m_Machine.Leave();
}

void Machine::Leave() {
    if (--m_Depth == 0 && m_Disposed)
        Close();
}

void Machine::Close() {
    lua_close(std::exchange(m_State, nullptr));
}

Scope::Scope() : stack(Machine::Inst().Enter()), m_Base(lua_gettop(stack.State())) {}

Scope::~Scope() {
    lua_settop(stack.State(), m_Base);
    Machine::Inst().Leave();
}

void Scope::Call(int results) const {
    lua_State* state = stack.State();
    const int arguments = stack.Top() - First();
    lua_pushcfunction(state, Native<AddTraceback>);
    lua_insert(state, First());
    if (lua_pcall(state, arguments, results, First()) != LUA_OK)
        throw Error(lua_isstring(state, -1) ? lua_tostring(state, -1) : "a script failed");
    lua_remove(state, First());
    stack.Reserve(0);
}

void Scope::GetField() const {
    lua_State* state = stack.State();
    if (!HasMetatable(state, First())) {
        lua_rawget(state, First());
        lua_replace(state, First());
        return;
    }
    lua_pushcfunction(state, ReadTable);
    lua_insert(state, First());
    Call(1);
}

void Scope::SetField() const {
    lua_State* state = stack.State();
    const Type key = stack.TypeAt(First() + 1);
    if ((key == Type::String || key == Type::Integer) && !HasMetatable(state, First())) {
        lua_rawset(state, First());
        return;
    }
    lua_pushcfunction(state, AssignTable);
    lua_insert(state, First());
    Call(0);
}

} // namespace Quill::Script
