/*
 * Checks playback: speed, clip events, pausing, warnings and the callbacks of state hooks.
 * AnimatorTest plays one controller with three states, each on its own clip, and HookTest plays
 * one whose states carry ProbeHooks. Some tests call Step with exact times, others run world
 * frames to include the AnimationSystem. Results are read from the state info, the log and the
 * shared Calls() list, which is cleared in mid-test when only the later calls matter.
 */
#include "AnimTestUtil.h"

#include <functional>

using namespace tf;
using namespace tf::animtest;

namespace {

class AnimatorTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Plays once. Two events share the time 0.5, so their order in the clip can be tested.
        Clip("events", R"({"length": 1, "events": [
            {"time": 0.25, "function": "Footstep", "string": "left"}, {"time": 0.5, "function": "Count", "int": 7},
            {"time": 0.5, "function": "Flag", "bool": true}, {"time": 0.75, "function": "Attack"}]})");
        // Loops every half second with an event at time 0, the one point where a loop's end and
        // the next one's start meet.
        Clip(
            "step",
            R"({"length": 0.5, "loop": true, "events": [{"time": 0, "function": "Footstep", "string": "start"},
            {"time": 0.25, "function": "Attack"}]})");
        Clip("idle", R"({"length": 2, "loop": true})");
        // The state fast runs at 0.5 times the parameter rate, which is 2 by default, so it starts
        // out at normal speed.
        events = Controller("ev", R"({"parameters": [{"name": "rate", "type": "float", "default": 2}],
            "layers": [{"defaultState": "once", "states": [{"name": "once", "clip": "events"},
                       {"name": "steps", "clip": "step"}, {"name": "fast", "clip": "idle", "speed": 0.5, "speedParameter": "rate"}]}]})");
    }
    std::shared_ptr<const AnimatorController> events;
};

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroFreezes) {
    struct Case {
        float speed, expected;
    };
    // Sixty frames are one second, half of the 2 s clip: 0.5 at speed 1, twice that at speed 2,
    // and nothing at 0. The clip loops, yet a full pass reads 1.0, because the normalized time
    // keeps counting across loops.
    for (Case c : {Case{1, 0.5f}, Case{2, 1.0f}, Case{0, 0.f}}) {
        SCOPED_TRACE(c.speed);
        Animator* a = MakeAnimated(events);
        a->Play("fast"); // 2 s clip, state speed 0.5 x rate 2
        a->speed = c.speed;
        Frames(60);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expected, 1e-4);
    }
}

TEST_F(AnimatorTest, StateInfoReportsLengthAndSpeed) {
    Animator* a = MakeAnimated(events);
    a->Play("fast");
    // Makes the state's speed 0.5 x 4 = 2, and the state info must use the new value without a
    // step in between.
    a->SetFloat("rate", 4);
    StateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("fast"));
    EXPECT_EQ(info.clip, "test/idle");
    EXPECT_FLOAT_EQ(info.speed, 2.f);
    EXPECT_FLOAT_EQ(info.length, 1.f); // 2 s of clip at speed 2
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(a->ClipLength("test/events"), 1.f);
    EXPECT_FLOAT_EQ(a->ClipLength("step"), 0.5f); // the short name works too
    std::vector<std::string> names;
    for (const AnimationClip* c : a->CurrentClips())
        names.push_back(c->Name());
    // The list covers the clips of all three states, not just the one playing, under their full
    // names.
    EXPECT_EQ(names, (std::vector<std::string>{"test/events", "test/step", "test/idle"}));
    // An unknown clip gives length 0 and a warning instead of an error.
    EXPECT_EQ(a->ClipLength("none"), 0.f);
    EXPECT_EQ(WarningsContaining("has no clip 'none'"), 1);
}

// Events fire once per crossing whatever the step size, in clip order, with their arguments.
TEST_F(AnimatorTest, EventsFireOncePerCrossingAtAnyStepSize) {
    const std::vector<std::string> all = {"Footstep:left", "Count:7", "Flag:true", "Attack"};
    // The sizes differ on purpose: 0.25 lands exactly on the event times, 1/60 and 0.1 fall
    // between them, and 5 s jumps over the whole clip in a single step.
    for (float dt : {0.25f, 1.0f / 60.0f, 0.1f, 5.0f}) {
        SCOPED_TRACE(dt);
        Calls().clear();
        Animator* a = MakeAnimated(events);
        // Runs well past the one-second clip, so an event that fired again after the end would
        // show up in the list.
        for (float t = 0; t < 3; t += dt)
            a->Step(dt);
        EXPECT_EQ(Calls(), all);
    }
}

