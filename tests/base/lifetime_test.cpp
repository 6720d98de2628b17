#include "base/callback.h"
#include "base/object.h"
#include "base/routine.h"
#include "support/allocations.h"

#include <gtest/gtest.h>

namespace Quill {
namespace {

struct Lamp : Object {
    using Object::Invalidate;

    void Switch() { ++switched; }

    Routine Blink(int times) {
        for (int i = 0; i < times; ++i) {
            Switch();
            co_yield this;
        }
        throw std::runtime_error("burnt out");
    }

    int switched = 0;
};

TEST(Handle, ReadsAsNullOnceTheObjectIsDeadEvenIfItsSlotIsReused) {
    const Ref<Lamp> first = New<Lamp>();
    const Handle<Lamp> stale = first;
    EXPECT_EQ(stale.Get(), first.Get());

    first->Invalidate();
    Ref<Lamp> second = New<Lamp>();
    const Handle<Lamp> fresh = second;
    EXPECT_FALSE(stale);
    EXPECT_FALSE(Handle<Lamp>(first));
    EXPECT_THROW(stale->Switch(), std::runtime_error);
    EXPECT_TRUE(fresh);

    second = nullptr;
    EXPECT_FALSE(fresh);
}

#ifdef QUILL_DEBUG
TEST(Ref, ToAnObjectThatNewDidNotMakeStopsADebugBuildWhenItWouldDangle) {
    {
        // Lent while a call lasts, as a member or a local may be.
        Lamp lent;
        Ref<Lamp>(&lent)->Switch();
        Ref<Lamp> adopted = New<Lamp>();
        Ref<Lamp>::Adopt(adopted.Detach());
    }
    EXPECT_DEATH(
        {
            Ref<Lamp> kept;
            {
                Lamp local;
                kept = &local;
            }
        },
        "New did not make");
    EXPECT_DEATH(
        {
            Lamp local;
            local.DropRef();
        },
        "New did not make");
}
#endif

TEST(Callback, MethodCallbacksCompareEqualAndOutliveTheirObject) {
    Ref<Lamp> lamp = New<Lamp>();
    Lamp other;
    const Action callback(lamp.Get(), &Lamp::Switch);
    EXPECT_TRUE(callback == Action(lamp.Get(), &Lamp::Switch));
    EXPECT_FALSE(callback == Action(&other, &Lamp::Switch));

    callback();
    EXPECT_EQ(lamp->switched, 1);
    lamp = nullptr;
    callback();
}

TEST(Event, ChangesMadeByAListenerCountFromTheNextRound) {
    Event<> event;
    std::string heard;
    const Action second = [&] { heard += 'b'; };
    event.Add([&] {
        heard += 'a';
        event.Remove(second);
    });
    event.Add(second);
    event();
    event();
    EXPECT_EQ(heard, "aba");
    EXPECT_GT(Testing::CountAllocations([&] { event(); }), 0U) << "a change during a round copies the list";
}

TEST(Routine, KeepsItsObjectUntilAFailureEndsIt) {
    Ref<Lamp> lamp = New<Lamp>();
    const Handle<Lamp> watched = lamp;
    const Routine blink = lamp->Blink(2);
    lamp = nullptr;
    EXPECT_EQ(watched->switched, 0);

    EXPECT_TRUE(blink.Step());
    EXPECT_TRUE(blink.Step());
    EXPECT_THROW(blink.Step(), std::runtime_error);
    EXPECT_EQ(blink.Current(), watched.Get());
    EXPECT_EQ(watched->switched, 2);
    EXPECT_FALSE(blink.Step());
}

} // namespace
} // namespace Quill
