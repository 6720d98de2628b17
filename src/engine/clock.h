#pragma once

#include <cstdint>

// Time, in seconds unless a name says otherwise.
namespace Plinth::Clock {

// The length of this frame, and the sum of all frames so far, both multiplied by the time scale.
float DeltaTime();
double Time();
float UnscaledDeltaTime();
std::uint64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);
// Frames per second; with 0 or less, as many as the machine can do.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

// Any thread may call these three.
double RealTime();
std::int64_t UnixMilliseconds();
void Sleep(double seconds);

// From now on real time and the date move only by frames and by `Sleep`, which no longer blocks.
void StepByHand();

} // namespace Plinth::Clock
