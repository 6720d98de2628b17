#pragma once

#include "base/bytes.h"
#include "base/object.h"
#include "base/ordered_map.h"

#include <optional>
#include <ostream>
#include <string>

namespace Quill::Web {

// One file part of a form: bytes that it holds, or a local file that is read whenever its content is asked for.
// A path may start with "file://", which is taken off.
class BinaryFormDataField final : public Object {
public:
    BinaryFormDataField(std::string fieldName, std::string fileName, Bytes data);
    // A null or empty path holds no file, and the part goes out empty.
    static Ref<BinaryFormDataField> FromFile(std::string fieldName, std::string fileName,
                                             std::optional<std::string> filePath);

    std::string FieldName;
    std::string FileName;

    bool IsDataPrepared() const { return m_Data.has_value(); }
    // The held bytes, or the whole file read now; null when there is no such file or it cannot be read.
    std::optional<Bytes> Data() const;
    // Copies the file into `stream`, in pieces; raises when it cannot be read. An empty path writes nothing.
    void WriteFileToBytes(std::ostream& stream) const;

    static std::optional<Bytes> GetFileContent(const std::string& filePath);

private:
    BinaryFormDataField(std::string fieldName, std::string fileName, std::optional<Bytes> data,
                        std::optional<std::string> filePath);

    std::optional<Bytes> m_Data;
    std::optional<std::string> m_FilePath;
};

// What a request sends: text fields and file parts, each in the order in which its name was first added, or else
// a raw body. The form must not change while a request sends it.
class CHTTPForm final : public Object {
public:
    using TextFields = OrderedMap<std::string, std::string>;
    using BinaryFields = OrderedMap<std::string, Ref<BinaryFormDataField>>;

    CHTTPForm();

    // An empty name is ignored; a name that is there already keeps its place and takes the new value.
    void AddField(const std::optional<std::string>& fieldName, const std::string& value);
    // An empty file name is "default".
    void AddBinaryData(const std::optional<std::string>& fieldName, Bytes contents,
                       const std::optional<std::string>& fileName);
    void AddBinaryFile(const std::optional<std::string>& fieldName, const std::optional<std::string>& filePath,
                       const std::optional<std::string>& fileName);

    const TextFields& DataFields() const { return m_DataFields; }
    const BinaryFields& BinaryDataFields() const { return m_BinaryDataFields; }

    std::optional<Bytes> PostBody;

private:
    void AddBinary(Ref<BinaryFormDataField> field);

    TextFields m_DataFields;
    BinaryFields m_BinaryDataFields;
};

// The multipart body of a form's fields: the file parts first, then the text fields, each part as the service
// reads it. Names and values go in as they are.
struct MultipartBody {
    std::string boundary;
    Bytes body;

    // "multipart/form-data; boundary=..."
    std::string ContentType() const;
};

// The boundary is 24 hyphens and the local time in 100-nanosecond ticks since the year 1. A file part whose file
// cannot be read raises, naming the file.
MultipartBody EncodeMultipart(const CHTTPForm& form);
MultipartBody EncodeMultipart(const CHTTPForm& form, std::string boundary);
std::string MultipartBoundaryNow();

} // namespace Quill::Web
