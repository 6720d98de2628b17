#pragma once

#include "audio/sound_fixture.h"
#include "base/settings.h"
#include "core/event_manager.h"
#include "device/app_side.h"
#include "devserver/file_server.h"
#include "engine/java.h"
#include "game/message_mgr.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_manager.h"
#include "voice/voice_record_mgr.h"
#include "web/http_helper.h"

namespace Quill::Testing {

// The game's sound manager, the web services on loopback and the desktop's voice service, or one that only
// notes what it is asked and leaves the answers to the test. `trace` holds the calls, the events and the notices in
// order, each with the silencing flag as it stood ("+" raised).
class VoiceTest : public SoundTest {
public:
    static constexpr std::string_view SERVICE = "com.velmora.k77.VoiceService";

    VoiceTest() {
        Settings::Set("web.object_storage_root", server.Url("storage/"));
        Settings::Set("web.speech_http", server.Url("asr_api"));
        Settings::Set("web.speech_token", credentials.speechToken);
        Voice::BindVoice();
        Pack(Sample());
        Start();
        std::filesystem::create_directories(Web::HTTPHelper::CACHE_DIR());
        Device::AppSide::Prepare();
        m_Listening = {
            Core::EventManager::AddListener<>(Core::EnumEventType::OnVoicePlayStart, [this] { Note("play start"); }),
            Core::EventManager::AddListener<>(Core::EnumEventType::OnVoicePlayFinish, [this] { Note("play finish"); }),
            Core::EventManager::AddListener<>(Core::EnumEventType::OnVoiceRecordStart,
                                              [this] { Note("record start"); }),
            Core::EventManager::AddListener<bool>(Core::EnumEventType::OnVoiceRecordFinish,
                                                  [this](bool ok) { Note(ok ? "record done" : "record failed"); }),
        };
        Game::MessageMgr::s_ShowMiddleNotice = [this](const std::string& text, float seconds, bool, bool) {
            Note(fmt::format("notice {} {}", text, seconds));
        };
        Game::MessageMgr::s_ShowMiddleNoticeWithName = [this](const std::string& name, float, bool, bool) {
            Note("notice " + name);
        };
        Voice::VoicePlayAndRecordMgr::Inst().SetVoiceListeners();
        Voice::VoiceManager::onPlayError = [this](std::string_view path) {
            Note("error slot " + std::string(path));
            Voice::VoicePlayAndRecordMgr::Inst().Player().OnPlayError(path);
        };
    }
    ~VoiceTest() override {
        for (const Action& remove : m_Listening)
            remove();
    }

    // Puts a service in place that only notes what it is asked; `failing` names the call that raises.
    void Fake() {
        using Activity = const Ref<Plinth::JavaObject>&;
        Plinth::JavaClass::Add(SERVICE)
            .Define("StartRecord", [this](Activity) { Note("StartRecord"); })
            .Define("SetMaxAudioLength", [this](int ms) { Note("SetMaxAudioLength " + std::to_string(ms)); })
            .Define("StopRecord", [this] { Note("StopRecord"); })
            .Define("CancelRecord", [this] { Note("CancelRecord"); })
            .Define("StartPlay",
                    [this](const std::string& path, Activity) {
                        Note("StartPlay " + path);
                        if (failing == "StartPlay")
                            throw Plinth::JavaError("the service cannot play");
                    })
            .Define("StopPlay",
                    [this] {
                        Note("StopPlay");
                        if (failing == "StopPlay")
                            throw Plinth::JavaError("the service cannot stop");
                    })
            .Define("IsPlaying", [] { return false; });
    }

    static bool Silenced() { return Voice::VoicePlayAndRecordMgr::IsRecordingOrSpeaking(); }

    void Note(const std::string& what) { trace.push_back(what + (Silenced() ? " +" : "")); }

    // What the trace gained since the last look.
    std::vector<std::string> Taken() { return std::exchange(trace, {}); }

    const DevServer::WebServices::Credentials credentials;
    const std::shared_ptr<DevServer::WebServices> services = std::make_shared<DevServer::WebServices>(credentials);
    TempDir served;
    DevServer::FileServer server{served.Path(), {.webServices = services}};
    std::vector<std::string> trace;
    // The service call that raises.
    std::string failing;

private:
    std::vector<Action> m_Listening;
};

} // namespace Quill::Testing
