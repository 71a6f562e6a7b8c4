// Delayed calls of named operations and routines, on the game clock under different time scales.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace tf;

namespace {

// Counts its operation calls and remembers the frame of each.
class Caller : public Component {
    TF_COMPONENT(Caller, Component)
public:
    // The tests compare these with absolute frame numbers, so they rely on the count standing at 0
    // when a test begins; the first Step is then frame 1.
    std::vector<int64_t> pingFrames;
    std::vector<int> args;
    int pongs = 0;
    bool startRoutineInUpdate = false;
    std::vector<std::string>* trace = nullptr;
    // Invoke and CancelInvoke take the names given here as strings, so a name used in a test has
    // to match an entry of this table.
    static void DeclareOperations(OpTable<Caller>& t) {
        t.Add("Ping", &Caller::Ping);
        t.Add("Pong", &Caller::Pong);
        t.Add("Arg", &Caller::Arg);
        t.Add("StopPinging", &Caller::StopPinging);
    }
    void Ping() { pingFrames.push_back(Time::FrameCount()); }
    void Pong() { ++pongs; }
    void Arg(int v) { args.push_back(v); }
    // Runs as a delayed call itself, so it cancels "Ping" while the world is working through due
    // calls.
    void StopPinging() { CancelInvoke("Ping"); }
    void Update() override;
};
TF_DEFINE_COMPONENT(Caller)

Routine Steps(std::vector<std::string>* trace) {
    trace->push_back("first");
    co_yield NextFrame{};
    trace->push_back("frame " + std::to_string(Time::FrameCount()));
    co_yield NextFrame{};
    trace->push_back("frame " + std::to_string(Time::FrameCount()));
}

void Caller::Update() {
    if (startRoutineInUpdate) {
        // Cleared before the start so that later frames do not start a second routine.
        startRoutineInUpdate = false;
        StartRoutine(Steps(trace));
    }
}

// Waits once on the clock chosen by realtime, then stores the frame in which it went on. The
// vector behind marks must outlive the routine.
Routine WaitThenMark(std::vector<int64_t>* marks, float seconds, bool realtime) {
    if (realtime)
        co_yield WaitRealtime{seconds};
    else
        co_yield WaitSeconds{seconds};
    marks->push_back(Time::FrameCount());
}

Routine Forever(int* ticks) {
    // Has no end of its own, so it runs until it is stopped or its owner goes away.
    for (;;) {
        // Counts before it yields: the value is 1 as soon as StartRoutine returns and n + 1 after
        // n more frames.
        ++*ticks;
        co_yield NextFrame{};
    }
}

Routine Inner(std::vector<std::string>* trace) {
    trace->push_back("inner start");
    co_yield NextFrame{};
    trace->push_back("inner frame " + std::to_string(Time::FrameCount()));
    co_yield WaitSeconds{0.05f}; // three frames
    // The wait begins in frame 1 and takes three frames, so this reads "inner end 4" in the nested
    // test.
    trace->push_back("inner end " + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>* trace) {
    trace->push_back("outer start");
    // Yielding a routine instead of a wait suspends this one until the inner one has finished.
    co_yield Inner(trace);
    trace->push_back("outer end " + std::to_string(Time::FrameCount()));
}

Routine Throws(int* reached, bool atOnce) {
    // With atOnce the exception leaves the first part, while StartRoutine is still running it;
    // otherwise it comes one frame later, out of the world's step.
    if (!atOnce) co_yield NextFrame{};
    ++*reached;
    throw std::runtime_error("catapult jammed");
}

class Delayed : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is static, so lines of earlier tests would otherwise be part of the counts
        // checked here.
        Log::Clear();
        caller = world.CreateObject("Caller")->AddComponent<Caller>();
    }
    // The time scale is static too and outlives the world; without the reset a test that sets it
    // to 0 would stop the clock for the next one.
    void TearDown() override { Time::SetTimeScale(1); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Step();
    }
    World world;
    Caller* caller = nullptr;
};

// A time scale and the frame in which something due after one second must happen. At 60 frames a
// second that is 60 / timeScale.
struct ScaleCase {
    float timeScale;
    int64_t expectedFrame; // -1: never (checked over 600 frames)
};

class DelayedByScale : public Delayed, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DelayedByScale, OneSecondCallFiresOnTheScaledClock) {
    Time::SetTimeScale(GetParam().timeScale);
    caller->Invoke("Ping", 1.0f);
    // 600 frames are ten unscaled seconds, far beyond the latest expected frame, so this also
    // shows that the call does not come twice.
    Run(600);
    if (GetParam().expectedFrame < 0)
        EXPECT_TRUE(caller->pingFrames.empty());
    else
        EXPECT_EQ(caller->pingFrames, std::vector<int64_t>{GetParam().expectedFrame});
}

TEST_P(DelayedByScale, WaitSecondsResumesOnTheScaledClock) {
    Time::SetTimeScale(GetParam().timeScale);
    std::vector<int64_t> marks;
    caller->StartRoutine(WaitThenMark(&marks, 1.0f, false));
    Run(600);
    if (GetParam().expectedFrame < 0)
        EXPECT_TRUE(marks.empty());
    else
        EXPECT_EQ(marks, std::vector<int64_t>{GetParam().expectedFrame});
}

