#pragma once

#include "base/callback.h"
#include "engine/graphics/graphics_device.h"

// Draws the running views. Until a window supplies a device, a null one stands in.
namespace Plinth::Graphics {

GraphicsDevice& Device();
// Drops the present device. `source` is asked for the next one when it is first needed; null gives a null device.
void SetDeviceSource(Quill::Callback<Quill::Ref<GraphicsDevice>()> source);

// The two halves of a frame: the views that have a target texture, and those of the screen.
void DrawTextures();
void DrawWindow();

// Draws the screen as the scene stands now, whether or not there is a window to show it. Raises on a null device.
Picture CaptureScreen();

} // namespace Plinth::Graphics
