/*
 * Lets a voice test see which callbacks of the static voice manager fire and with what text.
 * Construction binds the voice API to scripts, puts a listener component in the scene and fills
 * the slots with lambdas that append to one list. Tests then drive the listener and compare that
 * list, emptying it between steps.
 */
#pragma once

#include "engine/scene_object.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_listener.h"
#include "voice/voice_manager.h"

#include <string>
#include <vector>

namespace Quill::Testing {

// The listener on its object, and every slot filled to note what reaches it, as "slot:argument".
class VoiceAnswers {
public:
    VoiceAnswers() {
        Voice::BindVoice();
        Plinth::SceneObject& main = Plinth::SceneObject::Create("Main");
        Plinth::SceneObject::Create("VoiceListener", &main).AddComponent<Voice::VoiceListener>();
        Fill();
    }
    // The slots are static and their lambdas hold this object's address, so they must be cleared
    // before it goes; this also drops functions a script put there.
    ~VoiceAnswers() {
        for (const auto& [slot, name] : SLOTS)
            *slot = nullptr;
        Voice::VoiceManager::onHmtShareSuccess = nullptr;
        Voice::VoiceManager::onHmtInviteSuccess = nullptr;
    }
    VoiceAnswers(const VoiceAnswers&) = delete;

    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;

private:
    using M = Voice::VoiceManager;
    // Only slots that take a text fit this table; the two onHmt slots take no argument and are
    // filled and cleared separately.
    static constexpr std::pair<Voice::VoiceManager::Slot*, const char*> SLOTS[] = {
        {&M::onRecordStart, "onRecordStart"},
        {&M::onRecordSuccess, "onRecordSuccess"},
        {&M::onRecordFailed, "onRecordFailed"},
        {&M::onRecordCancel, "onRecordCancel"},
        {&M::onRecordReachedMaxTime, "onRecordReachedMaxTime"},
        {&M::onPlayStart, "onPlayStart"},
        {&M::onPlayCompletion, "onPlayCompletion"},
        {&M::onPlayInterrupt, "onPlayInterrupt"},
        {&M::onPlayError, "onPlayError"},
        {&M::onLogMsg, "onLogMsg"},
        {&M::onPicMsg, "onPicMsg"},
    };

    void Fill() {
        for (const auto& [slot, name] : SLOTS)
            *slot = [this, name = std::string(name)](std::string_view arg) {
                heard.push_back(name + ":" + std::string(arg));
            };
        M::onHmtShareSuccess = [this] { heard.emplace_back("onHmtShareSuccess"); };
        M::onHmtInviteSuccess = [this] { heard.emplace_back("onHmtInviteSuccess"); };
    }
};

} // namespace Quill::Testing
