/*
 * Shrinks a picture with one material, halves and doubles it again through two passes of another,
 * and copies the outcome to the destination. UIBlur is the way in: it waits for LoadMaterial to
 * fill the two shared materials, checks its textures and hands over to Blur, which does the
 * drawing without yielding. The materials stay in static members until ClearLoadData drops them,
 * so later calls load nothing while both are alive. Inside Blur one temporary texture is carried
 * from step to step.
 */
#include "render/image_post_effect_utils.h"

#include "core/coroutine_mgr.h"
#include "core/log_mgr.h"
#include "engine/graphics/image_effect.h"
#include "engine/graphics/shader_values.h"
#include "resources/resource_mgr.h"
#include "script/hotfix.h"

#include <algorithm>

namespace Quill::Render {
namespace {

using Plinth::Material;
using Plinth::RenderTexture;
using Plinth::Graphics::Blit;
using Plinth::Graphics::GetTemporary;
using Plinth::Graphics::ReleaseTemporary;

// A shift past the width of an int is undefined, and no picture is that large.
constexpr int MAX_DOWNSAMPLE = 16;

// A picture of no width or height cannot be drawn into; the smallest one stands in.
int AtLeastOne(int size) {
    return std::max(size, 1);
}

} // namespace

// Each material is loaded only when it is missing or no longer alive, so a call with both in place
// yields nothing. A failed load leaves the member null, and the next call tries again.
Routine ImagePostEffectUtils::LoadMaterial() {
    HOTFIX_STATIC_ROUTINE(ImagePostEffectUtils, LoadMaterial);
    if (!downSampleMaterial || !downSampleMaterial->IsAlive()) {
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<Material>(DOWN_SAMPLE_PATH, false, false);
        co_yield load;
        downSampleMaterial = load->Resource.As<Material>();
        if (!downSampleMaterial)
            Core::CLogMgr::Log("DownSample material not found (downsample.mat), Please check resources");
    }
    if (!bloomMaterial || !bloomMaterial->IsAlive()) {
        const Ref<Core::WaitForResourceLoad> load =
            Resources::CResourceMgr::Inst().Load<Material>(BLOOM_PATH, false, false);
        co_yield load;
        bloomMaterial = load->Resource.As<Material>();
        if (!bloomMaterial)
            Core::CLogMgr::Log("bloom material not found (bloom.mat), Please check resources");
    }
}

Routine ImagePostEffectUtils::UIBlur(Ref<RenderTexture> source, Ref<RenderTexture> destination, float blurRadius,
                                     int blurIterations, int downsample) {
    HOTFIX_STATIC_ROUTINE(ImagePostEffectUtils, UIBlur, source, destination, blurRadius, blurIterations, downsample);
    // Checked before the wait as well, so that a call without a picture loads no materials.
    if (!source || !source->IsAlive())
        co_return;
    co_yield Core::CCoroutineMgr::Inst().StartCoroutine(LoadMaterial());
    // The textures may have gone while the materials loaded.
    if (!source->IsAlive() || !destination || !destination->IsAlive())
        co_return;
    Blur(*source, *destination, blurRadius, blurIterations, downsample);
}

void ImagePostEffectUtils::Blur(RenderTexture& source, RenderTexture& destination, float blurRadius, int blurIterations,
                                int downsample) {
    const bool loaded =
        downSampleMaterial && downSampleMaterial->IsAlive() && bloomMaterial && bloomMaterial->IsAlive();
    if (!loaded) {
        // With one texture for both there is nothing to copy, as the picture is already where it
        // belongs.
        if (&source != &destination)
            Blit(source, destination);
        return;
    }
    // A 1920 by 1080 source with a downsample of 2 gives 480 by 270.
    downsample = std::clamp(downsample, 0, MAX_DOWNSAMPLE);
    const int w = AtLeastOne(source.Width() >> downsample);
    const int h = AtLeastOne(source.Height() >> downsample);
    // Two iterations make one step down and one up, so 8 gives four of each and 5 gives two. At 1,
    // 0 or below the bloom steps are skipped and only the shrunken picture is copied.
    const int n = std::min(blurIterations, MAX_ITERATIONS);
    const float a = static_cast<float>(source.Height()) / static_cast<float>(source.Width());
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);

    downSampleMaterial->vectors["_HalfTargetTexelSize"] = {0.5F / fw, 0.5F / fh, 0, 0};
    // Set for all shaders, not on the material, and not put back afterwards.
    Plinth::ShaderValues::SetGlobalVector(Plinth::ShaderValues::PropertyToID("_Threshold"), {0, 0, 0, 0});
    Ref<RenderTexture> t = GetTemporary(w, h);
    Blit(source, *t, downSampleMaterial.Get());

    if (n > 1) {
        // With w at 480 and n at 4, k is 2: the widths go 240, 120 on the way down and 240, 480 on
        // the way up. That brings f back to 1 and the picture back to w by h.
        const int k = n / 2;
        int f = 1;
        for (int step = 0; step < k; ++step) {
            f *= 2;
            bloomMaterial->vectors["_HalfTargetTexelSize"] = {static_cast<float>(f) * 0.5F / fw,
                                                              static_cast<float>(f) * 0.5F / fh, 0, 0};
            Ref<RenderTexture> next = GetTemporary(AtLeastOne(w / f), AtLeastOne(h / f));
            Blit(*t, *next, bloomMaterial.Get(), BLOOM_DOWN_PASS);
            // Given back only after the step has read it; the next texture has to be taken while
            // this one is still held.
            ReleaseTemporary(t.Get());
            t = next;
        }
        for (int j = 1; j <= k; ++j) {
            // The spread grows with each step up: a radius of 3 with n at 4 gives 0.75, then 1.5.
            // The first two parameters are scaled by height over width, 0.5625 for 1920 by 1080.
            const float g = blurRadius * static_cast<float>(j) / static_cast<float>(n);
            bloomMaterial->vectors["_BloomParams"] = {a * g * 0.5F, a * g, g * 0.5F, g};
            f /= 2;
            Ref<RenderTexture> next = GetTemporary(AtLeastOne(w / f), AtLeastOne(h / f));
            Blit(*t, *next, bloomMaterial.Get(), BLOOM_UP_PASS);
            ReleaseTemporary(t.Get());
            t = next;
        }
    }
    // The copy clears the destination first, after the shrinking step has read it, so the two may be one texture.
    Blit(*t, destination);
    ReleaseTemporary(t.Get());
}

// A UIBlur that is past its loading finds the materials gone and falls back to the plain copy in
// Blur.
void ImagePostEffectUtils::ClearLoadData() {
    HOTFIX_STATIC(ImagePostEffectUtils, ClearLoadData);
    downSampleMaterial = nullptr;
    bloomMaterial = nullptr;
}

} // namespace Quill::Render
