#pragma once

#include "base/pattern.h"
#include "engine/entity.h"
#include "engine/math.h"

namespace Quill::Core {

// The core's fixed numbers and scene names. Scripts may change those that are not constant.
class Setting {
public:
    static inline int eDefaultFPS = 30;
    static inline int eLowFPS = 15;

    // In milliseconds.
    static constexpr int eTickInterval = 33;
    static constexpr int eDefaultMoveDelay = 200;
    static constexpr int eMoveCycle = 33;
    // In seconds.
    static constexpr float eMaxLocalDistLagTime = 0.6f;
    // Pixels per grid cell, and cells per region.
    static constexpr int eGridSpan = 64;
    static constexpr int eRegionSpan = 16;
    static constexpr Pattern::Mode eRegexFlag = Pattern::Mode::Plain;

    static inline std::string sDengLu_Level = "Login";
    static inline std::string sMain_Scene_Level = "Main";
    static inline std::string sYuanQi_Scene_Level = "YuanQi";
    static inline std::string sPinch_Face = "CreateCharacter";
    static inline std::string sGarden = "Garden";

    static inline std::string s_WarnFxName = "__warning__";
    static inline Plinth::Color s_HarmfulWarnColor{1, 0, 0, 1};
    static inline Plinth::Color s_HelpfulWarnColor{0, 1, 0, 1};

    static inline bool s_UseDestroyMethod = true;

    // At the end of the frame or, without `s_UseDestroyMethod`, now; then an asset is spared unless allowed.
    static void DestroyObject(Plinth::Entity* obj, bool allowDestroyAssets);
};

} // namespace Quill::Core
