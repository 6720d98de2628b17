/*
 * Describes the HTTP form, request and helper classes to scripts. Each chain ties a script name to
 * a C++ member, and the quoted names are what scripts depend on: a C++ member can be renamed
 * freely, its string cannot. Where one script name covers several signatures, Pick selects a C++
 * overload by its parameter types, or a lambda takes the script's ByteBuffer and hands its bytes
 * on.
 */
#include "script/bind.h"
#include "web/bindings/bindings.h"
#include "web/client_http.h"
#include "web/http_helper.h"

namespace Quill::Web {

using namespace Script;

void BindHttp() {
    using Field = BinaryFormDataField;
    // IsDataPrepared and Data are bound without a setter, so scripts can read but not assign them
    // here, unlike the two names bound as fields.
    Class<Field>("Quill.Game.BinaryFormDataField")
        .Constructor<std::string, std::string, Bytes>()
        .Static("FromFile", &Field::FromFile)
        .Field("FieldName", &Field::FieldName)
        .Field("FileName", &Field::FileName)
        .Property("IsDataPrepared", &Field::IsDataPrepared)
        .Property("Data", &Field::Data)
        .Static("GetFileContent", &Field::GetFileContent);
    // AddBinaryData is registered twice, once for Bytes and once for ByteBuffer, so scripts may
    // pass either under the same name.
    Class<CHTTPForm>("Quill.Game.CHTTPForm")
        .Constructor<>()
        .Method("AddField", &CHTTPForm::AddField)
        .Method("AddBinaryData", &CHTTPForm::AddBinaryData)
        .Method("AddBinaryData",
                [](CHTTPForm& self, const std::string& name, const ByteBuffer& contents, const std::string& fileName) {
                    // Ends in the same member as the plain registration, so both forms behave
                    // alike.
                    self.AddBinaryData(name, contents.bytes, fileName);
                })
        .Method("AddBinaryFile", &CHTTPForm::AddBinaryFile)
        .Property("DataFields", &CHTTPForm::DataFields)
        .Property("BinaryDataFields", &CHTTPForm::BinaryDataFields)
        .Field("PostBody", &CHTTPForm::PostBody);
    // Scripts pass the constructor's arguments in exactly this order. The script's Bytes is Data
    // in C++, so the two names have to be matched by hand when either changes.
    Class<ClientHttp>("Quill.Game.ClientHttp")
        .Constructor<bool, std::string, Ref<CHTTPForm>, int>()
        .Field("UserAgent", &ClientHttp::UserAgent)
        .Field("ContentType", &ClientHttp::ContentType)
        .Field("ForcePost", &ClientHttp::ForcePost)
        .Field("UsePlinthWebRequest", &ClientHttp::UsePlinthWebRequest)
        .Method("DoRequest", &ClientHttp::DoRequest)
        .Property("Text", &ClientHttp::Text)
        .Property("Bytes", &ClientHttp::Data)
        .Property("Error", &ClientHttp::Error)
        .Property("StatusCode", &ClientHttp::StatusCode)
        .Method("Dispose", &ClientHttp::Dispose)
        .Static("StatusOfLine", &ClientHttp::StatusOfLine);

    using H = HTTPHelper;
    // The two constants are handed over as values, while s_RepaceJinHao is bound by address, so
    // scripts work on the live variable.
    Class<H>("Quill.Game.HTTPHelper")
        .Constant("UseWWW", H::UseWWW)
        .Constant("PROGRESS_STEP", H::PROGRESS_STEP)
        .StaticProperty("CACHE_DIR", &H::CACHE_DIR)
        .StaticField("s_RepaceJinHao", &H::s_RepaceJinHao)
        .Static("RequireToken", &H::RequireToken)
        .Static("ResponseToken", &H::ResponseToken)
        .Static("KestorUploadFileData",
                Pick<std::optional<std::string>, std::string, std::string, std::string, H::FileUploadCallback>(
                    &H::KestorUploadFileData))
        .Static("KestorUploadFileData",
                [](const ByteBuffer& contentData, std::string bucketName, std::string uploadToken,
                   std::string objectName, H::UploadCallback callback) {
                    // Wrapping the bytes in an optional selects the overload for raw content; the
                    // Pick registration above covers the one that takes text and a different
                    // callback type. The content is copied, since the buffer is const, and the
                    // strings and callback are moved.
                    return H::KestorUploadFileData(std::optional(contentData.bytes), std::move(bucketName),
                                                   std::move(uploadToken), std::move(objectName), std::move(callback));
                })
        .Static("KestorUploadFileDataByByte", &H::KestorUploadFileDataByByte)
        .Static("_KestorUploadFileDataByByte", &H::_KestorUploadFileDataByByte)
        .Static("DownloadFileData", &H::DownloadFileData)
        .Static("DownloadImage", &H::DownloadImage)
        .Static("DownloadFile", &H::DownloadFile)
        .Static("SaveDataToLocal", &H::SaveDataToLocal)
        .Static("VoiceRecognize", &H::VoiceRecognize)
        .Static("DownloadVoiceText", &H::DownloadVoiceText)
        .Static("Translate", &H::Translate)
        .Static("UpdatePinchFaceScoreByData", &H::UpdatePinchFaceScoreByData)
        .Static("ReplaceNumberSigns", &H::ReplaceNumberSigns)
        .Static("UrlOfReply", &H::UrlOfReply)
        .Static("RecognisedText", &H::RecognisedText)
        .Static("TranslatedText", &H::TranslatedText)
        .Static("FaceScore", &H::FaceScore)
        .Static("TranslationUrl", &H::TranslationUrl);
}

} // namespace Quill::Web
