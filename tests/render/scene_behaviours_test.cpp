/*
 * Checks how layer names become numbers, how a constraint blends the movement of two parents, and
 * how a component turns its object towards a target. The constraint tests share a fixture that
 * builds the parents, then move one and run the update by a frame or a direct call. The tests that
 * expect motion create a main camera nearby first, since without one the object holds still.
 */
#include "base/settings.h"
#include "engine/graphics/camera.h"
#include "engine/scene.h"
#include "render/bindings/bindings.h"
#include "render/layer_define.h"
#include "render/scene_behaviours.h"
#include "support/frames.h"
#include "support/scripting.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quill::Render {
namespace {

using namespace Testing;
using Plinth::SceneObject;
using Plinth::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

// Weighted sums round, so vectors match within 1e-4. A NaN component makes the length NaN and the
// comparison false, so it fails to match.
MATCHER_P(Near, expected, "") {
    return (arg - expected).Length() < 1e-4F;
}

TEST(LayerDefine, MissingLayersAreUnsetExceptTheSmallKindsThatShareTheNpcLayer) {
    // A layer's number is its place in the list, empty entries included: UI follows five commas
    // and gets 5, NPC follows eight and gets 8. Temple, Pick and Flag are absent and take NPC's 8,
    // while Text_3D gets -1.
    Settings::Set("scene.layers", "Default,,,,,UI,,,NPC,Item,3D Model");
    BindRender();
    const LayerDefine& layers = LayerDefine::Inst();
    const std::pair<int, int> cases[] = {
        {layers.Default, 0},
        {layers.UI, 5},
        {layers.NPC, 8},
        {layers.Item, 9},
        {layers.Temple, 8},
        {layers.Pick, 8},
        {layers.Flag, 8},
        {layers.Model_3D, 10},
        {layers.Text_3D, -1},
        {layers.MainPlayer, -1},
        {layers.IgnoreRaycast, -1},
    };
    for (const auto& [layer, expected] : cases)
        EXPECT_EQ(layer, expected);
    EXPECT_EQ(RunScript<int>("return Quill.Engine.LayerDefine.Temple"), 8);
    EXPECT_EQ(RunScript<std::string>("return Quill.Engine.ColliderTypes.Ground"), "Ground");
}

TEST(LayerDefine, TheProjectNamesEveryLayerTheFiguresUse) {
    const LayerDefine& layers = LayerDefine::Inst();
    for (const int layer : {layers.Character_3D, layers.MainPlayer, layers.NPC, layers.Pet, layers.LingShou,
                            layers.Monster, layers.Model_3D, layers.UIHide, layers.CutSceneUI})
        EXPECT_THAT(layer, testing::AllOf(testing::Ge(0), testing::Lt(32)));
}

class SceneBehaviours : public testing::Test {
protected:
    SceneBehaviours() { BindRender(); }

    SceneObject& MainCamera(Vector3 at) {
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag("MainCamera");
        eye.SetPosition(at);
        eye.AddComponent<Plinth::Camera>();
        return eye;
    }

