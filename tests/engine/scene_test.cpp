/*
 * Checks the scene tree from the ground up: transforms, search, component lookup, nesting limits
 * and cloning, then the order of behaviour callbacks through frames, destruction and shutdown. The
 * callback tests read the probes' shared string, clearing it after setup where the setup would add
 * to it. Activation and DestroyImmediate act within the call, whereas Destroy and messages wait
 * for StepFrames, so the place of each step matters.
 */
#include "probe.h"
#include "script/bind.h"
#include "support/allocations.h"

#include <cmath>

namespace Plinth {

// Tests that clone a probe, look up a class by name or send it a message by method name call this
// first.
void Probe::Bind() {
    BindEngine();
    Script::Class<Probe, Behaviour>("Probe")
        .Method("Hear", &Probe::Hear)
        .Field("react", &Probe::react)
        .Stored("number", &Probe::number)
        .Stored("target", &Probe::target)
        .Stored("peers", &Probe::peers)
        .Stored("note", &Probe::note);
}

namespace {

using namespace Quill::Testing;
using Reach = SceneObject::Reach;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    // Measures the distance between the two points, not each axis on its own.
    return (arg - Vector3{float(x), float(y), float(z)}).Length() < 1e-3;
}

TEST(Transform, IsLeftHandedAndComposesDownTheTree) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(0, 0, 1));

    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10, which
    // gives 12.
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    EXPECT_THAT(child.Position(), IsNear(12, 0, 0)) << "a quarter turn about +Y takes forward to the right";
    // The way back: 14 lies 2 beyond the child, which turned back and halved is one unit forward.
    EXPECT_THAT(child.InverseTransformPoint({14, 0, 0}), IsNear(0, 0, 1));

    // Leaving the parent keeps the place in the world, so the turn and scale that were inherited
    // become the child's own local values.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(12, 0, 0));
    EXPECT_THAT(child.LocalEulerAngles(), IsNear(0, 90, 0));
    EXPECT_THAT(child.LocalScale(), IsNear(2, 2, 2));

    // Negative angles come back as their positive equal, -30 as 330.
    EXPECT_THAT(Quaternion::FromEuler({-30, 200, 45}).ToEuler(), IsNear(330, 200, 45));
    // Looking straight down, yaw and roll turn about the same axis and cannot be told apart. Their
    // difference, 50 - 20 = 30, is given as yaw and the roll is set to 0.
    EXPECT_THAT(Quaternion::FromEuler({90, 50, 20}).ToEuler(), IsNear(90, 30, 0));
}

TEST(SceneObject, FindsByPathNameAndComponent) {
    Probe::Bind();
    SceneObject& root = SceneObject::Create("root");
    SceneObject::Create("twin", &root);
    SceneObject& twin = SceneObject::Create("twin", &root);
    const Ref<Probe> leaf = MakeProbe("leaf", &twin);
    // The first "twin" has no "leaf", so the search must go on to the second one of that name.
    EXPECT_EQ(root.Find("twin/leaf"), &leaf->Owner());
    EXPECT_EQ(root.FindByName("leaf"), &leaf->Owner());
    EXPECT_EQ(Scene::Find("twin/leaf"), &leaf->Owner());
    // A leading slash ties the path to the roots, and "twin" is not one of them.
    EXPECT_EQ(Scene::Find("/twin/leaf"), nullptr);

    // An index below zero counts as the first place.
    twin.SetSiblingIndex(-5);
    EXPECT_EQ(root.Children().front(), &twin);
    twin.SetActive(false);
    // Scene::Find passes over the leaf because a parent is inactive, although the leaf itself was
    // never switched off.
    EXPECT_EQ(Scene::Find("leaf"), nullptr);
    EXPECT_EQ(root.GetComponent<Behaviour>(Reach::ActiveChildren), nullptr);
    // The lookup by class information takes a derived class too: the leaf holds a Probe and is
    // found as a Behaviour.
    EXPECT_EQ(root.GetComponent(*Script::ClassInfo::Find("Behaviour"), Reach::AllChildren), leaf.Get());
    EXPECT_EQ(SceneObject::Create("tip", &leaf->Owner()).GetComponent<Probe>(Reach::Parents), leaf.Get());
}

