/*
 * Registers the lower layers' script classes before the voice ones. The flag is set before any
 * binder runs, so a nested call returns at once.
 */
#include "voice/bindings/bindings.h"

#include "audio/bindings/bindings.h"
#include "data/bindings/bindings.h"
#include "device/bindings/bindings.h"
#include "web/bindings/bindings.h"

#include <utility>

namespace Quill::Voice {

void BindVoice() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Device::BindDevice();
    Audio::BindAudio();
    Data::BindData();
    Web::BindWeb();
    BindVoiceService();
    BindVoiceMessages();
    BindVoicePlayback();
}

} // namespace Quill::Voice