// The steps are sums of powers of two, which floats hold exactly, so the time really arrives at
// 1.0 and the third loop's start event is due in that very step.
TEST_F(AnimatorTest, LoopingClipFiresAgainEachLoopIncludingTimeZero) {
    Animator* a = MakeAnimated(events);
    a->Play("steps");
    a->Step(0.125f); // start event
    a->Step(0.25f);  // 0.375: Attack
    a->Step(0.625f); // 1.0: the second loop's start and Attack, the third loop's start (at exactly 1.0)
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Footstep:start", "Attack", "Footstep:start", "Attack",
                                                 "Footstep:start"}));
}

TEST_F(AnimatorTest, EventsRunThroughTheWorldFrameAndMissingReceiversWarnOnce) {
    Clip("orphan",
         R"({"length": 0.1, "loop": true, "events": [{"time": 0.05, "function": "NobodyHasThis"}]})");
    auto c = Controller("orphan", R"({"layers": [{"states": [{"name": "s", "clip": "orphan"}]}]})");
    MakeAnimated(c);
    // Half a second of a 0.1 s loop. The event comes up again in each loop, but only the first
    // call without a receiver is logged.
    Frames(30); // five loops
    EXPECT_EQ(WarningsContaining("NobodyHasThis"), 1);
}

TEST_F(AnimatorTest, InactiveObjectsAndPausedWorldsAreNotStepped) {
    Animator* a = MakeAnimated(events);
    Frames(6);
    const float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(t, 0.f);
    // Frames still run, but with no scaled time in them; the comparison below is exact because
    // nothing at all may be added.
    world.time().timeScale = 0;
    Frames(6);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    world.time().timeScale = 1;
    a->gameObject().SetActive(false);
    Frames(6);
    a->gameObject().SetActive(true);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f); // re-enabled: starts over
    Frames(6);
    // Six frames are 0.1 s, a tenth of the clip. Neither the time before the deactivation nor the
    // frames spent inactive are included.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    Animator* a = MakeAnimated(events);
    // Three rounds of the same mistakes must still give one warning for each of them.
    for (int i = 0; i < 3; ++i) {
        a->SetBool("missing", true);
        a->SetBool("rate", true); // a float
        a->Play("nowhere");
    }
    EXPECT_EQ(WarningsContaining("no parameter 'missing'"), 1);
    EXPECT_EQ(WarningsContaining("SetBool('rate')"), 1);
    EXPECT_EQ(WarningsContaining("no state 'nowhere'"), 1);
    // Setting a float parameter as a bool is refused, so the default of 2 survives.
    EXPECT_FLOAT_EQ(a->GetFloat("rate"), 2.f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "once");
}

// ----------------------------------------------------------------------------------------------- hooks

class HookTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        Clip("one", R"({"length": 1})");
        // The attack state has two hooks to show that they run in the order of the data. It
        // returns to idle by exit time alone, at the end of its one-second clip.
        ctrl = Controller("hooks", R"({"parameters": [{"name": "go", "type": "trigger"}],
            "layers": [{"defaultState": "idle", "states": [
                {"name": "idle", "clip": "one", "hooks": [{"type": "ProbeHook", "label": "i"}]},
                {"name": "attack", "clip": "one", "hooks": [{"type": "ProbeHook", "label": "a1"}, {"type": "ProbeHook", "label": "a2"}]}],
             "transitions": [{"from": "idle", "to": "attack", "conditions": [{"parameter": "go"}]},
                             {"from": "attack", "to": "idle", "hasExitTime": true, "exitTime": 1}]}]})");
    }
    std::shared_ptr<const AnimatorController> ctrl;
};

TEST_F(HookTest, EnterUpdateExitRunInOrderThroughTransitions) {
    Animator* a = MakeAnimated(ctrl);
    Frames(2);
    a->SetTrigger("go");
    Frames(1);
    // Two frames in idle give two updates. The third updates idle once more before the trigger
    // moves it on, so attack is entered without an update in that frame, and the old state's exit
    // comes before the new state's enters.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"enter:i:idle", "update:i:idle", "update:i:idle", "update:i:idle",
                                        "exit:i:idle", "enter:a1:attack", "enter:a2:attack"}));
    Calls().clear();
    Frames(60); // the attack's clip ends: exit time returns to idle
    // The enter call is the last entry, as the last of the 60 frames completes the second of
    // attack and idle is not updated in it.
    EXPECT_EQ(Calls().back(), "enter:i:idle");
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "exit:a1:attack"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "exit:a2:attack"), 1);
}

