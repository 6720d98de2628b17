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
    ASSERT_TRUE(StepUntil([] { return RunScript<bool>("return downloaded ~= nil and request.Error ~= nil"); }));
    RunScript(R"(
        assert(downloaded[1] == true and downloaded[2] == "png")
        assert(request.Text == "png" and request.Bytes == "png" and request.Error == "")
        assert(request.StatusCode == 200))");
}

TEST_F(WebBindings, WrongArgumentsRaiseScriptErrors) {
    EXPECT_THAT(ScriptError("Quill.Game.CHTTPForm():AddField({}, 'x')"), HasSubstr("AddField"));
    EXPECT_THAT(ScriptError("Quill.Game.HTTPHelper.SaveDataToLocal()"), HasSubstr("SaveDataToLocal"));
    EXPECT_THAT(ScriptError("Quill.Game.ClientHttp('yes', 1, 2, 3)"), HasSubstr("ClientHttp"));
}

TEST_F(WebBindings, ReplacedMethodsAreCalledFromCompiledCode) {
    RunScript(R"(hotfix(Quill.Game.HTTPHelper, "ReplaceNumberSigns", function(text) return "fixed " .. text end))");
    std::optional<std::string> text;
    HTTPHelper::DownloadVoiceText("v", [&](bool, std::optional<std::string> heard) { text = heard; });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(text, "fixed " + services->recognised);
}

} // namespace
} // namespace Quill::Web
