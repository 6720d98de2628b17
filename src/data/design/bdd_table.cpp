/*
 * Answers lookups in a table by asking the scripts, and keeps the answers in one cache of 200
 * slots shared by all tables. The Item overloads reduce their key to a number or a text and pass
 * it with a hash to LookUp. That returns a matching slot, or calls the script function for the
 * table's kind, converts the result and overwrites the slot. Cached values are read-only because
 * several callers may hold the same one.
 */
#include "data/design/bdd_table.h"

#include "base/numbers.h"
#include "core/log_mgr.h"
#include "data/design/bdd_lua_exchange.h"
#include "data/design/bdd_reader.h"
#include "script/convert.h"

namespace Quill::Data {
namespace {

struct BddValueCache {
    std::int64_t parentHandle = 0;
    BddKey key;
    // Null in a free slot.
    Ref<BddValue> value;
};

struct Cache {
    std::array<BddValueCache, BddTable::CACHE_COUNT> slots;
    int hits = 0;
    int misses = 0;
};

Cache& SharedCache() {
    static Cache& cache = *new Cache;
    return cache;
}

} // namespace

void BddTable::SetTblHandle(std::int64_t handle, bool isBinTable) {
    m_TblHandle = handle;
    m_IsBinTbl = isBinTable;
}

template <class Key>
Ref<BddValue> BddTable::LookUp(Key key, std::int64_t hash) const {
    // The script may point this table elsewhere, or drop it.
    const std::int64_t handle = m_TblHandle;
    const bool isRoot = handle == BddReader::Inst().GetGTblHandle();
    Cache& cache = SharedCache();
    // The remainder is taken before the absolute value, which keeps it within 0 to 199 even for
    // the smallest 64-bit sum. With handle 1000 and key "ab", whose hash is 12805, the sum 13805
    // gives slot 5. Different keys can share a slot, so the parent and the key are compared too.
    BddValueCache& slot = cache.slots[std::abs(WrappingAdd(handle, hash) % CACHE_COUNT)];
    if (!isRoot && slot.value && slot.parentHandle == handle && slot.key.Is(key)) {
        cache.hits = WrappingAdd(cache.hits, 1);
        return slot.value;
    }

    Ref<BddValue> value = New<BddValue>();
    const Script::Scope scope;
    try {
        if (!m_IsBinTbl)
            Data::BddLuaExchange::CallGlobal(scope, "_bdd_getvalue_from_luatbl", 1, handle, key, isRoot);
        else if constexpr (std::is_same_v<Key, double>)
            Data::BddLuaExchange::CallGlobal(scope, "_bdd_getvalue_from_bdd", 1, handle, key);
        else
            Data::BddLuaExchange::CallGlobal(scope, "_bdd_getvalue_from_bdd", 1, handle, key, nullptr);
    } catch (const Script::Error& error) {
        if constexpr (!std::is_same_v<Key, double>)
            throw BddError(std::string("BddTable get value exception:") + error.what());
        Core::CLogMgr::LogError(error.what());
        // This value is neither cached nor read-only, so the next lookup asks the script again.
        return value;
    }
    Data::BddLuaExchange::LuaValue2BddValue(scope.stack, scope.First(), *value);

    // This must follow the conversion, whose setters would raise on a read-only value.
    value->SetReadOnly(true);
    // Lookups in the root table count as misses and fill slots too, although they never read them.
    cache.misses = WrappingAdd(cache.misses, 1);
    slot = {handle, BddKey(key), value};
    return value;
}

Ref<BddValue> BddTable::Item(double key) const {
    // The bits of the number serve as its hash: with handle 1000, key 1.0 falls in slot 8 and 2.0
    // in slot 104.
    return LookUp(key, std::bit_cast<std::int64_t>(key));
}

Ref<BddValue> BddTable::Item(std::string_view key) const {
    return LookUp(key, StrHash(key));
}

Ref<BddValue> BddTable::Item(const BddKey& key) const {
    if (key.IsNil())
        return New<BddValue>();
    // A copy, as the script may change `key`.
    return key.KeyType == BddKeyType::NumKey ? Item(key.NumKey()) : Item(key.ToString());
}

// A nil, boolean or table key finds nothing, and the script is not asked.
Ref<BddValue> BddTable::Item(const BddValue& key) const {
    if (key.ValueType() == BddValueType::NumVal)
        return Item(key.NumValue());
    return key.ValueType() == BddValueType::StrVal ? Item(key.ToString()) : New<BddValue>();
}

Ref<BddEnumerator> BddTable::GetEnumerator() const {
    return New<BddEnumerator>(*this);
}

bool BddTable::Equals(const BddTable& other) const {
    return m_IsBinTbl == other.m_IsBinTbl && m_TblHandle == other.m_TblHandle;
}

std::int32_t BddTable::StrHash(std::string_view text) {
    std::uint32_t hash = 0;
    // For "ab" this gives 97 * 131 + 98 = 12805. Unsigned arithmetic lets long texts wrap, and the
    // signed result may be negative.
    ForEachUtf16Unit(text, [&hash](char16_t unit) { hash = hash * 131 + unit; });
    return static_cast<std::int32_t>(hash);
}

void BddTable::ClearCache() {
    // Only the slots are emptied; the hit and miss counts run on.
    SharedCache().slots.fill({});
}

int BddTable::HitCount() {
    return SharedCache().hits;
}

int BddTable::MissCount() {
    return SharedCache().misses;
}

} // namespace Quill::Data
