#include "base/object.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Quill {
namespace {

using Slot = Detail::HandleSlot;

constinit Slot g_NullSlot{};

// Slot 0 is never handed out, so a null handle resolves like any other.
struct SlotTable {
    std::vector<Slot> slots{1};
    std::uint32_t firstFree = 0;
};

// Never destroyed: objects with static storage may outlive any order of destruction.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

std::uint32_t Occupy(Object* object) {
    SlotTable& table = Table();
    std::uint32_t index = table.firstFree;
    if (index != 0) {
        table.firstFree = table.slots[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        Detail::g_HandleSlots = table.slots.data();
    }
    table.slots[index].object = object;
    return index;
}

void Vacate(std::uint32_t index) {
    SlotTable& table = Table();
    Slot& slot = table.slots[index];
    slot.object = nullptr;
    // A slot that has used up its generations is retired, so that no stale handle ever matches again.
    if (++slot.generation != UINT32_MAX)
        slot.nextFree = std::exchange(table.firstFree, index);
}

} // namespace

constinit Detail::HandleSlot* Detail::g_HandleSlots = &g_NullSlot;

void Object::Forget() {
#ifdef QUILL_DEBUG
    // Its own count is the one that nobody releases, and the script machine lets go of its own below; any other
    // belongs to a `Ref` that would be left dangling.
    const std::uint32_t lent = m_ScriptPointer && *m_ScriptPointer ? 2 : 1;
    if (!m_Counted && m_RefCount > lent)
        FailUncounted("went while a reference still held it");
#endif
    Invalidate();
    if (m_ScriptPointer)
        *m_ScriptPointer = nullptr;
}

void Object::Invalidate() {
    if (m_Slot != NO_SLOT && m_Slot != DEAD)
        Vacate(m_Slot);
    m_Slot = DEAD;
}

#ifdef QUILL_DEBUG
void Object::FailUncounted(const char* what) const {
    std::fprintf(stderr, "An object that New did not make %s\n", what);
    std::abort();
}
#endif

void RaiseNullObject() {
    throw std::runtime_error("the object is missing or has been destroyed");
}

HandleBase::HandleBase(const Object* object) {
    if (!object || !object->IsAlive())
        return;
    if (object->m_Slot == Object::NO_SLOT)
        object->m_Slot = Occupy(const_cast<Object*>(object));
    m_Slot = object->m_Slot;
    m_Generation = Table().slots[m_Slot].generation;
}

} // namespace Quill
