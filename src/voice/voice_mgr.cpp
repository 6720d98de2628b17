/*
 * Carries a recording through a chain of asynchronous steps, each begun by the answer to the one
 * before: a token request, the upload, optional speech recognition, then caching and the finish
 * callback. Until the token arrives, only the upload file name ties an answer to its record, so
 * that name must not change or be shared while a request is under way. From the upload on, the
 * handlers hold the record itself. Recordings for the personal space leave the chain after the
 * upload and end in the signature-voice hook.
 */
#include "voice/voice_mgr.h"

#include "base/files.h"
#include "core/event_manager.h"
#include "core/log_mgr.h"
#include "engine/behaviour.h"
#include "engine/log.h"
#include "game/message_mgr.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"
#include "ui/waiting_wnd.h"
#include "web/http_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Quill::Voice {
namespace {

// Null both when the hook is not set and when it finds no behaviour. Callers that can go on
// without a host use this one; `RoutineHost` raises instead.
Plinth::Behaviour* FindHost() {
    return Resources::CResourceMgr::s_FindHost ? Resources::CResourceMgr::s_FindHost() : nullptr;
}

Plinth::Behaviour& RoutineHost() {
    Plinth::Behaviour* host = FindHost();
    if (!host)
        throw std::logic_error("there is no main behaviour to run the voice upload on");
    return *host;
}

// Copied under a passing name and renamed, so that the cache never holds half a voice; an existing file is kept.
// The passing name is made afresh, since a peer's voice may be cached under any name, and it goes if the copy fails.
void CopyIntoCache(const std::string& from, const std::string& to) {
    // Addresses with the same last segment share one cache file, and the first voice stored there
    // stays.
    if (IsVoiceFile(to))
        return;
    // `mkstemp` replaces the six X's in this buffer with a free name and creates the file. The
    // name lies in the target's own folder, so the later rename stays within one file system.
    std::string passing = RequireWholePath(to).native() + ".XXXXXX";
    const int made = mkstemp(passing.data());
    if (made < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a file beside " + to);
    // Only the reserved name is needed, not the descriptor. The empty file now exists, which is
    // why the copy must be allowed to overwrite.
    close(made);
    try {
        std::filesystem::copy_file(RequireWholePath(from), passing, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(passing, to);
    } catch (const std::exception&) {
        // The cleanup reports into an ignored code, so that a failing removal cannot replace the
        // error being passed on.
        std::error_code ignored;
        std::filesystem::remove(passing, ignored);
        throw;
    }
}

} // namespace

bool IsVoiceFile(const NullableText& path) {
    // A NUL would end the name early in the system call, and a different file would be tested.
    if (!path || path->empty() || path->find('\0') != std::string::npos)
        return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(*path, ignored);
}

VoiceMgr& VoiceMgr::Inst() {
    // The object is created on the first call and deliberately not destroyed, so late callers
    // during shutdown still find it.
    static auto& instance = *new VoiceMgr;
    return instance;
}

bool VoiceMgr::IsAlreadyBeenPlayed(const std::string& urlPath) {
    HOTFIX(VoiceMgr, IsAlreadyBeenPlayed, urlPath);
    const auto found = m_UrlPath2PlayStateDict.find(urlPath);
    return found != m_UrlPath2PlayStateDict.end() && found->second;
}

void VoiceMgr::SetAlreadyBeenPlayed(const std::string& urlPath) {
    HOTFIX(VoiceMgr, SetAlreadyBeenPlayed, urlPath);
    // Marking the same address again changes nothing. The key is the exact address text, so two
    // spellings of one address count as two voices.
    m_UrlPath2PlayStateDict.try_emplace(urlPath, true);
}

void VoiceMgr::ClearAutoPlayVoice(std::uint32_t channelId) {
    HOTFIX(VoiceMgr, ClearAutoPlayVoice, channelId);
}

void VoiceMgr::AddToVoiceRecordUploatList(Ref<VoiceRecordInfo> voiceRecordInfo) {
    HOTFIX(VoiceMgr, AddToVoiceRecordUploatList, voiceRecordInfo);
    if (!voiceRecordInfo)
        throw std::invalid_argument("AddToVoiceRecordUploatList needs a record");
    // Listed before the token is requested, so that an answer finds the record even if it comes
    // back at once.
    m_VoiceRecordUploadList.push_back(voiceRecordInfo);
    // A copy, because the record's own name may be replaced by the token's object name before the
    // upload.
    const NullableText fileName = voiceRecordInfo->UploadFileName;
    Core::CLogMgr::Log("开始请求上传Token：" + fileName.value_or(""));
    // The personal space has its own token service, and the return keeps the general request from
    // being made as well. With the hook unset the record is listed but nothing is uploaded.
    if (voiceRecordInfo->BelongToPanel == EBelongToPanel::PersonalSpace) {
        if (s_GetFileUploadToken)
            s_GetFileUploadToken(Upload_VoiceMessageType,
                                 [fileName](SpaceFileToken reply) { Inst().OnSpaceToken(std::move(reply), fileName); });
        return;
    }
    // The callback captures nothing: the name in the answer has to equal the record's
    // `UploadFileName` for the record to be found.
    Web::HTTPHelper::RequireToken(fileName.value_or(""), [](std::string token, std::string name, std::string bucket) {
        Inst().ResponseRecordKestorToken(token, name, bucket);
    });
}

void VoiceMgr::OnSpaceToken(SpaceFileToken reply, NullableText fileName) {
    if (reply.code != 0)
        return;
    // A reply without data, or one for a record that is not waiting, leaves nothing to upload.
    if (!reply.hasData) {
        Core::CLogMgr::Log("voice upload token without data: " + fileName.value_or(""));
        return;
    }
    const Ref<VoiceRecordInfo> record = FindVoidRecordFromUploatList(fileName);
    if (!record) {
        Core::CLogMgr::Log("voice upload token for no waiting record: " + fileName.value_or(""));
        return;
    }
    // The space may choose another object name. If the record waited as "a" and the answer names
    // "b", a later search for "a" no longer finds this record.
    record->UploadFileName = reply.objectname;
    record->UploadBucketName = reply.bucketname;
    record->UploadToken = reply.token;
    UploadVoice(record);
}

Ref<VoiceRecordInfo> VoiceMgr::FindVoidRecordFromUploatList(const NullableText& fileName) {
    HOTFIX(VoiceMgr, FindVoidRecordFromUploatList, fileName);
    // The oldest match wins, and records already uploaded are still in the list. A null name
    // matches a record without a name, but not one whose name is empty.
    for (const Ref<VoiceRecordInfo>& record : m_VoiceRecordUploadList)
        if (record->UploadFileName == fileName)
            return record;
    return nullptr;
}

void VoiceMgr::ResponseRecordKestorToken(const std::string& token, const std::string& fileName,
                                         const std::string& bucketName) {
    HOTFIX(VoiceMgr, ResponseRecordKestorToken, token, fileName, bucketName);
    Plinth::Log::Info("ResponseRecordKestorToken" + fileName);
    const Ref<VoiceRecordInfo> record = FindVoidRecordFromUploatList(fileName);
    if (!record) {
        Core::CLogMgr::Log("voice upload token for no waiting record: " + fileName);
        return;
    }
    record->UploadFileName = fileName;
    record->UploadBucketName = bucketName;
    record->UploadToken = token;
    UploadVoice(record);
}

void VoiceMgr::UploadVoice(Ref<VoiceRecordInfo> voiceRecordInfo) {
    HOTFIX_STATIC(VoiceMgr, UploadVoice, voiceRecordInfo);
    if (!voiceRecordInfo)
        throw std::invalid_argument("UploadVoice needs a record");
    // Found before the overlay opens, which nothing would close if the upload could not start.
    Plinth::Behaviour& host = RoutineHost();
    Web::HTTPHelper::FileUploadCallback handler;
    if (voiceRecordInfo->BelongToPanel == EBelongToPanel::PersonalSpace) {
        // This path does not reach `OnUploadVoiceFinishCallBack`: the recording is neither cached
        // nor removed, and `FinishCallback` is not called. Holding the record in the handler keeps
        // it alive until the upload answers.
        handler = [voiceRecordInfo](std::optional<std::string> filePath, bool success, std::optional<std::string> url) {
            const std::string path = filePath.value_or("");
            if (!success) {
                Core::CLogMgr::Log("文件上传失败 path：" + path);
                return;
            }
            Game::MessageMgr::Inst().ShowMessage("Voice_Send_Success", false, true);
            if (s_SetSignatureVoice)
                s_SetSignatureVoice(url.value_or(""), voiceRecordInfo->TimeDuration);
        };
    } else {
        handler = [voiceRecordInfo](std::optional<std::string> filePath, bool success, std::optional<std::string> url) {
            const std::string path = filePath.value_or("");
            if (!success) {
                Core::CLogMgr::Log("文件上传失败 path：" + path);
                // A failed upload ends here: the overlay is told to close, the recording stays on
                // disk and the finish callback does not run.
                Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
                return;
            }
            Core::CLogMgr::Log("上传成功 path：" + path + " url:" + url.value_or(""));
            // Must be set before the finishing step, which derives the cache file's name from it.
            voiceRecordInfo->UrlPath = url;
            if (!voiceRecordInfo->needTranslate) {
                OnUploadVoiceFinishCallBack(true, voiceRecordInfo);
                return;
            }
            // Recognition is an extra. If it fails, `Text` stays as it was and the voice still
            // finishes as a success.
            const auto recognised = [voiceRecordInfo, path](bool ok, std::optional<std::string> text) {
                if (ok) {
                    voiceRecordInfo->Text = text;
                    Core::CLogMgr::Log("语音翻译成功：path: " + path + " text: " + text.value_or(""));
                } else {
                    Core::CLogMgr::Log("语音翻译发生错误：" + path);
                }
                OnUploadVoiceFinishCallBack(true, voiceRecordInfo);
            };
            // Gone since the upload began, the main behaviour can run no recognition: the voice goes unheard, as
            // when the recognition fails, and the overlay closes.
            Plinth::Behaviour* const recognising = FindHost();
            if (!recognising) {
                recognised(false, std::nullopt);
                return;
            }
            recognising->StartRoutine(Web::HTTPHelper::VoiceRecognize(url.value_or(""), recognised));
        };
        // Opened only on this branch, since its handler is the one that broadcasts `LoadingEnd` on
        // failure and on completion.
        if (voiceRecordInfo->NeedLoadingWnd)
            UI::WaitingMgr::Inst().ShowWaiting(false);
    }
    host.StartRoutine(Web::HTTPHelper::KestorUploadFileData(
        voiceRecordInfo->LocalFilePath.value_or(""), voiceRecordInfo->UploadBucketName.value_or(""),
        voiceRecordInfo->UploadToken.value_or(""), voiceRecordInfo->UploadFileName.value_or(""), std::move(handler)));
}

void VoiceMgr::OnUploadVoiceFinishCallBack(bool success, Ref<VoiceRecordInfo> voiceRecordInfo) {
    HOTFIX_STATIC(VoiceMgr, OnUploadVoiceFinishCallBack, success, voiceRecordInfo);
    if (!voiceRecordInfo)
        throw std::invalid_argument("OnUploadVoiceFinishCallBack needs a record");
    // Sent before any file work, so the overlay does not wait for the copy. It goes out even if no
    // overlay was opened for this record.
    Core::EventManager::Broadcast(Core::EnumEventType::LoadingEnd);
    const NullableText& recorded = voiceRecordInfo->LocalFilePath;
    // On failure the recording is deleted and the finish callback is skipped.
    if (!success) {
        if (IsVoiceFile(recorded))
            RemoveFileDurably(*recorded);
        Core::CLogMgr::Log("upload error:" + recorded.value_or(""));
        return;
    }
    if (IsVoiceFile(recorded)) {
        // The recording goes only once the cache holds the voice, so that a failed copy loses nothing.
        const NullableText cached = GetDownloadFilePath(voiceRecordInfo->UrlPath);
        try {
            // Raised only to share the logging below. A voice that cannot be cached keeps its
            // recording, and the finish callback still runs.
            if (!cached)
                throw std::invalid_argument("the voice's address names no file of the cache");
            CopyIntoCache(*recorded, *cached);
        } catch (const std::exception& error) {
            Core::CLogMgr::LogError(std::string("voice not cached: ") + error.what());
        }
        // Asks whether the cache holds the file, not whether this copy made it, so a voice cached
        // earlier also lets the recording go.
        if (IsVoiceFile(cached)) {
            std::error_code ignored;
            std::filesystem::remove(*recorded, ignored);
        }
    }
    const auto panel = static_cast<std::int32_t>(voiceRecordInfo->BelongToPanel);
    // Decided by the enum's numbers: `SameLevel` (6) and everything above `PersonalSpace` (7),
    // that is 8, 99 and 100, are called back, while 0 to 5 are not. A new panel's number therefore
    // also decides whether its callback runs.
    const bool callsBack = voiceRecordInfo->BelongToPanel == EBelongToPanel::SameLevel ||
                           panel > static_cast<std::int32_t>(EBelongToPanel::PersonalSpace);
    if (callsBack && voiceRecordInfo->FinishCallback)
        voiceRecordInfo->FinishCallback(voiceRecordInfo);
}

NullableText VoiceMgr::GetDownloadFilePath(const NullableText& urlPath) {
    HOTFIX_STATIC(VoiceMgr, GetDownloadFilePath, urlPath);
    if (!urlPath || urlPath->empty())
        return std::nullopt;
    const std::string_view url = *urlPath;
    // The C library's backward search is many times quicker than a loop over the address.
    const void* slash = memrchr(url.data(), '/', url.size());
    // "a/b/v1" gives "v1", an address without a slash is taken whole, and "a/b/" gives an empty
    // name, refused below. A query is not cut off: "a/v1?x=2" gives "v1?x=2".
    const std::string_view name =
        slash ? url.substr(static_cast<std::size_t>(static_cast<const char*>(slash) - url.data()) + 1) : url;
    // The name holds no slash by now, so with "." and ".." refused the result names an entry
    // directly in the cache folder.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::string& folder = Web::HTTPHelper::CACHE_DIR();
    std::string path;
    path.reserve(folder.size() + name.size());
    // No separator is put between the two, so the folder's text has to end with one.
    return path.append(folder).append(name);
}

} // namespace Quill::Voice
