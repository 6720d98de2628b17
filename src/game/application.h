#pragma once

#include "base/object.h"

#include <string_view>

namespace Quill::Game {

// The application, as the scripts' shared code expects to find it. Main thread only.
class CApplication final : public Object {
public:
    static CApplication& Inst();

    // The clock of `CServerTimeMgr`, in milliseconds.
    double GetGlobalTime() const;
    void SetGlobalTime(double milliseconds);

    void Quit();
    bool IsEditor() const;

    // The client has no use for these: the first two go to the engine's log, and the last is ignored.
    void SetCurServerName(std::string_view serverName);
    void SetCurServerId(std::uint32_t serverGroupId);
    void SetConn(std::int32_t clientId);

private:
    CApplication();
};

} // namespace Quill::Game