// At scale 2 each frame counts for 2/60 s, so one second is over after 30 frames; at scale 0 the
// clock stands still and nothing comes due.
INSTANTIATE_TEST_SUITE_P(Scales, DelayedByScale,
                         ::testing::Values(ScaleCase{1.f, 60}, ScaleCase{2.f, 30}, ScaleCase{0.f, -1}));

TEST_F(Delayed, SameNameCallsAreIndependentAndZeroDelayCallsAtOnce) {
    caller->Invoke("Ping", 0.5f);
    caller->Invoke("Ping", 1.0f);
    // The argument 7 is handed on to Arg. The check comes before any Run, so the call must have
    // happened inside Invoke.
    caller->Invoke("Arg", 0.f, 7);
    EXPECT_EQ(caller->args, std::vector<int>{7}) << "a delay of 0 calls at once";
    Run(60);
    EXPECT_EQ(caller->pingFrames, (std::vector<int64_t>{30, 60}));
    EXPECT_FALSE(caller->IsInvoking("Ping"));
}

TEST_F(Delayed, InvokeRepeatingCallsEveryPeriodUntilCancelled) {
    caller->InvokeRepeating("Ping", 0.5f, 0.25f);
    EXPECT_TRUE(caller->IsInvoking("Ping"));
    EXPECT_FALSE(caller->IsInvoking("Pong"));
    Run(75);
    // The first call comes after 0.5 s, in frame 30, and the period of 0.25 s is 15 frames: 45,
    // 60, 75. Run(75) ends exactly on the fourth.
    EXPECT_EQ(caller->pingFrames, (std::vector<int64_t>{30, 45, 60, 75}));
    caller->CancelInvoke("Ping");
    EXPECT_FALSE(caller->IsInvoking("Ping"));
    // Long enough for four more calls had the cancel not worked.
    Run(60);
    EXPECT_EQ(caller->pingFrames.size(), 4u);
}

TEST_F(Delayed, CancelByNameKeepsOthersCancelAllStopsEverything) {
    caller->Invoke("Ping", 0.5f);
    caller->Invoke("Pong", 0.5f);
    // Two "Pong" entries are now pending, one due in frame 30 and one first due in frame 60, so
    // after 30 frames the name still counts as invoking.
    caller->InvokeRepeating("Pong", 1.f, 1.f);
    caller->CancelInvoke("Ping");
    Run(30);
    EXPECT_TRUE(caller->pingFrames.empty());
    EXPECT_EQ(caller->pongs, 1);
    EXPECT_TRUE(caller->IsInvoking("Pong"));
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking("Pong"));
    Run(120);
    EXPECT_EQ(caller->pongs, 1);
}

TEST_F(Delayed, ARepeatingCallCanBeCancelledByAnotherCall) {
    caller->InvokeRepeating("Ping", 0.25f, 0.25f);
    // 0.6 s is frame 36, between the second "Ping" in frame 30 and the third that would come in
    // frame 45.
    caller->Invoke("StopPinging", 0.6f);
    Run(120);
    EXPECT_EQ(caller->pingFrames, (std::vector<int64_t>{15, 30}));
}

TEST_F(Delayed, CallsDieWithTheirComponentOrObject) {
    GameObject* other = world.CreateObject("Other");
    auto* byComponent = other->AddComponent<Caller>();
    auto* sibling = other->AddComponent<Caller>();
    byComponent->Invoke("Ping", 0.5f);
    sibling->Invoke("Ping", 0.5f);
    caller->InvokeRepeating("Ping", 0.1f, 0.1f);
    world.Destroy(byComponent);
    world.Destroy(&caller->gameObject());
    // Destroy takes effect during a step, so one frame has to pass before the count shows what is
    // left: the call of sibling.
    Run(1);
    EXPECT_EQ(world.PendingInvokeCount(), 1u);
    Run(60);
    EXPECT_EQ(sibling->pingFrames.size(), 1u);
    EXPECT_EQ(world.PendingInvokeCount(), 0u);
}

TEST_F(Delayed, TemplatesScheduleNothing) {
    GameObject* tpl = world.CreateTemplate("Tpl");
    auto* c = tpl->AddComponent<Caller>();
    // On a live object a delay of 0 calls at once; on a template even that must not reach Ping.
    c->Invoke("Ping", 0.f);
    c->Invoke("Ping", 0.1f);
    EXPECT_TRUE(c->pingFrames.empty());
    EXPECT_EQ(world.PendingInvokeCount(), 0u);
}

// ------------------------------------------------------------------------------------------ routines

using Trace = std::vector<std::string>;

