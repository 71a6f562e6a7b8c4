/*
 * Checks how a controller chooses its transitions and how bad controller or clip data is reported.
 * The transition tests parse a small state machine, step one Animator by hand with chosen times
 * and compare the name of the current state. The data tests feed in one mistake at a time and
 * expect a DataError that names the file and the path of the wrong field. All of them build on two
 * clips of one second that the fixture registers.
 */
#include "AnimTestUtil.h"

#include <functional>

using namespace tf;
using namespace tf::animtest;

namespace {

class ControllerTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        // Both clips last one second, so at normal speed the seconds passed to Step equal the
        // normalized time gained.
        Clip("one", R"({"length": 1})");
        Clip("loop", R"({"length": 1, "loop": true})");
    }
    std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

// One row of the condition table. The fail action must leave the condition false and the pass
// action must make it true.
struct ConditionCase {
    const char* what;
    const char* parameter; // declaration
    const char* condition;
    std::function<void(Animator&)> fail, pass;
};

TEST_F(ControllerTest, EachConditionKindGatesItsTransition) {
    // The failing values sit on the threshold where that matters: 0.5 does not satisfy Greater
    // 0.5, nor does 2 satisfy Less 2. Where the zero default would already satisfy a condition,
    // the row declares another one, such as 1 for the float Less case. The trigger row gives no
    // mode.
    const std::vector<ConditionCase> cases = {
        {"float Greater", R"({"name": "p", "type": "float"})",
         R"({"parameter": "p", "mode": "Greater", "threshold": 0.5})",
         [](Animator& a) { a.SetFloat("p", 0.5f); }, [](Animator& a) { a.SetFloat("p", 0.6f); }},
        {"float Less", R"({"name": "p", "type": "float", "default": 1})",
         R"({"parameter": "p", "mode": "Less", "threshold": 0.5})",
         [](Animator& a) { a.SetFloat("p", 0.5f); }, [](Animator& a) { a.SetFloat("p", 0.4f); }},
        {"int Equals", R"({"name": "p", "type": "int"})",
         R"({"parameter": "p", "mode": "Equals", "threshold": 2})", [](Animator& a) { a.SetInteger("p", 3); },
         [](Animator& a) { a.SetInteger("p", 2); }},
        {"int NotEquals", R"({"name": "p", "type": "int", "default": 2})",
         R"({"parameter": "p", "mode": "NotEquals", "threshold": 2})",
         [](Animator& a) { a.SetInteger("p", 2); }, [](Animator& a) { a.SetInteger("p", 1); }},
        {"int Greater", R"({"name": "p", "type": "int"})",
         R"({"parameter": "p", "mode": "Greater", "threshold": 2})",
         [](Animator& a) { a.SetInteger("p", 2); }, [](Animator& a) { a.SetInteger("p", 3); }},
        {"int Less", R"({"name": "p", "type": "int", "default": 5})",
         R"({"parameter": "p", "mode": "Less", "threshold": 2})", [](Animator& a) { a.SetInteger("p", 2); },
         [](Animator& a) { a.SetInteger("p", 1); }},
        {"bool True", R"({"name": "p", "type": "bool"})", R"({"parameter": "p", "mode": "True"})",
         [](Animator& a) { a.SetBool("p", false); }, [](Animator& a) { a.SetBool("p", true); }},
        {"bool False", R"({"name": "p", "type": "bool", "default": true})",
         R"({"parameter": "p", "mode": "False"})", [](Animator& a) { a.SetBool("p", true); },
         [](Animator& a) { a.SetBool("p", false); }},
        {"trigger", R"({"name": "p", "type": "trigger"})", R"({"parameter": "p"})",
         [](Animator& a) { a.ResetTrigger("p"); }, [](Animator& a) { a.SetTrigger("p"); }},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's parameter and condition are pasted into the same two-state machine, so the
        // condition is the only thing that can hold back the move from a to b.
        auto ctrl = Controller("cond", std::string(R"({"parameters": [)") + c.parameter + R"(],
            "layers": [{"defaultState": "a", "states": [{"name": "a", "clip": "one"}, {"name": "b", "clip": "one"}],
                        "transitions": [{"from": "a", "to": "b", "conditions": [)" +
                                           c.condition + "]}]}]}");
        Animator* a = MakeAnimated(ctrl);
        // The first step shows that the transition stays closed on a false condition, so the move
        // after the second step is due to the pass action.
        c.fail(*a);
        a->Step(0.1f);
        EXPECT_EQ(State(a), "a");
        c.pass(*a);
        a->Step(0.1f);
        EXPECT_EQ(State(a), "b");
    }
}

// A transition with an exit time and no conditions fires by time alone. The first three steps add
// up to 0.7, short of 0.75, and the last 0.05 reaches it.
TEST_F(ControllerTest, ExitTimeWaitsForNormalizedTime) {
    auto ctrl = Controller("exit", R"({"layers": [{"defaultState": "a",
        "states": [{"name": "a", "clip": "one"}, {"name": "b", "clip": "one"}],
        "transitions": [{"from": "a", "to": "b", "hasExitTime": true, "exitTime": 0.75}]}]})");
    Animator* a = MakeAnimated(ctrl);
    a->Step(0.25f);
    a->Step(0.25f);
    a->Step(0.2f);
    EXPECT_EQ(State(a), "a");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5);
    a->Step(0.05f);
    EXPECT_EQ(State(a), "b");
    // The entered state has not advanced yet: the step that makes the transition leaves it at its
    // start.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
}

