/*
 * Checks ray casts against capsules and boxes, the telling of trigger contacts, and the layer
 * names that ray masks are built from. Capsule puts a collider and a Toucher on a new object; when
 * frames step, contacts reach Toucher through its bound method names and go into one static list
 * shared by all objects. Tests therefore clear that list between phases and compare it whole,
 * order included. The crowd test takes its expected lines from TouchingPairs, which tries every
 * pair, and Told.
 */
#include "engine/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "probe.h"
#include "script/bind.h"

#include <gmock/gmock.h>

namespace Plinth {
namespace {

using namespace Quill::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down the contacts that reach it, as "own object>other object" and "own object<other object".
class Toucher final : public Behaviour {
public:
    static inline std::vector<std::string> s_Heard;

    void Enter(Component* other) { s_Heard.push_back(Owner().Name() + ">" + other->Owner().Name()); }
    void Exit(Component* other) { s_Heard.push_back(Owner().Name() + "<" + other->Owner().Name()); }
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        Probe::Bind();
        Quill::Script::Class<Toucher, Behaviour>("Toucher")
            .Method("OnTriggerEnter", &Toucher::Enter)
            .Method("OnTriggerExit", &Toucher::Exit);
        Toucher::s_Heard.clear();
    }

    // The size stays at the collider's defaults. The returned reference lasts only as long as the
    // object that holds the collider.
    static CapsuleCollider& Capsule(const std::string& name, Vector3 at, bool trigger = true, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(at);
        object.SetLayer(layer);
        object.AddComponent<Toucher>();
        Ref<CapsuleCollider> capsule = object.AddComponent<CapsuleCollider>();
        capsule->isTrigger = trigger;
        return *capsule;
    }

    LogCapture log;
};

TEST_F(PhysicsTest, RaysMeetCapsulesOnTheirSidesAndEndsAndSkipLayersOutsideTheMask) {
    // Upright, 2 high and 0.5 round, standing on the origin's level at x = 5.
    CapsuleCollider& capsule = Capsule("Post", {5, 0, 0}, false, 3);
    struct Case {
        Vector3 origin;
        Vector3 direction;
        std::optional<float> distance;
    };
    // The upright capsule reaches from y = -1 to 1, so the ray at 1.1 passes over it. Its top ball
    // is centred at y = 0.5: at 0.7 the ray is 0.2 off the middle and enters sqrt(0.25 - 0.04) =
    // 0.458 before x = 5, at about 4.542.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 4.5F},   // the side
        {{0, 0, 0}, {2, 0, 0}, 4.5F},   // a longer direction still counts in world units
        {{5, 10, 0}, {0, -1, 0}, 9.0F}, // the round top, 1 above the middle
        {{0, 1.1F, 0}, {1, 0, 0}, std::nullopt},
        {{0, 0.7F, 0}, {1, 0, 0}, 5 - std::sqrt(0.25F - 0.04F)}, // the top ball, off its middle
        {{0, 0, 0}, {-1, 0, 0}, std::nullopt},                   // away from it
        {{5, 0, 0}, {1, 0, 0}, std::nullopt},                    // from inside
    };
    for (const auto& [origin, direction, distance] : cases) {
        const std::optional<Physics::RaycastHit> hit = Physics::Raycast(origin, direction);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << origin.x << " " << origin.y;
        if (hit) {
            EXPECT_NEAR(hit->distance, *distance, 1e-4);
            EXPECT_EQ(hit->collider.Get(), &capsule);
        }
    }
    // A reach of 4 stops short of the side at 4.5, the next mask lets through every layer but 3,
    // and a direction of no length hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, INFINITY, ~(1 << 3)));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));

    // A box nearer on the way is met first, and behind a mask the capsule again.
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({2, 0, 0});
    crate.SetLayer(4);
    crate.AddComponent<BoxCollider>()->size = {1, 1, 1};
    const std::optional<Physics::RaycastHit> first = Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(&first->collider->Owner(), &crate);
    EXPECT_NEAR(first->point.x, 1.5F, 1e-5);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}).size(), 2U);
    EXPECT_EQ(&Physics::Raycast({0, 0, 0}, {1, 0, 0}, INFINITY, 1 << 3)->collider->Owner(), &capsule.Owner());

    // Turned on its side and scaled, it is met where its shape now lies.
    capsule.Owner().SetEulerAngles({0, 0, 90});
    capsule.Owner().SetLocalScale({2, 2, 2});
    // Scaled by 2, the radius is 1 and the height 4, now lying along x from 3 to 7. From above the
    // ray still travels 10 - 1 = 9, and from x = -5 it travels 5 + 3 = 8. The mask of layer 3
    // keeps the crate out of the way.
    EXPECT_NEAR(Physics::Raycast({5, 10, 0}, {0, -1, 0}, INFINITY, 1 << 3)->distance, 9, 1e-4);
    EXPECT_NEAR(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, INFINITY, 1 << 3)->distance, 8, 1e-4);
    const Bounds bounds = capsule.WorldBounds();
    EXPECT_NEAR(bounds.center.x, 5, 1e-5);
    EXPECT_NEAR(bounds.extents.x, 2, 1e-5);
    EXPECT_NEAR(bounds.Max().y, 1, 1e-5);
}

