/*
 * Registers the launcher's script bindings after those of the rich text and SDK modules; repeated
 * calls do nothing.
 */
#include "launch/bindings/bindings.h"

#include "richtext/bindings/bindings.h"
#include "sdk/bindings/bindings.h"

#include <utility>

namespace Quill::Launch {

void BindLaunch() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    RichText::BindRichText();
    Sdk::BindSdk();
    BindLaunchStages();
    BindLaunchScene();
}

} // namespace Quill::Launch
