/*
 * Collects the engine's log while enabled: `OnEnable` subscribes `HandleLog`, which files each
 * message in bounded queues and, if a path is set, in a file, and `OnDisable` unsubscribes it.
 * `OnUpdate` separately samples the frame rate and reports taps, each behind its own public flag.
 * The two queues draw on one pool of spare message objects through `Keep`.
 */
#include "core/screen_log_handler.h"

#include "base/numbers.h"
#include "core/utility.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "script/hotfix.h"

#include <algorithm>
#include <fstream>

namespace Quill::Core {
namespace {

using Plinth::LogType;

constexpr std::size_t MAX_MESSAGES = 100;
constexpr double MIN_SAMPLE_SECONDS = 0.01;
constexpr float BASE_WIDTH = 1080;
constexpr float BASE_HEIGHT = 1920;

// Where a tap went down in this frame: the first finger of the screen, else the mouse's left button. The corner of
// the screen counts as no place.
std::optional<Plinth::Vector2> TapOfThisFrame() {
    const std::vector<Plinth::Touch>& touches = Plinth::Input::Touches();
    const auto isMouse = [](const Plinth::Touch& touch) { return touch.finger == Plinth::Input::MOUSE_FINGER; };
    const auto finger = std::ranges::find_if_not(touches, isMouse);
    const auto mouse = std::ranges::find_if(touches, isMouse);
    // A finger that didn't go down in this frame doesn't end the search; the mouse is looked at
    // next.
    for (const auto found : {finger, mouse}) {
        if (found != touches.end() && found->phase == Plinth::TouchPhase::Began)
            return found->position == Plinth::Vector2{} ? std::nullopt : std::optional(found->position);
    }
    return std::nullopt;
}

// Opens and closes the file for each message. `std::endl` flushes before the stream is tested, so
// a failed write is noticed here too.
void AppendToFile(const std::string& path, const LogMessage& message) {
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << message.Message << "\n  " << message.StackTrace << "\n\n" << std::endl))
        throw std::runtime_error("cannot append to the log file " + path);
}

} // namespace

ScreenLogHandler::ScreenLogHandler() {
    HOTFIX_CTOR(ScreenLogHandler);
}

void ScreenLogHandler::HandleLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    HOTFIX(ScreenLogHandler, HandleLog, condition, stackTrace, type);
    const bool isError = type == LogType::Error || type == LogType::Exception;
    LogMessage message;
    message.Message = condition;
    message.LogType = type;
    message.StackTrace = stackTrace;
    message.ShowDetail = isError;

    // `Keep` copies, so an error gets a separate object in each queue.
    Keep(m_Messages, message);
    if (isError) {
        Keep(m_ErrorMessages, message);
        // Only an error that opens the console narrows it to errors; one that is already open
        // keeps its filter.
        if (!LogVisible)
            LogVisible = m_OnlyShowErrorLog = true;
    }
    // Comes last, so that a failing file throws only after the queues have the message.
    if (outpath)
        AppendToFile(*outpath, message);
}

std::string ScreenLogHandler::GetTimeStamp() const {
    HOTFIX(ScreenLogHandler, GetTimeStamp);
    return std::to_string(Plinth::Clock::UnixMilliseconds());
}

void ScreenLogHandler::OnCreate() {
    HOTFIX(ScreenLogHandler, OnCreate);
    Owner().SetActive(false);
}

void ScreenLogHandler::OnEnable() {
    HOTFIX(ScreenLogHandler, OnEnable);
    Plinth::Log::Written().Add({this, &ScreenLogHandler::HandleLog});
}

void ScreenLogHandler::OnStart() {
    HOTFIX(ScreenLogHandler, OnStart);
    // A screen of 540 by 960 gives 0.5 for both scales and a font size of 15. The cast avoids
    // integer division.
    m_ScaleWidth = static_cast<float>(Plinth::Screen::width) / BASE_WIDTH;
    m_ScaleHeight = static_cast<float>(Plinth::Screen::height) / BASE_HEIGHT;
    m_FontSize = Saturate<int>(m_ScaleHeight * BASE_FONT_SIZE);
}

void ScreenLogHandler::OnUpdate() {
    HOTFIX(ScreenLogHandler, OnUpdate);
    if (FpsVisible)
        SampleFps();
    if (PrintColliderName)
        PrintTapped();
}

void ScreenLogHandler::SampleFps() {
    ++m_FramesSinceSample;
    const double now = Plinth::Clock::RealTime();
    // The minimum also keeps the divisor above zero. One frame 0.0625 s after the last sample
    // gives 16; frames that come sooner are counted towards the next sample.
    if (const double elapsed = now - m_LastSampleTime; elapsed >= MIN_SAMPLE_SECONDS) {
        m_Fps = Saturate<int>(std::exchange(m_FramesSinceSample, 0) / elapsed);
        m_LastSampleTime = now;
    }
}

void ScreenLogHandler::PrintTapped() {
    const std::optional<Plinth::Vector2> tap = TapOfThisFrame();
    if (!tap)
        return;
    const auto line = Core::Utility::GetScreenStagels(*tap);
    if (!line)
        return;
    Plinth::Log::Info("********Print start**********");
    // Walks the list from its back to its front.
    for (auto each = line->rbegin(); each != line->rend(); ++each)
        Plinth::Log::Info("***" + (*each)->Name());
    Plinth::Log::Info("********Print end**********");
}

void ScreenLogHandler::OnDisable() {
    HOTFIX(ScreenLogHandler, OnDisable);
    // Must name the same object and method as the `Add` in `OnEnable` to match it.
    Plinth::Log::Written().Remove({this, &ScreenLogHandler::HandleLog});
}

// Takes a spare object, or makes one, and overwrites it. The 101st message pushes out the oldest,
// which is blanked and becomes the spare for either queue, so the pool never holds more than one
// between calls.
void ScreenLogHandler::Keep(Messages& queue, const LogMessage& message) {
    if (m_UnusedMessages.empty())
        m_UnusedMessages.push_back(New<LogMessage>());
    queue.push_back(std::move(m_UnusedMessages.front()));
    m_UnusedMessages.pop_front();
    *queue.back() = message;

    if (queue.size() > MAX_MESSAGES) {
        *queue.front() = LogMessage();
        m_UnusedMessages.push_back(std::move(queue.front()));
        queue.pop_front();
    }
}

} // namespace Quill::Core
