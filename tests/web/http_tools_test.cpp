/*
 * Checks how the HTTP tools report answers, post forms, show a downloaded texture and refuse bad
 * addresses, against the web server that the shared fixture provides. Requests finish while frames
 * are stepped, so a test starts one and then calls Frames until the callback has filled its
 * Answer, the server has logged the request or the picture has reached the widget. The Answer
 * lives in the test's own scope, because the callback made by Into writes to it by reference.
 */
#include "base/files.h"
#include "core/log_mgr.h"
#include "devserver/web_media.h"
#include "engine/scene_object.h"
#include "services.h"
#include "support/frames.h"
#include "toolkit/texture.h"
#include "web/http_form.h"
#include "web/http_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Quill::Web {
namespace {

using testing::HasSubstr;

// The code starts at -1, which neither outcome reports: an answer gives 200 and a failure gives 0.
struct Answer {
    std::int32_t code = -1;
    std::string text;
};

class HttpToolsTest : public Testing::WebServicesTest {
protected:
    // The callback holds the caller's optional by reference, so that must outlive the request. It
    // stays empty until the callback runs, which tells a request still under way from one that
    // failed with code 0.
    HttpTools::OnHttpGetOKFunc Into(std::optional<Answer>& answer) {
        return [&answer](std::int32_t code, const std::string& text) { answer = Answer{code, text}; };
    }

    static bool Frames(const std::function<bool()>& condition) {
        // The limit makes a request that never ends fail its test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Testing::StepFrames(1);
            std::this_thread::yield();
        }
        return true;
    }

    HttpTools& tools = HttpTools::Inst();
};

TEST_F(HttpToolsTest, AnswersTwoHundredForAnyAnswerAndZeroWithTheErrorOtherwise) {
    WriteFileAtomically(root.Path() / "hello.txt", "hello");
    std::optional<Answer> got;
    tools.LHttpGet(server.Url("hello.txt"), Into(got));
    ASSERT_TRUE(Frames([&] { return got.has_value(); }));
    EXPECT_EQ(got->code, 200);
    EXPECT_EQ(got->text, "hello");

    std::optional<Answer> missing;
    tools.LHttpGet(server.Url("fault/status/404"), Into(missing));
    ASSERT_TRUE(Frames([&] { return missing.has_value(); }));
    // A refused request loses its status as a code: 404 arrives as 0, and the number survives in
    // the text.
    EXPECT_EQ(missing->code, 0);
    EXPECT_THAT(missing->text, HasSubstr("404"));

    // A success other than 200 is flattened too, so the 201 served here must reach the callback as
    // 200.
    server.Fail({.path = "created", .status = 201});
    std::optional<Answer> created;
    tools.LHttpPost(server.Url("created"), "raw body", {{"X-Kind", "test"}}, Into(created));
    ASSERT_TRUE(Frames([&] { return created.has_value(); }));
    EXPECT_EQ(created->code, 200);
}

TEST_F(HttpToolsTest, PostsAFormAsMultipartAndSendsEvenWithoutACallback) {
    const auto form = New<CHTTPForm>();
    form->AddField("x-kestor-token", credentials.storageToken);
    form->AddField("Object", "note.txt");
    // The empty file name goes out as "default", which the check on the body below looks for.
    form->AddBinaryData("file", Bytes("abc"), "");
    std::optional<Answer> got;
    tools.LHttpPost(server.Url("storage/bucket"), *form, Into(got));
    ASSERT_TRUE(Frames([&] { return got.has_value(); }));
    EXPECT_EQ(got->code, 200);
    EXPECT_THAT(got->text, HasSubstr("storage/bucket/note.txt"));
    const auto sent = LastRequest();
    EXPECT_THAT(sent.headers.at("content-type"), HasSubstr("multipart/form-data; boundary="));
    // The file part comes first, then the text fields in the order they were added.
    const std::string_view body = sent.body;
    EXPECT_LT(body.find("name=\"file\"; filename=\"default\""), body.find("name=\"x-kestor-token\""));
    EXPECT_LT(body.find("name=\"x-kestor-token\""), body.find("name=\"Object\""));

    // Without a callback nothing tells the test that the post ended, so the server's count of
    // requests, taken before the call, is the sign that it was sent.
    const std::size_t before = services->Requests().size();
    tools.LHttpPost(server.Url("storage/bucket"), *form, nullptr);
    ASSERT_TRUE(Frames([&] { return services->Requests().size() > before; }));
}

TEST_F(HttpToolsTest, DownloadTextureShowsThePictureAndKeepsTheSizeWithoutPixelPerfect) {
    DevServer::WebMedia::WriteTo(root.Path() / "media");
    for (const bool pixelPerfect : {true, false}) {
        Plinth::SceneObject& object = Plinth::SceneObject::Create("picture");
        // The object stays inactive while it is put together, so that the address and pixelPerfect
        // are set before the component wakes.
        object.SetActive(false);
        const Ref<Vellum::ToolkitTexture> widget = object.AddComponent<Vellum::ToolkitTexture>();
        widget->SetDimensions(10, 10);
        const Ref<DownloadTexture> download = object.AddComponent<DownloadTexture>();
        download->url = server.Url("media/picture.png");
        download->pixelPerfect = pixelPerfect;
        object.SetActive(true);
        ASSERT_TRUE(Frames([&] { return widget->MainTexture() != nullptr; }));
        EXPECT_EQ(widget->Width(), pixelPerfect ? DevServer::WebMedia::PICTURE_WIDTH : 10);
        // The handle does not keep the texture alive, so it shows that destroying the object ends
        // the downloaded texture as well.
        const Handle<Plinth::Texture> texture(download->Texture());
        object.DestroyImmediate();
        EXPECT_FALSE(texture);
    }
}

TEST_F(HttpToolsTest, AnAddressThatCannotBeOpenedIsLoggedAsAWarning) {
    const bool logging = Core::CLogMgr::EnableLog;
    Core::CLogMgr::EnableLog = true;
    const auto log = New<Testing::LogCapture>();
    for (const char* refused : {"file:///etc/passwd", "no scheme at all", "https://example.test/\x01"})
        tools.OpenURLOrg(refused);
    // The switch is static and is put back before the assertion, which would leave the test early
    // on a failure.
    Core::CLogMgr::EnableLog = logging;
    ASSERT_EQ(log->warnings.size(), 3U);
    EXPECT_THAT(log->warnings[0], HasSubstr("file:///etc/passwd"));
}

} // namespace
} // namespace Quill::Web