TEST(Transform, AChildThatIsOnlyMovedHasTheProductOfItsParentsMatrices) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({3, -2, 7});
    parent.SetLocalEulerAngles({10, 35, -20});
    parent.SetLocalScale({2, 0.5F, 3});
    SceneObject& child = SceneObject::Create("child", &parent);
    SceneObject& grandchild = SceneObject::Create("grandchild", &child);
    for (const Vector3 place : {Vector3{0, 0, 0}, Vector3{1.5F, -4, 0.25F}, Vector3{-100, 33, 8}}) {
        child.SetLocalPosition(place);
        // The same numbers in another order, so mixing up the two levels would show.
        grandchild.SetLocalPosition({place.y, place.z, place.x});
        // Compared for equality without tolerance: any quicker way of placing an unturned,
        // unscaled child must round exactly as the full product does.
        EXPECT_EQ(child.LocalToWorld(), parent.LocalToWorld() * Matrix4::Compose(place, {}, {1, 1, 1}));
        EXPECT_EQ(grandchild.LocalToWorld(),
                  child.LocalToWorld() * Matrix4::Compose({place.y, place.z, place.x}, {}, {1, 1, 1}));
    }
    // A scale of its own ends the simple case, and the matrix must then follow the general one.
    child.SetLocalScale({1, 2, 1});
    EXPECT_EQ(child.LocalToWorld(), parent.LocalToWorld() * Matrix4::Compose(child.LocalPosition(), {}, {1, 2, 1}));
}

// Not a component itself, so a lookup for it has to cross from the component to another base of
// the same object.
struct Listening {
    virtual ~Listening() = default;
    int heard = 0;
};
// The listening part lies after the component in one and before it in the other.
class ListeningBehaviour final : public Behaviour, public Listening {};
class ListeningFirst final : public Listening, public Behaviour {};
// Each number makes a class of its own, which yields a dozen component types without writing them
// out.
template <int N>
class Numbered final : public Behaviour {};

template <int... N>
void AddNumbered(SceneObject& object, std::integer_sequence<int, N...> /*numbers*/) {
    (object.AddComponent<Numbered<N>>(), ...);
}

template <int... N>
void ExpectNumbered(SceneObject& object, std::integer_sequence<int, N...> /*numbers*/) {
    const auto expect = [](Component* found, const Ref<Component>& added) { EXPECT_EQ(found, added.Get()); };
    // The components lie in the order they were added, so counting along pairs each class with its
    // own instance.
    std::size_t at = 0;
    (expect(object.GetComponent<Numbered<N>>(), object.Components()[at++]), ...);
}

TEST(SceneObject, ComponentLookupFindsThePartOfEachClassAgainAndAgain) {
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    SceneObject& plain = SceneObject::Create("plain");
    const Ref<ListeningBehaviour> after = first.AddComponent<ListeningBehaviour>();
    const Ref<ListeningFirst> before = second.AddComponent<ListeningFirst>();
    plain.AddComponent<Numbered<0>>();
    // The second round of lookups answers from what the first learned.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.GetComponent<Listening>(), static_cast<Listening*>(after.Get()));
        // Here the wanted base and the component start at different addresses, in the opposite
        // order to the object above. An offset learned for one class must not be used for the
        // other.
        EXPECT_EQ(second.GetComponent<Listening>(), static_cast<Listening*>(before.Get()));
        // That a class has no such part must also be answered the same way twice.
        EXPECT_EQ(plain.GetComponent<Listening>(), nullptr);
        EXPECT_EQ(second.GetComponent<ListeningFirst>(), before.Get());
        EXPECT_EQ(first.GetComponent<ListeningFirst>(), nullptr);
        EXPECT_EQ(ComponentCast<Behaviour>(static_cast<Component*>(before.Get())), before.Get());
    }
    // More classes than a lookup keeps in mind at once.
    SceneObject& crowd = SceneObject::Create("crowd");
    AddNumbered(crowd, std::make_integer_sequence<int, 12>());
    for (int round = 0; round < 2; ++round) {
        ExpectNumbered(crowd, std::make_integer_sequence<int, 12>());
        EXPECT_EQ(crowd.GetComponents<Behaviour>().size(), 12U);
        EXPECT_EQ(crowd.GetComponent<Listening>(), nullptr);
        // Asked after the crowd has gone through, when this answer may have been pushed out and
        // must be learned again.
        EXPECT_EQ(first.GetComponent<Listening>(), static_cast<Listening*>(after.Get()));
    }
}

