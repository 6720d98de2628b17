#include "engine/graphics/image_effect.h"
#include "engine/graphics/texture.h"
#include "manager_stage.h"
#include "toolkit/texture.h"
#include "ui/ui_background_blur.h"

#include <gmock/gmock.h>

namespace Quill::UI {
namespace {

using Plinth::SceneObject;

// Counts a window's disable and enable steps, and may close the window into the cache as it is disabled.
class Steps final : public Plinth::Behaviour {
public:
    int disabled = 0;
    int enabled = 0;
    CUIModule* closeOnDisable = nullptr;

private:
    void OnEnable() override { ++enabled; }
    void OnDisable() override {
        ++disabled;
        if (CUIModule* module = std::exchange(closeOnDisable, nullptr))
            CUIManager::CloseUI(module, false);
    }
};

// A window that stays in the cache when closed, with a blurred background of its own in one-shot mode, over a
// change-channel window; the blur only records what it is asked.
class BackgroundBlur : public WindowManagerTest {
protected:
    BackgroundBlur() {
        Ship("ui/prefab/card.prefab", R"({"name": "Card", "components": [{"class": "ToolkitPanel"}]})");
        Ship("ui/prefab/changechannelwnd.prefab",
             R"({"name": "ChangeChannelWnd", "components": [{"class": "ToolkitPanel"}]})");
        UIBackgroundBlur::s_Blur = [this](Ref<Plinth::RenderTexture> source, Ref<Plinth::RenderTexture> destination,
                                          float radius, int iterations, int downsample) -> Routine {
            blurred.push_back({source == destination, radius, iterations, downsample});
            return {};
        };
    }
    ~BackgroundBlur() override { UIBackgroundBlur::s_Blur = nullptr; }

    SceneObject& OpenCard() {
        SceneObject* card = Shown(cardModule);
        steps = card->AddComponent<Steps>().Get();
        SceneObject& mask = SceneObject::Create("_BgMask_", card);
        mask.AddComponent<Vellum::ToolkitTexture>();
        blur = mask.AddComponent<UIBackgroundBlur>().Get();
        blur->baseWndBG = card;
        blur->everyFrame = false;
        return *card;
    }

    struct Asked {
        bool inPlace;
        float radius;
        int iterations;
        int downsample;
    };
    CUIModule& cardModule = Module("Card", UIParentType::POP_UI_ROOT, true);
    std::vector<Asked> blurred;
    Handle<Steps> steps;
    Handle<UIBackgroundBlur> blur;
};

TEST_F(BackgroundBlur, OneFrameAfterItStartsItCapturesOnceWithoutItsWindowAndShowsTheBlur) {
    SceneObject* channel = Shown(Module("ChangeChannelWnd"));
    channel->SetName("ChangeChannelWnd(Clone)");
    const Ref<Steps> channelSteps = channel->AddComponent<Steps>();
    SceneObject& card = OpenCard();
    Testing::StepFrames(1);
    ASSERT_TRUE(blur->rtTarget);
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 1U);
    EXPECT_TRUE(blurred.empty()) << "the window's own first frame is not in it";

    Testing::StepFrames(2);
    ASSERT_EQ(blurred.size(), 1U);
    EXPECT_TRUE(blurred[0].inPlace);
    EXPECT_FLOAT_EQ(blurred[0].radius, 0.0029F);
    EXPECT_EQ(blurred[0].iterations, 2);
    EXPECT_EQ(blurred[0].downsample, 2);
    EXPECT_EQ(blur->image->MainTexture(), blur->rtTarget.Get());
    // Hidden for the capture and shown again at once, with their disable and enable steps.
    EXPECT_EQ(steps->disabled, 1);
    EXPECT_EQ(channelSteps->disabled, 1);
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_TRUE(channel->ActiveSelf());
    EXPECT_TRUE(blur->excludedStagel.empty());

    Testing::StepFrames(5);
    EXPECT_EQ(blurred.size(), 1U) << "one capture per opening";
    card.Destroy();
    Testing::StepFrames(1);
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

TEST_F(BackgroundBlur, AnExcludedWindowAlreadyHiddenIsLeftAloneAndASharpCaptureIsNotBlurred) {
    SceneObject* channel = Shown(Module("ChangeChannelWnd"));
    channel->SetActive(false);
    const Ref<Steps> channelSteps = channel->AddComponent<Steps>();
    OpenCard();
    blur->doBlur = false;
    Testing::StepFrames(3);
    EXPECT_TRUE(blurred.empty());
    EXPECT_EQ(blur->image->MainTexture(), blur->rtTarget.Get());
    EXPECT_FALSE(channel->ActiveSelf());
    EXPECT_EQ(channelSteps->enabled, 0);
}

TEST_F(BackgroundBlur, AWindowClosedIntoTheCacheDuringTheCaptureStaysClosed) {
    SceneObject& card = OpenCard();
    steps->closeOnDisable = &cardModule;
    Testing::StepFrames(3);
    EXPECT_EQ(steps->disabled, 1);
    EXPECT_FALSE(card.ActiveSelf());
    EXPECT_TRUE(manager->IsCachedView(card));
    EXPECT_EQ(steps->enabled, 1) << "only its first enabling";
}

TEST_F(BackgroundBlur, ItsRoutineAndTextureEndWithIt) {
    SceneObject& card = OpenCard();
    Testing::StepFrames(1);
    ASSERT_TRUE(blur->rtTarget) << "started, and waiting for the next frame";
    blur->Owner().DestroyImmediate();
    Testing::StepFrames(4);
    EXPECT_TRUE(blurred.empty());
    EXPECT_EQ(steps->disabled, 0) << "no capture hid the window";
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

} // namespace
} // namespace Quill::UI
