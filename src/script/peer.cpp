#include "script/internal.h"

namespace Quill::Script {
namespace {

// The registry's key of a weak table that leads from a peer to its userdata.
constexpr char USERDATA = 0;

} // namespace

void Peer::OpenRegistry(lua_State* state) {
    lua_newtable(state);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &USERDATA);
}

void Peer::Push(lua_State* state, Object& object) {
    // Making the userdata may collect garbage, and with it the last reference to the object.
    Ref<Object> counted = &object;
    Stack(state).Reserve(8);
    lua_rawgetp(state, LUA_REGISTRYINDEX, &USERDATA);

    Peer* peer = nullptr;
    if (object.m_ScriptPointer) {
        lua_rawgetp(state, -1, object.m_ScriptPointer);
        peer = static_cast<Peer*>(lua_touserdata(state, -1));
        if (!peer)
            lua_pop(state, 1);
    }
    if (!peer) {
        peer = new (lua_newuserdatauv(state, sizeof(Peer), 0)) Peer{nullptr, nullptr, nullptr, &SIGNATURE};
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, peer);
        // An earlier userdata that is only waiting for its finaliser hands its count over.
        peer->object = object.m_ScriptPointer ? std::exchange(*object.m_ScriptPointer, nullptr) : counted.Detach();
        object.m_ScriptPointer = &peer->object;
    }
    if (peer->type != &typeid(object)) {
        peer->type = &typeid(object);
        peer->info = &ClassInfo::Of(object);
        PushInstanceMetatable(state, *peer->info);
        lua_setmetatable(state, -2);
    }
    lua_remove(state, -2);
}

int Peer::Collect(lua_State* state) {
    Peer* peer = At(state, 1);
    if (Object* object = peer ? std::exchange(peer->object, nullptr) : nullptr) {
        object->m_ScriptPointer = nullptr;
        object->DropRef();
    }
    return 0;
}

void Peer::Retire(Object& object) {
    if (!object.m_ScriptPointer)
        return;
    // The userdata's count may be the last one.
    const Ref<Object> kept = &object;
    if (Object* held = std::exchange(*std::exchange(object.m_ScriptPointer, nullptr), nullptr))
        held->DropRef();
}

} // namespace Quill::Script
