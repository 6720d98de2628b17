#include "data/bindings/bindings.h"

#include "resources/bindings/bindings.h"

#include <utility>

namespace Quill::Data {

void BindData() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Resources::BindResources();
    BindPropertyWire();
    BindPropertyValues();
    BindPropertySerializer();
    BindDesignData();
}

} // namespace Quill::Data
