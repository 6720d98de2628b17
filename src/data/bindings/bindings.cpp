#include "data/bindings/bindings.h"

#include "core/bindings/bindings.h"

#include <utility>

namespace Quill {

void BindData() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Engine::BindCore();
    BindPropertyWire();
    BindPropertyValues();
    BindPropertySerializer();
}

} // namespace Quill
