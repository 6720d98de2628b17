/*
 * Calls the web services from scripts with nil in place of optional values and checks that it
 * means "missing" and does not raise an error. The first test is a table of rows: RunRows runs a
 * row's script, steps through the routine it may return, evaluates its check and makes sure that
 * the server received no request. The scripts share one state with the globals that the fixture
 * sets, and report what their callbacks were told through note, which fills the list heard. The
 * second test displays a missing address in a widget that already has a picture.
 */
#include "engine/bindings/bindings.h"
#include "engine/graphics/texture.h"
#include "engine/scene_object.h"
#include "services.h"
#include "support/scripting.h"
#include "toolkit/texture.h"
#include "web/bindings/bindings.h"
#include "web/image_loader.h"
#include "web/web_mgr.h"

namespace Quill::Web {
namespace {

using namespace Quill::Testing;

// Nil where scripts may leave a value out, through the binding. `call` may return a routine, which runs to its
// end; then `check` must hold, and no web service may have been asked.
struct NullRow {
    // A label for failure messages; it takes no part in the call.
    const char* member;
    // Runs as a chunk of its own, so whatever the check has to see must be a global: form and disc
    // are therefore not declared local in their rows.
    const char* call;
    // A single expression, as "return " is put in front of it before it runs.
    const char* check;
};

class NullArguments : public WebServicesTest {
protected:
    // The bindings come first, because the rows can reach the classes only once they are bound.
    // The globals root, folder and token are what the rows build their arguments from.
    NullArguments() {
        Plinth::BindEngine();
        BindWeb();
        SetGlobal("root", server.Url());
        SetGlobal("folder", (root / "cache/").string());
        SetGlobal("token", credentials.storageToken);
        // Whatever a wrong row might send stays on this machine.
        Settings::Set("web.space_base_url", server.Url("space/"));
        // Gives the manager a view whose opener, set below, just reports success, so the OpenURL
        // rows run to their end without a browser being started.
        WebMgr::s_CreateView = [](Plinth::SceneObject& owner) -> Ref<WebView> {
            return owner.AddComponent<BrowserWebView>();
        };
        BrowserWebView::s_Opener = [](const std::string&) { return true; };
    }

