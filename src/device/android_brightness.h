#pragma once

namespace Quill::Device {

// The brightness of the game's window, from 0.01 to 1, or negative while it follows the system's. A change is made
// by the UI thread, a little later. Nothing here raises: a failed read answers -1, and a failed change is dropped.
class AndroidBrightness {
public:
    static float GetScreenBrightness();
    static void SetScreenBrightness(float val);
    static void RestoreScreenBrightness();
};

} // namespace Quill::Device
