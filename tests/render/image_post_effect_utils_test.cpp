/*
 * Runs the blur coroutine against a recording device and checks the draws it asks for, not the
 * pixels it would give. The Blur fixture puts the recorder in place of the graphics device and
 * fills the two static materials, so that a blur has nothing to wait for. The tests then compare
 * target sizes, pass numbers and shader inputs in the order of the draws, and check that no
 * temporary texture is still in use. One test destroys a material and gives the resource manager a
 * loader that finds nothing, which brings out the fallback.
 */
#include "core/coroutine_mgr.h"
#include "core/tick_mgr.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/shader.h"
#include "engine/scene_object.h"
#include "render/image_post_effect_utils.h"
#include "render/pass_recorder.h"
#include "resources/resource_loaders.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace Quill::Render {
namespace {

using Plinth::PixelSize;
using Plinth::Vector4;
using Utils = ImagePostEffectUtils;
using Testing::PassRecorder;

constexpr std::string_view PASSES = R"(name = Test/Passes
[fragment]
void main() { o_Color = texture(u_Texture, v_Uv); })";

// Finds nothing, as when the materials are missing from the game's assets.
class NoAssets final : public Resources::IResourceLoader {
public:
    // Ends at once and leaves the result it was handed untouched, so whoever waits on the load
    // gets no asset.
    Routine LoadResource(const Script::ClassInfo* /*kind*/, std::string /*path*/,
                         Ref<Core::WaitForResourceLoad> /*ret*/) override {
        co_return;
    }
    Routine LoadScene(std::string /*sceneName*/, Ref<Core::WaitForSceneLoad> /*ret*/) override { co_return; }
    Ref<Object> SyncLoadResource(const std::string& /*path*/) override { return nullptr; }
    std::string GetSyncLoadPath(const std::string& /*path*/) override { return {}; }
};

// The two materials as if loaded, so that a blur runs at once.
class Blur : public testing::Test {
protected:
    Blur() {
        // The recorder is a member with its own initializer, so it already exists when this body
        // runs.
        Plinth::Graphics::SetDeviceSource([this] { return device; });
        // The materials are static and outlive a test, so they are made anew for each one; the
        // test that destroys one therefore leaves the next unharmed.
        Utils::downSampleMaterial = New<Plinth::Material>(*New<Plinth::Shader>(PASSES));
        Utils::bloomMaterial = New<Plinth::Material>(*New<Plinth::Shader>(PASSES));
    }

    // Fits just those blurs that finish without waiting for a frame: the routine must be ready as
    // soon as it is started.
    void Run(Plinth::RenderTexture& source, Plinth::RenderTexture& destination, float radius, int iterations,
             int downsample) {
        const Ref<Core::CCoroutine> routine = Core::CCoroutineMgr::Inst().StartCoroutine(
            Utils::UIBlur(&source, &destination, radius, iterations, downsample));
        ASSERT_TRUE(routine->IsReady());
    }
    std::vector<PixelSize> Targets() const {
        std::vector<PixelSize> sizes;
        for (const auto& each : device->draws)
            sizes.push_back(each.target);
        return sizes;
    }

    const Ref<PassRecorder> device = New<PassRecorder>();
};

