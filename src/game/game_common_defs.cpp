/*
 * Answers script requests that need more than plain script calls: names from the design tables,
 * the network type, identifiers as bytes, serialized values and two-dimensional arrays. The table
 * lookups go through RowOf and NameOf, which turn a missing table, row or name into null or an
 * empty text, so that callers need no checks of their own. The identifier conversions hand the
 * work to script functions and gather their results. No state is kept between calls.
 */
#include "game/game_common_defs.h"

#include "base/numbers.h"
#include "core/common_defs.h"
#include "data/design/design_data.h"
#include "data/properties/varbinary.h"
#include "device/native_utility.h"
#include "game/id_partition.h"
#include "game/message_mgr.h"
#include "patch/nrbf_value.h"
#include "script/convert.h"
#include "script/hotfix.h"
#include "script/machine.h"

#include <fmt/core.h>

#include <cmath>

namespace Quill::Game {

bool GameCommonDefs::IsInWifiNetwork() {
    HOTFIX_AS(bool, Core::CommonDefs, "IsInWifiNetwork");
    return Device::NativeUtility::GetNetworkInfo() == Device::EnumNetworkType::Wifi;
}

NullableText GameCommonDefs::GetPortraitName(std::int16_t clsId, std::int32_t gender) {
    HOTFIX_AS(NullableText, Core::CommonDefs, "GetPortraitName", clsId, gender);
    // The check needs loaded design data, so until then the answer is null for any class. With a
    // row for class 3 the result is "hplayer_3".
    if (!IdPartition::IdIsClassId(clsId))
        return std::nullopt;
    return fmt::format("hplayer_{}", clsId);
}

std::string GameCommonDefs::GetPortraitName(Records::EnumPlayerClass clsId, Records::EnumGender gender) {
    HOTFIX_AS(std::string, Core::CommonDefs, "GetPortraitName", clsId, gender);
    // The cast makes the number of the class appear in the name, as in the other overload.
    return fmt::format("hplayer_{}", static_cast<std::int32_t>(clsId));
}

namespace {

// A row of a design table, or null when the table or the row is missing.
Ref<Data::BddValue> RowOf(std::string_view table, std::uint32_t id) {
    // Null stands for design data that is not loaded. Once a table is there, a missing row comes
    // back as a nil value and not as null, hence the two kinds of check.
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    const Ref<Data::BddValue> rows = root ? root->Item(table) : nullptr;
    if (!rows || !rows->IsNotNil())
        return nullptr;
    // The rows are keyed by script numbers. A double holds any 32-bit id exactly, so the
    // conversion cannot hit a neighbouring row.
    Ref<Data::BddValue> row = rows->Item(static_cast<double>(id));
    return row->IsNotNil() ? row : nullptr;
}

std::string NameOf(const Ref<Data::BddValue>& row) {
    return row ? row->Item("Name")->StrValue().value_or("") : std::string();
}

constexpr std::uint32_t APP_ONLY_SCENE = 16000063;

} // namespace

std::string GameCommonDefs::GetSceneNameById(std::uint32_t sceneId) {
    HOTFIX_AS(std::string, Core::CommonDefs, "GetSceneNameById", sceneId);
    // The copy-map test matters only for random maps; any other id goes to the public table
    // whatever that test would say.
    const std::string_view table = !Core::CommonDefs::IdIsRandomMap(sceneId) ? "PublicMap_ext_PublicMap"
                                   : Core::CommonDefs::IdIsCopyMap(sceneId)  ? "RandomMap_Private"
                                                                             : "RandomMap_Public";
    std::string name = NameOf(RowOf(table, sceneId));
    // Tables without the app's row have no name to match, so a scene without a row keeps its empty name there.
    const Ref<Data::BddValue> appOnly = RowOf("PublicMap_ext_PublicMap", APP_ONLY_SCENE);
    // The comparison is by name and not by id, so other scenes that carry the name of row 16000063
    // are replaced as well.
    if (appOnly && name == NameOf(appOnly))
        return MessageMgr::Inst().FormatMessageByName("IM_DETAIL_ON_APP", Script::Table::Create());
    return name;
}

std::string GameCommonDefs::UuidToReadableString(const Data::VARBINARY& binary) {
    HOTFIX_AS(std::string, Core::CommonDefs, "UuidToReadableString", &binary);
    // An identifier always has bytes, so the scripts always answer.
    return Core::CommonDefs::UuidToReadableString(binary.View()).value_or("nil");
}

Ref<Data::VARBINARY> GameCommonDefs::ReadableStringToUuid(std::string_view uuid) {
    HOTFIX_AS(Ref<Data::VARBINARY>, Core::CommonDefs, "ReadableStringToUuid", uuid);
    // Every item link of a shown line asks this, so the call stays on one scope's stack instead of holding the
    // function by a reference of its own.
    const Script::Scope scope;
    scope.stack.PushGlobal("ReadableStringToUUID");
    // The type is looked at first so that the usual call needs no function object. Anything that
    // is not a function takes the slower path, whose purpose is the error it raises.
    if (scope.stack.TypeAt(scope.First()) != Script::Type::Function)
        Script::GetResult<Script::Function>(scope.stack, scope.First()).Call(); // raises as calling it would
    scope.stack.PushText(uuid);
    // The script function returns the bytes as separate results, one number each, so their count
    // is not known beforehand.
    scope.Call(Script::Scope::ALL_RESULTS);
    Bytes bytes;
    // The results lie from the scope's first slot to the top of the stack. With no results the top
    // is below the first slot, the loop does not run and the answer is null.
    for (int result = scope.First(); result <= scope.stack.Top(); ++result) {
        const double number = Script::GetResult<double>(scope.stack, result);
        // The fraction is dropped, then the low eight bits are kept: 255.9 gives 255, 256 gives 0
        // and -1 gives 255. Saturating first matters because converting a double outside the
        // 64-bit range is undefined in C++.
        bytes += static_cast<char>(static_cast<std::uint8_t>(Saturate<std::int64_t>(std::trunc(number))));
    }
    if (bytes.empty())
        return nullptr;
    return New<Data::VARBINARY>(std::move(bytes));
}

std::optional<Bytes> GameCommonDefs::ObjectToByteArray(const Script::Value& obj) {
    HOTFIX_AS(std::optional<Bytes>, Core::CommonDefs, "ObjectToByteArray", obj);
    using Script::Type;
    // Integers and floating-point numbers are separate cases, so 1 and 1.0 are written as
    // different types although a script finds them equal.
    switch (obj.GetType()) {
    case Type::Nil:
        return std::nullopt;
    case Type::Boolean:
        return Patch::Nrbf::WriteBoxed(obj.As<bool>());
    case Type::Integer:
        return Patch::Nrbf::WriteBoxed(obj.As<std::int64_t>());
    case Type::Number:
        return Patch::Nrbf::WriteBoxed(obj.As<double>());
    case Type::String:
        return Patch::Nrbf::WriteText(obj.As<std::string>());
    default:
        // Objects other than a live byte buffer, tables and functions all fall through to the
        // error, which names the value.
        if (const ByteBuffer* buffer = obj.AsLive<ByteBuffer>())
            return Patch::Nrbf::WriteByteArray(buffer->bytes);
        throw std::invalid_argument("only nil, texts, byte buffers, booleans and numbers can be serialized, not " +
                                    obj.ToString());
    }
}

template <class T>
std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray(std::int32_t row, std::int32_t column) {
    // A script can ask for any size, so one that no list could hold is refused before it costs memory.
    constexpr std::int64_t MOST_ELEMENTS = 1 << 24;
    // The product is taken in 64 bits, where two 32-bit factors cannot overflow. A row without
    // columns counts as one element, because it still costs an object: 20000000 rows of 0 columns
    // are refused, above the limit of 16777216.
    if (row < 0 || column < 0 || std::int64_t{row} * std::max(column, 1) > MOST_ELEMENTS)
        throw std::length_error("a two-dimensional array of that size cannot be made");
    using Row = Script::Owned<std::vector<T>>;
    std::vector<Ref<Script::ListView>> rows;
    rows.reserve(static_cast<std::size_t>(row));
    // A new vector is made in each round, so no two rows share storage. Its elements are
    // value-initialized, which gives the zeros, false values or nulls.
    for (std::int32_t i = 0; i < row; ++i)
        rows.push_back(New<Script::Detail::ListOf<Row>>(Row{std::vector<T>(static_cast<std::size_t>(column))}));
    return rows;
}

// The template's body is in this source file, so other files can link only against the element
// types instantiated here. A binding for a new type needs its own line.
template std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray<std::int32_t>(std::int32_t,
                                                                                                    std::int32_t);
template std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray<std::uint32_t>(std::int32_t,
                                                                                                     std::int32_t);
template std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray<NullableText>(std::int32_t,
                                                                                                    std::int32_t);
template std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray<float>(std::int32_t,
                                                                                             std::int32_t);
template std::vector<Ref<Script::ListView>> GameCommonDefs::CreateTwoDimensionalArray<bool>(std::int32_t, std::int32_t);

} // namespace Quill::Game
