#pragma once

#include "base/routine.h"

#include <string>

namespace Quill::Launch {

class CLaunchPatchWnd;

enum class EnumObbState { Empty, LoadEnd };

// Unpacks the expansion file, in which some stores deliver the assets, once for each version of the client.
// No step of the launch starts it.
class CObbResourceMgr final : public Object {
public:
    static CObbResourceMgr& Inst();

    // As a file address.
    std::string AssetDirectoryPath() const;
    std::string ObbFilePath() const;
    // The version for which it was unpacked; empty if it never was.
    std::string GetObbVersion() const;
    void SaveObbVersion(std::string_view version);
    bool IsOK() const;
    // Whether `StartLoadObbFile` has ended, well or not.
    bool LoadEnd() const;

    // An engine routine. The window shows what happens, and after a failure offers only to quit.
    Routine StartLoadObbFile(Handle<CLaunchPatchWnd> window);

private:
    CObbResourceMgr();
    bool Extract();

    const std::string m_AssetDirectoryPath;
    EnumObbState m_State = EnumObbState::Empty;
};

} // namespace Quill::Launch