    // A constraint between two parents, 10 apart along x, with weights 1 and 3, the object at the first.
    ParentConstraint& Between() {
        SceneObject& a = SceneObject::Create("A");
        SceneObject& b = SceneObject::Create("B");
        b.SetPosition({10, 0, 0});
        SceneObject& object = SceneObject::Create("Held");
        auto constraint = object.AddComponent<ParentConstraint>();
        constraint->parents = {&a, &b};
        constraint->weights = {1, 3};
        // Parents and weights are set before this frame so that the component starts with them.
        // What shifts the object afterwards is a parent's later move, not its distance from that
        // parent.
        StepFrames(1);
        return *constraint;
    }
};

TEST_F(SceneBehaviours, AConstraintWeighsItsParentsWhileTheMainCameraIsNear) {
    MainCamera({0, 0, -5});
    ParentConstraint& constraint = Between();
    EXPECT_EQ(constraint.pc, 2);
    EXPECT_EQ(constraint.t.Get(), &constraint.Owner());
    EXPECT_THAT(constraint.Owner().Position(), Near(Vector3{})) << "both parents carry it where it was";

    Plinth::Scene::Find("B")->SetPosition({14, 0, 0});
    StepFrames(1);
    EXPECT_THAT(constraint.Owner().Position(), Near(Vector3{3, 0, 0})) << "s = 3 / 4";
    SceneObject& a = *Plinth::Scene::Find("A");
    // A rises by 4 and its share is 1/4, so y becomes 1 while B's part keeps x at 3. A's forward
    // turns from z to x, which blends to 0.25 of x and 0.75 of z. The turn adds no movement
    // because the object started at A's position.
    a.SetPosition({0, 4, 0});
    a.SetEulerAngles({0, 90, 0});
    StepFrames(1);
    EXPECT_THAT(constraint.Owner().Position(), Near(Vector3{3, 1, 0}));
    EXPECT_THAT(constraint.constrainedForward, Near(Vector3{0.25F, 0, 0.75F}));
}

TEST_F(SceneBehaviours, AConstraintFarFromTheMainCameraOrWithoutOneHoldsStill) {
    // The pass without a camera comes first, because the one made in the second pass, 50 away,
    // stays in the scene.
    for (const bool far : {false, true}) {
        if (far)
            MainCamera({0, 0, -50});
        ParentConstraint& constraint = Between();
        EXPECT_FALSE(constraint.IsNeedUpdate());
        Plinth::Scene::Find("B")->SetPosition({14, 0, 0});
        StepFrames(1);
        EXPECT_THAT(constraint.Owner().Position(), Near(Vector3{})) << far;
    }
}

// Scripts may write every array and the count; what they do not all hold is left out, not read past.
TEST_F(SceneBehaviours, AConstraintReadsOnlyWhatAllItsArraysHold) {
    MainCamera({0, 0, -5});
    const std::pair<const char*, void (*)(ParentConstraint&)> cases[] = {
        {"a third parent and a count raised to it",
         [](ParentConstraint& c) {
             c.parents.push_back(&SceneObject::Create("C"));
             c.weights.push_back(1);
             c.pc = 3;
         }},
        {"a count beyond every array", [](ParentConstraint& c) { c.pc = 1000; }},
        {"a negative count", [](ParentConstraint& c) { c.pc = -1; }},
        {"a shorter pos", [](ParentConstraint& c) { c.pos.resize(1); }},
        {"a shorter forward", [](ParentConstraint& c) { c.forward.resize(1); }},
        {"a shorter up", [](ParentConstraint& c) { c.up.resize(1); }},
    };
    // A parent counts only if pc and all the arrays reach it. The third has no pos, forward or up,
    // so its weight stays out too and the object moves 4 * 3/4 = 3. A count of -1 reaches none,
    // and a shortened array leaves just A, which has not moved.
    const Vector3 expected[] = {{3, 0, 0}, {3, 0, 0}, {}, {}, {}, {}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ParentConstraint& constraint = Between();
        cases[i].second(constraint);
        Plinth::Scene::Find("B")->SetPosition({14, 0, 0});
        constraint.UpdateConstraint();
        EXPECT_THAT(constraint.Owner().Position(), Near(expected[i])) << cases[i].first;
        // Objects are looked up by name, so leftovers could be found in place of the next case's
        // parents. C exists in the first case alone.
        for (const char* name : {"A", "B", "C", "Held"}) {
            if (SceneObject* leftover = Plinth::Scene::Find(name))
                leftover->DestroyImmediate();
        }
    }
}

// Weights that give no share leave their parent out, with one warning, and never put NaN in the position.
TEST_F(SceneBehaviours, AConstraintLeavesOutAParentWhoseWeightGivesNoShareAndSaysSoOnce) {
    MainCamera({0, 0, -5});
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    // B's share is its weight over the sum, which is no finite number here: 0/0, -1/0, NaN/NaN,
    // 3/NaN and infinity/infinity. B is left out and the object follows A alone, even where A's
    // own weight is the NaN.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"both zero", {0, 0}},
        {"summing to zero", {1, -1}},
        {"a second that is not a number", {1, NOT_A_NUMBER}},
        {"a first that is not a number", {NOT_A_NUMBER, 3}},
        {"an endless second", {1, std::numeric_limits<float>::infinity()}},
    };
    for (const auto& [name, weights] : cases) {
        ParentConstraint& constraint = Between();
        constraint.weights = weights;
        const auto log = New<LogCapture>();
        Plinth::Scene::Find("B")->SetPosition({14, 0, 0});
        Plinth::Scene::Find("A")->SetPosition({0, 2, 0});
        // Two updates with one expected warning show that it is not repeated; the new constraint
        // of the next case warns afresh.
        constraint.UpdateConstraint();
        constraint.UpdateConstraint();
        EXPECT_THAT(constraint.Owner().Position(), Near(Vector3{0, 2, 0})) << name;
        EXPECT_THAT(log->warnings, ElementsAre(HasSubstr("weights"))) << name;
        for (const char* leftover : {"A", "B", "Held"})
            Plinth::Scene::Find(leftover)->DestroyImmediate();
    }
}

TEST_F(SceneBehaviours, ALookAtTurnsItsObjectTowardsTheTargetOnlyWhenItHasOne) {
    SceneObject& eye = SceneObject::Create("Eye");
    auto look = eye.AddComponent<CLookAtObj>();
    StepFrames(1);
    EXPECT_THAT(eye.Rotation() * Vector3(0, 0, 1), Near(Vector3(0, 0, 1)));
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({3, 0, 0});
    SetGlobal("look", look);
    SetGlobal("target", Handle<SceneObject>(&target));
    RunScript("look.m_FollowObj = target");
    StepFrames(1);
    // The target lies along x from the origin, so the forward vector, z until now, becomes x.
    EXPECT_THAT(eye.Rotation() * Vector3(0, 0, 1), Near(Vector3(1, 0, 0)));
    EXPECT_THAT(ScriptError("look.m_FollowObj = 5"), testing::HasSubstr("m_FollowObj"));
}

} // namespace
} // namespace Quill::Render
