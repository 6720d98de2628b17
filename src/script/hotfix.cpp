/*
 * Lets scripts replace compiled methods by filling hot-fix slots, which link themselves into one
 * list as they are constructed. A script's `hotfix` call reaches `Apply`, which finds the slot by
 * class and method, checks the replacement and has `Assign` anchor it. From then on the method's
 * slot is set and calls go to the script function, with values that have no direct push, and the
 * results read back, passing through a `Crossing` that a binding filled in. Releasing walks the
 * same list and drops the anchors.
 */
#include "script/hotfix.h"

#include "script/convert.h"
#include "script/internal.h"
#include "script/machine.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace Quill::Script {
namespace {

// Slots are constructed during static initialisation across many files, in no fixed order, so the
// head must be null before the first of them runs.
constinit HotfixSlot* g_FirstSlot = nullptr;

int ReleaseFromScript(lua_State*) {
    ReleaseAllHotFix();
    return 0;
}

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The text is copied before the buffer is freed. If demangling fails the raw name is used, and
    // freeing the null pointer does nothing.
    std::string readable = status == 0 ? name : type.name();
    std::free(name);
    return readable;
}

[[noreturn]] void RaiseUncrossable(const std::type_info& type) {
    throw Error(
        fmt::format("a replacement cannot be given or give a {}: no binding declares that type", ReadableName(type)));
}

// Points at the crossing variable and not at its value, since a binding may fill it in after the
// slot's type was recorded.
struct SlotType {
    const std::type_info* type;
    const Detail::Crossing* const* crossing;
};

std::vector<SlotType>& SlotTypes() {
    // Made on first use because initialisers in other files record into it, and never destroyed.
    static auto& types = *new std::vector<SlotType>;
    return types;
}

// Returns a value so that the crossings can be made by initialising a constant.
template <class... T>
bool CrossAll() {
    (Detail::Cross<T>(), ...);
    return true;
}

// The types that any slot may use, whether or not a binding declares one.
const bool g_CommonTypesCross =
    CrossAll<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
             long long, unsigned long long, float, double, std::string, std::string_view, Value>();

void ExpectFunctionOrNil(Stack stack, int index) {
    if (Convert<Function>::Fits(stack, index) == Fit::No)
        stack.Reject(index, "function");
}

} // namespace

// The new slot becomes the head and the old head its successor. Nothing unlinks a slot, so it must
// never be destroyed while the list is in use.
HotfixSlot::HotfixSlot(const std::type_info& owner, const char* method)
    : m_Type(&owner), m_Method(method), m_Next(std::exchange(g_FirstSlot, this)) {}

HotfixSlot::HotfixSlot(const ClassInfo& owner, const char* method)
    : m_Class(&owner), m_Method(method), m_Next(std::exchange(g_FirstSlot, this)) {}

void Detail::PushArgumentThrough(const Crossing* crossing, const std::type_info& type, Stack stack, const void* value) {
    if (!crossing)
        RaiseUncrossable(type);
    crossing->push(stack, value);
}

void Detail::GetResultThrough(const Crossing* crossing, const std::type_info& type, Stack stack, int index,
                              void* into) {
    if (!crossing)
        RaiseUncrossable(type);
    try {
        crossing->get(stack, index, into);
    } catch (const Mismatch& mismatch) {
        // Left as a `Mismatch`, this would be described by an enclosing `Invoke` as a bad argument
        // of the member that the script had called.
        RaiseWrongResult(mismatch);
    }
}

bool Detail::RecordSlotType(const std::type_info& type, const Crossing* const& crossing) {
    SlotTypes().push_back({&type, &crossing});
    return true;
}

std::vector<std::string> UncrossedSlotTypes() {
    std::vector<std::string> names;
    for (const SlotType& slotType : SlotTypes()) {
        if (!*slotType.crossing)
            names.push_back(ReadableName(*slotType.type));
    }
    // `std::unique` removes only neighbouring duplicates, so the names must be sorted first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::pair<std::string, std::string>> HotfixSlotNames() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const HotfixSlot* slot = g_FirstSlot; slot; slot = slot->m_Next) {
        const ClassInfo* owner = slot->m_Class;
        if (slot->m_Type) {
            const auto& declared = ClassInfo::Declared();
            // A class that stands for an unboxed C++ type is preferred to the type's own. Types
            // are compared by value, as one type may have several `type_info` objects.
            const auto unboxed = std::ranges::find_if(declared, [&](const ClassInfo* info) {
                return info->unboxedType && *info->unboxedType == *slot->m_Type;
            });
            owner = unboxed != declared.end() ? *unboxed : &ClassInfo::OfType(*slot->m_Type);
        }
        names.emplace_back(owner->Name(), slot->m_Method);
    }
    return names;
}