// On a looping state an exit time below 1 is a point of every loop: conditions that become true after the
// point wait for the next loop's point.
TEST_F(ControllerTest, LoopingExitTimeIsCheckedOncePerLoop) {
    auto ctrl = Controller("loopexit", R"({"parameters": [{"name": "go", "type": "bool"}],
        "layers": [{"defaultState": "a", "states": [{"name": "a", "clip": "loop"}, {"name": "b", "clip": "one"}],
        "transitions": [{"from": "a", "to": "b", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "go"}]}]}]})");
    Animator* a = MakeAnimated(ctrl);
    a->Step(0.6f); // passes 0.5 with go false
    // Set at 0.6, after this loop's point at 0.5 has gone by.
    a->SetBool("go", true);
    a->Step(0.3f); // 0.9
    // Crosses the loop boundary but stops short of 1.5, the second loop's point. A plain test for
    // a time of at least 0.5 would already have fired at 0.9.
    a->Step(0.5f); // 1.4
    EXPECT_EQ(State(a), "a");
    a->Step(0.2f); // 1.6: passes 1.5
    EXPECT_EQ(State(a), "b");
}

// The two transitions form a ring on the same trigger. If the first did not clear it, the next
// step would lead from b straight back to a.
TEST_F(ControllerTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    auto ctrl = Controller(
        "trig", R"({"parameters": [{"name": "t", "type": "trigger"}, {"name": "other", "type": "trigger"}],
        "layers": [{"defaultState": "a", "states": [{"name": "a", "clip": "one"}, {"name": "b", "clip": "one"}],
        "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "t"}]},
                        {"from": "b", "to": "a", "conditions": [{"parameter": "t"}]}]}]})");
    Animator* a = MakeAnimated(ctrl);
    a->SetTrigger("t");
    a->SetTrigger("other");
    a->Step(0.1f);
    EXPECT_EQ(State(a), "b");
    EXPECT_FALSE(a->IsTriggerSet("t"));
    EXPECT_TRUE(a->IsTriggerSet("other")); // no transition used it: it stays set
    // Two more steps give the way back a chance to fire, which it must not take with the trigger
    // used up.
    a->Step(0.1f);
    a->Step(0.1f);
    EXPECT_EQ(State(a), "b"); // one trigger, one transition

    a->SetTrigger("t");
    // A trigger withdrawn before the next step leaves no trace.
    a->ResetTrigger("t");
    a->Step(0.1f);
    EXPECT_EQ(State(a), "b");
}

TEST_F(ControllerTest, AnyStateReachesItsTargetFromEveryStateButNotItself) {
    auto ctrl = Controller(
        "any", R"({"parameters": [{"name": "die", "type": "trigger"}, {"name": "n", "type": "int"}],
        "layers": [{"defaultState": "a", "states": [{"name": "a", "clip": "one"}, {"name": "b", "clip": "one"},
                    {"name": "dead", "clip": "one", "hooks": [{"type": "ProbeHook", "label": "d"}]}],
        "transitions": [{"from": "Any State", "to": "dead", "conditions": [{"parameter": "die"}]},
                        {"from": "a", "to": "b", "conditions": [{"parameter": "n", "mode": "Equals", "threshold": 1}]}]}]})");
    // Runs once from each ordinary state; the target itself is tried at the end of each pass.
    for (const char* from : {"a", "b"}) {
        SCOPED_TRACE(from);
        // The list is shared by both passes, so without this the second would also count the first
        // one's entry.
        Calls().clear();
        Animator* a = MakeAnimated(ctrl);
        // Puts the Animator in the wanted state directly, without needing a transition to it.
        a->Play(from);
        a->Step(0.1f);
        a->SetTrigger("die");
        // Starting from a, both transitions are now open, and arriving in dead rather than b
        // proves the order. Starting from b, this value opens nothing.
        a->SetInteger("n", 1); // Any State transitions are checked first
        a->Step(0.1f);
        EXPECT_EQ(State(a), "dead");
        // Fires the trigger again while already in dead.
        a->SetTrigger("die");
        a->Step(0.1f);
        EXPECT_EQ(State(a), "dead");
        // A re-entry would leave the state name unchanged, so only the number of enter calls can
        // reveal it.
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "enter:d:dead"), 1);
    }
}

