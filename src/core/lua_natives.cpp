#include "core/lua_natives.h"

#include "base/hash.h"
#include "base/numbers.h"
#include "core/ip_manager.h"
#include "core/lua.h"
#include "core/utility.h"
#include "engine/clock.h"
#include "script/convert.h"
#include "script/globals.h"
#include "script/native.h"

#include <algorithm>

namespace Quill::Core {
namespace {

using Script::Native;
using Script::Push;
using Script::Stack;

constexpr std::string_view INVALID_ARGUMENT = "Invalid argument";
// A size is only a hint, and a wild one must not exhaust memory.
constexpr int MAX_SIZE_HINT = 1 << 20;

std::string_view CheckText(lua_State* state, int index) {
    std::size_t size = 0;
    const char* text = luaL_checklstring(state, index, &size);
    return {text, size};
}

int CreateTable_lua(lua_State* state) {
    const auto hint = [&](int index) {
        return std::clamp(Saturate<int>(lua_tonumber(state, index)), 0, MAX_SIZE_HINT);
    };
    lua_createtable(state, hint(1), hint(2));
    return 1;
}

int LuaGetHostByName(lua_State* state) {
    const Stack stack(state);
    if (stack.TypeAt(1) != Script::Type::String)
        return Push(stack, INVALID_ARGUMENT);
    return Push(stack, IPManager::Resolve(std::string(stack.ToText(1))).value_or("LuaGetHostByName error"));
}

// Pushes the loaded chunk, or nothing when no loader has the file.
bool PushChunk(lua_State* state) {
    const NullableText source = Lua::Loader(CheckText(state, 1));
    if (!source)
        return false;
    lua_settop(state, 0);
    Push(Stack(state), Lua::LuaLoadString(*source));
    return true;
}

// The chunk's errors reach the caller as they are, so it runs once no local here needs destroying.
int LuaVynDoFile(lua_State* state) {
    if (!PushChunk(state))
        return 0;
    lua_call(state, 0, LUA_MULTRET);
    return lua_gettop(state);
}

int LuaMd5SumToInt32(lua_State* state) {
    const Stack stack(state);
    if (stack.TypeAt(1) != Script::Type::String)
        return Push(stack, INVALID_ARGUMENT);
    const Md5Digest digest = Md5(stack.ToText(1));
    return Push(stack, ByteReader(AsBytes(digest)).Read<std::int32_t>());
}

int LuaGetProcessTime(lua_State* state) {
    lua_pushnumber(state, Plinth::Clock::RealTime());
    return 1;
}

// The message handler stays at the bottom of the stack, below the function and then below its results.
int SafeCallLuaFunction(lua_State* state) {
    const int count = lua_gettop(state);
    if (count < 2 || lua_pcall(state, count - 2, LUA_MULTRET, 1) != LUA_OK)
        return 0;
    return lua_gettop(state) - 1;
}

template <bool SCRAMBLE>
int XorForApp(lua_State* state) {
    const ByteView text = CheckText(state, 1);
    // The key is the number's low byte.
    auto key = static_cast<std::uint8_t>(luaL_checkinteger(state, 2));
    const Bytes result = Utility::XOR4Utf8(text.size(), text, key, SCRAMBLE);
    return Push(Stack(state), std::tie(result, key));
}

constexpr std::pair<std::string_view, bool> FLAGS[] = {
    {"PUB_RELEASE", true},           {"OUT_RELEASE", true},    {"CLASS_INDEX_CHECK", false},
    {"CLASS_NEWINDEX_CHECK", false}, {"PLINTH_ANDROID", true}, {"PLINTH_IOS", false},
};

constexpr std::string_view CREATE_TABLE[] = {"fun(listSize: number|nil, recordSize: number|nil): table"};
// The address, or a text that says what failed.
constexpr std::string_view HOST_BY_NAME[] = {"fun(host: string): string"};
constexpr std::string_view DO_FILE[] = {"fun(name: string): any"};
constexpr std::string_view TEXT_TO_ID[] = {"fun(text: string): integer"};
constexpr std::string_view PROCESS_TIME[] = {"fun(): number"};
// Calls `call` under `handler`, and gives its results, or none when it failed.
constexpr std::string_view SAFE_CALL[] = {"fun(handler: function, call: function, ...: any): any"};
constexpr std::string_view XOR[] = {"fun(text: string, key: integer): string, integer"};

constexpr Script::GlobalFunction FUNCTIONS[] = {
    {"CreateTable_lua", Native<CreateTable_lua>, CREATE_TABLE},
    {"GetHostByName", Native<LuaGetHostByName>, HOST_BY_NAME},
    {"VynDoFile", Native<LuaVynDoFile>, DO_FILE},
    {"VynString2ID32", Native<LuaMd5SumToInt32>, TEXT_TO_ID},
    {"GetProcessTime_lua", Native<LuaGetProcessTime>, PROCESS_TIME},
    {"SafeCallLuaFunction", Native<SafeCallLuaFunction>, SAFE_CALL},
    {"XOREncryptForApp", Native<XorForApp<true>>, XOR},
    {"XORDecryptForApp", Native<XorForApp<false>>, XOR},
};
[[maybe_unused]] const bool g_FunctionsDeclared = Script::DeclareGlobalFunctions(FUNCTIONS);

} // namespace

void RegisterScriptGlobals(Script::Machine& machine) {
    for (const auto& [name, value] : FLAGS)
        Lua::RegisterGlobalBool(machine, name, value);
    for (const Script::GlobalFunction& global : FUNCTIONS)
        Lua::RegisterFunc(machine, global.name, global.function);
}

} // namespace Quill::Core
