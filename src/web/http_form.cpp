/*
 * Collects the fields of a form and encodes them as one multipart body. Text and binary fields sit
 * in separate maps keyed by name; a binary field holds either its bytes or the path of a file.
 * `EncodeMultipart` writes the binary parts first, then the text parts, and returns the body with
 * the boundary that its content type must name. Files are opened only during encoding, so that is
 * when a bad path shows, as an exception for the caller.
 */
#include "web/http_form.h"

#include "base/files.h"
#include "script/hotfix.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Quill::Web {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
constexpr std::string_view DEFAULT_FILE_NAME = "default";
constexpr std::size_t COPY_PIECE = 1024;
constexpr std::string_view CRLF = "\r\n";
// Ticks of 100 ns from the first day of the year 1 to that of 1970.
constexpr std::int64_t TICKS_BEFORE_1970 = 621355968000000000;

std::string LocalPath(std::string path) {
    if (path.starts_with(FILE_SCHEME)) {
        for (std::size_t at = path.find(FILE_SCHEME); at != std::string::npos; at = path.find(FILE_SCHEME, at))
            path.erase(at, FILE_SCHEME.size());
    }
    return path;
}

std::string FileNameOrDefault(const std::optional<std::string>& fileName) {
    return fileName.value_or("").empty() ? std::string(DEFAULT_FILE_NAME) : *fileName;
}

} // namespace

// A null `data` marks a field whose contents come from `filePath`.
BinaryFormDataField::BinaryFormDataField(std::string fieldName, std::string fileName, std::optional<Bytes> data,
                                         std::optional<std::string> filePath)
    : FieldName(std::move(fieldName)),
      FileName(std::move(fileName)),
      m_Data(std::move(data)),
      m_FilePath(std::move(filePath)) {}

// Wrapping the bytes in an optional selects the four-argument constructor. Even empty bytes then
// count as data, and no file is looked for.
BinaryFormDataField::BinaryFormDataField(std::string fieldName, std::string fileName, Bytes data)
    : BinaryFormDataField(std::move(fieldName), std::move(fileName), std::optional(std::move(data)), std::nullopt) {}

Ref<BinaryFormDataField> BinaryFormDataField::FromFile(std::string fieldName, std::string fileName,
                                                       std::optional<std::string> filePath) {
    return Ref<BinaryFormDataField>::Adopt(
        new BinaryFormDataField(std::move(fieldName), std::move(fileName), std::nullopt, std::move(filePath)));
}

// A file field keeps no copy, so each call reads the file again.
std::optional<Bytes> BinaryFormDataField::Data() const {
    return m_Data ? m_Data : GetFileContent(m_FilePath.value_or(""));
}

// The try covers the whole body because the check for a regular file can throw as well. An empty
// path, a missing file and a failed read all give null.
std::optional<Bytes> BinaryFormDataField::GetFileContent(const std::string& filePath) try {
    const std::string path = LocalPath(filePath);
    if (path.empty() || !std::filesystem::is_regular_file(path))
        return std::nullopt;
    return ReadFile(path);
} catch (const std::exception&) {
    return std::nullopt;
}

// Stricter than `GetFileContent`: an empty path writes nothing, but a file that cannot be opened
// or read throws, so a form is not sent with a part cut short.
void BinaryFormDataField::WriteFileToBytes(std::ostream& stream) const {
    const std::string path = LocalPath(m_FilePath.value_or(""));
    if (path.empty())
        return;
    std::ifstream file(RequireWholePath(path), std::ios::binary);
    if (!file)
        throw std::filesystem::filesystem_error("cannot open", path, std::make_error_code(std::errc::io_error));
    char piece[COPY_PIECE];
    // The last piece is usually short, which makes `read` fail while `gcount` is still positive,
    // so both are tested. A file of 2500 bytes arrives as 1024, 1024 and 452, and the next read
    // yields 0 and ends the loop.
    while (file.read(piece, sizeof piece) || file.gcount() > 0)
        stream.write(piece, file.gcount());
    // Reaching the end also stops the loop, but only a real read error sets `bad`.
    if (file.bad())
        throw std::filesystem::filesystem_error("cannot read", path, std::make_error_code(std::errc::io_error));
}