TEST_F(PhysicsTest, ATriggerTellsBothSidesOnceWhenAContactBeginsAndEnds) {
    CapsuleCollider& figure = Capsule("Figure", {0, 0, 0});
    CapsuleCollider& wall = Capsule("Wall", {3, 0, 0}, false);
    Capsule("Other", {3, 0, 5}, false);
    StepFrames();
    EXPECT_THAT(Toucher::s_Heard, IsEmpty());

    // Two radii of 0.5 reach 1, so the distance of 3 was silent and the 0.9 left here is a
    // contact. Three frames follow, to show that a lasting contact is not told again.
    figure.Owner().SetPosition({2.1F, 0, 0});
    StepFrames(3);
    EXPECT_THAT(Toucher::s_Heard, ElementsAre("Figure>Wall", "Wall>Figure"));
    Toucher::s_Heard.clear();

    figure.Owner().SetPosition({0, 0, 0});
    StepFrames();
    EXPECT_THAT(Toucher::s_Heard, ElementsAre("Figure<Wall", "Wall<Figure"));
    Toucher::s_Heard.clear();

    // Two solid ones touch without a word.
    wall.Owner().SetPosition({3, 0, 5});
    StepFrames();
    EXPECT_THAT(Toucher::s_Heard, IsEmpty());
    // Turning one into a trigger while they already touch begins the contact at the next frame.
    wall.isTrigger = true;
    StepFrames();
    EXPECT_THAT(Toucher::s_Heard, ElementsAre("Wall>Other", "Other>Wall"));
    EXPECT_THAT(log.errors, IsEmpty());
}

// What every pair tested against every other would tell: the pairs that touch, in the running colliders' order.
std::vector<std::pair<std::string, std::string>> TouchingPairs() {
    std::vector<std::pair<std::string, std::string>> pairs;
    const auto running = CapsuleCollider::Running();
    for (std::size_t i = 0; i < running.size(); ++i) {
        for (std::size_t j = i + 1; j < running.size(); ++j) {
            if (CapsuleCollider::Touch(running[i]->WorldShape(), running[j]->WorldShape()))
                pairs.emplace_back(running[i]->Owner().Name(), running[j]->Owner().Name());
        }
    }
    return pairs;
}

// Both sides are told, the earlier of the pair first: ("c0", "c1") with ">" gives "c0>c1",
// "c1>c0".
std::vector<std::string> Told(const std::vector<std::pair<std::string, std::string>>& pairs, const char* sign) {
    std::vector<std::string> told;
    for (const auto& [first, second] : pairs) {
        told.push_back(first + sign + second);
        told.push_back(second + sign + first);
    }
    return told;
}

