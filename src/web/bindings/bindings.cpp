#include "web/bindings/bindings.h"

#include "sdk/bindings/bindings.h"
#include "ui/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindWeb() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    UI::BindUI();
    BindSdk();
    BindHttp();
    BindHttpTools();
    BindImageLoader();
    BindPersonalSpace();
    BindWebView();
    BindPersonalSpaceRecords();
    BindPersonalSpaceMedia();
    BindShare();
}

} // namespace Quill::Game
