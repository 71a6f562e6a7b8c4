// Event: multicast notifications that tolerate changes while being raised and forget dead owners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// Checks which listeners an event calls when its list changes during a raise, when an owner dies
// and when the event itself is destroyed. Listeners write to a vector or counter held by the test,
// so the order and number of calls can be compared after the raise. The component declared here
// has no behaviour and serves as an owner, which dies when the world is stepped and not yet at the
// Destroy call.
class Listener : public Component {
    TF_COMPONENT(Listener, Component)
};
TF_DEFINE_COMPONENT(Listener)

TEST(Event, RaisingWithNoListenersDoesNothing) {
    Event<int> gold;
    EXPECT_FALSE(gold.HasListeners());
    gold.Raise(5);
    gold(5);
    EXPECT_EQ(gold.ListenerCount(), 0);
}

TEST(Event, ListenersAddedOrRemovedDuringARaise) {
    Event<int> gold;
    std::vector<std::string> calls;
    int second = 0, late = 0;
    gold.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        gold.Remove(second); // removes a listener not yet called in this raise
        late = gold.Add([&](int v) { calls.push_back("late " + std::to_string(v)); });
    });
    second = gold.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // Declared before the Add so that the lambda can capture it by reference; the id is filled in
    // when Add returns, before the listener first runs.
    int self = 0;
    self = gold.Add([&](int v) {
        calls.push_back("once " + std::to_string(v));
        gold.Remove(self);
    });
    gold.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "once 1"})) << "added ones wait for the next raise";
    calls.clear();
    // Add does not hand out 0 for the late listener, so an id of 0 can be passed here without
    // taking it away.
    gold.Remove(0);
    gold.Raise(2);
    // The late listener called here was added in the first raise. This raise runs the first
    // listener again, which removes the already removed second once more and adds another late one
    // that waits in its turn, so "late 2" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late 2"}));
    EXPECT_NE(late, 0);
}

TEST(Event, OwnerBoundListenersAreDroppedOnceTheOwnerDies) {
    World world;
    GameObject* o = world.CreateObject("Hud");
    auto* owner = o->AddComponent<Listener>();
    Event<> changed;
    int byOwner = 0, free = 0;
    changed.Add(owner, [&] { ++byOwner; });
    changed.Add([&] { ++free; });
    changed.Raise();
    world.Destroy(o);
    changed.Raise(); // still alive until the end of the frame
    world.Step();
    changed.Raise();
    // The owner's listener ran before Destroy and between Destroy and Step, the free one also
    // after Step.
    EXPECT_EQ(byOwner, 2);
    EXPECT_EQ(free, 3);
    EXPECT_EQ(changed.ListenerCount(), 1);
}

TEST(Event, RemoveOwnerDropsAllItsListeners) {
    World world;
    auto* owner = world.CreateObject("Hud")->AddComponent<Listener>();
    Event<float> e;
    int n = 0;
    e.Add(owner, [&](float) { ++n; });
    e.Add(owner, [&](float) { ++n; });
    e.Add([&](float) { n += 10; });
    e.RemoveOwner(owner);
    e.Raise(1.f);
    EXPECT_EQ(n, 10);
}

TEST(Event, NestedRaisesAndManyAddsDuringARaiseKeepTheRunningListener) {
    Event<int> e;
    std::vector<std::string> calls;
    int victim = 0;
    e.Add([&](int depth) {
        const std::string tag = "outer " + std::to_string(depth); // used after the list has grown
        for (int i = 0; i < 64; ++i)
            e.Add([](int) {}); // the list reallocates under this call
        // Without the depth check each nested call would raise again without end.
        if (depth == 0) {
            e.Raise(1); // nested: calls the listeners there are now, the 64 new ones too
            e.Remove(victim);
        }
        calls.push_back(tag);
    });
    victim = e.Add([&](int depth) { calls.push_back("victim " + std::to_string(depth)); });
    e.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 1", "victim 1", "outer 0"}))
        << "removed after the nested raise, so not called by the outer one";
    // The outer listener ran at depth 0 and at depth 1 and added 64 each time; with the victim
    // removed, it is the one left beside those 128.
    EXPECT_EQ(e.ListenerCount(), 1 + 128);
    e.Clear();
    EXPECT_FALSE(e.HasListeners());
}

TEST(Event, ACopyStartsWithoutListeners) {
    Event<int> a;
    a.Add([](int) {});
    Event<int> b = a;
    EXPECT_EQ(b.ListenerCount(), 0);
    b = a;
    EXPECT_EQ(b.ListenerCount(), 0);
    EXPECT_EQ(a.ListenerCount(), 1);
}

} // namespace

namespace {

// A dialog whose confirm button loads another scene: the listener destroys the object holding the event.
TEST(Event, AListenerThatDestroysTheEventEndsTheRaise) {
    struct Cases {
        bool nested;
    };
    for (const Cases c : {Cases{false}, Cases{true}}) {
        auto holder = std::make_unique<Event<int>>();
        Event<int>* e = holder.get();
        std::vector<std::string> calls;
        e->Add([&](int depth) {
            calls.push_back("first " + std::to_string(depth));
            if (c.nested && depth == 0)
                e->Raise(1);
            else
                holder.reset(); // the event is gone from here on
        });
        e->Add([&](int depth) { calls.push_back("second " + std::to_string(depth)); });
        // Called through the raw pointer, as holder is empty by the time this returns. In the
        // nested case the inner raise destroys the event, and the outer one must stop as well
        // without going back to the list.
        e->Raise(0);
        EXPECT_EQ(holder, nullptr);
        EXPECT_EQ(calls, c.nested ? (std::vector<std::string>{"first 0", "first 1"})
                                  : (std::vector<std::string>{"first 0"}))
            << "no listener runs after its event died, at any depth";
    }
}

} // namespace
