#pragma once

#include "base/routine.h"
#include "data/design/bdd_file.h"
#include "data/design/bdd_value.h"

namespace Quill::Data {

// The process's design-data file: loads it, and reads its entries into key and value objects. A load that fails
// leaves the earlier file in place. Main thread only.
class BddReader final : public BddFile {
public:
    // The entry's index, and the reference of a text value; both are 0 for an absent key.
    using Found = std::pair<std::uint32_t, std::uint32_t>;

    static BddReader& Inst();

    // Gets a text asset from the resource manager and prepares it.
    Routine BddLoad(std::string fileName);
    // Prepares the bytes of a stored file. Handles and cached values of an earlier file mean nothing afterwards.
    void _BddLoad(Bytes stored);
    // Raises: design data stays for the life of the process.
    [[noreturn]] void BddUnload();
    // 0, then 0.5 when the asset has arrived, then 1.
    float LoadPercent() const { return m_LoadPercent; }
    // Counts the files prepared so far, so that what was kept of an earlier one can be told apart.
    std::uint32_t Generation() const { return m_Generation; }

    Found Read(std::uint32_t tblHandle, double key, BddValue& value) const;
    Found Read(std::uint32_t tblHandle, std::string_view key, BddValue& value) const;
    Found ReadByStrRef(std::uint32_t tblHandle, std::uint32_t strKeyRef, BddValue& value) const;

    // By index. The results are the reference of a text value, and 0 for any other.
    std::uint32_t Read(std::uint32_t tblHandle, std::uint32_t index, BddKeyValue& pair) const;
    std::uint32_t ReadValueWithIndex(std::uint32_t handle, std::uint32_t index, BddRawValueType rvt,
                                     std::uint32_t offsetStart, BddValue& value) const;
    void ReadKeyWithIndex(std::uint32_t index, std::uint32_t keyStart, BddKey& key) const;

    // Replaces `pair` by the entry after its key, which the script function bddnext knows. A nil key starts and ends.
    void GetBddTblNextKeyValue(std::int64_t handle, BddKeyValue& pair, bool isBinTbl) const;

private:
    BddReader() = default;

    std::uint32_t Fill(BddValue& value, const BddCell& cell) const;
    Found ReadEntry(std::uint32_t tblHandle, std::uint32_t index, BddValue& value) const;

    float m_LoadPercent = 0;
    std::uint32_t m_Generation = 0;
};

} // namespace Quill::Data
