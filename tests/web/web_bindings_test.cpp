#include "engine/paths.h"
#include "engine/scene_object.h"
#include "support/frames.h"
#include "support/scripting.h"
#include "support/temp_dir.h"
#include "web/bindings/bindings.h"
#include "web/web_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Web {
namespace {

using namespace Testing;
using testing::HasSubstr;

TEST(ImageAndViewBindings, ScriptsReachTheLoaderAndItsCaches) {
    const TempDir home;
    Plinth::Paths::SetHome(home.Path());
    BindWeb();
    SetGlobal("folder", home.Path().string() + "/c/");
    RunScript(R"(
        local Cache = PlinthImageLoader.Cache
        local loader = Cache.ImageLoader.GetInstance()
        assert(Cache.ImageLoader.MAX_LOAD_SIZE == 4)
        assert(loader.discCache.cachePath:find("/Cache/.image/$"))
        local disc = Cache.LRUDiscCache(folder, 100)
        disc:Set("k", "bytes")
        assert(disc:Get("k") == "bytes" and disc.avaliableBytes == 95)
        assert(disc:GetPath("k") == folder .. tostring(disc:GetPath("k"):match("(-?%d+)$")))
        loader.discCache = disc
        local answers = {}
        loader:LoadImage("", 4, 4, function(ok, url, texture) answers[#answers + 1] = tostring(ok) end, "tag", false)
        assert(answers[1] == "false", "an empty address answers at once")
        assert(Cache.LRUMemoryCache(0).capacity == Cache.AbstractMemoryCache.DEFAULT_CAPACITY)
    )");
    EXPECT_THAT(
        ScriptError("PlinthImageLoader.Cache.ImageLoader.GetInstance():LoadImage('u', 'wide', 4, nil, nil, false)"),
        HasSubstr("LoadImage"));
    EXPECT_THAT(
        ScriptError("PlinthImageLoader.Cache.ImageLoader.GetInstance():DisplayImage('u', nil, nil, nil, false)"),
        HasSubstr("texture widget"));
}

TEST(ImageAndViewBindings, ScriptsReplaceTheWebManagersMethodsForCompiledCallers) {
    BindWeb();
    WebMgr::s_CreateView = [](Plinth::SceneObject& owner) -> Ref<WebView> {
        return owner.AddComponent<BrowserWebView>();
    };
    BrowserWebView::s_Opener = [](const std::string&) { return true; };
    RunScript(R"(
        messages = {}
        hotfix(Quill.Game.WebMgr, "WebCallToShareURL", function(self, message) messages[#messages + 1] = message end)
        local web = Quill.Game.WebMgr.Inst
        web:OpenURL("https://example.test/a", "title", "", "")
        assert(web.currentTitle == "title")
        assert(web.webView.Url == "https://example.test/a")
        assert(Quill.Game.WebMgr.uaStr == " K88WebView")
    )");
    WebMgr::Inst().View()->OnMessageReceived(*WebMgr::Inst().View(), "from the page");
    EXPECT_TRUE(RunScript<bool>("return messages[1] == 'from the page'"));
    EXPECT_THAT(ScriptError("Quill.Game.WebMgr.Inst:OpenURL({})"), HasSubstr("OpenURL"));
    // A desktop has no market app: the platform's refusal reaches the script.
    EXPECT_THAT(ScriptError("Quill.Game.HttpTools.RateToOther('com.example.game', 'com.example.market')"),
                HasSubstr("RateToOther"));
}

} // namespace
} // namespace Quill::Web
