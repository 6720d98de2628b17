/*
 * Registers the web classes with scripts after those of the UI and the SDK; BindPersonalSpace must
 * stay ahead of BindPersonalSpaceMedia, which continues its class without naming it.
 */
#include "web/bindings/bindings.h"

#include "sdk/bindings/bindings.h"
#include "ui/bindings/bindings.h"

#include <utility>

namespace Quill::Web {

void BindWeb() {
    // The flag is set before the calls below, so a nested call returns at once.
    if (static bool bound = false; std::exchange(bound, true))
        return;
    UI::BindUI();
    Sdk::BindSdk();
    BindHttp();
    BindHttpTools();
    BindImageLoader();
    BindPersonalSpace();
    BindWebView();
    BindPersonalSpaceRecords();
    BindPersonalSpaceMedia();
    BindShare();
}

} // namespace Quill::Web
