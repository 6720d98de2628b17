#include "voice/voice_manager.h"

#include "base/numbers.h"
#include "device/app_side.h"

namespace Quill::Voice {
namespace {

using Plinth::JavaClass;
using Plinth::JavaObject;

constexpr std::int64_t MS_PER_SECOND = 1000;

JavaClass& Service(std::string_view name) {
    return Device::AppSide::Class(name);
}

// The engine's player class is looked up once and kept; its activity is read anew each time, so that the service is
// always handed the one in front.
Ref<JavaObject> GetCurrentActivity() {
    static JavaClass* plinthPlayer = nullptr;
    if (!plinthPlayer) {
        Device::AppSide::Prepare();
        plinthPlayer = &JavaClass::Find(JavaClass::PLAYER);
    }
    return plinthPlayer->Get<Ref<JavaObject>>("currentActivity");
}

} // namespace

void VoiceManager::StartRecord() {
    AndroidVoice::StopPlay();
    AndroidVoice::StartRecord();
}

void VoiceManager::StartRecord(std::int32_t maxSecond) {
    AndroidVoice::StopPlay();
    AndroidVoice::StartRecordWithDuration(maxSecond);
}

void VoiceManager::StopRecord() {
    AndroidVoice::StopRecord();
}

void VoiceManager::CancelRecord() {
    AndroidVoice::CancelRecord();
}

void VoiceManager::Play(std::string_view path) {
    AndroidVoice::StartPlay(path);
}

void VoiceManager::StopPlay() {
    AndroidVoice::StopPlay();
}

bool VoiceManager::IsPlaying() {
    return AndroidVoice::IsPlaying();
}

void AndroidVoice::StartRecord() {
    JavaClass& service = Service(SDK_PACKAGE);
    service.Call("StartRecord", GetCurrentActivity());
}

void AndroidVoice::StartRecordWithDuration(std::int32_t maxSecond) {
    JavaClass& service = Service(SDK_PACKAGE);
    service.Call("SetMaxAudioLength", Saturate<std::int32_t>(static_cast<double>(maxSecond * MS_PER_SECOND)));
    service.Call("StartRecord", GetCurrentActivity());
}

void AndroidVoice::StopRecord() {
    Service(SDK_PACKAGE).Call("StopRecord");
}

void AndroidVoice::CancelRecord() {
    Service(SDK_PACKAGE).Call("CancelRecord");
}

void AndroidVoice::StartPlay(std::string_view path) {
    JavaClass& service = Service(SDK_PACKAGE);
    // The path goes first and the activity second, and the activity is looked up only once the path is placed.
    std::string text(path);
    service.Call("StartPlay", text, GetCurrentActivity());
}

void AndroidVoice::StopPlay() {
    Service(SDK_PACKAGE).Call("StopPlay");
}

bool AndroidVoice::IsPlaying() {
    return Service(SDK_PACKAGE).Call<bool>("IsPlaying");
}

} // namespace Quill::Voice
