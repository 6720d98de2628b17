#include "engine/scene_object.h"
#include "support/frames.h"
#include "web/web_mgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quill::Web {
namespace {

using testing::ElementsAre;
using Testing::StepFrames;

// Writes down what is asked of it, and keeps the finished actions for the test to run.
class RecordingView final : public WebView {
public:
    static inline std::vector<std::string> calls;
    static inline std::vector<Action> hidden;

    void Load(const std::string& url) override {
        m_Url = url;
        calls.push_back("load " + url);
    }
    void ShowToolBar(bool) override { calls.emplace_back("toolbar"); }
    void HideToolBar(bool) override { calls.emplace_back("no toolbar"); }
    void Show(bool, Edge, float, Action) override { calls.emplace_back("show"); }
    void Hide(bool, Edge edge, float, Action finished) override {
        calls.emplace_back(edge == Edge::None ? "hide in place" : "slide away");
        hidden.push_back(std::move(finished));
    }
    void AddUserAgentSuffix(const std::string& suffix) override { calls.push_back("agent" + suffix); }
    std::string Url() const override { return m_Url; }
    std::string Title() const override { return "page title"; }

private:
    std::string m_Url;
};

class WebMgrTest : public testing::Test {
protected:
    WebMgrTest() {
        WebMgr::s_CreateView = [](Plinth::SceneObject& owner) -> Ref<WebView> {
            return owner.AddComponent<RecordingView>();
        };
    }

    static void FinishHides() {
        const std::vector<Action> due = std::exchange(RecordingView::hidden, {});
        for (const Action& finished : due)
            if (finished)
                finished();
        StepFrames(1);
    }

    WebMgr& web = WebMgr::Inst();
};

TEST_F(WebMgrTest, OpensWebPagesOnlyWithTheSuffixAddedOnceBeforeTheFirstPage) {
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "http://a b", "", "https://"})
        web.OpenURL(refused, "", "", "");
    EXPECT_EQ(web.View(), nullptr);

    web.OpenURL("https://example.test/a", "", "", "");
    web.OpenURL("HTTP://example.test/b", "", "", "");
    ASSERT_NE(web.View(), nullptr);
    EXPECT_EQ(web.View()->Owner().Name(), WebMgr::VIEW_NAME);
    EXPECT_THAT(RecordingView::calls, ElementsAre("agent K88WebView", "load https://example.test/a", "toolbar", "show",
                                                  "load HTTP://example.test/b", "toolbar", "show"));
}

TEST_F(WebMgrTest, KeepsTheShareDetailsAcrossCalls) {
    web.OpenURL("https://example.test/a", "title", "text", "https://example.test/t.png");
    EXPECT_EQ(web.ShareThumb(), "https://example.test/t.png");
    web.OpenURL("https://example.test/b", "", "", "");
    EXPECT_EQ(web.currentTitle(), "title");
    EXPECT_EQ(web.currentText(), "text");
    EXPECT_EQ(web.ShareThumb(), "https://res.velmora.com/share/default_thumb.png");
}

TEST_F(WebMgrTest, AClosedPageSlidesAwayOnceAndTheNextOpensANewView) {
    web.OpenURL("https://example.test/a", "", "", "");
    web.OpenURL("https://example.test/a", "", "", "");
    const Handle<WebView> first(web.View());
    RecordingView::calls.clear();
    // Subscribed on each call, so one close runs the sequence twice; the view stays for the slide.
    EXPECT_FALSE(first->AskShouldClose());
    EXPECT_THAT(RecordingView::calls, ElementsAre("no toolbar", "slide away", "no toolbar", "slide away"));
    EXPECT_TRUE(first);
    FinishHides();
    EXPECT_FALSE(first);
    EXPECT_EQ(web.View(), nullptr);

    web.OpenURL("https://example.test/b", "", "", "");
    ASSERT_NE(web.View(), nullptr);
    EXPECT_NE(web.View(), first.Get());
}

TEST_F(WebMgrTest, OpeningDuringTheClosingSlideKeepsTheView) {
    web.OpenURL("https://example.test/a", "", "", "");
    const Handle<WebView> view(web.View());
    view->AskShouldClose();
    web.OpenURL("https://example.test/b", "", "", "");
    FinishHides();
    ASSERT_TRUE(view);
    EXPECT_EQ(web.View(), view.Get());
    EXPECT_EQ(view->Url(), "https://example.test/b");
}

TEST_F(WebMgrTest, TheShareButtonHidesThePageWithoutClosingIt) {
    web.OpenURL("https://example.test/a", "", "", "");
    const Handle<WebView> view(web.View());
    RecordingView::calls.clear();
    view->OnShareButtonClicked(*view);
    EXPECT_THAT(RecordingView::calls, ElementsAre("hide in place"));
    FinishHides();
    EXPECT_TRUE(view);
}

TEST(BrowserWebView, HandsThePageToTheBrowserAndThenClosesSoTheGameCarriesOn) {
    std::vector<std::string> opened;
    BrowserWebView::s_Opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    WebMgr& web = WebMgr::Inst();
    web.OpenURL("https://example.test/page", "", "", "");
    const Handle<WebView> view(web.View());
    ASSERT_TRUE(view);
    EXPECT_THAT(opened, ElementsAre("https://example.test/page"));
    EXPECT_EQ(web.currentTitle(), "");
    // The close is asked in the next frame, and the slide takes 0.35 s of the engine's clock.
    StepFrames(1);
    EXPECT_TRUE(view);
    StepFrames(4);
    EXPECT_FALSE(view);
    EXPECT_EQ(web.View(), nullptr);
}

TEST(WebMgrInternal, OpensWithoutTheSuffixAndClosesTheSameWay) {
    std::vector<std::string> opened;
    BrowserWebView::s_Opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    WebMgrInternal& web = WebMgrInternal::Inst();
    web.OpenURLForIOS("javascript:alert(1)");
    EXPECT_EQ(web.View(), nullptr);
    web.OpenURLForIOS("https://example.test/ios");
    ASSERT_NE(web.View(), nullptr);
    EXPECT_EQ(web.View()->Owner().Name(), WebMgr::VIEW_NAME + "1");
    StepFrames(5);
    EXPECT_EQ(web.View(), nullptr);
    EXPECT_THAT(opened, ElementsAre("https://example.test/ios"));
}

} // namespace
} // namespace Quill::Web