TEST(SceneObject, RefusesCyclesAndEndlessDepth) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject* deepest = &root;
    // The root is level 1, so starting at 2 makes the chain exactly MAX_NESTING levels deep.
    for (int depth = 2; depth <= Quill::MAX_NESTING; ++depth)
        deepest = &SceneObject::Create("link", deepest);
    EXPECT_THROW(SceneObject::Create("link", deepest), std::length_error);
    // Putting the root below its own descendant is a cycle and fails as a logic error, unlike the
    // two cases of too much depth.
    EXPECT_THROW(root.SetParent(root.Find("link")), std::logic_error);
    // One new level on top of a full chain is one too many, though the new parent itself is
    // shallow.
    EXPECT_THROW(root.SetParent(&SceneObject::Create("above")), std::length_error);
}

TEST(SceneObject, MeasuresATreeAnewOnceItHasGrownOrShrunkBelow) {
    SceneObject* deepest = &SceneObject::Create("chain");
    // Leaves room for exactly two more levels under the end of the chain.
    for (int depth = 2; depth <= Quill::MAX_NESTING - 2; ++depth)
        deepest = &SceneObject::Create("link", deepest);
    SceneObject& tree = SceneObject::Create("tree");
    SceneObject& leaf = SceneObject::Create("leaf", &tree);
    // The tree has two levels and fits, so its depth has been measured once before it changes
    // below.
    tree.SetParent(deepest);
    tree.SetParent(nullptr);
    SceneObject& below = SceneObject::Create("below", &leaf);
    EXPECT_THROW(tree.SetParent(deepest), std::length_error) << "three levels no longer fit";
    // Back to two levels, so a depth of three remembered from the failed attempt would wrongly
    // refuse the next line.
    below.SetParent(nullptr);
    EXPECT_NO_THROW(tree.SetParent(deepest));
    tree.SetParent(nullptr);
    // This time the tree grows by moving an existing object in and not by creating one.
    below.SetParent(&leaf);
    EXPECT_THROW(tree.SetParent(deepest), std::length_error);
}

TEST(SceneObject, ACloneRefersToItsOwnPartsAndIsWholeWhenCreated) {
    Probe::Bind();
    const Ref<Probe> outside = MakeProbe("outside");
    const Ref<Probe> top = MakeProbe("top");
    const Ref<Probe> inner = MakeProbe("inner", &top->Owner());
    top->number = 7;
    top->target = &inner->Owner();
    // One peer lies inside the tree that is cloned and one outside it.
    top->peers = {inner, outside};
    inner->SetEnabled(false);
    Probe::Heard();

    const Ref<SceneObject> clone = top->Owner().Instantiate();
    // The disabled inner probe is created but not enabled, and the whole of "top" comes before it.
    EXPECT_EQ(Probe::Heard(), "top:create top:enable inner:create");
    const Probe& copy = *clone->GetComponent<Probe>();
    EXPECT_EQ(copy.number, 7);
    // A reference into the cloned tree now points at the clone's counterpart, while the one to the
    // outside probe is kept as it was.
    EXPECT_EQ(copy.target.Get(), clone->Find("inner"));
    EXPECT_THAT(copy.peers, ElementsAre(clone->Find("inner")->GetComponent<Probe>(), outside.Get()));
}

TEST(Behaviour, HearsItsLifeInOrder) {
    SceneObject& object = SceneObject::Create("a");
    // Deactivated before the probe is added, so that not even its creation is heard until later.
    object.SetActive(false);
    const Ref<Probe> probe = object.AddComponent<Probe>();
    StepFrames();
    EXPECT_EQ(Probe::Heard(), "");

    object.SetActive(true);
    EXPECT_EQ(Probe::Heard(), "a:create a:enable");
    StepFrames();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Application::SetFocus(false);
    // Creation and enabling happen inside SetActive, and the start waits for the frame. Enabling
    // again repeats neither the creation nor the start.
    EXPECT_EQ(Probe::Heard(), "a:start a:update a:late a:disable a:enable a:focus");

    const Handle<SceneObject> handle = &object;
    object.Destroy();
    // Destroy only marks the object. It lives through one more update and late update, and the
    // second frame below finds nothing left to call.
    EXPECT_TRUE(handle);
    StepFrames(2);
    EXPECT_EQ(Probe::Heard(), "a:update a:late a:disable a:destroy");
    EXPECT_FALSE(handle);
    // The Ref keeps the probe's memory, so it can still be asked whether it is alive.
    EXPECT_FALSE(probe->IsAlive());
}

