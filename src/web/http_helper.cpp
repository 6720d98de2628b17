#include "web/http_helper.h"

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "core/log_mgr.h"
#include "core/utility.h"
#include "engine/file_sink.h"
#include "engine/json.h"
#include "engine/paths.h"
#include "engine/web_request.h"
#include "script/hotfix.h"
#include "web/client_http.h"

#include <fstream>

namespace Quill::Web {
namespace {

using Plinth::WebRequest;

constexpr int REQUEST_TIMEOUT_MS = 1'000'000;
constexpr int STATUS_OK = 200;

// The service's root, in the form that the uploads name, ending in "/".
std::string StorageRoot() {
    return Core::Utility::TransformUrl(Settings::Text("web.object_storage_root"), "KESTOR_URL");
}

Ref<CHTTPForm> UploadForm(const std::string& uploadToken, const std::string& objectName) {
    auto form = New<CHTTPForm>();
    form->AddField("x-kestor-token", uploadToken);
    form->AddField("Object", objectName);
    return form;
}

// Uploads take the engine's road, whatever `UseWWW` says of the others.
Ref<ClientHttp> Upload(const std::string& bucketName, Ref<CHTTPForm> form) {
    return New<ClientHttp>(true, StorageRoot() + bucketName, std::move(form), REQUEST_TIMEOUT_MS);
}

std::string StoredUrl(const std::string& bucketName, const std::string& objectName) {
    return StorageRoot() + bucketName + "/" + objectName;
}

void LogError(const std::optional<std::string>& error) {
    Core::CLogMgr::Log(error.value_or(""));
}

// Where a byte upload's address comes from: the stored object's name, or the service's reply.
enum class UploadAnswer { StoredObject, Reply };

// The byte uploads of `_KestorUploadFileDataByByte` and `KestorUploadFileData`: the first answers with the stored
// object's address once the service says 200, and ends a frame later; the second with the address in the reply.
// Each keeps its own hot-fix slot, taken here, since only a routine can hand its steps over to a replacement.
Routine UploadBytes(UploadAnswer answer, std::optional<Bytes> contentData, std::string bucketName,
                    std::string uploadToken, std::string objectName,
                    HTTPHelper::UploadCallback onUploadFinishCallback) {
    if (answer == UploadAnswer::Reply) {
        HOTFIX_STATIC_ROUTINE(HTTPHelper, KestorUploadFileData, contentData, bucketName, uploadToken, objectName,
                              onUploadFinishCallback);
    } else {
        HOTFIX_STATIC_ROUTINE(HTTPHelper, _KestorUploadFileDataByByte, contentData, bucketName, uploadToken, objectName,
                              onUploadFinishCallback);
    }
    const Ref<CHTTPForm> form = UploadForm(uploadToken, objectName);
    if (!contentData) {
        if (onUploadFinishCallback)
            onUploadFinishCallback(false, std::nullopt);
        co_return;
    }
    form->AddBinaryData("file", std::move(*contentData), "");
    const Ref<ClientHttp> request = Upload(bucketName, form);
    co_yield request->DoRequest();
    if (onUploadFinishCallback) {
        const std::optional<std::string> error = request->Error();
        if (error && !error->empty()) {
            LogError(error);
            onUploadFinishCallback(false, std::nullopt);
        } else if (answer == UploadAnswer::Reply) {
            const std::optional<std::string> url = HTTPHelper::UrlOfReply(request->Text());
            onUploadFinishCallback(url.has_value(), url);
        } else if (request->StatusCode() == STATUS_OK) {
            onUploadFinishCallback(true, StoredUrl(bucketName, objectName));
        } else {
            onUploadFinishCallback(false, std::nullopt);
        }
    }
    if (answer == UploadAnswer::StoredObject)
        co_yield nullptr;
}

// The reporting of a file download: every step of `PROGRESS_STEP` bytes that has been written, in order.
void ReportUpTo(const HTTPHelper::ProgressCallback& onProgress, std::int64_t& reported, std::int64_t written,
                std::int64_t declared, bool last) {
    if (!onProgress)
        return;
    const auto report = [&](std::int64_t received) {
        reported = received;
        try {
            onProgress(received, declared);
        } catch (const std::exception& error) {
            Core::CLogMgr::LogException(error);
        }
    };
    while (reported + HTTPHelper::PROGRESS_STEP <= written)
        report(reported + HTTPHelper::PROGRESS_STEP);
    if (last && reported < written)
        report(written);
}

} // namespace

std::optional<std::string> HTTPHelper::UrlOfReply(const std::optional<std::string>& reply) try {
    if (!reply)
        return std::nullopt;
    const Script::FieldValue parsed = Plinth::ParseJson(*reply);
    const Script::FieldValue* data = Plinth::FindMember(parsed, "data");
    const Script::FieldValue* url = data ? Plinth::FindMember(*data, "url") : nullptr;
    if (!url || std::holds_alternative<std::monostate>(url->content))
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&url->content))
        return *text;
    return Plinth::ToJson(*url);
} catch (const std::exception&) {
    return std::nullopt;
}