TEST_F(Delayed, RoutineRunsItsFirstPartInsideStartRoutineThenOncePerFrame) {
    Trace trace;
    // An id of 0 is what StartRoutine gives when no routine is left running, so a real one must
    // differ.
    int id = caller->StartRoutine(Steps(&trace));
    EXPECT_NE(id, 0);
    EXPECT_EQ(trace, Trace{"first"});
    // Two yields need two frames; the third shows that the finished routine adds nothing more and
    // is dropped from the count.
    Run(3);
    EXPECT_EQ(trace, (Trace{"first", "frame 1", "frame 2"}));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Delayed, RoutineStartedDuringUpdateResumesTheNextFrame) {
    Trace trace;
    caller->trace = &trace;
    // Update starts the routine in frame 1. Its next part must wait for frame 2 and not run later
    // in the same frame.
    caller->startRoutineInUpdate = true;
    Run(3);
    EXPECT_EQ(trace, (Trace{"first", "frame 2", "frame 3"}));
}

TEST_F(Delayed, WaitRealtimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0);
    std::vector<int64_t> marks;
    caller->StartRoutine(WaitThenMark(&marks, 0.5f, true));
    Run(40);
    EXPECT_EQ(marks, std::vector<int64_t>{30});
}

TEST_F(Delayed, WaitUntilResumesOnceTheConditionHolds) {
    bool gate = false;
    int after = 0;
    // The lambda captures nothing and takes pointers as parameters, because a coroutine copies its
    // parameters into its own frame but not the captures of the lambda.
    auto waiter = [](bool* g, int* a) -> Routine {
        co_yield WaitUntil{[g] { return *g; }};
        ++*a;
    };
    caller->StartRoutine(waiter(&gate, &after));
    Run(5);
    EXPECT_EQ(after, 0);
    gate = true;
    Run(1);
    EXPECT_EQ(after, 1);
}

TEST_F(Delayed, NestedRoutineRunsToTheEndBeforeTheOuterGoesOn) {
    Trace trace;
    caller->StartRoutine(Outer(&trace));
    EXPECT_EQ(trace, (Trace{"outer start", "inner start"}));
    Run(6);
    EXPECT_EQ(trace, (Trace{"outer start", "inner start", "inner frame 1", "inner end 4", "outer end 4"}))
        << "the outer one goes on in the frame the inner one ends";
}

TEST_F(Delayed, StopRoutineAndStopAllRoutines) {
    int a = 0, b = 0, c = 0;
    int idA = caller->StartRoutine(Forever(&a));
    caller->StartRoutine(Forever(&b));
    // A second component on the same object shows that StopAllRoutines goes by component and not
    // by object.
    auto* other = caller->gameObject().AddComponent<Caller>();
    other->StartRoutine(Forever(&c));
    Run(2);
    EXPECT_EQ(a, 3);
    caller->StopRoutine(idA);
    Run(2);
    EXPECT_EQ(a, 3);
    // One tick at the start and one in each of four frames; stopping the first routine did not
    // touch this one.
    EXPECT_EQ(b, 5);
    caller->StopAllRoutines();
    Run(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 7) << "another component's routines go on";
}

TEST_F(Delayed, RoutinesDieWithTheOwnerAndWhenTheObjectIsDeactivated) {
    int owned = 0, hidden = 0;
    GameObject* doomed = world.CreateObject("Doomed");
    doomed->AddComponent<Caller>()->StartRoutine(Forever(&owned));
    caller->StartRoutine(Forever(&hidden));
    world.Destroy(doomed);
    // Deactivation stops the routine at once, so hidden keeps the 1 from its start, while the
    // destroyed object still gets one frame.
    caller->gameObject().SetActive(false);
    Run(3);
    EXPECT_EQ(owned, 2) << "ran in the frame of its destruction, then stopped";
    EXPECT_EQ(hidden, 1);
    caller->gameObject().SetActive(true);
    Run(3);
    EXPECT_EQ(hidden, 1) << "reactivation does not bring a routine back";
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Delayed, StartRoutineOnAHiddenObjectStartsNothing) {
    int ticks = 0;
    caller->gameObject().SetActive(false);
    // This silences the expected warning on stderr; the line is still stored and counted below.
    Log::SetStderrLevel(LogLevel::Warning, false);
    EXPECT_EQ(caller->StartRoutine(Forever(&ticks)), 0);
    Log::SetStderrLevel(LogLevel::Warning, true);
    Run(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(Log::CountLevel(LogLevel::Warning), 1);
}

TEST_F(Delayed, AnExceptionInsideARoutineLogsAnErrorAndStopsOnlyThatRoutine) {
    Log::SetStderrLevel(LogLevel::Error, false);
    int reachedAtOnce = 0, reachedLater = 0, ticks = 0;
    // The exception is caught inside StartRoutine, which returns 0 because nothing is left to
    // resume.
    EXPECT_EQ(caller->StartRoutine(Throws(&reachedAtOnce, true)), 0);
    caller->StartRoutine(Throws(&reachedLater, false));
    caller->StartRoutine(Forever(&ticks));
    Run(3);
    Log::SetStderrLevel(LogLevel::Error, true);
    EXPECT_EQ(reachedAtOnce, 1);
    EXPECT_EQ(reachedLater, 1);
    // One tick at the start and three frames: the neighbour that failed in frame 1 did not hold
    // this routine up.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(Log::CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(Log::Contains("Routine of Caller failed: catapult jammed"));
}

} // namespace
