#include "web/bindings/bindings.h"

#include "ui/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindWeb() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    UI::BindUI();
    BindHttp();
    BindHttpTools();
    BindImageLoader();
    BindPersonalSpace();
    BindWebView();
}

} // namespace Quill::Game