const std::string& HTTPHelper::CACHE_DIR() {
    static const std::string dir = Plinth::Paths::TemporaryCache() + "/";
    return dir;
}

std::map<std::string, HTTPHelper::TokenCallback>& HTTPHelper::TokenWaiters() {
    static auto& waiters = *new std::map<std::string, TokenCallback>;
    return waiters;
}

void HTTPHelper::RequireToken(const std::string& fileName, TokenCallback responseTokenAction) {
    HOTFIX_STATIC(HTTPHelper, RequireToken, fileName, responseTokenAction);
    TokenWaiters().try_emplace(fileName, std::move(responseTokenAction));
}

void HTTPHelper::ResponseToken(const std::string& token, const std::string& fileName, const std::string& bucketName) {
    HOTFIX_STATIC(HTTPHelper, ResponseToken, token, fileName, bucketName);
    const auto found = TokenWaiters().find(fileName);
    if (found == TokenWaiters().end())
        return;
    // Taken out first, so that the waiter may ask for a token again.
    const TokenCallback waiter = std::move(found->second);
    TokenWaiters().erase(found);
    if (waiter)
        waiter(token, fileName, bucketName);
}

Routine HTTPHelper::KestorUploadFileData(std::optional<std::string> filePath, std::string bucketName,
                                         std::string uploadToken, std::string objectName,
                                         FileUploadCallback onUploadFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, KestorUploadFileData, filePath, bucketName, uploadToken, objectName,
                          onUploadFinishCallback);
    co_yield _KestorUploadFileData(filePath, bucketName, uploadToken, objectName, onUploadFinishCallback);
    co_yield nullptr;
}

Routine HTTPHelper::_KestorUploadFileData(std::optional<std::string> filePath, std::string bucketName,
                                          std::string uploadToken, std::string objectName,
                                          FileUploadCallback onUploadFinishCallback) {
    Core::CLogMgr::Log("filePath: " + filePath.value_or(""));
    Core::CLogMgr::Log("bucketName: " + bucketName);
    Core::CLogMgr::Log("objectName: " + objectName);
    const Ref<CHTTPForm> form = UploadForm(uploadToken, objectName);
    if (!onUploadFinishCallback)
        co_return;
    if (!filePath || filePath->empty()) {
        onUploadFinishCallback(filePath, false, std::nullopt);
        co_return;
    }
    form->AddBinaryFile("file", *filePath, "");
    const Ref<ClientHttp> request = Upload(bucketName, form);
    co_yield request->DoRequest();
    if (request->StatusCode() == STATUS_OK)
        onUploadFinishCallback(filePath, true, StoredUrl(bucketName, objectName));
    else
        onUploadFinishCallback(filePath, false, std::nullopt);
    co_yield nullptr;
}

Routine HTTPHelper::KestorUploadFileDataByByte(std::optional<Bytes> contentData, std::string bucketName,
                                               std::string uploadToken, std::string objectName,
                                               UploadCallback onUploadFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, KestorUploadFileDataByByte, contentData, bucketName, uploadToken, objectName,
                          onUploadFinishCallback);
    co_yield _KestorUploadFileDataByByte(contentData, bucketName, uploadToken, objectName, onUploadFinishCallback);
    co_yield nullptr;
}

Routine HTTPHelper::_KestorUploadFileDataByByte(std::optional<Bytes> contentData, std::string bucketName,
                                                std::string uploadToken, std::string objectName,
                                                UploadCallback onUploadFinishCallback) {
    return UploadBytes(UploadAnswer::StoredObject, std::move(contentData), std::move(bucketName),
                       std::move(uploadToken), std::move(objectName), std::move(onUploadFinishCallback));
}