TEST_F(Blur, ShrinksThenHalvesDownAndBackUpForHalfTheIterationsAtMostFourAndGivesEveryTextureBack) {
    struct Case {
        int iterations;
        std::vector<PixelSize> targets;
        std::vector<float> passes;
    };
    // A downsample of 2 takes 64 by 128 to a quarter of each side, 16 by 32. Half the iterations,
    // rounded down and at most four, gives the steps: 1 gives none, 3 gives one, 20 gives four.
    // With the shrink and the final draw that makes 2 + 2 * 4 = 10 draws for twenty. Pass 2
    // halves, pass 3 doubles, pass 0 does the first and last draw.
    const Case cases[] = {
        {0, {{16, 32}, {64, 128}}, {0, 0}},
        {1, {{16, 32}, {64, 128}}, {0, 0}},
        {3, {{16, 32}, {8, 16}, {16, 32}, {64, 128}}, {0, 2, 3, 0}},
        {20,
         {{16, 32}, {8, 16}, {4, 8}, {2, 4}, {1, 2}, {2, 4}, {4, 8}, {8, 16}, {16, 32}, {64, 128}},
         {0, 2, 2, 2, 2, 3, 3, 3, 3, 0}},
    };
    const auto source = New<Plinth::RenderTexture>(64, 128, false);
    const auto destination = New<Plinth::RenderTexture>(64, 128, false);
    for (const Case& each : cases) {
        // The recorder keeps adding draws, so those of the case before have to go first.
        device->draws.clear();
        Run(*source, *destination, 0.8F, each.iterations, 2);
        EXPECT_EQ(Targets(), each.targets) << each.iterations;
        std::vector<float> passes;
        for (const auto& draw : device->draws)
            passes.push_back(draw.Input("u_Pass").x);
        EXPECT_EQ(passes, each.passes) << each.iterations;
        EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
    }
    // Of the twenty, eight count: the first step up spreads over a radius of 1/8, the last over 4/8.
    const float a = 2;
    const float g = 0.8F / 8;
    // Half a texel of the texture drawn into: 0.5 / 16 across for the shrink, and twice that for
    // the first halving, whose target is 8 wide.
    EXPECT_EQ(device->draws[0].Input("_HalfTargetTexelSize"), (Vector4{0.5F / 16, 0.5F / 32, 0, 0}));
    EXPECT_EQ(device->draws[1].Input("_HalfTargetTexelSize"), (Vector4{2 * 0.5F / 16, 2 * 0.5F / 32, 0, 0}));
    // Draw 5 is the first step up, into 2 by 4, and draw 8 the last, into 16 by 32. With g = 0.1
    // the first gets 0.1, 0.2, 0.05, 0.1 and the last four times as much.
    EXPECT_EQ(device->draws[5].Input("_BloomParams"), (Vector4{a * g * 0.5F, a * g, g * 0.5F, g}));
    EXPECT_EQ(device->draws[8].Input("_BloomParams"), (Vector4{a * 4 * g * 0.5F, a * 4 * g, 4 * g * 0.5F, 4 * g}));
}

TEST_F(Blur, APictureSmallerThanItsStepsIsBlurredAtOnePixelRatherThanAtNone) {
    const auto source = New<Plinth::RenderTexture>(4, 4, false);
    // A quarter of 4 is already 1, and halving 1 must not give 0. Eight iterations make four steps
    // each way, so nine draws go to one pixel before the last fills the picture, which is source
    // and destination at once.
    Run(*source, *source, 1, 8, 2);
    EXPECT_EQ(Targets(),
              (std::vector<PixelSize>{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {4, 4}}));
    EXPECT_EQ(device->draws[0].Input("_HalfTargetTexelSize"), (Vector4{0.5F, 0.5F, 0, 0}));
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

// A material that is gone, or failed to load, makes the blur a plain copy: one draw straight into the destination, no
// step taken with the one that is left and no texture kept.
TEST_F(Blur, WithoutBothMaterialsThePictureIsCopiedAsItIs) {
    Core::CTickMgr::Init(33);
    Plinth::SceneObject& root = Plinth::SceneObject::Create("Resources");
    // Set before StartUp, so that the manager can find its host. The lambda keeps a handle rather
    // than a reference, and looks the behaviour up at each call.
    Resources::CResourceMgr::s_FindHost =
        [host = Handle<Plinth::Behaviour>(root.AddComponent<Plinth::Behaviour>().Get())] { return host.Get(); };
    Resources::CResourceMgr::Inst().StartUp();
    const auto nowhere = New<NoAssets>();
    Resources::CResourceMgr::Inst().RegisterLoader(*nowhere);
    const auto source = New<Plinth::RenderTexture>(64, 128, false);
    const auto destination = New<Plinth::RenderTexture>(64, 128, false);
    Utils::bloomMaterial->DestroyImmediate();
    const Ref<Core::CCoroutine> routine =
        Core::CCoroutineMgr::Inst().StartCoroutine(Utils::UIBlur(source, destination, 1, 4, 2));
    // The failed load may take some frames to come back. The limit of four keeps a routine that
    // never ends from hanging the test, and the assertion below reports it.
    for (int frame = 0; frame < 4 && !routine->IsReady(); ++frame) {
        Testing::StepFrames(1);
    }
    ASSERT_TRUE(routine->IsReady());
    EXPECT_EQ(Targets(), (std::vector<PixelSize>{{64, 128}}));
    EXPECT_EQ(Plinth::Graphics::TemporariesInUse(), 0U);
}

TEST_F(Blur, WithoutASourceNothingIsDrawn) {
    const auto destination = New<Plinth::RenderTexture>(32, 32, false);
    const Ref<Core::CCoroutine> routine =
        Core::CCoroutineMgr::Inst().StartCoroutine(Utils::UIBlur(nullptr, destination, 1, 4, 1));
    EXPECT_TRUE(routine->IsReady());
    EXPECT_TRUE(device->draws.empty());
}

} // namespace
} // namespace Quill::Render
