#pragma once

#include "base/text.h"
#include "engine/behaviour.h"
#include "engine/log.h"

#include <deque>

namespace Quill::Core {

struct LogMessage : Object {
    std::string Message;
    Plinth::LogType LogType = Plinth::LogType::Log;
    std::string StackTrace;
    bool ShowDetail = false;
};

// What a debug console shows: the latest log messages and the frame rate, and, on request, the path of the widget
// under each tap, in the engine's log. It draws nothing itself. It deactivates its object when it is created, and
// hears the engine's log only after something has activated that again.
class ScreenLogHandler final : public Plinth::Behaviour {
public:
    using Messages = std::deque<Ref<LogMessage>>;

    ScreenLogHandler();

    void HandleLog(const std::string& condition, const std::string& stackTrace, Plinth::LogType type);
    // Unix time in milliseconds.
    std::string GetTimeStamp() const;

    // Oldest first. A message that leaves its queue is used again for a later one.
    const Messages& AllMessages() const { return m_Messages; }
    const Messages& ErrorMessages() const { return m_ErrorMessages; }
    bool OnlyShowErrorLog() const { return m_OnlyShowErrorLog; }
    int Fps() const { return m_Fps; }
    // The screen relative to 1080 by 1920, and a size of text to suit it.
    float ScaleWidth() const { return m_ScaleWidth; }
    float ScaleHeight() const { return m_ScaleHeight; }
    int FontSize() const { return m_FontSize; }

    // Turned on by an error.
    bool LogVisible = false;
    bool FpsVisible = false;
    bool PrintColliderName = false;
    // The file that messages are appended to, if any.
    NullableText outpath;

private:
    static constexpr int BASE_FONT_SIZE = 30;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Keep(Messages& queue, const LogMessage& message);
    void SampleFps();
    static void PrintTapped();

    Messages m_Messages;
    Messages m_ErrorMessages;
    Messages m_UnusedMessages;
    bool m_OnlyShowErrorLog = false;
    double m_LastSampleTime = 0;
    int m_FramesSinceSample = 0;
    int m_Fps = 0;
    float m_ScaleWidth = 0;
    float m_ScaleHeight = 0;
    int m_FontSize = BASE_FONT_SIZE;
};

} // namespace Quill::Core