Routine HTTPHelper::KestorUploadFileData(std::optional<Bytes> contentData, std::string bucketName,
                                         std::string uploadToken, std::string objectName,
                                         UploadCallback onUploadFinishCallback) {
    return UploadBytes(UploadAnswer::Reply, std::move(contentData), std::move(bucketName), std::move(uploadToken),
                       std::move(objectName), std::move(onUploadFinishCallback));
}

Routine HTTPHelper::DownloadFileData(std::optional<std::string> url, BytesCallback onDownloadFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, DownloadFileData, url, onDownloadFinishCallback);
    co_yield _DownloadByte(url, onDownloadFinishCallback);
    co_yield nullptr;
}

Routine HTTPHelper::DownloadImage(std::optional<std::string> url, BytesCallback onDownloadFinishCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, DownloadImage, url, onDownloadFinishCallback);
    if (!url || url->empty())
        co_return;
    co_yield _DownloadByte(url, onDownloadFinishCallback);
    co_yield nullptr;
}

Routine HTTPHelper::_DownloadByte(std::optional<std::string> url, BytesCallback onDownloadFinishCallback) {
    if (!url || url->empty())
        co_return;
    if (!onDownloadFinishCallback) {
        co_yield nullptr;
        co_return;
    }
    const auto request = New<ClientHttp>(UseWWW, *url, nullptr, REQUEST_TIMEOUT_MS);
    co_yield request->DoRequest();
    std::optional<Bytes> bytes = request->Data();
    const std::optional<std::string> error = request->Error();
    if (error && error->empty() && bytes && request->StatusCode() == STATUS_OK) {
        onDownloadFinishCallback(true, std::move(bytes));
    } else {
        LogError(error);
        onDownloadFinishCallback(false, std::nullopt);
    }
    co_yield nullptr;
}

Routine HTTPHelper::DownloadFile(std::string url, std::string localPath, FileCallback onDownloadFinishCallback,
                                 ProgressCallback onProgressCallback) {
    HOTFIX_STATIC_ROUTINE(HTTPHelper, DownloadFile, url, localPath, onDownloadFinishCallback, onProgressCallback);
    co_yield _DownloadFile(url, localPath, onDownloadFinishCallback, onProgressCallback);
    co_yield nullptr;
}

Routine HTTPHelper::_DownloadFile(std::string url, std::string localPath, FileCallback onDownloadFinishCallback,
                                  ProgressCallback onProgressCallback) {
    std::shared_ptr<Plinth::FileSink> sink;
    Ref<WebRequest> request;
    try {
        sink = std::make_shared<Plinth::FileSink>(localPath);
        request =
            WebRequest::Send(url,
                             {.stall = std::chrono::milliseconds(Settings::Integer("web.download_stall_timeout_ms")),
                              .anyStatusBelow400 = true},
                             {.maxBody = Settings::Integer("web.download_max_size"), .sink = sink});
    } catch (const std::exception&) {
        // The target's folder cannot be had; what the failure of a transfer would do follows.
    }
    // A routine that is stopped, or whose behaviour goes, takes its transfer with it, and the sink its file.
    const ScopeExit abandon([&request] {
        if (request && !request->IsDone())
            request->Dispose();
    });
    std::int64_t reported = 0;
    while (request && !request->IsDone()) {
        if (request->StatusCode() == STATUS_OK)
            ReportUpTo(onProgressCallback, reported, request->Received(), request->DeclaredLength(), false);
        co_yield nullptr;
    }
    bool failed = !request || request->Failed();
    const bool answered = !failed && request->StatusCode() == STATUS_OK;
    if (answered) {
        ReportUpTo(onProgressCallback, reported, request->Received(), request->DeclaredLength(), true);
        try {
            sink->Commit();
        } catch (const std::exception&) {
            failed = true;
        }
    }
    if (sink)
        sink->Discard();
    const bool success = answered && !failed;
    // A failure leaves no file; an answer without a body, such as 204 or 304, leaves the file as it was.
    if (failed) {
        std::error_code ignored;
        RemoveLargeFile(localPath, ignored);
    }
    if (onDownloadFinishCallback)
        onDownloadFinishCallback(success, localPath);
}

bool HTTPHelper::SaveDataToLocal(const std::string& filePath, const Bytes& data) {
    HOTFIX_STATIC(HTTPHelper, SaveDataToLocal, filePath, data);
    try {
        if (std::filesystem::exists(RequireWholePath(filePath)))
            return true;
        WriteFileAtomically(filePath, data);
        return true;
    } catch (const std::exception& error) {
        Core::CLogMgr::LogError(error.what());
        return false;
    }
}

} // namespace Quill::Web
