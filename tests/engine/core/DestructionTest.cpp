// Deferred destruction: end of frame, children with parents, handles reading none afterwards, timed
// destroys on the game clock, and destroying from inside callbacks without freeing anything under a caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// Records the order of OnDestroy calls. It lives outside the components because they are gone by
// the time a test reads it, and SetUp empties it because it outlasts each test's world.
std::vector<std::string> g_destroyed;

// Logs its label when destroyed and counts its updates, so a test can tell both who died, in which
// order, and who still ran.
class Mortal : public Component {
    TF_COMPONENT(Mortal, Component)
public:
    std::string label;
    int updates = 0;
    void Update() override { ++updates; }
    void OnDestroy() override { g_destroyed.push_back(label); }
};
TF_DEFINE_COMPONENT(Mortal)

// Checks during LateUpdate that the handles it watches still read as alive.
class Watcher : public Component {
    TF_COMPONENT(Watcher, Component)
public:
    // RefBase lets object and component handles be watched in one list.
    std::vector<RefBase> watched;
    // Starts false, so a LateUpdate that never ran fails the test too. Each frame overwrites it,
    // so it speaks for the latest frame only.
    bool allAliveAtLateUpdate = false;
    void LateUpdate() override {
        allAliveAtLateUpdate = true;
        for (auto& r : watched)
            allAliveAtLateUpdate = allAliveAtLateUpdate && r.GetObject() != nullptr;
    }
};
TF_DEFINE_COMPONENT(Watcher)

// Destroys things from inside its own callbacks.
class Wrecker : public Component {
    TF_COMPONENT(Wrecker, Component)
public:
    enum class Mode {
        DestroySelfInUpdate,
        DestroyImmediateSelfInUpdate,
        DestroyOthersInOnDestroy,
        DestroyImmediateChildInOnDestroy
    };
    Mode mode = Mode::DestroySelfInUpdate;
    // May stay empty; Destroy is then called with null, which the world ignores.
    Ref<GameObject> other;
    // A template that must stay alive as long as this component may still be destroyed.
    const GameObject* spawnOnDestroy = nullptr;
    // Written after the destroy calls in Update, so the component's memory has to outlast them.
    std::string note = "alive";
    int updates = 0;
    void Update() override {
        ++updates;
        if (mode == Mode::DestroySelfInUpdate) {
            world()->Destroy(&gameObject());
            world()->Destroy(&gameObject()); // twice is harmless
            note = "destroy requested";      // our memory is still ours until the end of the frame
        } else if (mode == Mode::DestroyImmediateSelfInUpdate) {
            world()->DestroyImmediate(&gameObject());
            note = "destroyed at once"; // must not write into freed memory
        }
    }
    void OnDestroy() override {
        // Logged before anything else is destroyed, so "wrecker" comes ahead of whatever this
        // callback brings down.
        g_destroyed.push_back("wrecker");
        // The child is destroyed while its parent is already being torn down, so the same child is
        // reached by two paths and must still get a single OnDestroy.
        if (mode == Mode::DestroyImmediateChildInOnDestroy && transform().childCount() > 0)
            world()->DestroyImmediate(&transform().GetChild(0)->gameObject());
        if (mode != Mode::DestroyOthersInOnDestroy) return;
        world()->Destroy(other.Get());
        world()->Destroy(&gameObject()); // already being destroyed
        // Creates an object in the middle of destruction, so the world has to cope with its object
        // list growing at that point.
        if (spawnOnDestroy) world()->Instantiate(*spawnOnDestroy);
    }
};
TF_DEFINE_COMPONENT(Wrecker)

class Destruction : public ::testing::Test {
protected:
    void SetUp() override {
        g_destroyed.clear();
        // The log is shared by all tests; clearing it lets a test count its own warnings from
        // zero.
        Log::Clear();
    }
    // The label repeats the object's name, so entries in g_destroyed can be matched to objects.
    // The world owns the result; the pointer must not be used after the object is destroyed.
    GameObject* MakeMortal(const std::string& name, Transform* parent = nullptr) {
        GameObject* o = world.CreateObject(name, parent);
        o->AddComponent<Mortal>()->label = name;
        return o;
    }
    World world;
};

