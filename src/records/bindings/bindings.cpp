#include "records/bindings/bindings.h"

#include "data/bindings/bindings.h"

#include <utility>

namespace Quill {

void BindRecords() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindData();
    BindEnumerations();
    BindRecordClasses();
}

} // namespace Quill
