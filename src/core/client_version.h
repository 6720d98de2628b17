#pragma once

#include <string>

namespace Quill::Core {

// The versions of this build, from the settings "client.version" and "build.version". Any thread may ask.
class CClientVersion {
public:
    // A decimal number, or "Development Build".
    static std::string g_VersionInfo();

    // That number; -1 in a development build. Any other text raises `FormatError`.
    static int EngineVersion();
    // The numbers before and after the "p" of the build version; -1 for one that is not there.
    static int GameVersion();
    static int PatchVersion();
};

} // namespace Quill::Core