TEST_F(Destruction, HappensAtEndOfFrameWithChildrenAndHandlesReadNoneAfterwards) {
    GameObject* root = MakeMortal("Root");
    GameObject* child = MakeMortal("Child", &root->transform());
    GameObject* grandchild = MakeMortal("Grandchild", &child->transform());
    GameObject* bystander = MakeMortal("Bystander");
    Ref<GameObject> rootRef = root, childRef = child, grandRef = grandchild;
    Ref<Mortal> compRef = root->GetComponent<Mortal>(), childCompRef = child->GetComponent<Mortal>();
    auto* w = bystander->AddComponent<Watcher>();
    w->watched = {rootRef, childRef, grandRef, compRef, childCompRef};
    // A complete frame first, so that all objects are running before the destroy request.
    world.Step();

    // Only the root is named; the child and grandchild have to follow from the hierarchy.
    world.Destroy(root);
    EXPECT_TRUE(rootRef && childRef && grandRef && compRef && childCompRef) << "not before the end of frame";
    EXPECT_TRUE(g_destroyed.empty());
    world.Step();
    // The flag was set again by the second Step, the same frame at whose end the tree was removed.
    EXPECT_TRUE(w->allAliveAtLateUpdate) << "alive through LateUpdate";
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childCompRef);
    EXPECT_EQ(compRef.Get(), nullptr);
    // Parents come before their children, and each object appears once.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"Root", "Child", "Grandchild"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
    EXPECT_EQ(world.FindObjectOfType<Mortal>(), bystander->GetComponent<Mortal>());
}

TEST_F(Destruction, DestroyedChildLeavesItsParent) {
    GameObject* root = MakeMortal("Root");
    GameObject* a = MakeMortal("A", &root->transform());
    MakeMortal("B", &root->transform());
    world.Destroy(a);
    world.Step();
    // The parent's child list closes up, so B moves from index 1 to index 0.
    ASSERT_EQ(root->transform().childCount(), 1);
    EXPECT_EQ(root->transform().GetChild(0)->gameObject().name, "B");
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"A"}));
}

// The delay is 2 game seconds and an unscaled frame is 1/60 second. At scale 2 each frame counts
// as 1/30 second, so 60 frames are enough; at 0.5 it takes 240, and at 0 the clock stands still.
struct TimedCase {
    float timeScale;
    int framesUntilGone; // 0 = never
};

class TimedDestroy : public Destruction, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedDestroy, RunsOnTheScaledGameClock) {
    const TimedCase c = GetParam();
    Ref<GameObject> o = MakeMortal("Timed");
    Time::SetTimeScale(c.timeScale);
    world.Destroy(o.Get(), 2.0f);
    // Stops one frame before the expected end to catch an early destroy; the never case watches
    // 600 frames instead.
    const int horizon = c.framesUntilGone ? c.framesUntilGone - 1 : 600;
    for (int i = 0; i < horizon; ++i)
        world.Step();
    EXPECT_TRUE(o) << "still there after " << horizon << " frames";
    if (c.framesUntilGone) {
        world.Step();
        EXPECT_FALSE(o) << "gone after " << c.framesUntilGone << " frames";
        EXPECT_EQ(g_destroyed, (std::vector<std::string>{"Timed"}));
    }
    // The time scale is static and would otherwise carry over into the next tests. The checks
    // above are EXPECT, which do not leave the function, so this line is reached even when they
    // fail.
    Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimedDestroy,
                         ::testing::Values(TimedCase{1.f, 120}, TimedCase{2.f, 60}, TimedCase{0.5f, 240},
                                           TimedCase{0.f, 0}));

