#include "audio/sound_fixture.h"
#include "web/web_mgr.h"

#include <gtest/gtest.h>

namespace Quill::Web {
namespace {

using Plinth::PlaybackState;

// A page that keeps its finished slides for the test to end.
class SlidingView final : public WebView {
public:
    static inline std::vector<Action> hidden;

    void Load(const std::string& url) override { m_Url = url; }
    void ShowToolBar(bool) override {}
    void HideToolBar(bool) override {}
    void Show(bool, Edge, float, Action) override {}
    void Hide(bool, Edge, float, Action finished) override { hidden.push_back(std::move(finished)); }
    void AddUserAgentSuffix(const std::string&) override {}
    std::string Url() const override { return m_Url; }
    std::string Title() const override { return ""; }

private:
    std::string m_Url;
};

class WebMusic : public Testing::SoundTest {
protected:
    WebMusic() {
        Pack(Sample());
        WebMgr::s_CreateView = [](Plinth::SceneObject& owner) -> Ref<WebView> {
            return owner.AddComponent<SlidingView>();
        };
    }

    // The background tracks that are playing, not fading out.
    static int PlayingMusic() {
        int playing = 0;
        for (const auto& [guid, instance] : Audio::RuntimeManager::Instance().event2Instance)
            if (instance.Get() && instance->Description().Path() == Audio::SoundManager::s_LoginMusic &&
                (instance->State() == PlaybackState::Playing || instance->State() == PlaybackState::Starting))
                ++playing;
        return playing;
    }

    static void FinishSlides() {
        for (const Action& finished : std::exchange(SlidingView::hidden, {}))
            if (finished)
                finished();
        Testing::StepFrames(1);
    }

    WebMgr& web = WebMgr::Inst();
};

TEST_F(WebMusic, StopsForAPageAndComesBackAfterEachCloseEvenOneInterruptedByAReopen) {
    Audio::SoundManager& sound = Start();
    sound.StartBGMusic();
    ASSERT_EQ(PlayingMusic(), 1);

    web.OpenURL("https://example.test/a", "", "", "");
    EXPECT_EQ(PlayingMusic(), 0);
    const Handle<WebView> view(web.View());
    ASSERT_TRUE(view);
    view->AskShouldClose();
    EXPECT_EQ(PlayingMusic(), 1);

    // Opened again while the page slides away: quiet again, and the second close brings the music back.
    web.OpenURL("https://example.test/b", "", "", "");
    EXPECT_EQ(PlayingMusic(), 0);
    FinishSlides();
    ASSERT_TRUE(view);
    view->AskShouldClose();
    FinishSlides();
    EXPECT_FALSE(view);
    EXPECT_EQ(PlayingMusic(), 1);
}

} // namespace
} // namespace Quill::Web
