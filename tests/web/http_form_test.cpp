/*
 * Checks how a form collects its fields, how it is turned into a multipart body, and how a status
 * line is read. Text fields and binary fields are kept apart in the form, and the encoder joins
 * them into one body around a boundary that the caller passes in. Fixed boundaries let the tests
 * compare exact bytes, while the generated one is checked by its shape.
 */
#include "base/files.h"
#include "support/temp_dir.h"
#include "web/client_http.h"
#include "web/http_form.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::Pair;

// Copied into a vector of pairs so that the matchers can compare the order of the fields as well
// as their values.
std::vector<std::pair<std::string, std::string>> TextFields(const CHTTPForm& form) {
    return {form.DataFields().begin(), form.DataFields().end()};
}

TEST(HttpForm, NamesKeepTheirFirstPlaceAndEmptyNamesAreIgnored) {
    const auto form = New<CHTTPForm>();
    form->AddField("a", "1");
    form->AddField("b", "2");
    form->AddField("", "ignored");
    form->AddField("a", "3");
    EXPECT_THAT(TextFields(*form), ElementsAre(Pair("a", "3"), Pair("b", "2")));

    form->AddBinaryData("file", "xyz", "");
    form->AddBinaryData("", "ignored", "n");
    // Adding a path that does not exist raises nothing. The field just stays unprepared and gives
    // no data when asked.
    form->AddBinaryFile("voice", "/nowhere", "v.amr");
    form->AddBinaryData("file", "new", "named");
    ASSERT_EQ(form->BinaryDataFields().size(), 2U);
    // "file" was added first and keeps that place when it is replaced below "voice", so it is
    // still at the beginning.
    const BinaryFormDataField& file = *form->BinaryDataFields().begin()->second;
    EXPECT_EQ(file.FileName, "named");
    EXPECT_EQ(file.Data(), "new");
    EXPECT_TRUE(file.IsDataPrepared());
    EXPECT_FALSE(form->BinaryDataFields().find("voice")->second->IsDataPrepared());
    EXPECT_EQ(form->BinaryDataFields().find("voice")->second->Data(), std::nullopt);
    EXPECT_EQ(New<CHTTPForm>()->PostBody, std::nullopt);
}

TEST(HttpForm, UnnamedFilesAreCalledDefault) {
    const auto form = New<CHTTPForm>();
    form->AddBinaryData("file", "x", "");
    EXPECT_EQ(form->BinaryDataFields().begin()->second->FileName, "default");
}

// Written out by hand from what the storage service reads: file parts first, each followed by CRLF, then the text
// fields, and the closing boundary without a line end after it.
TEST(HttpForm, MultipartBodyPutsFilePartsFirstAndEndsWithoutLineEnd) {
    const auto form = New<CHTTPForm>();
    form->AddField("Object", "voice/1.amr");
    // The length is given because the zero byte would otherwise end the text after "a".
    form->AddBinaryData("file", {"a\0b", 3}, "");
    const MultipartBody encoded = EncodeMultipart(*form, "------------------------638712345678901234");
    // 158 is the length of this first piece, needed because of the zero byte in it: 46 + 65 + 40 +
    // 2 for the lines up to the blank one, and 5 for the content. Each delimiter is two hyphens
    // and then the boundary, hence 26 hyphens here.
    const std::string expected = std::string("--------------------------638712345678901234\r\n"
                                             "Content-Disposition: form-data; name=\"file\"; filename=\"default\"\r\n"
                                             "Content-Type: application/octet-stream\r\n"
                                             "\r\n"
                                             "a\0b\r\n",
                                             158) +
                                 "--------------------------638712345678901234\r\n"
                                 "Content-Disposition: form-data; name=\"Object\"\r\n"
                                 "\r\n"
                                 "voice/1.amr\r\n"
                                 "--------------------------638712345678901234--";
    EXPECT_EQ(encoded.body, expected);
    EXPECT_EQ(encoded.ContentType(), "multipart/form-data; boundary=------------------------638712345678901234");
}

TEST(HttpForm, BoundaryIsTwentyFourHyphensAndEighteenDigitsOfTicks) {
    const std::string boundary = MultipartBoundaryNow();
    // 24 hyphens and 18 digits. The fixed width also lets the last check compare the digits as
    // text and still get the order of the numbers.
    ASSERT_EQ(boundary.size(), 42U);
    EXPECT_EQ(boundary.substr(0, 24), std::string(24, '-'));
    EXPECT_TRUE(std::ranges::all_of(boundary.substr(24), [](char c) { return c >= '0' && c <= '9'; }));
    // Some time after the year 2020.
    EXPECT_GT(boundary.substr(24), "637134336000000000");
}

TEST(HttpForm, FilePartsAreReadWhenSentAndTheFileSchemeIsTakenOff) {
    TempDir dir;
    WriteFileAtomically(dir / "x.amr", "voice");
    const auto form = New<CHTTPForm>();
    form->AddBinaryFile("file", "file://" + (dir / "x.amr").native(), "x.amr");
    EXPECT_EQ(form->BinaryDataFields().begin()->second->Data(), "voice");
    EXPECT_EQ(BinaryFormDataField::GetFileContent("file://" + (dir / "x.amr").native()), "voice");
    EXPECT_EQ(BinaryFormDataField::GetFileContent(""), std::nullopt);
    EXPECT_NE(EncodeMultipart(*form, "B").body.find("\r\n\r\nvoice\r\n"), std::string::npos);

    // This replaces the readable file under the same name. The missing one is noticed when the
    // body is encoded, not when it is added.
    form->AddBinaryFile("file", (dir / "gone").native(), "x.amr");
    EXPECT_THROW(EncodeMultipart(*form, "B"), std::exception);
}

TEST(HttpForm, StatusLineGivesTheNumberBetweenItsFirstTwoSpaces) {
    // Without a second space there is no number to read, so "HTTP/1.1 200" gives 0, as do an empty
    // or a partly numeric piece between the spaces.
    const std::pair<std::string_view, int> cases[] = {
        {"HTTP/1.1 404 Not Found", 404},
        {"HTTP/1.1 200 OK", 200},
        {"HTTP/1.1 200", 0},
        {"HTTP/1.1  OK", 0},
        {"HTTP/1.1 2x0 OK", 0},
        {"", 0},
    };
    for (const auto& [line, status] : cases)
        EXPECT_EQ(ClientHttp::StatusOfLine(line), status) << line;
}

} // namespace
} // namespace Quill::Web
