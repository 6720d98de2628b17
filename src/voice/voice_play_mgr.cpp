/*
 * Moves one request through a single slot, m_PlayInfo: PlayVoice fills it, then either plays the
 * cached file or starts a download whose callback comes back to OnDownloaded. The service's later
 * answers carry only a local path, which is matched against the slot before anything is ended. A
 * voice ends in one of two ways: EndCurrent broadcasts the finish event, while Abandon and
 * OnDownloadFailed clear the slot without it. Each of these also lifts the silence, and a new way
 * of ending a voice has to do the same.
 */
#include "voice/voice_play_mgr.h"

#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/log.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "voice/voice_manager.h"
#include "voice/voice_mgr.h"
#include "voice/voice_record_mgr.h"
#include "web/http_helper.h"

namespace Quill::Voice {
namespace {

void SetSilenced(bool value) {
    VoicePlayAndRecordMgr::SetIsRecordingOrSpeaking(value);
}

} // namespace

void VoicePlayMgr::PlayVoice(Ref<VoicePlayInfo> playInfo) {
    HOTFIX(VoicePlayMgr, PlayVoice, playInfo);
    if (!playInfo)
        throw std::invalid_argument("PlayVoice needs a request");
    Core::CLogMgr::Log("play voice:" + playInfo->UrlPath.value_or(""));
    try {
        // Compared by address, not by object, so a newly built request for the same UrlPath also
        // counts as a second tap. Two requests without an address compare equal too.
        if (m_PlayInfo && m_PlayInfo->UrlPath == playInfo->UrlPath) {
            VoiceManager::StopPlay();
            // OnForceCompletion tests the slot itself, so nothing is broadcast twice if an answer
            // given during StopPlay has already emptied it.
            OnForceCompletion();
            return;
        }
        // Filled before the service is called, because its answers are checked against this slot.
        m_PlayInfo = playInfo;
        if (playInfo->PasueOtherSound)
            SetSilenced(true);
        // The lines below dereference LocalPath, so IsVoiceFile must go on refusing an absent
        // path.
        if (IsVoiceFile(playInfo->LocalPath)) {
            Core::EventManager::Broadcast(Core::EnumEventType::OnVoicePlayStart);
            VoiceManager::Play(*playInfo->LocalPath);
            return;
        }
    } catch (const std::exception&) {
        // By now the request may be in the slot and the game silenced; both are undone before the
        // caller sees the exception.
        Abandon();
        throw;
    }
    // The download would never answer for no address, and the request would stay current for good.
    if (playInfo->UrlPath.value_or("").empty()) {
        OnDownloadFailed(playInfo);
        return;
    }
    // The download is a routine and needs a behaviour to run on. With no finder set, or none
    // found, the request ends as a failed download.
    Plinth::Behaviour* host = Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
    if (!host) {
        OnDownloadFailed(playInfo);
        return;
    }
    // The callback holds references to the manager and to this request, so both live until the
    // answer comes, and OnDownloaded can tell this request from one that replaced it.
    host->StartRoutine(Web::HTTPHelper::DownloadFileData(
        *playInfo->UrlPath, [self = Ref<VoicePlayMgr>(this), playInfo](bool success, std::optional<Bytes> data) {
            self->OnDownloaded(playInfo, success, data);
        }));
}

// Without a LocalPath the chain of conditions stops before the path is dereferenced, so even bytes
// that did arrive count as a failed download.
void VoicePlayMgr::OnDownloaded(const Ref<VoicePlayInfo>& playInfo, bool success, const std::optional<Bytes>& data) {
    const std::string url = playInfo->UrlPath.value_or("");
    // A folder of that name in the cache is no voice, though saving finds something there.
    const bool saved = success && data && playInfo->LocalPath &&
                       Web::HTTPHelper::SaveDataToLocal(*playInfo->LocalPath, *data) &&
                       IsVoiceFile(playInfo->LocalPath);
    // A voice that was stopped or replaced meanwhile is only kept for later; it neither plays nor ends another.
    if (playInfo != m_PlayInfo) {
        Plinth::Log::Info((saved ? "文件下载成功" : "文件下载失败") + url);
        return;
    }
    if (!saved) {
        OnDownloadFailed(playInfo);
        return;
    }
    Plinth::Log::Info("文件下载成功" + url);
    try {
        Core::EventManager::Broadcast(Core::EnumEventType::OnVoicePlayStart);
        VoiceManager::Play(*playInfo->LocalPath);
    } catch (const std::exception& error) {
        // This runs in the download's callback, so the exception is logged here, whereas PlayVoice
        // passes it on to its caller.
        Abandon();
        Core::CLogMgr::LogException(error);
    }
}

void VoicePlayMgr::OnDownloadFailed(const Ref<VoicePlayInfo>& playInfo) {
    const std::string url = playInfo->UrlPath.value_or("");
    // Emptied before the listener is told: if the slot leads to OnPlayError, that finds nothing
    // current and only logs, so a failed download broadcasts no finish event.
    m_PlayInfo = nullptr;
    Plinth::Log::Info("文件下载失败" + url);
    // The slot may be a script's, and what it raises must not leave the game silent.
    try {
        if (VoiceManager::onPlayError)
            VoiceManager::onPlayError(url);
    } catch (...) {
        SetSilenced(false);
        throw;
    }
    SetSilenced(false);
}

// Null when nothing is being downloaded or played.
Ref<VoicePlayInfo> VoicePlayMgr::GetPlayingVoide() {
    HOTFIX(VoicePlayMgr, GetPlayingVoide);
    return m_PlayInfo;
}

void VoicePlayMgr::StopPlay() {
    HOTFIX(VoicePlayMgr, StopPlay);
    if (!m_PlayInfo)
        return;
    try {
        VoiceManager::StopPlay();
    } catch (const std::exception&) {
        Abandon();
        throw;
    }
    CompleteCurrent();
}

// An exact text match. It is false for an empty slot or a request without a local path, which is
// how a late answer for a replaced voice with another path gets ignored.
bool VoicePlayMgr::IsCurrentPath(std::string_view localPath) const {
    return m_PlayInfo && m_PlayInfo->LocalPath && *m_PlayInfo->LocalPath == localPath;
}

// Needs a current request, since its path is read for the log before EndCurrent clears it.
void VoicePlayMgr::CompleteCurrent() {
    Core::CLogMgr::Log("play completion:" + m_PlayInfo->LocalPath.value_or(""));
    EndCurrent();
}

void VoicePlayMgr::EndCurrent() {
    // Sent while the request is still in the slot, so a listener can still get it from
    // GetPlayingVoide.
    Core::EventManager::Broadcast(Core::EnumEventType::OnVoicePlayFinish);
    m_PlayInfo = nullptr;
    SetSilenced(false);
}

void VoicePlayMgr::Abandon() {
    m_PlayInfo = nullptr;
    SetSilenced(false);
}

void VoicePlayMgr::OnPlayCompletion(std::string_view localPath) {
    HOTFIX(VoicePlayMgr, OnPlayCompletion, localPath);
    Core::CLogMgr::Log("play completion:" + std::string(localPath));
    // Calls EndCurrent directly, as CompleteCurrent would write the completion line to the log a
    // second time.
    if (IsCurrentPath(localPath))
        EndCurrent();
}

void VoicePlayMgr::OnPlayError(std::string_view localPath) {
    HOTFIX(VoicePlayMgr, OnPlayError, localPath);
    Core::CLogMgr::Log("play error:" + std::string(localPath));
    // For listeners an error ends like a completion: the same finish event goes out. Interrupts
    // are treated alike.
    if (IsCurrentPath(localPath))
        CompleteCurrent();
}

void VoicePlayMgr::OnPlayInterrupt(std::string_view localPath) {
    HOTFIX(VoicePlayMgr, OnPlayInterrupt, localPath);
    Core::CLogMgr::Log("play interrupt:" + std::string(localPath));
    if (IsCurrentPath(localPath))
        CompleteCurrent();
}

void VoicePlayMgr::OnForceCompletion() {
    HOTFIX(VoicePlayMgr, OnForceCompletion);
    if (m_PlayInfo)
        EndCurrent();
}

} // namespace Quill::Voice
