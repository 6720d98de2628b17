#include "engine/graphics/image_effect.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/window.h"
#include "manager_stage.h"
#include "render/image_post_effect_utils.h"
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
// change-channel window; the post effects blur it with the sample's two materials, each shipped with its shader.
class BackgroundBlur : public WindowManagerTest {
protected:
    BackgroundBlur() {
        Ship("ui/prefab/card.prefab", R"({"name": "Card", "components": [{"class": "ToolkitPanel"}]})");
        Ship("ui/prefab/changechannelwnd.prefab",
             R"({"name": "ChangeChannelWnd", "components": [{"class": "ToolkitPanel"}]})");
        const std::filesystem::path res = std::filesystem::path(QUILL_SAMPLE_DIR) / "assets/res";
        for (const auto& [material, shader] :
             {std::pair{"downsample.mat", "blur_downsample.shader"}, std::pair{"bloom.mat", "blur_bloom.shader"}}) {
            const std::string name = std::string("assets/res/ui/texture/blur/") + material;
            WriteFileAtomically(content.Path() / (name + ".assetbundle"),
                                Plinth::WriteBundle({{name, ReadFile(res / "ui/texture/blur" / material)},
                                                     {shader, ReadFile(res / "shader.assetbundle" / shader)}}));
        }
        UIBackgroundBlur::s_Blur = &Render::ImagePostEffectUtils::UIBlur;
    }
    ~BackgroundBlur() override {
        UIBackgroundBlur::s_Blur = nullptr;
        Render::ImagePostEffectUtils::ClearLoadData();
    }

    // What the last blur left on its materials: the shrunk size's half texel, and the bloom's step apart.
    static Plinth::Vector4 HalfTexel() {
        return Render::ImagePostEffectUtils::downSampleMaterial->vectors["_HalfTargetTexelSize"];
    }
    static Plinth::Vector4 BloomParams() {
        return Render::ImagePostEffectUtils::bloomMaterial->vectors["_BloomParams"];
    }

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

    CUIModule& cardModule = Module("Card", UIParentType::POP_UI_ROOT, true);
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
    EXPECT_EQ(steps->disabled, 0) << "the window's own first frame is not in it";

    // The blur loads its materials on first use, and the capture shows once it is blurred.
    ASSERT_TRUE(Testing::StepUntil([&] { return blur->image->MainTexture() == blur->rtTarget.Get(); }));
    ASSERT_TRUE(Render::ImagePostEffectUtils::bloomMaterial && Render::ImagePostEffectUtils::downSampleMaterial);
    // Shrunk by four, then one step down and one up at half the radius.
    const int w = blur->mWidth / 4;
    const int h = blur->mHeight / 4;
    EXPECT_FLOAT_EQ(HalfTexel().x, 0.5F / static_cast<float>(w));
    EXPECT_FLOAT_EQ(HalfTexel().y, 0.5F / static_cast<float>(h));
    const float g = 0.0029F / 2;
    EXPECT_FLOAT_EQ(BloomParams().w, g);
    EXPECT_FLOAT_EQ(BloomParams().y, g * static_cast<float>(blur->mHeight) / static_cast<float>(blur->mWidth));
    EXPECT_EQ(blur->image->MainTexture(), blur->rtTarget.Get());
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 1U) << "the blur's own went back";
    // Hidden for the capture and shown again at once, with their disable and enable steps.
    EXPECT_EQ(steps->disabled, 1);
    EXPECT_EQ(channelSteps->disabled, 1);
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_TRUE(channel->ActiveSelf());
    EXPECT_TRUE(blur->excludedStagel.empty());

    Testing::StepFrames(5);
    EXPECT_EQ(steps->disabled, 1) << "one capture per opening";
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
    EXPECT_FALSE(Render::ImagePostEffectUtils::bloomMaterial) << "no blur ran";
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
    EXPECT_FALSE(Render::ImagePostEffectUtils::bloomMaterial) << "no blur ran";
    EXPECT_EQ(steps->disabled, 0) << "no capture hid the window";
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

// Drawn off screen: the scene camera is filmed into the capture and keeps its own target, and one that is switched off
// is passed over, leaving the capture clear rather than what the pool's texture last held.
TEST_F(BackgroundBlur, TheSceneCameraIsFilmedIntoTheCaptureOnlyWhileItIsOn) {
    Plinth::Window::OpenOffScreen();
    const Ref<Plinth::Camera> scene = SceneObject::Create("Scene").AddComponent<Plinth::Camera>();
    scene->backgroundColor = {1, 0, 0, 1};
    const Ref<Plinth::RenderTexture> own = New<Plinth::RenderTexture>(4, 4, false);
    scene->SetTargetTexture(own.Get());
    OpenCard();
    blur->MainCamera = scene.Get();
    blur->doUIBlur = false;
    const Ref<Plinth::RenderTexture> capture = New<Plinth::RenderTexture>(8, 8, false);

    blur->Screenshot(capture.Get());
    EXPECT_EQ(capture->ReadBack().At(3, 3), (Plinth::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(scene->TargetTexture(), own);

    scene->SetEnabled(false);
    blur->Screenshot(capture.Get());
    EXPECT_EQ(capture->ReadBack().At(3, 3), (Plinth::Pixel{0, 0, 0, 0}));
}

} // namespace
} // namespace Quill::UI
