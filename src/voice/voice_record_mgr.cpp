/*
 * Passes recording commands to the voice service, turns its text answer into a filled record and
 * queues that for upload; the second class here ties recorder and player to the service and
 * forwards static calls to them. SetVoiceListeners has to run before the service's answers can
 * reach either manager. StartRecord stores the record that OnRecordSuccess fills later, so that
 * record must outlast StopRecord. The silence flag is raised on start and lowered by a stop, by
 * either answer or by an exception from the service.
 */
#include "voice/voice_record_mgr.h"

#include "audio/sound/sound_manager.h"
#include "base/text.h"
#include "core/event_manager.h"
#include "core/local_string.h"
#include "core/log_mgr.h"
#include "engine/clock.h"
#include "game/message_mgr.h"
#include "script/hotfix.h"
#include "voice/voice_manager.h"
#include "voice/voice_mgr.h"

#include <fmt/format.h>

namespace Quill::Voice {
namespace {

constexpr double SHORTEST_SECONDS = 1.0;
constexpr float TOO_SHORT_NOTICE_SECONDS = 1.0f;
// Serves both as the log line and as the key given to LocalString::GetString, so changing the text
// also changes which entry is looked up.
constexpr std::string_view TOO_SHORT = "发言时间太短";

// Whatever the service raises, the game is not left silent.
template <class F>
void Unsilenced(F call) {
    // Lifts the silence only when the call throws; after a normal return that is left to the
    // caller.
    try {
        call();
    } catch (const std::exception&) {
        VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(false);
        throw;
    }
}

} // namespace

void VoiceRecordMgr::StartRecord(Ref<VoiceRecordInfo> voiceRecordInfo) {
    HOTFIX(VoiceRecordMgr, StartRecord, voiceRecordInfo);
    // Refused before the flag or the current record is touched, so a bad call changes nothing.
    if (!voiceRecordInfo)
        throw std::invalid_argument("StartRecord needs a record");
    Core::CLogMgr::Log("start record:");
    VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(true);
    m_CurrentVoiceRecordInfo = voiceRecordInfo;
    Core::EventManager::Broadcast(Core::EnumEventType::OnVoiceRecordStart);
    try {
        // Sent on every start, without asking whether a recording is running.
        VoiceManager::CancelRecord();
        // A limit below 1 is not passed on: 0 starts the service without an argument, 60 starts it
        // with 60.
        if (voiceRecordInfo->MaxRecordTime >= 1)
            VoiceManager::StartRecord(voiceRecordInfo->MaxRecordTime);
        else
            VoiceManager::StartRecord();
    } catch (const std::exception&) {
        // Starting stops the voice that played, which then never answers: left current, it would keep the game
        // silent and take the next tap on it for a stop.
        VoicePlayAndRecordMgr::Inst().Player().Abandon();
        throw;
    }
}

// Only the service is told. The current record stays in place, with or without cancel, because the
// answer that fills it arrives separately through OnRecordSuccess.
void VoiceRecordMgr::StopRecord(bool cancel) {
    HOTFIX(VoiceRecordMgr, StopRecord, cancel);
    Core::CLogMgr::Log(std::string("stop record:") + (cancel ? "True" : "False"));
    Unsilenced([&] {
        if (cancel)
            VoiceManager::CancelRecord();
        else
            VoiceManager::StopRecord();
    });
    VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(false);
}

void VoiceRecordMgr::OnRecordSuccess(std::string_view arg) {
    HOTFIX(VoiceRecordMgr, OnRecordSuccess, arg);
    Core::CLogMgr::Log("Record_Success:" + std::string(arg));
    // Done before the answer is parsed, so each early return below leaves the game's sound on.
    VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(false);
    std::vector<std::string_view> pieces;
    // Empty pieces are dropped, so "a.amr,,3.2" still gives a path and a length. "a.amr," gives
    // one piece and "a,b.amr,3.2" gives three; both are refused, which means a path must not
    // contain a comma.
    for (const std::string_view piece : Split(arg, ','))
        if (!piece.empty())
            pieces.push_back(piece);
    if (pieces.size() != 2) {
        Core::CLogMgr::LogError("Voice Record Callback Params Error!");
        return;
    }
    const std::string path(pieces[0]);
    // A length that can't be read becomes 0 and is then handled as too short.
    const double seconds = ReadVoiceLength(pieces[1]).value_or(0);
    // The comparison is strict: 1.0 is accepted and 0.99 is refused.
    if (seconds < SHORTEST_SECONDS) {
        Core::CLogMgr::Log(TOO_SHORT);
        // The notice is a hook that may be unset; the recording is refused all the same.
        if (Game::MessageMgr::s_ShowMiddleNotice)
            Game::MessageMgr::s_ShowMiddleNotice(Core::LocalString::GetString(TOO_SHORT), TOO_SHORT_NOTICE_SECONDS,
                                                 false, true);
        // The path comes out of the answer's text, so it is deleted only if it is a voice file.
        // The error_code overload reports a failed delete without throwing, and the file is then
        // simply left behind.
        if (IsVoiceFile(path)) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        return;
    }
    // An answer that no recording of ours asked for has no record to fill.
    const Ref<VoiceRecordInfo> record = m_CurrentVoiceRecordInfo;
    if (!record) {
        Core::CLogMgr::Log("a recording came that was never started: " + path);
        return;
    }
    // This is the object that StartRecord was given, so whoever still holds it sees the results.
    record->TimeDuration = seconds;
    record->LocalFilePath = path;
    record->UploadFileName = GetUploadVoiceName(path, record->PlayerId);
    Core::CLogMgr::Log("UploadFileName ===== " + *record->UploadFileName);
    // A SystemRecord gets its upload name like the others but is not queued.
    if (record->BelongToPanel != EBelongToPanel::SystemRecord)
        VoiceMgr::Inst().AddToVoiceRecordUploatList(record);
}

void VoiceRecordMgr::OnRecordFailed(std::string_view arg) {
    HOTFIX(VoiceRecordMgr, OnRecordFailed, arg);
    Core::CLogMgr::Log("Recording_Failed:" + std::string(arg));
    Game::MessageMgr::Inst().ShowMessageByName("Recording_Failed", false, true);
    // Lowered before the finish event, so its listeners already find the silence lifted. The event
    // carries false here; OnRecordSuccess itself does not send it.
    VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(false);
    Core::EventManager::Broadcast(Core::EnumEventType::OnVoiceRecordFinish, false);
}

// After the fixed prefix come player, time in milliseconds and file name: player 42 with
// "/cache/a.amr" at 1700000000000 ends in "-42-1700000000000-a.amr". The time keeps names apart
// when the same file name is used again later. Only '/' separates folders, a path without one is
// used whole, and a null path leaves the name ending in a dash.
std::string VoiceRecordMgr::GetUploadVoiceName(const NullableText& filePath, std::uint64_t playerId) {
    HOTFIX(VoiceRecordMgr, GetUploadVoiceName, filePath, playerId);
    std::string name;
    if (filePath) {
        const std::size_t slash = filePath->rfind('/');
        name = slash == std::string::npos ? *filePath : filePath->substr(slash + 1);
    }
    return fmt::format("phone-pelbix-{}-{}-{}", playerId, Plinth::Clock::UnixMilliseconds(), name);
}

std::string VoiceRecordMgr::GetMirraUploadVoiceName(const NullableText& filePath) {
    HOTFIX(VoiceRecordMgr, GetMirraUploadVoiceName, filePath);
    return "";
}

VoicePlayAndRecordMgr::VoicePlayAndRecordMgr()
    : m_VoicePlayMgr(New<VoicePlayMgr>()), m_VoiceRecordMgr(New<VoiceRecordMgr>()) {}

// Built on first use and never destroyed, so the manager pointers put into the service's slots
// stay valid until the process exits.
VoicePlayAndRecordMgr& VoicePlayAndRecordMgr::Inst() {
    static auto& instance = *new VoicePlayAndRecordMgr;
    return instance;
}

bool VoicePlayAndRecordMgr::IsRecordingOrSpeaking() {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, IsRecordingOrSpeaking);
    return Audio::SoundManager::RecordingOrSpeaking();
}

