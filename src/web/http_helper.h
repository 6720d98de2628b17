#pragma once

#include "base/bytes.h"
#include "base/callback.h"
#include "base/routine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quill::Web {

// The web services as static operations: object storage (upload tokens, uploads), downloads of bytes and into
// files, and the speech, translation and face-score services. Each operation that asks a server is a routine for
// the main behaviour and reports once, through its callback on the main thread, with the success flag first; a
// failure gives no result, and nothing is retried. Addresses and credentials are settings; no token, signature or
// credential reaches the log. Main thread only.
class HTTPHelper {
public:
    using TokenCallback = Callback<void(std::string token, std::string fileName, std::string bucketName)>;
    using FileUploadCallback =
        Callback<void(std::optional<std::string> filePath, bool success, std::optional<std::string> url)>;
    using UploadCallback = Callback<void(bool success, std::optional<std::string> url)>;
    using BytesCallback = Callback<void(bool success, std::optional<Bytes> data)>;
    using FileCallback = Callback<void(bool success, std::string localPath)>;
    using ProgressCallback = Callback<void(std::int64_t received, std::int64_t total)>;
    using TextCallback = Callback<void(bool success, std::optional<std::string> text)>;

    // The engine's road for uploads, the runtime's for everything else.
    static constexpr bool UseWWW = false;
    // Room for the bytes of a file download at a time: how far the progress reports step.
    static constexpr std::int64_t PROGRESS_STEP = 1024;

    // Where other services keep the files that they download, ending in "/".
    static const std::string& CACHE_DIR();

    // The first waiter for a file name keeps its place until the token for that name comes.
    static void RequireToken(const std::string& fileName, TokenCallback responseTokenAction);
    static void ResponseToken(const std::string& token, const std::string& fileName, const std::string& bucketName);

    // Succeeds on status 200 with the stored object's address, whatever the body says. Without a callback nothing
    // is sent; a null or empty path fails at once and hands the path back as it came.
    static Routine KestorUploadFileData(std::optional<std::string> filePath, std::string bucketName,
                                        std::string uploadToken, std::string objectName,
                                        FileUploadCallback onUploadFinishCallback);
    // Succeeds on status 200 with the stored object's address.
    static Routine KestorUploadFileDataByByte(std::optional<Bytes> contentData, std::string bucketName,
                                              std::string uploadToken, std::string objectName,
                                              UploadCallback onUploadFinishCallback);
    static Routine _KestorUploadFileDataByByte(std::optional<Bytes> contentData, std::string bucketName,
                                               std::string uploadToken, std::string objectName,
                                               UploadCallback onUploadFinishCallback);
    // Succeeds with the address that the service's reply gives as {"data":{"url":...}}.
    static Routine KestorUploadFileData(std::optional<Bytes> contentData, std::string bucketName,
                                        std::string uploadToken, std::string objectName,
                                        UploadCallback onUploadFinishCallback);

    // A null or empty address never calls back; without a callback nothing is asked.
    static Routine DownloadFileData(std::optional<std::string> url, BytesCallback onDownloadFinishCallback);
    static Routine DownloadImage(std::optional<std::string> url, BytesCallback onDownloadFinishCallback);
    // Streams the body into the file, which holds either what it held before or the whole body. Progress comes on
    // the main thread, in order, in steps of `PROGRESS_STEP` bytes and once more at the end, before the completion.
    // A status other than 200 (such as 204 or 304) writes nothing and fails; an error also removes the file.
    static Routine DownloadFile(std::string url, std::string localPath, FileCallback onDownloadFinishCallback,
                                ProgressCallback onProgressCallback);
    // A file that is there already is left as it is.
    static bool SaveDataToLocal(const std::string& filePath, const Bytes& data);

    static Routine VoiceRecognize(std::string voiceUrl, TextCallback onRecognizeFinishCallback);
    // Recognises, then writes a spoken number sign and the digits after it as "#" and ASCII digits.
    static void DownloadVoiceText(std::string voiceUrl, TextCallback onDownloadFinishCallback);
    static Routine Translate(std::string originText, TextCallback onCallback, std::string from, std::string to);
    static Routine UpdatePinchFaceScoreByData(std::vector<double> facevecList, std::uint32_t scoreType,
                                              TextCallback onUploadFinishCallback);

    // The rewrite of `DownloadVoiceText`, on UTF-8 text.
    static std::string ReplaceNumberSigns(const std::string& text);
    // The query of a translation; `salt` is the milliseconds of the local time.
    // What the services' replies hold; null for a reply of any other form. Storage: {"data":{"url":...}}; speech:
    // {"ret_code":1,"result":[text,...]}; translation: {"errorCode":0,"translation":[text,...]}; face score:
    // {"data":"score"}. A code may come as a number or as text.
    static std::optional<std::string> UrlOfReply(const std::optional<std::string>& reply);
    static std::optional<std::string> RecognisedText(const std::optional<std::string>& reply);
    static std::optional<std::string> TranslatedText(const std::optional<std::string>& reply);
    static std::optional<std::string> FaceScore(const std::optional<std::string>& reply);
    static std::string TranslationUrl(const std::string& originText, const std::string& from, const std::string& to,
                                      int salt);

    static inline bool s_RepaceJinHao = true;

private:
    static Routine _KestorUploadFileData(std::optional<std::string> filePath, std::string bucketName,
                                         std::string uploadToken, std::string objectName,
                                         FileUploadCallback onUploadFinishCallback);
    static Routine _DownloadByte(std::optional<std::string> url, BytesCallback onDownloadFinishCallback);
    static Routine _DownloadFile(std::string url, std::string localPath, FileCallback onDownloadFinishCallback,
                                 ProgressCallback onProgressCallback);

    static std::map<std::string, TokenCallback>& TokenWaiters();
};

} // namespace Quill::Web
