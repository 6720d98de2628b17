#include "data/design/bdd_reader.h"

namespace Quill {
namespace {

// Tables may hold each other, so a walk stops after so many entries.
constexpr int MAX_ENTRIES = 500;

// Adds the tables among its values to `tables`.
void ReadTable(const Data::BddReader& reader, std::uint32_t handle, int& budget, std::vector<std::uint32_t>& tables) {
    reader.GetTblLen(handle);
    Data::BddKeyValue pair;
    for (std::uint32_t index = 1; budget-- > 0; ++index) {
        reader.Read(handle, index, pair);
        if (pair.Value->ValueType() == Data::BddValueType::TblVal)
            tables.push_back(static_cast<std::uint32_t>(pair.Value->TblValue()->GetTblHandle()));
        if (pair.Key->IsNil())
            return;
        if (pair.Key->KeyType == Data::BddKeyType::NumKey) {
            reader.Read(handle, pair.Key->NumKey(), *pair.Value);
        } else {
            reader.Read(handle, pair.Key->StrKey(), *pair.Value);
            // By the reference that the table holds, which the walk of the key blocks may not have met.
            reader.ReadByStrRef(handle, reader.KeyAt(index, reader.ReadHeader(handle).keyStart).word, *pair.Value);
        }
    }
}

} // namespace
} // namespace Quill

// The input is the plain file, so that mutations work on its structure and not on the mask.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) try {
    using namespace Quill;
    using namespace Quill::Data;
    Bytes file(data, data + size);
    ApplyMask(file, BddFormat::Mask());
    BddReader& reader = BddReader::Inst();
    reader._BddLoad(std::move(file));
    std::vector<std::uint32_t> tables = {reader.GetGTblHandle()};
    int budget = MAX_ENTRIES;
    for (std::size_t i = 0; i < tables.size(); ++i)
        ReadTable(reader, tables[i], budget, tables);
    return 0;
} catch (const Quill::FormatError&) {
    return 0;
}
