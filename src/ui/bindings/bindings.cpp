#include "ui/bindings/bindings.h"

#include <utility>

namespace Quill::UI {

void BindUI() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindPlaceholders();
    BindCommon();
}

} // namespace Quill::UI
