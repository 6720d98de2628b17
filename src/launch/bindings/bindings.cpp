#include "launch/bindings/bindings.h"

#include "richtext/bindings/bindings.h"
#include "sdk/bindings/bindings.h"

#include <utility>

namespace Quill {

void BindLaunch() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindRichText();
    BindSdk();
    BindLaunchStages();
    BindLaunchScene();
}

} // namespace Quill
