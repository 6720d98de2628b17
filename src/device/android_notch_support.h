#pragma once

#include "engine/math.h"

#include <string>
#include <vector>

namespace Quill::Device {

// The part of the screen that a notch leaves free. Whether there is one is guessed once, at the first query, from
// the shape of the screen: taller than twice its width means a notch.
class AndroidNotchSupport {
public:
    // Exceptions to the guess, as parts of model names in lower case.
    static inline std::vector<std::string> NotchDeviecs;
    static inline std::vector<std::string> NormalDeviecs;
    static inline bool m_bInit = false;
    static inline bool m_bNotchSupport = false;

    static Plinth::Rect SafeArea();
    // Runs just before the guess, for scripts to replace.
    static void Patch();
};

} // namespace Quill::Device
