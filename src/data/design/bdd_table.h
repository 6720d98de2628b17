#pragma once

#include "data/design/bdd_key.h"

namespace Quill::Data {

class BddEnumerator;
class BddValue;

// Names a table of the design-data file by its handle, or a script table by its address. Lookups ask the scripts,
// so that compiled code sees what scripts see, and recent answers are kept in a small cache that all tables share.
// The root table never answers from the cache. Main thread only.
class BddTable final : public Object {
public:
    static constexpr int CACHE_COUNT = 200;

    explicit BddTable(std::int64_t handle, bool isBinTable = false) : m_IsBinTbl(isBinTable), m_TblHandle(handle) {}

    void SetTblHandle(std::int64_t handle, bool isBinTable);
    std::int64_t GetTblHandle() const { return m_TblHandle; }
    bool IsBinTbl() const { return m_IsBinTbl; }

    // Never null: an absent key gives a nil value. When the script fails, a lookup by number logs that and gives
    // nil, while a lookup by text raises.
    Ref<BddValue> Item(double key) const;
    Ref<BddValue> Item(std::string_view key) const;
    Ref<BddValue> Item(const BddKey& key) const;
    Ref<BddValue> Item(const BddValue& key) const;
    Ref<BddEnumerator> GetEnumerator() const;

    bool Equals(const BddTable& other) const;
    std::string ToString() const { return std::to_string(m_TblHandle); }

    static std::int32_t StrHash(std::string_view text);
    static void ClearCache();
    static int HitCount();
    static int MissCount();

private:
    template <class Key>
    Ref<BddValue> LookUp(Key key, std::int64_t hash) const;

    bool m_IsBinTbl;
    std::int64_t m_TblHandle;
};

} // namespace Quill::Data
