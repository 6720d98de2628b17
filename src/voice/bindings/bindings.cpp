#include "voice/bindings/bindings.h"

#include "data/bindings/bindings.h"
#include "web/bindings/bindings.h"

#include <utility>

namespace Quill::Game {

void BindVoice() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    BindData();
    BindWeb();
    BindVoiceMessages();
}

} // namespace Quill::Game