// Player and recorder both write this one value, and the last call decides.
void VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(bool value) {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, SetIsRecordingOrSpeaking, value);
    Audio::SoundManager::SetRecordingOrSpeaking(value);
}

void VoicePlayAndRecordMgr::SetVoiceListeners() {
    HOTFIX(VoicePlayAndRecordMgr, SetVoiceListeners);
    VoiceManager::onRecordSuccess = {m_VoiceRecordMgr.Get(), &VoiceRecordMgr::OnRecordSuccess};
    VoiceManager::onRecordFailed = {m_VoiceRecordMgr.Get(), &VoiceRecordMgr::OnRecordFailed};
    // OnDownloadFailed calls this slot too, with an address in place of a path; the voice slot is
    // empty by then, so OnPlayError only logs it.
    VoiceManager::onPlayError = {m_VoicePlayMgr.Get(), &VoicePlayMgr::OnPlayError};
    VoiceManager::onPlayCompletion = {m_VoicePlayMgr.Get(), &VoicePlayMgr::OnPlayCompletion};
    VoiceManager::onPlayInterrupt = {m_VoicePlayMgr.Get(), &VoicePlayMgr::OnPlayInterrupt};
    VoiceManager::onLogMsg = [](std::string_view message) { Core::CLogMgr::Log(message); };
}

void VoicePlayAndRecordMgr::StartRecord(Ref<VoiceRecordInfo> voiceRecordInfo) {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, StartRecord, voiceRecordInfo);
    // Moved only here, after the hook line above has used the argument.
    Inst().m_VoiceRecordMgr->StartRecord(std::move(voiceRecordInfo));
}

void VoicePlayAndRecordMgr::StopRecord(bool cancel) {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, StopRecord, cancel);
    Inst().m_VoiceRecordMgr->StopRecord(cancel);
}

void VoicePlayAndRecordMgr::PlayVoice(Ref<VoicePlayInfo> playInfo) {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, PlayVoice, playInfo);
    Inst().m_VoicePlayMgr->PlayVoice(std::move(playInfo));
}

Ref<VoicePlayInfo> VoicePlayAndRecordMgr::GetCurrentPlayingVoice() {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, GetCurrentPlayingVoice);
    return Inst().m_VoicePlayMgr->GetPlayingVoide();
}

void VoicePlayAndRecordMgr::StopPlay() {
    HOTFIX_STATIC(VoicePlayAndRecordMgr, StopPlay);
    Inst().m_VoicePlayMgr->StopPlay();
}

} // namespace Quill::Voice