// One mistake in the data and the path where it must be reported. Paths use slashes and count list
// entries from 0. The clip test uses the same type.
struct BadController {
    const char* what;
    const char* text;
    const char* path;
};

TEST_F(ControllerTest, BadDataNamesFileAndField) {
    // Some rows break a reference: parameter, state, clip or hook type. Others misspell a key, and
    // the path then ends in the misspelt name itself. A transition with neither a condition nor an
    // exit time is refused as a whole, so its path stops at the transition.
    const std::vector<BadController> cases = {
        {"float compared for equality",
         R"({"parameters": [{"name": "p", "type": "float"}], "layers": [{"states": [{"name": "a", "clip": "one"}],
          "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "p", "mode": "Equals", "threshold": 1}]}]}]})",
         "/layers/0/transitions/0/conditions/0/mode"},
        {"undeclared parameter", R"({"layers": [{"states": [{"name": "a", "clip": "one"}],
          "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "nope"}]}]}]})",
         "/layers/0/transitions/0/conditions/0/parameter"},
        {"unknown target state",
         R"({"parameters": [{"name": "t", "type": "trigger"}], "layers": [{"states": [{"name": "a", "clip": "one"}],
          "transitions": [{"from": "a", "to": "b", "conditions": [{"parameter": "t"}]}]}]})",
         "/layers/0/transitions/0/to"},
        {"missing clip", R"({"layers": [{"states": [{"name": "a", "clip": "nowhere"}]}]})",
         "/layers/0/states/0/clip"},
        {"unregistered hook",
         R"({"layers": [{"states": [{"name": "a", "clip": "one", "hooks": [{"type": "Nope"}]}]}]})",
         "/layers/0/states/0/hooks/0/type"},
        {"unknown hook field",
         R"({"layers": [{"states": [{"name": "a", "clip": "one", "hooks": [{"type": "ProbeHook", "lable": "x"}]}]}]})",
         "/layers/0/states/0/hooks/0/lable"},
        {"transition that always fires",
         R"({"layers": [{"states": [{"name": "a", "clip": "one"}], "transitions": [{"from": "a", "to": "a"}]}]})",
         "/layers/0/transitions/0"},
        {"typo at the top", R"({"layer": []})", "/layer"},
    };
    for (const BadController& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Controller("bad", c.text);
            // Reached only if the bad data was accepted. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            // Checks only that the reported name contains this text, so the library may put more
            // around it.
            EXPECT_NE(e.file().find("test/bad.controller.json"), std::string::npos) << e.what();
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

TEST_F(ControllerTest, BadClipDataNamesFileAndField) {
    // Each path points at the entry that breaks the rule, not at its list. In the first row that
    // is index 1, because its time 0.2 follows 0.5. The event row fails because 1.5 lies beyond
    // the clip length of 1.
    const std::vector<BadController> cases = {
        {"keys out of order",
         R"({"length": 1, "bones": {"arm": {"rotation": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}}})",
         "/bones/arm/rotation/1/time"},
        {"unknown bone property", R"({"length": 1, "bones": {"arm": {"angle": [{"time": 0, "value": 1}]}}})",
         "/bones/arm/angle"},
        {"bad ease",
         R"({"length": 1, "slots": {"s": {"alpha": [{"time": 0, "value": 1, "ease": "bounce"}]}}})",
         "/slots/s/alpha/0/ease"},
        {"event past the end", R"({"length": 1, "events": [{"time": 1.5, "function": "Attack"}]})",
         "/events/0/time"},
        {"component property without kind",
         R"({"length": 1, "objects": [{"path": "", "property": "flash", "keys": [{"time": 0, "value": 1}]}]})",
         "/objects/0/kind"},
    };
    for (const BadController& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Parses directly instead of through Clip, so the reported file must equal the name
            // given here.
            AnimationClip::FromJson(nlohmann::json::parse(c.text), "bad.clip.json", "bad");
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "bad.clip.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

} // namespace
