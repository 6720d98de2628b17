/*
 * Loads the design-data file and turns its cells into BddKey and BddValue objects. A keyed read
 * finds the entry's index from the header's key start, then ReadEntry fetches the cell and Fill
 * copies it into the caller's value. Stepping through a table goes through the script function
 * bddnext instead, for file tables and script tables alike. Replacing the file also empties the
 * lookup cache of BddTable and raises the generation.
 */
#include "data/design/bdd_reader.h"

#include "core/log_mgr.h"
#include "data/design/bdd_lua_exchange.h"
#include "resources/resource_mgr.h"
#include "script/convert.h"

namespace Quill::Data {

BddReader& BddReader::Inst() {
    // The object is never destroyed, so code that runs while the process exits can still use it.
    static BddReader& inst = *new BddReader;
    return inst;
}

// The name is taken by value because the coroutine still needs it after the suspension.
Routine BddReader::BddLoad(std::string fileName) {
    Core::CLogMgr::Log("fileName:" + fileName);
    const auto load = Resources::CResourceMgr::Inst().Load<Plinth::TextAsset>(fileName, true, false);
    co_yield load;
    // The maximum keeps progress from falling back: during a second load it stays at 1.
    m_LoadPercent = std::max(m_LoadPercent, 0.5F);
    const auto asset = load->Resource.As<Plinth::TextAsset>();
    if (!asset)
        throw BddError("there is no design-data file " + fileName);
    // A copy: the cached asset must stay scrambled for the next load.
    _BddLoad(asset->Content());
}

void BddReader::_BddLoad(Bytes stored) {
    // The new file is built completely before the assignment, so a throw while building it leaves
    // the old file, the cache and the generation untouched.
    BddFile::operator=(BddFile(std::move(stored)));
    // A handle of the new file can equal one of the old, and a cached slot would then answer with
    // the old file's value.
    BddTable::ClearCache();
    ++m_Generation;
    m_LoadPercent = 1;
}

void BddReader::BddUnload() {
    throw BddError("BddReader.Inst: Can not be set!");
}

BddReader::Found BddReader::Read(std::uint32_t tblHandle, double key, BddValue& value) const {
    return ReadEntry(tblHandle, SearchKey(ReadHeader(tblHandle).keyStart, key), value);
}

BddReader::Found BddReader::Read(std::uint32_t tblHandle, std::string_view key, BddValue& value) const {
    return ReadEntry(tblHandle, SearchKey(ReadHeader(tblHandle).keyStart, key), value);
}

BddReader::Found BddReader::ReadByStrRef(std::uint32_t tblHandle, std::uint32_t strKeyRef, BddValue& value) const {
    return ReadEntry(tblHandle, SearchKeyByStrRef(ReadHeader(tblHandle).keyStart, strKeyRef), value);
}

std::uint32_t BddReader::Read(std::uint32_t tblHandle, std::uint32_t index, BddKeyValue& pair) const {
    ReadKeyWithIndex(index, ReadHeader(tblHandle).keyStart, *pair.Key);
    // Where no key is found, the value is read at 0, the index of an absent key, so both halves of
    // the pair agree.
    return ReadEntry(tblHandle, pair.Key->IsNil() ? 0 : index, *pair.Value).second;
}

std::uint32_t BddReader::ReadValueWithIndex(std::uint32_t handle, std::uint32_t index, BddRawValueType rvt,
                                            std::uint32_t offsetStart, BddValue& value) const {
    return Fill(value, ValueAt(handle, index, rvt, offsetStart));
}

void BddReader::ReadKeyWithIndex(std::uint32_t index, std::uint32_t keyStart, BddKey& key) const {
    const BddCell cell = KeyAt(index, keyStart);
    if (cell.type == BddValueType::NumVal)
        key = BddKey(cell.number);
    else
        key = cell.type == BddValueType::StrVal ? BddKey(ReadString(cell.word)) : BddKey();
}

void BddReader::GetBddTblNextKeyValue(std::int64_t handle, BddKeyValue& pair, bool isBinTbl) const {
    const Script::Scope scope;
    try {
        Data::BddLuaExchange::PushGlobal(scope, "bddnext");
        Script::Push(scope.stack, handle);
        Data::BddLuaExchange::BddKey2LuaKey(scope.stack, *pair.Key);
        // These numbers are not `Form` values: here 1 means a table of the file and 2 a script
        // table, while Form::BinaryTable is 2.
        Script::Push(scope.stack, std::pair(nullptr, isBinTbl ? 1 : 2));
        scope.Call(2);
    } catch (const Script::Error& error) {
        throw BddError(std::string("GetBddTblNextKey exception:") + error.what());
    }
    // Each conversion pops the top of the stack. The value lies on top, so it must go first;
    // taking the key first would pop the value unread.
    Data::BddLuaExchange::LuaValue2BddValue(scope.stack, scope.First() + 1, *pair.Value);
    Data::BddLuaExchange::LuaKey2BddKey(scope.stack, scope.First(), *pair.Key);
}

BddReader::Found BddReader::ReadEntry(std::uint32_t tblHandle, std::uint32_t index, BddValue& value) const {
    return {index, Fill(value, ValueAt(tblHandle, index, ReadHeader(tblHandle)))};
}

// A text cell with word 40 stores the text and returns 40; a boolean cell with word 1 stores true
// and returns 0. For nil only the type changes, and the old payload stays behind it unused. The
// value must be writable.
std::uint32_t BddReader::Fill(BddValue& value, const BddCell& cell) const {
    if (cell.type == BddValueType::NumVal)
        value.SetNumValue(cell.number);
    else if (cell.type == BddValueType::StrVal)
        value.SetStrValue(ReadString(cell.word));
    else if (cell.type == BddValueType::TblVal)
        value.PointAtTable(cell.word, true);
    else if (cell.type == BddValueType::BoolVal)
        value.SetBoolValue(cell.word != 0);
    value.SetValueType(cell.type);
    return cell.type == BddValueType::StrVal ? cell.word : 0;
}

} // namespace Quill::Data
