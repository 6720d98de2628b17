/*
 * Binds the data floor first, then enumerations and record classes. The flag is set before any of
 * them runs, so a repeated call returns at once.
 */
#include "records/bindings/bindings.h"

#include "data/bindings/bindings.h"

#include <utility>

namespace Quill::Records {

void BindRecords() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Data::BindData();
    BindEnumerations();
    BindRecordClasses();
}

} // namespace Quill::Records
