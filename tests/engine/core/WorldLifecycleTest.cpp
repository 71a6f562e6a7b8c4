// Lifecycle of components in the World: when Awake, OnEnable, Start and the per-frame calls run, and the
// order of the phases inside one frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// One list shared by probes, systems and routines, so entries from different sources can be
// compared by order. It is global and has to be cleared for each test, or entries of an earlier
// one would show up.
std::vector<std::string> g_order;

// Records every callback as "label:Callback" into g_order.
class Probe : public Component {
    TF_COMPONENT(Probe, Component)
public:
    std::string label = "P";
    // Stays -1 until Awake has run. The search includes inactive objects but not templates, so the
    // value tells how much of the scene existed at that moment.
    int awakeSawObjects = -1; // probes found by FindObjectsOfType when Awake ran
    World::Phase phaseAtUpdate = World::Phase::Idle;
    World::Phase phaseAtLate = World::Phase::Idle;
    float deltaAtUpdate = -1;

    void VisitFields(FieldVisitor& v) override {
        Super::VisitFields(v);
        v("label", label);
    }
    // Registers the name that p->Invoke("Mark", ...) looks up; the recorded entry reads "Invoke",
    // not "Mark".
    static void DeclareOperations(OpTable<Probe>& t) { t.Add("Mark", &Probe::Mark); }
    void Mark() { Record("Invoke"); }
    void Record(const std::string& what) { g_order.push_back(label + ":" + what); }

    void Awake() override {
        awakeSawObjects = static_cast<int>(world()->FindObjectsOfType<Probe>(true).size());
        Record("Awake");
    }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        phaseAtUpdate = world()->CurrentPhase();
        // Kept so that a test can check the delta that Update really saw, such as 0 at time scale
        // zero.
        deltaAtUpdate = Time::DeltaTime();
        Record("Update");
    }
    void LateUpdate() override {
        phaseAtLate = world()->CurrentPhase();
        Record("LateUpdate");
    }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool p) override { Record(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Record(f ? "Focus" : "Blur"); }
};
TF_DEFINE_COMPONENT(Probe)

// Sees the system phases of the frame.
class ProbeSystem : public WorldSystem {
public:
    void PhysicsStep(float) override { g_order.push_back("sys:PhysicsStep"); }
    void DeliverContacts() override { g_order.push_back("sys:DeliverContacts"); }
    void AnimationStep(float) override { g_order.push_back("sys:AnimationStep"); }
    void EndOfFrame() override { g_order.push_back("sys:EndOfFrame"); }
};

Routine RecordEachFrame(Probe* p) {
    for (;;) {
        // Yielding before the first record means that starting the routine adds no entry. It never
        // ends by itself and holds a plain pointer, so it must be stopped before the probe goes
        // away.
        co_yield NextFrame{};
        p->Record("Routine");
    }
}

