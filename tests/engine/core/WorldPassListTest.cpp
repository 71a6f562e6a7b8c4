// The World's per-frame lists: which components a pass calls when enabling, hiding, destroying, reparenting
// and adding happen in the middle of a pass, and that components without the callback stay out of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace tf;

namespace {

std::vector<std::string> g_passCalls;

// Records "name:Update" / "name:Late" / "name:Start"; `onUpdate` runs inside its Update.
class PassProbe : public Component {
    TF_COMPONENT(PassProbe, Component)
public:
    std::string label;
    std::function<void()> onUpdate;
    void Start() override { g_passCalls.push_back(label + ":Start"); }
    void Update() override {
        g_passCalls.push_back(label + ":Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_passCalls.push_back(label + ":Late"); }
};
TF_DEFINE_COMPONENT(PassProbe)

// Only FixedUpdate.
class FixedOnly : public Component {
    TF_COMPONENT(FixedOnly, Component)
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};
TF_DEFINE_COMPONENT(FixedOnly)

// No per-frame callback at all.
class Inert : public Component {
    TF_COMPONENT(Inert, Component)
};
TF_DEFINE_COMPONENT(Inert)

// Inherits its Update from PassProbe without declaring one.
class DerivedProbe : public PassProbe {
    TF_COMPONENT(DerivedProbe, PassProbe)
};
TF_DEFINE_COMPONENT(DerivedProbe)

class WorldPassList : public ::testing::Test {
protected:
    void SetUp() override { g_passCalls.clear(); }
    PassProbe* Probe(const std::string& label, Transform* parent = nullptr) {
        auto* p = world.CreateObject(label, parent)->AddComponent<PassProbe>();
        p->label = label;
        return p;
    }
    // The calls of one frame, after the starts of the objects made so far.
    std::vector<std::string> Frame() {
        g_passCalls.clear();
        world.Step();
        return g_passCalls;
    }
    std::vector<std::string> Updates(const std::vector<std::string>& calls) {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.ends_with(":Update")) out.push_back(c.substr(0, c.size() - 7));
        return out;
    }
    World world;
};

TEST_F(WorldPassList, OnlyComponentsWithTheCallbackAreListed) {
    world.CreateObject("a")->AddComponent<Inert>();
    auto* fixed = world.CreateObject("b")->AddComponent<FixedOnly>();
    Probe("c");
    world.CreateObject("d")->AddComponent<DerivedProbe>()->label = "d";
    world.Step();
    EXPECT_EQ(world.FixedUpdateListSize(), 1u);
    EXPECT_EQ(world.UpdateListSize(), 2u) << "the probe and the class that inherits its Update";
    EXPECT_EQ(world.LateUpdateListSize(), 2u);
    EXPECT_EQ(fixed->fixed, 1);
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"c", "d"}));
}

TEST_F(WorldPassList, DisablingDuringAPassSkipsOnlyThoseNotYetCalled) {
    PassProbe* a = Probe("a");
    PassProbe* b = Probe("b");
    PassProbe* c = Probe("c");
    world.Step();
    // b (called already) disables a, which is behind it, and c, ahead of it; c comes back in LateUpdate's
    // frame only after it is enabled again.
    b->onUpdate = [&] {
        a->SetEnabled(false);
        c->SetEnabled(false);
        b->SetEnabled(false);
        b->SetEnabled(true); // itself, off and on: not called twice
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "b:Late"}));
    b->onUpdate = [&] { c->SetEnabled(true); };
    a->SetEnabled(true);
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"a", "b", "c"})) << "enabled ahead of the pass";
    EXPECT_EQ(world.UpdateListSize(), 3u);
}

TEST_F(WorldPassList, ShowingAParentDuringAPassReachesItsChildrenAhead) {
    PassProbe* first = Probe("first");
    GameObject* parent = world.CreateObject("parent");
    Probe("child", &parent->transform());
    PassProbe* grandchild =
        Probe("grandchild", &world.CreateObject("mid", &parent->transform())->transform());
    world.Step(); // all started
    parent->SetActive(false);
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"first"}));
    EXPECT_FALSE(grandchild->gameObject().activeInHierarchy());
    first->onUpdate = [&] { parent->SetActive(true); };
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"first", "child", "grandchild"}));
    EXPECT_TRUE(grandchild->gameObject().activeInHierarchy());
    // Hiding the middle object hides the grandchild only; moving it to a root shows it again.
    first->onUpdate = nullptr;
    GameObject* mid = &grandchild->transform().parent()->gameObject();
    mid->SetActive(false);
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"first", "child"}));
    grandchild->transform().SetParent(nullptr);
    EXPECT_TRUE(grandchild->gameObject().activeInHierarchy());
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"first", "child", "grandchild"}));
    // Moved under a hidden object it stops again.
    grandchild->transform().SetParent(&mid->transform());
    EXPECT_FALSE(grandchild->gameObject().activeInHierarchy());
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"first", "child"}));
}

TEST_F(WorldPassList, DestroyedDuringAPassGetNoFurtherCalls) {
    PassProbe* a = Probe("a");
    PassProbe* b = Probe("b");
    PassProbe* c = Probe("c");
    Probe("d");
    auto* c2 = c->gameObject().AddComponent<PassProbe>(); // a second one on c, destroyed alone
    c2->label = "c2";
    world.Step();
    a->onUpdate = [&] {
        world.Destroy(&b->gameObject());
        world.Destroy(c2);
    };
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:Update", "c:Update", "d:Update", "a:Late", "c:Late", "d:Late"}));
    EXPECT_EQ(world.UpdateListSize(), 3u);
    // Destroying itself stops its own later calls; the next frame has the rest.
    a->onUpdate = [&] { world.Destroy(&a->gameObject()); };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "c:Update", "d:Update", "c:Late", "d:Late"}));
    EXPECT_EQ(Updates(Frame()), (std::vector<std::string>{"c", "d"}));
}

TEST_F(WorldPassList, ComponentsAddedDuringUpdateStartNextFrameInObjectOrder) {
    PassProbe* a = Probe("a");
    Probe("b");
    world.Step();
    PassProbe* added = nullptr;
    bool once = true;
    a->onUpdate = [&] {
        if (!once) return;
        once = false;
        // Added to the first object: it runs before b from the next frame on, in the object's order.
        added = a->gameObject().AddComponent<PassProbe>();
        added->label = "a2";
        Probe("late");
    };
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "a:Late", "b:Late"}));
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a2:Start", "late:Start", "a:Update", "a2:Update", "b:Update",
                                        "late:Update", "a:Late", "a2:Late", "b:Late", "late:Late"}));
}

TEST_F(WorldPassList, StartWaitsWhileDisabledOrHidden) {
    PassProbe* a = Probe("a");
    a->SetEnabled(false);
    GameObject* hidden = world.CreateObject("hidden");
    Probe("h", &hidden->transform()); // awoken now, hidden before its Start
    hidden->SetActive(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{}));
    EXPECT_EQ(world.UpdateListSize(), 0u);
    a->SetEnabled(true);
    hidden->SetActive(true);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"a:Start", "h:Start", "a:Update", "h:Update", "a:Late", "h:Late"}));
}

} // namespace