// The exit hook runs however the state is left, exactly once.
TEST_F(HookTest, ExitRunsHoweverTheStateIsLeft) {
    // A way of leaving the attack state, with a name for the failure message.
    struct Way {
        const char* what;
        std::function<void(Animator&, World&)> leave;
    };
    const std::vector<Way> ways = {
        {"Play", [](Animator& a, World&) { a.Play("idle"); }},
        {"disable", [](Animator& a, World&) { a.SetEnabled(false); }},
        {"deactivate", [](Animator& a, World&) { a.gameObject().SetActive(false); }},
        {"deactivate parent",
         [](Animator& a, World&) { a.transform().parent()->gameObject().SetActive(false); }},
        {"destroy", [](Animator& a, World& w) { w.Destroy(&a.gameObject()); }},
        {"swap controller", [](Animator& a, World&) { a.SetControllerData(nullptr); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Each way gets a fresh object under its own parent. Those of earlier ways stay in the
        // world, but they have left attack and their trigger is used up, so they add nothing to
        // the counts below.
        GameObject* parent = world.CreateObject("squad");
        Animator* a = MakeAnimated(ctrl);
        a->transform().SetParent(&parent->transform());
        a->SetTrigger("go");
        Frames(1);
        // Drops the calls made on entering attack, so any enter counted below would be a second
        // one.
        Calls().clear();
        way.leave(*a, world);
        // Gives a repeated exit or a return to attack one frame to appear.
        Frames(1);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "exit:a1:attack"), 1);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "exit:a2:attack"), 1);
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "enter:a1:attack"), 0);
    }
}

TEST_F(HookTest, PlayExitsAndEntersAtOnceAndEachAnimatorHasItsOwnHooks) {
    Animator* a = MakeAnimated(ctrl);
    Animator* b = MakeAnimated(ctrl, "other");
    Frames(1);
    Calls().clear();
    // Acts without waiting for a step: the exit and both enters are already listed when it
    // returns.
    a->Play("attack");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"exit:i:idle", "enter:a1:attack", "enter:a2:attack"}));
    // The second Animator stays in idle, so the attack updates counted below come from the first
    // one alone, one per frame.
    Frames(3);
    (void)b;
    // Hook state is per Animator: the copies of one prototype counted separately.
    int aUpdates = 0;
    for (auto& c : Calls())
        aUpdates += c == "update:a1:attack";
    EXPECT_EQ(aUpdates, 3);
}

// An event whose handler deactivates the animated object: the rest of the step stops, the exit runs once.
TEST_F(HookTest, EventThatDeactivatesTheObjectEndsTheStepCleanly) {
    // Both events are due at 0.1 and Hide comes first, so Attack is still pending when the object
    // goes inactive and must be dropped.
    Clip(
        "hide",
        R"({"length": 1, "events": [{"time": 0.1, "function": "Hide"}, {"time": 0.1, "function": "Attack"}]})");
    auto c = Controller(
        "hide",
        R"({"layers": [{"states": [{"name": "s", "clip": "hide", "hooks": [{"type": "ProbeHook", "label": "h"}]}]}]})");
    Animator* a = MakeAnimated(c);
    a->Step(0.2f);
    // The exit follows Hide directly, and the hook's update is missing too: nothing more of the
    // step runs for that state.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter:h:s", "Hide", "exit:h:s"}));
}

TEST_F(HookTest, InstantiatedCopyStartsAtTheDefaultState) {
    Animator* a = MakeAnimated(ctrl);
    Frames(1);
    a->SetTrigger("go");
    Frames(1);
    // The copy must be taken while the original is away from its default state, or starting in
    // idle would prove nothing.
    ASSERT_EQ(a->GetCurrentAnimatorStateInfo(0).name, "attack");
    GameObject* copy = world.Instantiate(a->gameObject());
    Animator* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    // Both use the same controller object; what differs between them is only their own playback
    // state.
    EXPECT_EQ(b->Controller(), a->Controller());
    Calls().clear();
    Frames(1);
    EXPECT_EQ(b->GetCurrentAnimatorStateInfo(0).name, "idle");
    EXPECT_EQ(Calls().front(), "update:a1:attack"); // the original goes on (stepped first)
}

} // namespace
