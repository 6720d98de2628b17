#pragma once

#include "base/text.h"
#include "engine/behaviour.h"

#include <atomic>

namespace Plinth {
class JavaObject;
}

namespace Quill::App {

// The behaviour of the main scene object, which outlives every scene. Its creation starts the core services, its
// update is the only driver of ticks, network events and routines, and its destruction ends the scripts.
class Main final : public Plinth::Behaviour {
public:
    Main();

    // The one created last; null before that and once it is destroyed.
    static Main* Inst();
    // True until the first destruction. Any thread may ask.
    static bool IsRunning() { return s_IsRunning; }

    // -1 where the build has none.
    int EngineVersion() const;
    int GameVersion() const;
    int PatchVersion() const;

    // Asks the activity to end the app.
    void TryExit();
    // The activity's way to the scripts.
    void Message(const std::string& code);
    // The engine player's activity, known from the first frame on.
    Plinth::JavaObject* currentActivity() const;

    // `count` vibrations, `interval` milliseconds apart and in place of any that are pending; with 0, endless ones.
    void Vibrate(int count, std::uint32_t interval);
    void DestroyVibrateTick();

    // Slow motion for `duration` seconds of the slowed time.
    void BeginBulletTime(float duration);
    void EndBulletTime();

    // These exist for scripts to replace. The first is called every frame.
    void UpdateClearLuaRef();
    void OnQRReadFinish(const NullableText& result);
    void ServerDebug(const NullableText& type, const std::optional<Bytes>& arg);

    // Despite its name, the sleeping frame limiter runs only while this is false.
    static inline bool m_bEnableFPSLimit = true;
    // Kept for the scripts.
    static inline int m_nFPSTarget = 25;
    static inline int m_nFPSInDark = 10;
    static inline bool s_EnableClearRefList = true;
    static inline bool s_EnableFastClearRefList = false;
    static inline std::vector<std::string> ignoreWndList;

    // What the back key does when the top pop-up window does not take it, normally the scripts' exit prompt. While
    // a window of `ignoreWndList` shows, or before the window manager exists, the key does nothing.
    Action callBackFunc;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void TryClickExit();
    void LimitFPS(float lastTime, int fpsLimit);
    void VibrateOnce();

    static inline Handle<Main> s_Inst;
    static inline std::atomic<bool> s_IsRunning = true;

    Handle<Plinth::JavaObject> m_CurrentActivity;
    // Milliseconds per frame.
    float m_LimitFPSSleep = 0;
    Action m_VibrateTick;
    std::optional<int> m_VibrationsLeft;
    Action m_BulletTimeTick;
};

} // namespace Quill::App
