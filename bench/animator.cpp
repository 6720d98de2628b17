/*
 * Times one walking clip played on a crowd of skeletons in two ways: through the engine's animator
 * components, and through a plain loop that writes the bone transforms itself. The bones and the
 * clip's tracks are named from the same list of paths, so a track's path leads to a bone in each
 * figure. Building the figures and, in the plain loop, finding the bones happen before timing
 * starts, so only the stepping is measured.
 */
#include "engine/animator.h"

#include "engine/scene_object.h"
#include "measure.h"

#include <cmath>
#include <vector>

namespace Quill::Bench {
namespace {

using namespace Plinth;

constexpr int FIGURES = 200;
// A spine of five, and five limbs of five hanging from it.
constexpr int SPINE = 5;
constexpr int LIMBS = 5;
constexpr int LIMB = 5;
// Nine keys make eight steps of 0.125 over the second. The last lands on 1, where the sine has
// come full turn, so the loop joins without a jump.
constexpr int KEYS = 9;
constexpr float FRAME = 1.0F / 60;

// A negative limb asks for a spine bone, and joint then counts along the spine: (-1, 1) gives
// Spine0/Spine1. Otherwise the whole spine comes first, so (2, 1) ends in Spine4/Limb2_0/Limb2_1.
std::string BonePath(int limb, int joint) {
    std::string path;
    for (int i = 0; i < (limb < 0 ? joint + 1 : SPINE); ++i)
        path += (path.empty() ? "" : "/") + std::string("Spine") + std::to_string(i);
    for (int i = 0; limb >= 0 && i <= joint; ++i)
        path += "/Limb" + std::to_string(limb) + "_" + std::to_string(i);
    return path;
}

// Parents come before their children, and Figures relies on that order when it looks up a parent
// while building.
std::vector<std::string> BonePaths() {
    std::vector<std::string> paths;
    for (int joint = 0; joint < SPINE; ++joint)
        paths.push_back(BonePath(-1, joint));
    for (int limb = 0; limb < LIMBS; ++limb) {
        for (int joint = 0; joint < LIMB; ++joint)
            paths.push_back(BonePath(limb, joint));
    }
    return paths;
}

// Each bone sways and turns over a looping second.
Ref<AnimationClip> Walk() {
    std::vector<TransformTrack> tracks;
    int bone = 0;
    for (const std::string& path : BonePaths()) {
        TransformTrack& track = tracks.emplace_back();
        track.path = path;
        for (int key = 0; key < KEYS; ++key) {
            const float time = static_cast<float>(key) / (KEYS - 1);
            // Each bone runs one radian ahead of the bone before it, so the tracks hold different
            // values.
            const float swing = std::sin(time * 6.2831853F + static_cast<float>(bone));
            track.positionTimes.push_back(time);
            track.positions.push_back({0, 0.2F + 0.01F * swing, 0});
            track.rotationTimes.push_back(time);
            track.rotations.push_back(Quaternion::FromEuler({20 * swing, 0, 10 * swing}));
        }
        ++bone;
    }
    const Ref<AnimationClip> clip = New<AnimationClip>();
    clip->SetName("walk");
    clip->SetLength(1);
    clip->wrapMode = WrapMode::Loop;
    clip->SetTransformTracks(std::move(tracks));
    return clip;
}

struct Figures {
    std::vector<Handle<SceneObject>> roots;
    Ref<AnimationClip> clip = Walk();

    Figures() {
        for (int figure = 0; figure < FIGURES; ++figure) {
            SceneObject& root = SceneObject::Create("figure");
            for (const std::string& path : BonePaths()) {
                // Spine0 has no slash and hangs from the root. Spine0/Spine1 splits at 6: the
                // parent is found at Spine0 and the new bone is named Spine1.
                const auto slash = path.rfind('/');
                SceneObject* parent = slash == std::string::npos ? &root : root.Find(path.substr(0, slash));
                SceneObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
            }
            roots.emplace_back(&root);
        }
    }
    ~Figures() {
        for (const Handle<SceneObject>& root : roots)
            root->DestroyImmediate();
    }
};

void AnimateFigures(benchmark::State& state) {
    Figures figures;
    const Ref<AnimatorController> controller = New<AnimatorController>();
    controller->SetLayers({{.states = {{.name = "Walk", .motion = figures.clip}}}});
    std::vector<Ref<Animator>> animators;
    for (const Handle<SceneObject>& root : figures.roots) {
        animators.push_back(root->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    for (auto _ : state) {
        for (const Ref<Animator>& animator : animators)
            animator->Update(FRAME);
    }
}

// The same clip sampled into the same bones, found once, by a loop that knows it plays one looping clip.
void AnimateFiguresByHand(benchmark::State& state) {
    Figures figures;
    const std::vector<TransformTrack>& tracks = figures.clip->TransformTracks();
    std::vector<std::vector<SceneObject*>> bones;
    for (const Handle<SceneObject>& root : figures.roots) {
        // Slot i belongs to track i, so the timed loop pairs them by index without a lookup.
        std::vector<SceneObject*>& found = bones.emplace_back();
        for (const TransformTrack& track : tracks)
            found.push_back(root->Find(track.path));
    }
    std::vector<float> times(FIGURES);
    for (auto _ : state) {
        for (std::size_t figure = 0; figure < bones.size(); ++figure) {
            float& time = times[figure];
            // Each figure keeps its own clock across iterations, and fmod brings it back below the
            // clip's length: 1.01 becomes about 0.01.
            time = std::fmod(time + FRAME, figures.clip->Length());
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                bones[figure][i]->SetLocalPosition(tracks[i].PositionAt(time));
                bones[figure][i]->SetLocalRotation(tracks[i].RotationAt(time));
            }
        }
    }
}

const Measure g_Animate("animator.sample", "200 figures of 30 bones", AnimateFigures, AnimateFiguresByHand);

} // namespace
} // namespace Quill::Bench