CHTTPForm::CHTTPForm() {
    HOTFIX_CTOR(CHTTPForm);
}

void CHTTPForm::AddField(const std::optional<std::string>& fieldName, const std::string& value) {
    HOTFIX(CHTTPForm, AddField, fieldName, value);
    // A null or empty name is dropped silently; a repeated name replaces the earlier value.
    if (!fieldName.value_or("").empty())
        m_DataFields.insert_or_assign(*fieldName, value);
}

void CHTTPForm::AddBinaryData(const std::optional<std::string>& fieldName, Bytes contents,
                              const std::optional<std::string>& fileName) {
    HOTFIX(CHTTPForm, AddBinaryData, fieldName, contents, fileName);
    if (!fieldName.value_or("").empty())
        AddBinary(New<BinaryFormDataField>(*fieldName, FileNameOrDefault(fileName), std::move(contents)));
}

void CHTTPForm::AddBinaryFile(const std::optional<std::string>& fieldName, const std::optional<std::string>& filePath,
                              const std::optional<std::string>& fileName) {
    HOTFIX(CHTTPForm, AddBinaryFile, fieldName, filePath, fileName);
    if (!fieldName.value_or("").empty())
        AddBinary(BinaryFormDataField::FromFile(*fieldName, FileNameOrDefault(fileName), filePath));
}

void CHTTPForm::AddBinary(Ref<BinaryFormDataField> field) {
    // Copied first, so that the key does not depend on the field being moved in the next call. A
    // later field of the same name replaces the earlier one, but a text field of that name stays,
    // being in the other map.
    const std::string name = field->FieldName;
    m_BinaryDataFields.insert_or_assign(name, std::move(field));
}

std::string MultipartBody::ContentType() const {
    return "multipart/form-data; boundary=" + boundary;
}

std::string MultipartBoundaryNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                           now.time_since_epoch())
                           .count();
    // The tick count is shifted to local time and to the year 1: an offset of one hour adds 3600 *
    // 10,000,000 ticks. The result follows 24 hyphens, so successive forms normally get different
    // boundaries.
    return fmt::format("{}{}", std::string(24, '-'), ticks + local.tm_gmtoff * 10'000'000 + TICKS_BEFORE_1970);
}

MultipartBody EncodeMultipart(const CHTTPForm& form) {
    return EncodeMultipart(form, MultipartBoundaryNow());
}

// Taking the boundary as an argument makes the output depend on the form and its files alone, not
// on the clock.
MultipartBody EncodeMultipart(const CHTTPForm& form, std::string boundary) {
    std::ostringstream out;
    for (const auto& [name, field] : form.BinaryDataFields()) {
        out << "--" << boundary << CRLF << "Content-Disposition: form-data; name=\"" << field->FieldName
            << "\"; filename=\"" << field->FileName << '"' << CRLF << "Content-Type: application/octet-stream" << CRLF
            << CRLF;
        // Bytes in hand are written directly; a file is streamed in pieces and never held whole as
        // a separate copy.
        if (field->IsDataPrepared())
            out << *field->Data();
        else
            field->WriteFileToBytes(out);
        out << CRLF;
    }
    for (const auto& [name, value] : form.DataFields())
        out << "--" << boundary << CRLF << "Content-Disposition: form-data; name=\"" << name << '"' << CRLF << CRLF
            << value << CRLF;
    // The two hyphens after the boundary mark the end of the body; without them a reader would
    // expect another part.
    out << "--" << boundary << "--";
    return {std::move(boundary), std::move(out).str()};
}

} // namespace Quill::Web
