/*
 * Provides a behaviour that records its callbacks in one string shared by all probes, so a test
 * can compare the order across several objects. Reading the string through Heard also clears it,
 * and tests do that to drop what their setup caused.
 */
#pragma once

#include "engine/behaviour.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/scene.h"
#include "support/frames.h"
#include "support/scripting.h"

namespace Plinth {

// Writes its callbacks into `s_Heard` as "name:callback", and lets a test act inside them.
class Probe : public Behaviour {
public:
    // Takes what has been heard since the last call.
    static std::string Heard() { return std::exchange(s_Heard, {}); }
    // Defined in scene_test.cpp, since it needs the script binding headers.
    static void Bind();

    void Hear(const std::string& what) {
        // Entries are parted by blanks, as in "a:create a:enable".
        s_Heard += (s_Heard.empty() ? "" : " ") + Name() + ":" + what;
        // Runs after the entry is written, so a reaction that throws or destroys the probe does
        // not lose it.
        if (react)
            react(what);
    }

    Callback<void(std::string)> react;
    int number = 0;
    Handle<SceneObject> target;
    std::vector<Handle<Probe>> peers;
    Ref<TextAsset> note;

private:
    void OnCreate() override { Hear("create"); }
    void OnEnable() override { Hear("enable"); }
    void OnStart() override { Hear("start"); }
    void OnUpdate() override { Hear("update"); }
    void OnLateUpdate() override { Hear("late"); }
    void OnDisable() override { Hear("disable"); }
    void OnDestroy() override { Hear("destroy"); }
    void OnFocus(bool) override { Hear("focus"); }
    void OnQuit() override { Hear("quit"); }

    static inline std::string s_Heard;
};

inline Ref<Probe> MakeProbe(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Probe>();
}

} // namespace Plinth
