#pragma once

#include "engine/graphics/graphics_device.h"

namespace Plinth {

// A device that draws with OpenGL ES 3. The context that is current must stay so until the device is gone.
Quill::Ref<GraphicsDevice> MakeGlDevice();

} // namespace Plinth
