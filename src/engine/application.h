#pragma once

#include "engine/entity.h"

namespace Plinth {

class Behaviour;

// The frame loop. A frame goes: `FrameBegan`, input and its dispatch, jobs, messages, starts, updates, routines, late
// updates, deferred destruction, `BeforeDrawing`, `FrameEnded`.
class Application {
public:
    // Runs frames at the target rate until `Quit`, shuts down, and answers the exit code.
    static int Run();
    // One frame, which counts as that long.
    static void Step(double seconds);
    // Tells the behaviours, destroys the scene, unloads the assets and saves the preferences.
    static void Shutdown();

    // Ends `Run` after this frame; the first exit code that is not 0 holds. A signal handler may call it.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    // How long the last whole frame kept the main thread, without the wait for the target frame rate.
    static double LastFrameSeconds();

    static bool HasFocus();
    // These tell the running behaviours of a change.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool paused);

    // For the parts of the engine that talk to the outside: the window, requests, the mixer.
    static Event<>& FrameBegan();
    static Event<>& FrameEnded();
    // Just before `FrameEnded`: what draws brings its geometry up to date, and may still run scripts.
    static Event<>& BeforeDrawing();
    // The last frame is over, and the scene still stands.
    static Event<>& Quitting();
    // The scene and the assets are gone.
    static Event<>& ShutDown();

private:
    template <class... Args>
    static void Broadcast(void (Behaviour::*callback)(Args...), Args... args);
};

} // namespace Plinth
