/*
 * Hands the voice service's callbacks to the static slots of `VoiceManager` through two small
 * helpers, which look at the slot at the moment of each message, so a slot filled or replaced
 * later counts from the next message on. The sound switch is the exception: it is parsed here and
 * goes straight to the audio runtime. The create and destroy hooks keep the handle behind
 * `Instance`.
 */
#include "voice/voice_listener.h"

#include "audio/banks/runtime_manager.h"
#include "base/numbers.h"
#include "engine/log.h"
#include "voice/voice_manager.h"

#include <stdexcept>

namespace Quill::Voice {
namespace {

void Forward(const VoiceManager::Slot& slot, std::string_view arg) {
    if (slot)
        slot(arg);
}

void Forward(const Action& slot) {
    if (slot)
        slot();
}

} // namespace

void VoiceListener::OnCreate() {
    // A second listener is reported but still takes over: with A and then B created, `Instance` is
    // B.
    if (s_Instance)
        Plinth::Log::Error("more than one instance running!");
    s_Instance = this;
}

void VoiceListener::OnDestroy() {
    // An older listener that goes away must not unregister the newest one.
    if (s_Instance.Get() == this)
        s_Instance = nullptr;
}

void VoiceListener::OnRecordStart(std::string_view arg) {
    Forward(VoiceManager::onRecordStart, arg);
}

void VoiceListener::OnRecordSuccess(std::string_view arg) {
    Forward(VoiceManager::onRecordSuccess, arg);
}

void VoiceListener::OnRecordFailed(std::string_view arg) {
    Forward(VoiceManager::onRecordFailed, arg);
}

void VoiceListener::OnRecordCancel(std::string_view arg) {
    Forward(VoiceManager::onRecordCancel, arg);
}

void VoiceListener::OnRecordReachedMaxTime(std::string_view arg) {
    Forward(VoiceManager::onRecordReachedMaxTime, arg);
}

// The service's "prepare" notice is what fills the role of the play-start slot.
void VoiceListener::OnPlayPrepare(std::string_view arg) {
    Forward(VoiceManager::onPlayStart, arg);
}

void VoiceListener::OnPlayCompletion(std::string_view arg) {
    Forward(VoiceManager::onPlayCompletion, arg);
}

void VoiceListener::OnPlayInterrupt(std::string_view arg) {
    Forward(VoiceManager::onPlayInterrupt, arg);
}

void VoiceListener::OnPlayError(std::string_view arg) {
    Forward(VoiceManager::onPlayError, arg);
}

void VoiceListener::LogMsg(std::string_view arg) {
    Forward(VoiceManager::onLogMsg, arg);
}

void VoiceListener::OnAvaterCallBack(std::string_view arg) {
    Forward(VoiceManager::onPicMsg, arg);
}

void VoiceListener::OnResumeFmod(const NullableText& arg) {
    if (!Audio::RuntimeManager::IsInitialized())
        return;
    const std::optional<std::int32_t> number = arg ? ParseNumber<std::int32_t>(*arg) : 0;
    // Nil became 0 above, so an empty number means that `arg` holds text and may be read here.
    if (!number)
        throw std::invalid_argument("OnResumeFmod takes a whole number, not \"" + arg->substr(0, 64) + "\"");
    // True stands for suspending: "2" suspends, "0" and "-1" resume.
    Audio::RuntimeManager::StopOrResumeFmod(*number > 0);
}

void VoiceListener::OnShareSuccess() {
    Forward(VoiceManager::onHmtShareSuccess);
}

void VoiceListener::OnInviteSuccess() {
    Forward(VoiceManager::onHmtInviteSuccess);
}

} // namespace Quill::Voice