Routine HotfixSlot::RoutineOf(const Scope& scope) const {
    return Function::RoutineOfPushedCall(scope);
}

void ReleaseAllHotFix() {
    Hotfixes::ReleaseRecorded();
}

std::span<const GlobalFunction> Hotfixes::Globals() {
    // Static, because the returned span and the forms in it outlive this call.
    static constexpr std::string_view HOTFIX[] = {
        "fun(class: table|string, method: string, replacement: function|nil)",
        "fun(class: table|string, replacements: table<string, function>)",
    };
    static constexpr std::string_view RELEASE[] = {"fun()"};
    static constexpr GlobalFunction GLOBALS[] = {
        {"hotfix", Native<Apply>, HOTFIX},
        {"ReleaseAllHotFix", Native<ReleaseFromScript>, RELEASE},
    };
    return GLOBALS;
}

void Hotfixes::ReleaseRecorded() {
    for (HotfixSlot* slot = g_FirstSlot; slot; slot = slot->m_Next) {
        // Clears the mark while testing it, so a second release doesn't touch the slot unless a
        // script has filled it singly again.
        if (std::exchange(slot->m_Recorded, false))
            Empty(*slot);
    }
}

void Hotfixes::ReleaseEvery() {
    for (HotfixSlot* slot = g_FirstSlot; slot; slot = slot->m_Next)
        Empty(*slot);
}

int Hotfixes::Apply(lua_State* state) {
    const Stack stack(state);
    try {
        const ClassInfo& info = stack.ToClass(1);
        if (stack.TypeAt(2) != Type::Table) {
            HotfixSlot& slot = Find(info, stack.ToText(2));
            // Checked before `Assign`, which empties the slot first; a wrong argument thus leaves
            // the earlier replacement in place.
            ExpectFunctionOrNil(stack, 3);
            Assign(slot, stack, 3);
            slot.m_Recorded |= slot.IsSet();
            return 0;
        }
        // A table with a mistake in it changes nothing.
        stack.ForEachEntry(2, [&](int name, int function) {
            // Called for its exception alone: an unknown method name throws before the second pass
            // assigns anything.
            Find(info, stack.ToText(name));
            ExpectFunctionOrNil(stack, function);
        });
        stack.ForEachEntry(2, [&](int name, int function) { Assign(Find(info, stack.ToText(name)), stack, function); });
        return 0;
    } catch (const Mismatch& mismatch) {
        luaL_where(state, 1);
        stack.PushError(fmt::format("bad argument #{} to 'hotfix' ({})", mismatch.index, mismatch.what()));
        lua_concat(state, 2);
    }
    // Raised once the exception is gone, as a Lua error skips every destructor on its way.
    return lua_error(state);
}

HotfixSlot& Hotfixes::Find(const ClassInfo& info, std::string_view method) {
    for (HotfixSlot* slot = g_FirstSlot; slot; slot = slot->m_Next) {
        if (slot->m_Method != method)
            continue;
        if (slot->m_Type ? &ClassInfo::OfType(*slot->m_Type) == &info : slot->m_Class == &info)
            return *slot;
        // Lets a class that wraps an unboxed type reach slots that were declared with that C++
        // type.
        if (slot->m_Type && info.unboxedType && *slot->m_Type == *info.unboxedType)
            return *slot;
    }
    throw Error(fmt::format("'{}.{}' has no hot-fix slot", info.ShortName(), method));
}

void Hotfixes::Assign(HotfixSlot& slot, Stack stack, int function) {
    // The old replacement goes in any case, so passing nil just empties the slot, as does
    // assigning after the machine is disposed.
    Empty(slot);
    if (stack.TypeAt(function) == Type::Function && !Machine::Inst().IsDisposed())
        slot.m_Replacement = New<Anchor>(stack, function).Detach();
}

void Hotfixes::Empty(HotfixSlot& slot) {
    // Takes back the reference that `Assign` detached, and the temporary releases it at the end of
    // the statement. The slot is already null by then.
    Ref<Anchor>::Adopt(std::exchange(slot.m_Replacement, nullptr));
}

} // namespace Quill::Script
