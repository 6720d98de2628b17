/*
 * Keeps the frame times in plain globals that one call per frame advances, and takes real time
 * from the steady clock or, when stepped by hand, from a counter. Frames and sleeps both move that
 * counter, which is atomic because other threads may use it.
 */
#include "engine/clock.h"

#include "engine/frame.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Plinth {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr float MAX_TIME_SCALE = 100;

const auto g_Start = std::chrono::steady_clock::now();
const auto g_StartDate = std::chrono::system_clock::now();

std::atomic<bool> g_ByHand = false;
std::atomic<double> g_HandTime = 0;

double g_Time = 0;
float g_DeltaTime = 0;
float g_UnscaledDeltaTime = 0;
float g_TimeScale = 1;
std::uint64_t g_FrameCount = 0;
int g_TargetFrameRate = 60;

} // namespace

float Clock::DeltaTime() {
    return g_DeltaTime;
}

double Clock::Time() {
    return g_Time;
}

float Clock::UnscaledDeltaTime() {
    return g_UnscaledDeltaTime;
}

std::uint64_t Clock::FrameCount() {
    return g_FrameCount;
}

float Clock::TimeScale() {
    return g_TimeScale;
}

void Clock::SetTimeScale(float scale) {
    // Negating the whole range also rejects a NaN, for which both comparisons are false.
    if (!(scale >= 0 && scale <= MAX_TIME_SCALE))
        throw std::out_of_range("the time scale must be from 0 to 100");
    g_TimeScale = scale;
}

int Clock::TargetFrameRate() {
    return g_TargetFrameRate;
}

void Clock::SetTargetFrameRate(int rate) {
    g_TargetFrameRate = rate;
}

double Clock::RealTime() {
    return g_ByHand ? g_HandTime.load() : Seconds(std::chrono::steady_clock::now() - g_Start).count();
}

std::int64_t Clock::UnixMilliseconds() {
    using std::chrono::milliseconds;
    if (!g_ByHand)
        return std::chrono::floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // By hand, the date is the one at the start of the process plus the hand time.
    const milliseconds start = std::chrono::floor<milliseconds>(g_StartDate.time_since_epoch());
    return (start + std::chrono::round<milliseconds>(Seconds(g_HandTime.load()))).count();
}

void Clock::Sleep(double seconds) {
    if (g_ByHand)
        g_HandTime += seconds;
    else
        std::this_thread::sleep_for(Seconds(seconds));
}

void Clock::StepByHand() {
    // Hand time counts from 0, not from the real time reached so far.
    g_ByHand = true;
}

void Frame::AdvanceClock(double seconds) {
    if (g_ByHand)
        g_HandTime += seconds;
    ++g_FrameCount;
    // The scale in force at this moment counts for the whole frame: 0.02 seconds at scale 0.5 add
    // 0.01 here, while the unscaled delta stays 0.02.
    g_Time += seconds * g_TimeScale;
    g_UnscaledDeltaTime = static_cast<float>(seconds);
    g_DeltaTime = static_cast<float>(seconds * g_TimeScale);
}

} // namespace Plinth
