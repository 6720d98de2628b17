#pragma once

#include "base/routine.h"
#include "engine/graphics/material.h"

namespace Quill::Render {

// Blurs a render texture into another for the backgrounds of windows: it shrinks the picture by 2^downsample, runs
// up to four halving steps of the bloom material and as many back up, and copies the result to the destination.
// Its two materials are loaded on first use, through the resource manager, and shared until `ClearLoadData`; without
// them a blur is a plain copy. Every temporary texture it takes is given back before it finishes. Main thread only.
class ImagePostEffectUtils {
public:
    static constexpr std::string_view DOWN_SAMPLE_PATH = "UI/Texture/Blur/downsample.mat";
    static constexpr std::string_view BLOOM_PATH = "UI/Texture/Blur/bloom.mat";
    static constexpr int BLOOM_DOWN_PASS = 2;
    static constexpr int BLOOM_UP_PASS = 3;
    static constexpr int MAX_ITERATIONS = 8;

    // Routines for `CCoroutineMgr`.
    static Routine LoadMaterial();
    static Routine UIBlur(Ref<Plinth::RenderTexture> source, Ref<Plinth::RenderTexture> destination, float blurRadius,
                          int blurIterations, int downsample);
    static void ClearLoadData();

    static inline Ref<Plinth::Material> downSampleMaterial;
    static inline Ref<Plinth::Material> bloomMaterial;

private:
    static void Blur(Plinth::RenderTexture& source, Plinth::RenderTexture& destination, float blurRadius,
                     int blurIterations, int downsample);
};

} // namespace Quill::Render