// Scenes where finding pairs by their boxes could miss one or find it twice: each pair that touches is told once,
// when it begins and when it ends, in the same order as testing every pair would give.
TEST_F(PhysicsTest, EveryTouchingPairIsToldOnceHoweverTheCollidersCrowd) {
    struct Placed {
        Vector3 at;
        float radius = 0.5F;
    };
    // The number of pairs is given outright, because the heard list and TouchingPairs could
    // otherwise agree on the same mistake.
    struct Case {
        const char* scene;
        std::vector<Placed> capsules;
        std::size_t pairs;
    };
    std::vector<Placed> heap(30, Placed{{7, 7, 7}});
    // Twenty small balls lie inside a huge one. The farthest centre is about 723 from the middle,
    // and they are at least 200 from each other, so the only contacts are the 20 with the huge
    // one.
    std::vector<Placed> underOne{{{0, 0, 0}, 1000}};
    for (int i = 0; i < 20; ++i)
        underOne.push_back({{static_cast<float>(i % 5) * 300 - 600, static_cast<float>(i / 5) * 200 - 400, 50}});
    // 1e30 squared is past the largest float, about 3.4e38, yet the endless radius must still
    // reach both.
    std::vector<Placed> endless{{{0, 0, 0}, INFINITY}, {{1e30F, 0, 0}}, {{0, -1e30F, 5}}};
    // In the first scene the steps from 0 to 1 along x, y and z are three contacts at exactly 0.5
    // + 0.5, and the two balls of 1.19 are the fourth, with centres about 2.38 apart. The ball at
    // NaN touches nothing, which leaves one pair in the last scene.
    const Case cases[] = {
        // Balls whose reach meets exactly, along each axis and in awkward decimals.
        {"edges",
         {{{0, 0, 0}},
          {{1, 0, 0}},
          {{1, 1, 0}},
          {{1, 1, 1}},
          {{3.0001F, 0, 0}},
          {{-0.84F, 5, 0}, 1.19F},
          {{1.5400002F, 5, 0}, 1.19F}},
         4},
        {"one at one point", heap, 30 * 29 / 2},
        {"one huge", underOne, 20},
        {"one without end", endless, 2},
        {"not a number", {{{NAN, 0, 0}}, {{0, 0, 0}}, {{0.5F, 0, 0}}}, 1},
    };
    for (const Case& scene : cases) {
        SCOPED_TRACE(scene.scene);
        std::vector<SceneObject*> objects;
        for (std::size_t i = 0; i < scene.capsules.size(); ++i) {
            CapsuleCollider& capsule = Capsule("c" + std::to_string(i), scene.capsules[i].at);
            // Upright and as high as wide: a ball.
            capsule.radius = scene.capsules[i].radius;
            capsule.height = 0;
            objects.push_back(&capsule.Owner());
        }
        const auto touching = TouchingPairs();
        EXPECT_EQ(touching.size(), scene.pairs);
        // The second frame must add nothing to what the first told.
        StepFrames(2);
        EXPECT_EQ(Toucher::s_Heard, Told(touching, ">"));
        Toucher::s_Heard.clear();

        // Every one moves far from the others.
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i]->SetPosition({static_cast<float>(i) * 1e6F, -1e6F, 0});
        // The balls now stand at least 1e6 apart, yet the endless one still touches its two, so
        // those contacts have no end to tell.
        const auto still = TouchingPairs();
        std::vector<std::pair<std::string, std::string>> gone;
        std::ranges::set_difference(touching, still, std::back_inserter(gone));
        StepFrames();
        EXPECT_EQ(Toucher::s_Heard, Told(gone, "<"));
        Toucher::s_Heard.clear();
        // The next scene runs in the same world, so these must go first. Contacts still open here,
        // as in the endless scene, must leave nothing in the next scene's list.
        for (SceneObject* object : objects)
            object->DestroyImmediate();
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PhysicsTest, ScriptsCastRaysByLayerNamesAndReadTheHit) {
    Capsule("Post", {0, 0, 5}, false, Layers::NameToLayer("Monster"));
    // In Lua, | binds tighter than ==, so mask is compared with both bits together. The last cast
    // has the NPC bit alone and passes the Monster post by.
    RunScript(R"(
        local mask = Plinth.LayerMask.GetMask({"Monster", "NPC"})
        assert(mask == (1 << 20) | (1 << 19), mask)
        local hit = Plinth.Physics.Raycast(Plinth.Vector3(0, 0, 0), Plinth.Vector3(0, 0, 1), 100, mask)
        assert(hit.collider.Owner.Name == "Post" and math.abs(hit.distance - 4.5) < 1e-4)
        assert(Plinth.Physics.Raycast(Plinth.Vector3(0, 0, 0), Plinth.Vector3(0, 0, 1), 100,
                                      Plinth.LayerMask.GetMask({"NPC"})) == nil))");
}

TEST(LayersTest, TheFixedTableNamesEveryCategoryOfTheWorld) {
    const std::pair<std::string_view, int> table[] = {
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
        {"3D Character", 6},
        {"3D Effect", 7},
        {"UIHide", 8},
        {"CutSceneUI", 9},
        {"3D Text", 10},
        {"3D Model For Vellum", 11},
        {"3D Model", 12},
        {"WaterReflection", 13},
        {"Terrain", 14},
        {"MainPlayer", 15},
        {"OtherPlayer", 16},
        {"LingShou", 17},
        {"Pet", 18},
        {"NPC", 19},
        {"Monster", 20},
        {"CutScene", 21},
        {"Item", 22},
        {"Pick", 23},
        {"Temple", 24},
        {"Flag", 25},
        {"Nothing", -1},
        {"", -1},
    };
    for (const auto& [name, layer] : table) {
        EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
        if (layer >= 0) {
            EXPECT_EQ(Layers::LayerToName(layer), name);
        }
    }
    // An unknown name adds no bit: the mask is 1 + 2^25 = 33554433.
    EXPECT_EQ(Layers::GetMask({"Default", "Flag", "Nothing"}), 1 | 1 << 25);
}

} // namespace
} // namespace Plinth
