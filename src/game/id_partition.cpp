/*
 * Sorts identifiers by fixed numeric ranges, except for classes, which are looked up as rows of
 * the design data. The range tests work without any data loaded and include both of their bounds.
 */
#include "game/id_partition.h"

#include "data/design/design_data.h"
#include "script/hotfix.h"

namespace Quill::Game {

bool IdPartition::IdIsClassId(std::int16_t classId) {
    HOTFIX_STATIC(IdPartition, IdIsClassId, classId);
    const Ref<Data::BddTable> root = Data::DesignData::_G;
    // A missing table and a nil one both lead to false, so the row is looked up only in a real
    // table.
    if (const Ref<Data::BddValue> classes = root ? root->Item("Class_Class") : nullptr; classes && classes->IsNotNil())
        return classes->Item(static_cast<double>(classId))->IsNotNil();
    return false;
}

bool IdPartition::IdIsItem(std::uint32_t id) {
    HOTFIX_STATIC(IdPartition, IdIsItem, id);
    return id >= 21000000 && id <= 21999999;
}

bool IdPartition::IdIsEquip(std::uint32_t id) {
    HOTFIX_STATIC(IdPartition, IdIsEquip, id);
    return id >= 23000000 && id <= 24999999;
}

bool IdPartition::IdIsHorse(std::uint32_t id) {
    HOTFIX_STATIC(IdPartition, IdIsHorse, id);
    // The first id that passes is 43999999.
    return id > 43999998;
}

} // namespace Quill::Game
