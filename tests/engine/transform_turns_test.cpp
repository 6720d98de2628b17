/*
 * Checks rotations against directions worked out by hand: on bare quaternions, on scene objects
 * under a moved and turned parent, and through the script bindings. Turned vectors are compared
 * with a tolerance, because trigonometry leaves rounding errors. Exact equality is asked only
 * where an input without a direction must give the identity or change nothing.
 */
#include "probe.h"

#include <gmock/gmock.h>

namespace Plinth {
namespace {

using namespace Quill::Testing;

// A NaN component compares false and so never matches.
MATCHER_P(Close, expected, "") {
    return std::fabs(arg.x - expected.x) < 1e-4F && std::fabs(arg.y - expected.y) < 1e-4F &&
           std::fabs(arg.z - expected.z) < 1e-4F;
}

TEST(TransformTurnsTest, LookRotationTurnsForwardOntoTheWayAndUpAsNearAsItCan) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Vector3 right;
    };
    // +X right, +Y up, +Z forward.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
        {{0, 0, 5}, {0, -1, 0}, {-1, 0, 0}},
        // Straight up: the up given cannot hold, and the least turn is taken.
        {{0, 1, 0}, {0, 1, 0}, {1, 0, 0}},
        {{0, -1, 0}, {0, 1, 0}, {1, 0, 0}},
    };
    // Where forward and right go settles the whole rotation, up included. Right is up cross
    // forward: (0, 1, 0) x (1, 0, 0) = (0, 0, -1), as in the second case.
    for (const auto& [forward, up, right] : cases) {
        const Quaternion turn = Quaternion::LookRotation(forward, up);
        EXPECT_THAT((turn * Vector3{0, 0, 1}), Close(forward.Normalized()));
        EXPECT_THAT((turn * Vector3{1, 0, 0}), Close(right)) << forward.x << forward.y << forward.z;
    }
    // No direction gives the identity instead of NaN. The axis below needs no unit length either,
    // but a zero axis turns nothing.
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
    EXPECT_THAT((Quaternion::AngleAxis(90, {0, 2, 0}) * Vector3{0, 0, 1}), Close((Vector3{1, 0, 0})));
    EXPECT_EQ(Quaternion::AngleAxis(90, {}), Quaternion());
}

TEST(TransformTurnsTest, ObjectsLookAtPointsAndTurnAboutLinesUnderTurnedParents) {
    Probe::Bind();
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetEulerAngles({0, 90, 0});
    parent.SetPosition({1, 0, 0});
    SceneObject& child = SceneObject::Create("Child", &parent);
    // Positions are in world terms: the child is put at the origin although its parent stands at
    // (1, 0, 0) and is turned.
    child.SetPosition({0, 0, 0});

    child.LookAt({0, 0, 5});
    EXPECT_THAT(child.Forward(), Close((Vector3{0, 0, 5} - child.Position()).Normalized()));
    EXPECT_THAT(child.Up(), Close((Vector3{0, 1, 0})));
    const Quaternion before = child.Rotation();
    // From its own position there is no direction to look in, so the rotation must stay exactly as
    // it was.
    child.LookAt(child.Position());
    EXPECT_EQ(child.Rotation(), before);

    // A quarter turn about the vertical line through (0, 0, 1): the origin goes to (-1, 0, 1).
    child.SetPosition({0, 0, 0});
    child.SetRotation({});
    child.RotateAround({0, 0, 1}, {0, 1, 0}, 90);
    // The offset from the line is (0, 0, -1); the quarter turn makes it (-1, 0, 0), and adding (0,
    // 0, 1) gives the result. The object itself turns by the same angle.
    EXPECT_THAT(child.Position(), Close((Vector3{-1, 0, 1})));
    EXPECT_THAT(child.Forward(), Close((Vector3{1, 0, 0})));

    // The new object at the origin looks along -Z, and half a turn about the origin brings it to
    // +Z, so the sign of Forward.z must change.
    RunScript(R"(
        local object = Plinth.SceneObject("Looker")
        object:LookAt(Plinth.Vector3(0, 0, -3))
        assert(math.abs(object.Forward.z + 1) < 1e-5)
        object:RotateAround(Plinth.Vector3(0, 0, 0), Plinth.Vector3(0, 1, 0), 180)
        assert(math.abs(object.Forward.z - 1) < 1e-5)
        local turn = Plinth.Quaternion.LookRotation(Plinth.Vector3(1, 0, 0))
        assert(math.abs((turn * Plinth.Vector3(0, 0, 1)).x - 1) < 1e-5)
        assert(math.abs(Plinth.Vector3.Dot(Plinth.Vector3.Cross(Plinth.Vector3(1, 0, 0), Plinth.Vector3(0, 1, 0)),
                                           Plinth.Vector3(0, 0, 1)) - 1) < 1e-6))");
}

} // namespace
} // namespace Plinth