// Creates another object from its Update, once.
class Spawner : public Component {
    TF_COMPONENT(Spawner, Component)
public:
    const GameObject* original = nullptr;
    Ref<GameObject> spawned;
    void Update() override {
        // The Ref is the "once" guard. It turns false when its target is destroyed, so losing the
        // spawned object would cause another to be made.
        if (original && !spawned) spawned = world()->Instantiate(*original);
    }
};
TF_DEFINE_COMPONENT(Spawner)

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_order.clear();
        Log::Clear();
    }
    // The label is set only after AddComponent. On a live object Awake and OnEnable have already
    // run by then and are recorded under the default "P", so Of("Off") would not show them. During
    // a scene build Awake is held back and the label arrives in time.
    Probe* Make(const std::string& name, GameObject** out = nullptr) {
        GameObject* o = world.CreateObject(name);
        auto* p = o->AddComponent<Probe>();
        p->label = name;
        if (out) *out = o;
        return p;
    }
    // g_order entries starting with "label:".
    static std::vector<std::string> Of(const std::string& label) {
        std::vector<std::string> out;
        // rfind from position 0 is a prefix test. The colon keeps "K" from matching "Kid:Awake",
        // and the cut drops label and colon, so "K:Start" gives "Start".
        for (auto& e : g_order)
            if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
        return out;
    }
    World world;
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideInstantiateStartAtNextFrame) {
    GameObject* tpl = world.CreateTemplate("Knight");
    // A template runs no Awake, so the label is in place before any callback and the clone records
    // as "K" from its first entry.
    tpl->AddComponent<Probe>()->label = "K";
    EXPECT_TRUE(g_order.empty()) << "templates are never awoken";

    world.Instantiate(*tpl);
    // Checked before any Step: both calls have happened by the time Instantiate returns, while
    // Start is still to come.
    EXPECT_EQ(g_order, (Calls{"K:Awake", "K:OnEnable"}));

    world.Step();
    EXPECT_EQ(Of("K"), (Calls{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
    world.Step();
    EXPECT_EQ(Of("K"), (Calls{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                              "FixedUpdate", "Update", "LateUpdate"}))
        << "Start runs once";
}

TEST_F(Lifecycle, AddComponentAwakesAtOnceOnlyOnAnActiveObject) {
    GameObject* live = world.CreateObject("Live");
    live->AddComponent<Probe>();
    // The label was never changed, so the entries carry the default "P".
    EXPECT_EQ(g_order, (Calls{"P:Awake", "P:OnEnable"}));
    g_order.clear();

    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    // Nothing runs on an inactive object, so here the label "H" is set before the first Awake can
    // record.
    hidden->AddComponent<Probe>()->label = "H";
    EXPECT_TRUE(Of("H").empty());
    world.Step();
    EXPECT_TRUE(Of("H").empty()) << "inactive objects get no calls";
    hidden->SetActive(true);
    EXPECT_EQ(Of("H"), (Calls{"Awake", "OnEnable"}));
    // Activation gave Awake and OnEnable at once, but Start still waits for the next frame, as it
    // does for a new object.
    world.Step();
    EXPECT_EQ(Of("H"), (Calls{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, SceneBuildCreatesEveryObjectBeforeAnyAwake) {
    world.BeginSceneBuild();
    Probe* a = Make("A");
    GameObject* tpl = world.CreateTemplate("Tpl");
    tpl->AddComponent<Probe>()->label = "C";
    GameObject* parent = nullptr;
    Probe* b = Make("B", &parent);
    // Instantiating inside the build adds C under B. Its Awake must wait as well, although a clone
    // is normally awoken inside Instantiate.
    GameObject* c = world.Instantiate(*tpl, std::nullopt, std::nullopt, &parent->transform());
    EXPECT_TRUE(g_order.empty()) << "Awake is held back while the scene is built";
    world.EndSceneBuild();

    // Even A, created first, sees all of A, B and C. The template's own Probe is not counted, or
    // the value would be 4.
    EXPECT_EQ(a->awakeSawObjects, 3);
    EXPECT_EQ(b->awakeSawObjects, 3);
    EXPECT_EQ(c->GetComponent<Probe>()->awakeSawObjects, 3);
    for (const char* l : {"A", "B", "C"})
        EXPECT_EQ(Of(l), (Calls{"Awake", "OnEnable"})) << l;
}

TEST_F(Lifecycle, FrameRunsPhasesInOrder) {
    ProbeSystem sys;
    world.AddSystem(&sys);
    Probe* p = Make("P");
    Probe* victim = Make("V");
    victim->SetEnabled(false); // only its OnDestroy is of interest
    // The delay is shorter than a frame, so the call falls due in the first Step and can be placed
    // among the phases.
    p->Invoke("Mark", 0.001f);
    p->StartRoutine(RecordEachFrame(p));
    // Drops the Awake, OnEnable and OnDisable entries of the setup, so the list below holds one
    // frame and nothing else.
    g_order.clear();

    // Requested before the frame, yet OnDestroy is expected only after LateUpdate: destruction
    // waits for its own place near the end of the frame.
    world.Destroy(&victim->gameObject());
    world.Step();
    EXPECT_EQ(g_order, (Calls{"P:Start", "P:FixedUpdate", "sys:PhysicsStep", "sys:DeliverContacts",
                              "P:Update", "P:Invoke", "P:Routine", "sys:AnimationStep", "P:LateUpdate",
                              "V:OnDestroy", "sys:EndOfFrame"}));
    EXPECT_EQ(p->phaseAtUpdate, World::Phase::Update);
    EXPECT_EQ(p->phaseAtLate, World::Phase::LateUpdate);
    // The phase must fall back to Idle when Step returns, or code running between frames would
    // take itself to be inside one.
    EXPECT_EQ(world.CurrentPhase(), World::Phase::Idle);
    // The system is a local and dies before the fixture's World, which would otherwise be left
    // with a pointer to it.
    world.RemoveSystem(&sys);
}

TEST_F(Lifecycle, TimeScaleZeroSkipsFixedUpdateAndPhysics) {
    ProbeSystem sys;
    world.AddSystem(&sys);
    Probe* p = Make("P");
    // Set before the first Step, so no game time has passed at all and the exact comparison with
    // 0.0 below holds.
    Time::SetTimeScale(0);
    g_order.clear();
    world.Step();
    world.Step();
    // A frozen game still runs Start, Update, animation and LateUpdate. Only FixedUpdate, the
    // physics step and contact delivery drop out.
    EXPECT_EQ(g_order, (Calls{"P:Start", "P:Update", "sys:AnimationStep", "P:LateUpdate", "sys:EndOfFrame",
                              "P:Update", "sys:AnimationStep", "P:LateUpdate", "sys:EndOfFrame"}));
    EXPECT_EQ(p->deltaAtUpdate, 0.f);
    EXPECT_EQ(Time::GameTime(), 0.0);
    // Unscaled time moves on regardless, so anything timed by it goes on while the game stands
    // still.
    EXPECT_GT(Time::UnscaledTime(), 0.0);
    Time::SetTimeScale(1);
    world.RemoveSystem(&sys);
}

TEST_F(Lifecycle, HiddenObjectsAndDisabledComponentsGetNoFrameCalls) {
    GameObject* parent = nullptr;
    Make("Parent", &parent);
    GameObject* child = world.CreateObject("Child", &parent->transform());
    child->AddComponent<Probe>()->label = "Child";
    Probe* off = Make("Off");
    off->SetEnabled(false);
    GameObject* hidden = nullptr;
    Make("Hidden", &hidden);
    // One normal frame gets Start out of the way, so silence later is not just a Start that had
    // yet to come.
    world.Step();

    parent->SetActive(false);
    hidden->SetActive(false);
    // Hiding the objects records OnDisable at once, so the list is cleared after it and not
    // before.
    g_order.clear();
    for (int i = 0; i < 3; ++i)
        world.Step();
    EXPECT_TRUE(g_order.empty()) << ::testing::PrintToString(g_order);
    EXPECT_FALSE(child->activeInHierarchy());
    // Hiding the parent leaves the child's own flag set; the child falls silent only through the
    // hierarchy.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, StartWaitsUntilTheComponentIsEnabled) {
    Probe* p = Make("P");
    p->SetEnabled(false);
    // Awake and OnEnable ran on the enabled component when it was added. Start had not run by then
    // and stays pending through the two steps below. The name "P" equals the default label, so
    // Of() catches these early calls too.
    EXPECT_EQ(Of("P"), (Calls{"Awake", "OnEnable", "OnDisable"}));
    world.Step();
    world.Step();
    EXPECT_EQ(Of("P").size(), 3u);
    p->SetEnabled(true);
    world.Step();
    EXPECT_EQ(Of("P"), (Calls{"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "FixedUpdate", "Update",
                              "LateUpdate"}));
}

TEST_F(Lifecycle, DeactivateDisablesAndStopsRoutinesReactivateEnables) {
    GameObject* o = nullptr;
    Probe* p = Make("P", &o);
    p->StartRoutine(RecordEachFrame(p));
    world.Step();
    g_order.clear();

    o->SetActive(false);
    EXPECT_EQ(g_order, (Calls{"P:OnDisable"}));
    // Switched off and on again within the same frame: the routine is dropped at deactivation
    // itself and does not need a frame to pass first.
    o->SetActive(true);
    world.Step();
    EXPECT_EQ(g_order, (Calls{"P:OnDisable", "P:OnEnable", "P:FixedUpdate", "P:Update", "P:LateUpdate"}))
        << "no second Awake or Start, and the routine did not come back";
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Lifecycle, InactiveCloneIsAwokenWhenFirstActivated) {
    GameObject* tpl = world.CreateTemplate("Tpl");
    tpl->AddComponent<Probe>()->label = "T";
    tpl->SetActive(false);
    // The copy takes over the inactive state, so Instantiate skips Awake and leaves it to the
    // first activation.
    GameObject* copy = world.Instantiate(*tpl);
    EXPECT_FALSE(copy->activeSelf());
    world.Step();
    EXPECT_TRUE(g_order.empty());
    copy->SetActive(true);
    EXPECT_EQ(g_order, (Calls{"T:Awake", "T:OnEnable"}));
    // A second round of switching brings only OnDisable and OnEnable, since Awake runs once in a
    // component's life.
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_EQ(g_order, (Calls{"T:Awake", "T:OnEnable", "T:OnDisable", "T:OnEnable"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameJoinFromTheNextFrame) {
    GameObject* tpl = world.CreateTemplate("Tpl");
    tpl->AddComponent<Probe>()->label = "New";
    GameObject* s = world.CreateObject("Spawner");
    auto* spawner = s->AddComponent<Spawner>();
    spawner->original = tpl;
    world.Step();
    ASSERT_TRUE(spawner->spawned);
    // The clone is made during Update, and LateUpdate of the same frame comes later but must pass
    // it by. The first full round of calls, starting with Start, belongs to the next frame.
    EXPECT_EQ(Of("New"), (Calls{"Awake", "OnEnable"}));
    world.Step();
    EXPECT_EQ(Of("New"), (Calls{"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"}));
}

TEST_F(Lifecycle, ApplicationPauseAndFocusReachEveryComponent) {
    Make("Plain");
    Make("Disabled")->SetEnabled(false);
    GameObject* hidden = nullptr;
    Make("Hidden", &hidden);
    hidden->SetActive(false);
    GameObject* kept = nullptr;
    Make("Kept", &kept);
    // A persistent object is included to show that these messages reach it as well as the scene's
    // own objects.
    world.DontDestroyOnLoad(kept);
    world.Step();
    g_order.clear();

    // True means paused and false means focus lost, so each probe should record "Pause" and then
    // "Blur", even when disabled or hidden.
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    for (const char* l : {"Plain", "Disabled", "Hidden", "Kept"})
        EXPECT_EQ(Of(l), (Calls{"Pause", "Blur"})) << l;
}

TEST_F(Lifecycle, AwakeOfAClonedChildSeesItsParentAndSiblings) {
    GameObject* tpl = world.CreateTemplate("Root");
    GameObject* kid = world.CreateTemplateChild("Kid", &tpl->transform());
    kid->AddComponent<Probe>()->label = "Kid";
    world.CreateTemplateChild("Sibling", &tpl->transform())->AddComponent<Probe>()->label = "Sib";
    GameObject* copy = world.Instantiate(*tpl);
    ASSERT_EQ(copy->transform().childCount(), 2);
    // Kid is child 0 and Sibling comes after it, so a count of 2 in Kid's Awake means that the
    // later sibling was already there. The two template probes are not counted.
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<Probe>()->awakeSawObjects, 2)
        << "the whole copy exists before its first Awake";
}

TEST_F(Lifecycle, SystemsMayRemoveThemselvesDuringAPass) {
    struct Leaver : WorldSystem {
        World* w = nullptr;
        int ends = 0;
        void EndOfFrame() override {
            ++ends;
            // Removes itself while the World is still going through its systems in this very
            // phase.
            w->RemoveSystem(this);
        }
    };
    struct Stayer : WorldSystem {
        int ends = 0;
        void EndOfFrame() override { ++ends; }
    };
    Leaver leaver;
    leaver.w = &world;
    Stayer a, b;
    // Added first on purpose. If removal simply moved the later systems up by one, the pass would
    // step over a, which would then end with 1 instead of 2.
    world.AddSystem(&leaver);
    world.AddSystem(&a);
    world.AddSystem(&b);
    world.Step();
    world.Step();
    EXPECT_EQ(leaver.ends, 1);
    EXPECT_EQ(a.ends, 2) << "the system after a leaving one is not skipped";
    EXPECT_EQ(b.ends, 2);
    EXPECT_EQ(world.Systems().size(), 2u);
    world.RemoveSystem(&a);
    world.RemoveSystem(&b);
}

// Needs no fixture, because the test depends on which World is made and destroyed when. The
// unique_ptrs let first die before second, the reverse of what locals would do.
TEST(WorldCurrent, FallsBackToAWorldThatIsStillAlive) {
    World outer;
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>(); // made current while `first` is alive
    first.reset();
    // When second goes, the World that was current before it is already destroyed, so the fallback
    // has to skip it and settle on outer.
    second.reset();
    EXPECT_EQ(World::Current(), &outer);
    outer.Step();
    Log::Info("the log clock reads the current World"); // must not touch a destroyed one
    // The time stamp must equal outer's clock after its one Step, which shows that the log follows
    // the World now current.
    EXPECT_EQ(Log::Lines().back().gameTime, outer.time().time);
}

} // namespace