TEST(Behaviour, MayDestroyItsTreeFromAnyCallback) {
    for (const std::string when : {"enable", "start", "update", "late", "disable", "destroy"}) {
        const Handle<SceneObject> parent = &SceneObject::Create("parent");
        // Inactive while it is built, so the reaction is in place before the first callback.
        parent->SetActive(false);
        const Ref<Probe> probe = MakeProbe("a", parent.Get());
        MakeProbe("b", parent.Get());
        probe->react = [&](const std::string& what) {
            // The handle turns false once the parent is gone, and callbacks set off by the
            // destruction then do not reach through it.
            if (what == when && parent)
                parent->DestroyImmediate();
        };
        parent->SetActive(true);
        StepFrames();
        // Nothing in the frame itself disables or destroys the probe, so for "disable" and
        // "destroy" this call brings the callback about, and the reaction destroys the parent in
        // the midst of it.
        if (probe->IsAlive())
            probe->Owner().DestroyImmediate();

        const std::string heard = Probe::Heard();
        EXPECT_TRUE(Scene::Roots().empty()) << when;
        // The first and last place found are the same, so the probe was destroyed no more than
        // once even when destruction was asked for from within.
        EXPECT_EQ(heard.find("a:destroy"), heard.rfind("a:destroy")) << heard;
        EXPECT_THAT(heard, HasSubstr("a:destroy")) << when;
    }
}

TEST(Behaviour, AFailingCallbackIsLoggedAndCostsNobodyElseTheirTurn) {
    const LogCapture log;
    MakeProbe("a")->react = [](const std::string& what) {
        if (what == "update")
            throw std::runtime_error("tripped");
    };
    MakeProbe("b");
    StepFrames();
    // The failure ends only that one callback: the failing probe still gets its late update in the
    // same frame.
    EXPECT_THAT(Probe::Heard(), HasSubstr("a:update b:update a:late b:late"));
    EXPECT_THAT(log.errors, ElementsAre("tripped"));
}

TEST(Application, ASteadyFrameAllocatesNothing) {
    SceneObject::Create("idle").AddComponent<Behaviour>();
    // The first frame may still allocate while it starts the new behaviour, so counting begins
    // with the second.
    StepFrames();
    EXPECT_EQ(CountAllocations([] { StepFrames(); }), 0U);
}

TEST(Application, ShutdownTellsEveryoneAndDestroysWhatIsKeptLast) {
    MakeProbe("kept")->Owner().KeepAcrossScenes();
    MakeProbe("plain");
    Probe::Heard();
    Application::Shutdown();
    // Both hear the quit before anything is destroyed. The kept object was made first and yet goes
    // last.
    EXPECT_EQ(Probe::Heard(), "kept:quit plain:quit plain:disable plain:destroy kept:disable kept:destroy");
}

TEST(Scene, MessagesFromAnyThreadArriveInTheNextFrame) {
    Probe::Bind();
    const LogCapture log;
    // The probe is disabled and must get its message all the same.
    MakeProbe("b", &SceneObject::Create("a"))->SetEnabled(false);
    Probe::Heard();
    std::thread([] {
        Scene::SendMessage("a/b", "Hear", "hello");
        Scene::SendMessage("a/b", "Shout", "hello");
    }).join();
    // The thread has been joined, so both messages were already sent and are waiting for the
    // frame, not merely late.
    EXPECT_EQ(Probe::Heard(), "");
    StepFrames();
    EXPECT_EQ(Probe::Heard(), "b:hello");
    // A message that no method answers is logged with its name and path, and does not stop the one
    // before it from arriving.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("\"Shout\" for \"a/b\" has no receiver")));
}

} // namespace
} // namespace Plinth
