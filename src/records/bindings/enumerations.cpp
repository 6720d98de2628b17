/*
 * Makes enumerations known to scripts. Those whose members the scripts define share the one C++
 * class `ScriptEnumValue`, and each instance carries the class info that tells its enumeration
 * apart. The two item enumerations have fixed members, which are listed by name here. The place
 * tables are offered as functions, so nothing is looked up in the scripts' enumeration tables
 * while binding runs.
 */
#include "records/bindings/bindings.h"
#include "records/bindings/script_enum_convert.h"
#include "records/enums/item_enums.h"
#include "records/enums/item_places.h"
#include "script/bind.h"

namespace Quill::Records {
namespace {

using namespace Records;
using Script::Class;
using Script::ClassInfo;

// Gives one enumeration its own script class. `Inst` holds 0, but that number does not matter when
// a script indexes it: `ScriptEnumValue::Item` uses only the enumeration and the member asked for.
// The two `op_Implicit` go opposite ways, from an integer to a value and back. The first keeps a
// reference to `info`, which must therefore outlive the binding.
void BindScriptEnum(ClassInfo& info, std::string_view name) {
    Script::Module(info, "Quill.Game." + std::string(name), &Script::ClassOf<ScriptEnumValue>())
        .Constant("Inst", new ScriptEnumValue(info, 0))
        .Static("op_Implicit", [&info](std::int32_t value) { return New<ScriptEnumValue>(info, value); })
        .Static("op_Implicit", &ScriptEnumValue::Value);
}

void BindItemEnums() {
    using enum EnumQualityType;
    // The names are what scripts see, and the numbers come from the enumerators. An enumerator
    // added to the header stays unknown to scripts until it is listed here too.
    Script::Enum<EnumQualityType>("Quill.Game.EnumQualityType", {{"White", White},
                                                                 {"Yellow", Yellow},
                                                                 {"Green", Green},
                                                                 {"Blue", Blue},
                                                                 {"Red", Red},
                                                                 {"Purple", Purple},
                                                                 {"Orange", Orange},
                                                                 {"Dark", Dark}});

    using enum EnumItemType;
    // Both enumerations are opened with `using enum` in the same function, so an enumerator name
    // that appears in both would be ambiguous here.
    Script::Enum<EnumItemType>("Quill.Game.EnumItemType", {{"eUnknow", eUnknow},
                                                           {"eMoney", eMoney},
                                                           {"eBook", eBook},
                                                           {"eTalis", eTalis},
                                                           {"eSlot", eSlot},
                                                           {"eEquipUpdate", eEquipUpdate},
                                                           {"eFood", eFood},
                                                           {"eMap", eMap},
                                                           {"eTask", eTask},
                                                           {"eFunc", eFunc},
                                                           {"eMoneyPackage", eMoneyPackage},
                                                           {"eSpecial", eSpecial},
                                                           {"eXiSuiDan", eXiSuiDan},
                                                           {"eFashion", eFashion},
                                                           {"eRMBProp", eRMBProp},
                                                           {"eUnit1", eUnit1},
                                                           {"eUnit2", eUnit2},
                                                           {"eUnit3", eUnit3}});
}

} // namespace

void BindEnumerations() {
    // `Equals` has a second overload for values that are no object of this kind, and it answers
    // false. `Equals` and `__eq` need the same enumeration as well as the same number, while
    // `op_Equality` and `op_Inequality` compare the numbers alone. The hash is the number itself,
    // so values that `Equals` accepts have equal hashes, and equal numbers from two enumerations
    // share one.
    Class<ScriptEnumValue>("Quill.Game.ScriptEnum")
        .Indexer(&ScriptEnumValue::Item)
        .Method("Equals", &ScriptEnumValue::Equals)
        .Method("Equals", [](ScriptEnumValue&, const Script::Value&) { return false; })
        .Method("GetHashCode", &ScriptEnumValue::Value)
        .Static("op_Equality", [](ScriptEnumValue& e1, ScriptEnumValue& e2) { return e1.Value() == e2.Value(); })
        .Static("op_Inequality", [](ScriptEnumValue& e1, ScriptEnumValue& e2) { return e1.Value() != e2.Value(); })
        .Operator("__eq", &ScriptEnumValue::Equals);

// The same list that declares the types in script_enums.h becomes one call for each name here, so
// an enumeration added to the list is bound without a change to this function.
#define SCRIPT_ENUM(Name) BindScriptEnum(Script::ClassOf<Name>(), Name::NAME);
#include "records/enums/script_enums.inc"

    Class<EnumItemPageBeginIndex>("Quill.Game.EnumItemPageBeginIndex")
        .Static("GetPlaceIndex", EnumItemPageBeginIndex::GetPlaceIndex);
    // The table is built when a script first asks for it and not at this point, since its keys are
    // values that the scripts must have defined by then.
    Class<EnumItemPlaceSize>("Quill.Game.EnumItemPlaceSize")
        .StaticProperty("m_Place2Size", EnumItemPlaceSize::Place2Size);

    BindItemEnums();
}

} // namespace Quill::Records