    void RunRows(std::span<const NullRow> rows) {
        for (const NullRow& row : rows) {
            // Starts the list afresh for each row, so that a check can count on its own entries
            // alone. Taking the number of arguments from select("#") keeps nils, even at the end:
            // note(nil, false, nil) is recorded as "nil false nil", where the length operator
            // could stop short.
            RunScript(R"(
                heard = {}
                function note(...)
                    local parts = {}
                    for i = 1, select("#", ...) do parts[i] = tostring((select(i, ...))) end
                    heard[#heard + 1] = table.concat(parts, " ")
                end)");
            // Taken again for each row, so that a request is blamed on the row that sent it.
            const std::size_t asked = services->Requests().size();
            try {
                // A chunk that returns nothing gives an empty optional, and its work is already
                // done. A returned routine has to be run to its end first, or the check would look
                // before the callback was called.
                if (const auto routine = RunScript<std::optional<Routine>>(row.call))
                    Run(*routine);
                EXPECT_TRUE(RunScript<bool>(std::string("return ") + row.check))
                    << row.member << " heard: " << RunScript<std::string>("return table.concat(heard, ', ')");
            } catch (const std::exception& error) {
                ADD_FAILURE() << row.member << ": " << error.what();
            }
            // Stands outside the try block, so a row that raised is still held to having sent
            // nothing.
            EXPECT_EQ(services->Requests().size(), asked) << row.member;
        }
    }
};

TEST_F(NullArguments, NilIsTheMissingValueWhereTheServicesGiveItAMeaning) {
    // In the RequireToken row the waiter without a callback takes the name, so the second call for
    // "n.amr" is not registered and the first response is heard by nobody. That response frees the
    // name, the third call registers note, and the second response reaches it: one entry, "t n.amr
    // b". The managers reached through Inst are shared, so values that a row leaves in them are
    // still there for the rows that follow.
    const NullRow rows[] = {
        {"DownloadFileData: no address, no answer", "return Quill.Game.HTTPHelper.DownloadFileData(nil, note)",
         "#heard == 0"},
        {"DownloadImage: no address, no answer", "return Quill.Game.HTTPHelper.DownloadImage(nil, note)",
         "#heard == 0"},
        {"KestorUploadFileData: no path fails with the path as it came",
         "return Quill.Game.HTTPHelper.KestorUploadFileData(nil, 'voice', token, 'v.amr', note)",
         "heard[1] == 'nil false nil' and #heard == 1"},
        {"KestorUploadFileDataByByte: no bytes fail",
         "return Quill.Game.HTTPHelper.KestorUploadFileDataByByte(nil, 'share', token, 'p.jpg', note)",
         "heard[1] == 'false nil' and #heard == 1"},
        {"RequireToken: a waiter without a callback holds the name and answers nothing", R"(
             Quill.Game.HTTPHelper.RequireToken("n.amr", nil)
             Quill.Game.HTTPHelper.RequireToken("n.amr", note)
             Quill.Game.HTTPHelper.ResponseToken("t", "n.amr", "b")
             Quill.Game.HTTPHelper.RequireToken("n.amr", note)
             Quill.Game.HTTPHelper.ResponseToken("t", "n.amr", "b"))",
         "heard[1] == 't n.amr b' and #heard == 1"},
        {"ClientHttp: no agent and no content type until set, and nil unsets them", R"(
             local request = Quill.Game.ClientHttp(false, root .. "pic.png", nil, 1000)
             note(request.UserAgent, request.ContentType)
             request.UserAgent, request.ContentType = "agent", "text/plain"
             request.UserAgent, request.ContentType = nil, nil
             note(request.UserAgent, request.ContentType))",
         "heard[1] == 'nil nil' and heard[2] == 'nil nil'"},
        {"CHTTPForm: a field without a name is not added", R"(
             form = Quill.Game.CHTTPForm()
             form:AddField(nil, "x")
             form:AddBinaryData(nil, "bytes", "f.bin"))",
         "#form.DataFields == 0 and #form.BinaryDataFields == 0"},
        {"CHTTPForm.AddBinaryFile: a part without a path holds no bytes", R"(
             form = Quill.Game.CHTTPForm()
             form:AddBinaryFile("file", nil, "f.bin")
             local part = form.BinaryDataFields["file"]
             note(part.FileName, part.IsDataPrepared, part.Data))",
         "heard[1] == 'f.bin false nil'"},
        {"LRUDiscCache: no data is not kept", R"(
             disc = PlinthImageLoader.Cache.LRUDiscCache(folder, 100)
             disc:Set("k", nil))",
         "disc:Get('k') == nil and not disc:IsExist('k') and disc.avaliableBytes == 100"},
        {"WebMgr.OpenURL: no thumbnail shares the default one", R"(
             local web = Quill.Game.WebMgr.Inst
             web:OpenURL("https://example.test/a", "", "", "thumb.png")
             note(web.shareThumb)
             web:OpenURL("https://example.test/a", "", "", nil))",
         "heard[1] == 'thumb.png' and Quill.Game.WebMgr.Inst.shareThumb == Quill.Game.WebMgr.defaultThumb"},
        {"CPersonalSpaceMgr.UploadPic: no path asks for no token", R"(
             local space = Quill.Game.CPersonalSpaceMgr.Inst
             space.Token = "key"
             space:UploadPic("photo", nil, note))",
         "#heard == 0"},
        {"CPersonalSpaceMgr.ClearShareContent: the share content becomes nil", R"(
             local space = Quill.Game.CPersonalSpaceMgr.Inst
             space.shareText, space.shareImg = "text", "img"
             space:ClearShareContent()
             note(space.shareText, space.shareImg))",
         "heard[1] == 'nil nil'"},
        {"CPersonalSpaceMgr.CompressLZMA: nil packs to nil", "note(Quill.Game.CPersonalSpaceMgr.CompressLZMA(nil))",
         "heard[1] == 'nil'"},
        {"CPersonalSpaceMgr: no record converts to no JSON, and no JSON to no record", R"(
             local space = Quill.Game.CPersonalSpaceMgr.Inst
             note(space:Object2Json(nil), space:BuildJsonStruct(nil, 0))
             note(space:Json2Object(Quill.Game.CPersonalSpace_GetMomentItem, nil, 0)))",
         "heard[1] == 'nil nil' and heard[2] == 'nil'"},
        {"CPersonalSpaceMgr.GM_Name: nil unsets it", R"(
             local space = Quill.Game.CPersonalSpaceMgr.Inst
             space.GM_Name = "gm"
             space.GM_Name = nil)",
         "Quill.Game.CPersonalSpaceMgr.Inst.GM_Name == nil"},
    };
    RunRows(rows);
}

// An empty or missing address clears the widget at once; the picture it showed is its own, so it is destroyed.
TEST_F(NullArguments, DisplayingNoAddressClearsTheWidgetAndDestroysItsPicture) {
    Plinth::SceneObject& object = Plinth::SceneObject::Create("picture");
    const Ref<Vellum::ToolkitTexture> widget = object.AddComponent<Vellum::ToolkitTexture>();
    SetGlobal("widget", widget.Get());
    for (const char* member : {"DisplayImage", "DisplayImageWithAspect"}) {
        // A new picture for each of the two methods, since the call is expected to end the one
        // that is showing.
        const auto picture = New<Plinth::PictureTexture>(Plinth::Picture(2, 2));
        // Watches the picture so that its destruction can be checked after the call.
        const Handle<Plinth::Texture> shown(picture.Get());
        widget->SetMainTexture(picture.Get());
        // Stands for a display asked for before; clearing must also forget this name, which the
        // script then has to see as nil.
        widget->TargetName = "earlier";
        try {
            RunScript(std::string("PlinthImageLoader.Cache.ImageLoader.GetInstance():") + member +
                      "(nil, widget, nil, nil, false)");
        } catch (const std::exception& error) {
            ADD_FAILURE() << member << ": " << error.what();
            // After an error the widget's state says nothing about clearing, so the checks are
            // passed over and the other method still gets its turn.
            continue;
        }
        EXPECT_EQ(widget->MainTexture(), nullptr) << member;
        EXPECT_TRUE(RunScript<bool>("return widget.TargetName == nil")) << member;
        // Accepts a texture that is already gone as well as one that is marked for destruction, so
        // the test does not depend on when the destruction is carried out.
        EXPECT_TRUE(!shown || shown->IsBeingDestroyed()) << member;
        // A missing address must neither take a slot nor join the queue, so both counts are zero
        // as soon as the call returns.
        EXPECT_EQ(Quill::Web::ImageCache::ImageLoader::GetInstance().Waiting() +
                      Quill::Web::ImageCache::ImageLoader::GetInstance().Running(),
                  0U)
            << member;
    }
}

} // namespace
} // namespace Quill::Web