// A later deadline never postpones an earlier one, whichever was asked for first: Late gets 3, 1,
// 2 and dies at 1, Early gets 1, 3 and also dies at 1. A request without delay overrides the
// pending 5 seconds.
TEST_F(Destruction, EarliestOfSeveralRequestsWins) {
    Ref<GameObject> late = MakeMortal("Late"), early = MakeMortal("Early"), now = MakeMortal("Now");
    world.Destroy(late.Get(), 3.f);
    world.Destroy(late.Get(), 1.f);
    world.Destroy(late.Get(), 2.f);
    world.Destroy(early.Get(), 1.f);
    world.Destroy(early.Get(), 3.f);
    world.Destroy(now.Get(), 5.f);
    world.Destroy(now.Get());
    world.Step();
    EXPECT_FALSE(now);
    // One frame has already run, so these 58 bring the total to 59, one short of a second.
    for (int i = 1; i < 59; ++i)
        world.Step();
    EXPECT_TRUE(late && early);
    world.Step(); // frame 60: one second
    EXPECT_FALSE(late);
    EXPECT_FALSE(early);
    EXPECT_EQ(g_destroyed.size(), 3u) << "OnDestroy once each";
}

TEST_F(Destruction, DestroyingAComponentKeepsTheObject) {
    GameObject* o = MakeMortal("Holder");
    Ref<Mortal> m = o->GetComponent<Mortal>();
    auto* w = o->AddComponent<Watcher>();
    world.Destroy(m.Get());
    // The lookup skips the component right after the request, although it is only removed at the
    // end of the frame.
    EXPECT_EQ(o->GetComponent<Mortal>(), nullptr) << "a component pending destruction is not found";
    world.Step();
    EXPECT_FALSE(m);
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"Holder"}));
    // Only the Watcher is left; the object's transform is not part of this list.
    ASSERT_EQ(o->Components().size(), 1u);
    EXPECT_EQ(o->Components()[0].get(), w);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Destruction, DestroyingItselfDuringUpdateIsSafe) {
    GameObject* o = world.CreateObject("Self");
    Ref<Wrecker> w = o->AddComponent<Wrecker>();
    Ref<GameObject> next = MakeMortal("Next");
    world.Step();
    EXPECT_FALSE(w);
    // Update asked twice for the same object, yet there is a single OnDestroy.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"wrecker"}));
    EXPECT_EQ(next->GetComponent<Mortal>()->updates, 1) << "objects after it still ran";
}

TEST_F(Destruction, DestroyImmediateDuringUpdateFreesNothingUnderTheCaller) {
    GameObject* o = world.CreateObject("Self");
    Ref<Wrecker> w = o->AddComponent<Wrecker>();
    // Set after AddComponent but before the first Step, in time for the first Update.
    w->mode = Wrecker::Mode::DestroyImmediateSelfInUpdate;
    Ref<GameObject> next = MakeMortal("Next");
    world.Step();
    EXPECT_FALSE(w);
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"wrecker"}));
    ASSERT_TRUE(next);
    // Removing an object while the world walks its objects must not shift the next one out of its
    // turn.
    EXPECT_EQ(next->GetComponent<Mortal>()->updates, 1) << "no object skipped";
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Destruction, DestroyingOthersAndSpawningInsideOnDestroyIsSafe) {
    GameObject* tpl = world.CreateTemplate("Debris");
    tpl->AddComponent<Mortal>()->label = "Debris";
    GameObject* o = world.CreateObject("Bomb");
    auto* w = o->AddComponent<Wrecker>();
    w->mode = Wrecker::Mode::DestroyOthersInOnDestroy;
    Ref<GameObject> other = MakeMortal("Other");
    w->other = other;
    w->spawnOnDestroy = tpl;
    world.Step();
    // The end of the next frame runs the Bomb's OnDestroy, which asks for Other to be destroyed
    // and spawns Debris. That new request must be handled in the same pass instead of waiting for
    // another frame.
    world.Destroy(o);
    world.Step();
    EXPECT_FALSE(other) << "destroyed from OnDestroy in the same frame";
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"wrecker", "Other"}));
    // Other is gone by now, so the Mortal found must be the spawned one, which survives the pass
    // that created it.
    ASSERT_NE(world.FindObjectOfType<Mortal>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Mortal>()->label, "Debris");
}

