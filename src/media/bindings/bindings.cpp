#include "media/bindings/bindings.h"

#include "device/bindings/bindings.h"
#include "ui/bindings/bindings.h"

#include <utility>

namespace Quill::Media {

void BindMedia() {
    if (static bool bound = false; std::exchange(bound, true))
        return;
    Device::BindDevice();
    UI::BindUI();
    BindPictures();
    BindCameras();
}

} // namespace Quill::Media
