/*
 * Loads a small figure from a bundle built in memory, then poses it, prepares it for drawing and
 * takes its bounds. One input makes three such passes, each with a different part replaced by it.
 * A FormatError ends only its own pass, and the next one starts from a fresh bundle.
 */
#include "engine/animation.h"
#include "engine/application.h"
#include "engine/bindings/bindings.h"
#include "engine/bundle.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/null_device.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/scene_object.h"

namespace {

using namespace Plinth;

// A figure of two joints whose mesh, skin and clip are the input in turn, beside well-formed ones.
constexpr const char* FIGURE = R"({"name": "Figure", "children": [
    {"name": "Hips", "children": [{"name": "Head", "position": [0, 1, 0]}]},
    {"name": "Body", "components": [{"class": "SkinnedMeshRenderer", "sharedMesh": {"$asset": "body.mesh"},
        "skin": {"$asset": "body.skin"}, "rootBone": {"$object": ""}}]}]})";
constexpr const char* MESH = R"({"Vertices": [[[0, 0, 0]], [[1, 0, 0]], [[0, 1, 0]]], "Triangles": [0, 1, 2],
    "Surfaces": [{"joints": [0]}, {"joints": [1]}, {"joints": [0, 1], "weights": [0.5, 0.5, 0, 0]}]})";
// Sixteen numbers for each joint path, in the same order, column by column: the -1 undoes the
// height of 1 at which Head stands above Hips.
constexpr const char* SKIN = R"({"jointPaths": ["Hips", "Hips/Head"],
    "inverseBindMatrices": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1]})";
constexpr const char* CLIP = R"({"name": "Wave", "length": 1, "tracks": [{"path": "Hips/Head",
    "positionTimes": [0, 1], "positions": [[0, 1, 0], [1, 1, 0]]}]})";

void Read(const std::vector<ZipEntry>& files) {
    // Declared outside the try, so that a bundle which loaded is still unloaded when one of its
    // assets is refused; it stays null when the archive itself is.
    Ref<Bundle> bundle;
    try {
        bundle = Bundle::LoadFromMemory(WriteBundle(files));
        const Ref<SceneObject> figure = bundle->LoadAsset<SceneObject>("figure.prefab")->Instantiate();
        if (const Ref<AnimationClip> clip = bundle->LoadAsset<AnimationClip>("wave.anim")) {
            // The start, middle and end of the well-formed clip, and a time far past its length.
            for (const float time : {0.0F, 0.5F, 1.0F, 1e9F})
                clip->SampleOn(*figure, time);
        }
        auto* renderer = figure->Find("Body")->GetComponent<SkinnedMeshRenderer>();
        RenderItem item;
        if (renderer && renderer->Prepare(item, nullptr))
            item.mesh->On(Graphics::Device());
        if (renderer)
            (void)renderer->WorldBounds();
        figure->DestroyImmediate();
    } catch (const Quill::FormatError&) {
    }
    if (bundle)
        bundle->Unload(true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BindEngine();
    static const auto device = New<NullDevice>();
    Graphics::SetDeviceSource([] { return device; });
    const Bytes input(data, data + size);
    const std::pair<const char*, const char*> parts[] = {{"body.mesh", MESH}, {"body.skin", SKIN}, {"wave.anim", CLIP}};
    for (const auto& [damaged, unused] : parts) {
        std::vector<ZipEntry> files = {{"figure.prefab", FIGURE}};
        // This compares pointers, not text, which is enough because both names come from the same
        // `parts` array.
        for (const auto& [name, content] : parts)
            files.push_back({name, name == damaged ? input : Bytes(content)});
        Read(files);
    }
    Application::Step(0);
    return 0;
}
