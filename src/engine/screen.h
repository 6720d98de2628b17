#pragma once

namespace Plinth {

enum class ScreenOrientation { Portrait, Landscape };

// The size of the screen, which the window reports, and the wishes that the window carries out.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool neverSleep = false;
    // Whether an on-screen keyboard comes without an input box of its own.
    static inline bool keyboardHidesInput = false;
};

} // namespace Plinth
