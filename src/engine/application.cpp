/*
 * Drives the game from its first frame to its exit. `Run` measures real time and hands it to
 * `Step`, which calls the phases of a frame in a fixed order, then sleeps until the next frame is
 * due. One atomic exit code both ends the loop and carries the result.
 */
#include "engine/application.h"

#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/frame.h"
#include "engine/preferences.h"
#include "engine/scene.h"

#include <atomic>

namespace Plinth {
namespace {

// After a stall the game goes on from where it was, in place of leaping ahead.
constexpr double MAX_FRAME_SECONDS = 1.0 / 3;
constexpr int NOT_QUITTING = -1;

std::atomic<int> g_ExitCode = NOT_QUITTING;
bool g_HasFocus = true;
bool g_Paused = false;
double g_LastFrameSeconds = 0;

} // namespace

int Application::Run() {
    double previous = Clock::RealTime();
    double due = previous;
    while (!IsQuitting()) {
        const double now = Clock::RealTime();
        // The first frame counts as about 0 seconds, and a stall of 2 seconds as a third of one.
        Step(std::min(now - std::exchange(previous, now), MAX_FRAME_SECONDS));

        // Aim at the due time, not at a pause, so that the rate does not depend on how long a frame takes.
        const int rate = Clock::TargetFrameRate();
        const double finished = Clock::RealTime();
        // At a rate of 60, the due time moves on by 1/60 second. A frame that ends later makes its
        // end the new due time, so no burst of short frames follows. A rate of 0 or less gives a
        // sleep of 0.
        due = std::max(due + (rate > 0 ? 1.0 / rate : 0), finished);
        Clock::Sleep(due - finished);
    }
    Shutdown();
    return g_ExitCode;
}

void Application::Step(double seconds) {
    const double began = Clock::RealTime();
    Frame::AdvanceClock(seconds);
    Frame::Guard(FrameBegan());
    Frame::LatchInput();
    Frame::DispatchInput();
    Frame::StepGestures();
    Frame::DeliverLog();
    Frame::RunJobs();
    Frame::DeliverMessages();
    Frame::StartBehaviours();
    Frame::UpdateBehaviours();
    Frame::StepContacts();
    Frame::StepRoutines();
    Frame::LateUpdateBehaviours();
    Frame::DestroyCondemned();
    Frame::Guard(BeforeDrawing());
    Frame::Guard(FrameEnded());
    // Written last, so code inside a frame reads the length of the frame before.
    g_LastFrameSeconds = Clock::RealTime() - began;
}

void Application::Shutdown() {
    // Makes `IsQuitting` true for a direct call too; a code that is already set stays.
    Quit();
    Frame::Guard(Quitting());
    Broadcast(&Behaviour::OnQuit);
    Frame::ClearScene();
    Frame::UnloadAllAssets();
    Frame::Guard([] { Preferences::Save(); });
    Frame::Guard(ShutDown());
    // No later frame will deliver what the teardown has logged.
    Frame::DeliverLog();
}

void Application::Quit(int exitCode) {
    // Masking keeps a code apart from NOT_QUITTING: -1 becomes 255. After `Quit(0)`, `Quit(3)`
    // still sets 3, but a `Quit(5)` after that changes nothing.
    for (int replaceable : {NOT_QUITTING, 0})
        g_ExitCode.compare_exchange_strong(replaceable, exitCode & 0xFF);
}

bool Application::IsQuitting() {
    return g_ExitCode != NOT_QUITTING;
}

double Application::LastFrameSeconds() {
    return g_LastFrameSeconds;
}

bool Application::HasFocus() {
    return g_HasFocus;
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(g_HasFocus, hasFocus) != hasFocus)
        Broadcast(&Behaviour::OnFocus, hasFocus);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(g_Paused, paused) != paused)
        Broadcast(&Behaviour::OnPause, paused);
}

template <class... Args>
void Application::Broadcast(void (Behaviour::*callback)(Args...), Args... args) {
    // Walks a copy, since a callback may add or remove roots.
    for (const Ref<SceneObject>& root : std::vector(Scene::Roots())) {
        for (const Ref<Behaviour>& behaviour : root->GetComponents<Behaviour>(SceneObject::Reach::ActiveChildren)) {
            // Asked right before the call, as an earlier callback may have disabled this one.
            if (behaviour->IsActiveAndEnabled())
                Frame::Guard([&] { (behaviour.Get()->*callback)(args...); });
        }
    }
}

Event<>& Application::FrameBegan() {
    // Never deleted, so it outlasts the destruction of statics at exit.
    static auto& event = *new Event<>;
    return event;
}

Event<>& Application::BeforeDrawing() {
    static auto& event = *new Event<>;
    return event;
}

Event<>& Application::FrameEnded() {
    static auto& event = *new Event<>;
    return event;
}

Event<>& Application::Quitting() {
    static auto& event = *new Event<>;
    return event;
}

Event<>& Application::ShutDown() {
    static auto& event = *new Event<>;
    return event;
}

} // namespace Plinth