TEST_F(Destruction, DestroyImmediateOfAChildFromOnDestroyIsSafe) {
    GameObject* parent = world.CreateObject("Parent");
    parent->AddComponent<Wrecker>()->mode = Wrecker::Mode::DestroyImmediateChildInOnDestroy;
    Ref<GameObject> child = MakeMortal("Child", &parent->transform());
    MakeMortal("Grandchild", &child->transform());
    world.Step();
    // Called outside of a frame, so everything must be gone on return; no Step follows before the
    // checks.
    world.DestroyImmediate(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"wrecker", "Child", "Grandchild"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(Destruction, TeardownWhileOnDestroySpawnsIsSafe) {
    g_destroyed.clear();
    {
        // A separate world whose scope ends inside the test, so that its destructor runs before
        // the log is read.
        World w;
        GameObject* tpl = w.CreateTemplate("Debris");
        tpl->AddComponent<Mortal>()->label = "Debris";
        for (int i = 0; i < 8; ++i) {
            auto* wr = w.CreateObject("Bomb")->AddComponent<Wrecker>();
            wr->mode = Wrecker::Mode::DestroyOthersInOnDestroy;
            wr->spawnOnDestroy = tpl;
        }
        w.Step();
    }
    // Only the wreckers are counted, so the test leaves open how many spawned Debris objects get
    // an OnDestroy during teardown.
    EXPECT_EQ(std::count(g_destroyed.begin(), g_destroyed.end(), "wrecker"), 8);
}

TEST_F(Destruction, DestroyOfNothingOrTemplatesIsRefused) {
    // Null is ignored silently: the single warning counted below belongs to the template.
    world.Destroy(nullptr);
    GameObject* tpl = world.CreateTemplate("Tpl");
    // Keeps the expected warning off stderr; it is still recorded and counted.
    Log::SetStderrLevel(LogLevel::Warning, false);
    world.Destroy(tpl);
    Log::SetStderrLevel(LogLevel::Warning, true);
    world.Step();
    EXPECT_EQ(world.FindTemplate("Tpl"), tpl);
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
    // Destroy refuses a template, while DestroyImmediate does remove it.
    world.DestroyImmediate(tpl);
    EXPECT_EQ(world.FindTemplate("Tpl"), nullptr);
}

TEST_F(Destruction, InactiveNeverAwokenObjectsGetNoOnDestroy) {
    GameObject* tpl = world.CreateTemplate("Tpl");
    tpl->AddComponent<Mortal>()->label = "Sleeper";
    // The copy inherits the inactive state, so it never wakes up and has no OnDestroy to balance.
    tpl->SetActive(false);
    Ref<GameObject> copy = world.Instantiate(*tpl);
    world.Destroy(copy.Get());
    world.Step();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(g_destroyed.empty());
}

} // namespace

// Kept outside the component so it can be read after the child is freed. It is never reset on its
// own, so the test sets it to 0 before use.
int g_childUpdates = 0;
class CountingChild : public Component {
    TF_COMPONENT(CountingChild, Component)
public:
    void Update() override { ++g_childUpdates; }
};
TF_DEFINE_COMPONENT(CountingChild)

TEST_F(Destruction, ChildrenOfADoomedParentGetNoMoreUpdatesThatFrame) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    auto* c = child->AddComponent<CountingChild>();
    g_childUpdates = 0;
    world.Step();
    EXPECT_EQ(g_childUpdates, 1);
    world.Destroy(parent);
    // The pending mark spreads from the parent to the child and its components at once, which is
    // what lets the next frame skip their updates.
    EXPECT_TRUE(child->IsDestroyPending());
    EXPECT_TRUE(c->IsDestroyPending());
    EXPECT_EQ(world.Find("child"), nullptr) << "a dying tree is not found any more";
    Ref<CountingChild> handle(c);
    world.Step();
    EXPECT_EQ(g_childUpdates, 1) << "the child of a destroyed parent gets no Update in its last frame";
    EXPECT_FALSE(handle) << "gone at the end of the frame";
}
