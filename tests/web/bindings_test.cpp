/*
 * Checks the web bindings in both directions: scripts that build forms and run requests, and
 * compiled code that runs script replacements made with hotfix. Routines finish only as frames are
 * stepped, so tests start them, step until a result appears and then look at it. Results that a
 * later script must see are kept in globals, because each RunScript call has its own locals.
 */
#include "base/files.h"
#include "engine/bindings/bindings.h"
#include "services.h"
#include "support/scripting.h"
#include "web/bindings/bindings.h"
#include "web/http_helper.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;
using testing::HasSubstr;

// In scripts "root" is the address of the server, while in the tests root is the folder it serves.
// A file written under the folder is therefore fetched by joining its name to the address.
class WebBindings : public WebServicesTest {
protected:
    WebBindings() {
        Plinth::BindEngine();
        BindWeb();
        SetGlobal("host", host);
        SetGlobal("root", server.Url());
    }
};

TEST_F(WebBindings, ScriptsBuildFormsAndRunRequestsAndDownloads) {
    WriteFileAtomically(root / "pic.png", "png");
    // A field added twice keeps its last value, so three calls leave two fields with "a" as "3".
    // Data may contain a zero byte, and a nil file name becomes "default".
    RunScript(R"(
        local form = Quill.Game.CHTTPForm()
        form:AddField("a", "1")
        form:AddField("b", "2")
        form:AddField("a", "3")
        assert(form.DataFields["a"] == "3" and #form.DataFields == 2)
        form:AddBinaryData("file", "\0\1", nil)
        assert(form.BinaryDataFields["file"].FileName == "default")
        assert(form.BinaryDataFields["file"].Data == "\0\1")
        assert(form.PostBody == nil)
        request = Quill.Game.ClientHttp(false, root .. "pic.png", nil, 1000)
        assert(request.Text == nil and request.StatusCode == 0)
        host:StartRoutine(request:DoRequest())
        host:StartRoutine(Quill.Game.HTTPHelper.DownloadFileData(root .. "pic.png", function(ok, data)
            downloaded = { ok, data }
        end)))");
    // Error stays nil until the request has ended, so it serves as the sign of completion here;
    // success then reads as an empty string.
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return downloaded ~= nil and request.Error ~= nil"); }));
    RunScript(R"(
        assert(downloaded[1] == true and downloaded[2] == "png")
        assert(request.Text == "png" and request.Bytes == "png" and request.Error == "")
        assert(request.StatusCode == 200))");
}

TEST_F(WebBindings, WrongArgumentsRaiseScriptErrors) {
    // The three lines cover a method, a static function and a constructor. The message names the
    // one called, so a script author can find the call.
    EXPECT_THAT(ScriptError("Quill.Game.CHTTPForm():AddField({}, 'x')"), HasSubstr("AddField"));
    EXPECT_THAT(ScriptError("Quill.Game.HTTPHelper.SaveDataToLocal()"), HasSubstr("SaveDataToLocal"));
    EXPECT_THAT(ScriptError("Quill.Game.ClientHttp('yes', 1, 2, 3)"), HasSubstr("ClientHttp"));
}

TEST_F(WebBindings, ReplacedMethodsAreCalledFromCompiledCode) {
    // The replacement is reached from inside DownloadVoiceText, a compiled caller, and its result
    // is what the callback receives.
    RunScript(R"(hotfix(Quill.Game.HTTPHelper, "ReplaceNumberSigns", function(text) return "fixed " .. text end))");
    std::optional<std::string> text;
    HTTPHelper::DownloadVoiceText("v", [&](bool, std::optional<std::string> heard) { text = heard; });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(text, "fixed " + services->recognised);
}

// Both byte uploads take their replacements from compiled callers, each its own, and go back to their own bodies.
TEST_F(WebBindings, ReplacedByteUploadsRunInPlaceOfTheirOwn) {
    // The first replacement calls done and the second does not, so "elsewhere" is the only address
    // noted while both are active.
    RunScript(R"(
        heard = {}
        hotfix(Quill.Game.HTTPHelper, "KestorUploadFileData", function(bytes, bucket, token, name, done)
            heard[#heard + 1] = "reply " .. bytes .. " " .. bucket .. "/" .. name
            done(true, "elsewhere")
        end)
        hotfix(Quill.Game.HTTPHelper, "_KestorUploadFileDataByByte", function(bytes, bucket, token, name, done)
            heard[#heard + 1] = "stored " .. bytes .. " " .. bucket .. "/" .. name
        end))");
    std::vector<std::string> urls;
    const auto note = [&urls](bool, std::optional<std::string> url) { urls.push_back(url.value_or("null")); };
    const std::string& token = credentials.storageToken;
    Run(HTTPHelper::KestorUploadFileData(std::optional<Bytes>("a"), "share", token, "a.jpg", note));
    Run(HTTPHelper::KestorUploadFileDataByByte(Bytes("b"), "share", token, "b.jpg", note));
    // Calling hotfix without a function takes the replacement away and brings the compiled body
    // back.
    RunScript(R"(
        hotfix(Quill.Game.HTTPHelper, "KestorUploadFileData")
        hotfix(Quill.Game.HTTPHelper, "_KestorUploadFileDataByByte"))");
    Run(HTTPHelper::KestorUploadFileData(std::optional<Bytes>("c"), "share", token, "c.jpg", note));
    Run(HTTPHelper::KestorUploadFileDataByByte(Bytes("d"), "share", token, "d.jpg", note));
    EXPECT_EQ(RunScript<std::string>("return table.concat(heard, ', ')"), "reply a share/a.jpg, stored b share/b.jpg");
    EXPECT_THAT(
        urls, testing::ElementsAre("elsewhere", server.Url("storage/share/c.jpg"), server.Url("storage/share/d.jpg")));
    // Only the uploads of c and d reached the server; the replaced calls for a and b sent nothing.
    EXPECT_EQ(services->Requests().size(), 2U);
}

} // namespace
} // namespace Quill::Web
