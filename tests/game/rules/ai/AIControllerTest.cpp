// The AI driver: which template each opponent gets, Hades' ghost flag before his controller exists, the
// developer override, the world item dropper only in generals matches, and no stepping while paused.
#include "AIFixture.h"

namespace tf::game {

// Records what the team looked like when it was set up.
class ProbeSpawner : public BaseAISpawner {
    TF_COMPONENT(ProbeSpawner, BaseAISpawner)
public:
    bool sawGhosts = false;
    int steps = 0;
    // The flag is copied during the call itself, because a later look at the team could not tell
    // whether the ghosts were set before or after Setup.
    void Setup(GameManager* gm, TurretManager* tm, Team* t, bool canSpawn) override {
        Super::Setup(gm, tm, t, canSpawn);
        sawGhosts = t && t->beGhosts;
    }
    // Counts calls only, so a test can compare the number with the frames it stepped.
    void ActionUpdate() override { ++steps; }
};
TF_DEFINE_COMPONENT(ProbeSpawner)

namespace testing {
namespace {

using O = GlobalVariables::AIOpponent;

class AIControllerTest : public AIFixture {};

TEST(OpponentsTest, EachOpponentGetsItsTemplate) {
    World world(1);
    Opponents o;
    struct Slot {
        // Each slot gets a template named after its own field, so the name of the returned object
        // tells which slot was chosen.
        Ref<GameObject>* ref;
        const char* name;
    };
    for (Slot s : {Slot{&o.DefaultAI, "DefaultAI"}, Slot{&o.bromAI, "bromAI"},
                   Slot{&o.generalGerardAI, "generalGerardAI"}, Slot{&o.hannibalAI, "hannibalAI"},
                   Slot{&o.ramnificentAI, "ramnificentAI"}, Slot{&o.gongasAI, "gongasAI"},
                   Slot{&o.hadesAI, "hadesAI"}, Slot{&o.leonAI, "leonAI"}, Slot{&o.rasputinAI, "rasputinAI"},
                   Slot{&o.stalinAI, "stalinAI"}, Slot{&o.voltAI, "voltAI"}})
        *s.ref = world.CreateTemplate(s.name);
    struct Case {
        int opponent;
        const char* name;
    };
    // The numbers are the enum's values and do not follow the slot order above: hadesAI is the
    // seventh slot but answers to 10. The values 11 and -1 lie outside the range and must fall
    // back to DefaultAI.
    for (Case c : {Case{0, "DefaultAI"}, Case{1, "bromAI"}, Case{2, "generalGerardAI"}, Case{3, "hannibalAI"},
                   Case{4, "ramnificentAI"}, Case{5, "gongasAI"}, Case{6, "leonAI"}, Case{7, "rasputinAI"},
                   Case{8, "stalinAI"}, Case{9, "voltAI"}, Case{10, "hadesAI"}, Case{11, "DefaultAI"},
                   Case{-1, "DefaultAI"}}) {
        SCOPED_TRACE(c.opponent);
        GameObject* t = o.ForOpponent(static_cast<O>(c.opponent));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, c.name);
    }
}

TEST_F(AIControllerTest, HadesMakesGhostsBeforeHisControllerIsSetUp) {
    GameObject* probe = nullptr;
    for (O opponent : {O::Hades, O::Voltornator}) {
        SCOPED_TRACE(EnumName(opponent));
        // Each round gets a new World and fresh globals, because Build may run only once per match
        // here. The first round throws away the World that the test framework's own SetUp made.
        TearDown();
        SetUp();
        probe = world->CreateTemplate("Probe");
        probe->AddComponent<ProbeSpawner>();
        // Must follow SetUp and precede Build: the reset would wipe the mode, and the controller
        // needs it when it picks its opponent.
        GlobalVariables::SetGeneralsMode(true, opponent);
        // Both slots hold the same probe, so the opponent is the only difference between the
        // rounds. Voltornator is the counterexample that must get no ghosts.
        Build(SameEveryAge({Event(10, 5, 5)}), 100, [&](AIController& c) {
            c.opponentAI.hadesAI = probe;
            c.opponentAI.voltAI = probe;
        });
        Step();
        auto* spawner = dynamic_cast<ProbeSpawner*>(controller->general.Get());
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->sawGhosts, opponent == O::Hades);
        EXPECT_EQ(ai->beGhosts, opponent == O::Hades);
        EXPECT_EQ(spawner->team.Get(), ai);
        EXPECT_EQ(spawner->gameManger.Get(), gm);
        EXPECT_EQ(spawner->turretManager.Get(), ai->turretManager.Get());
        // The controller's object must hang directly below the AI team.
        EXPECT_EQ(&spawner->gameObject().transform().parent()->gameObject(), &ai->gameObject());
    }
}

TEST_F(AIControllerTest, DeveloperModePlaysTheControllersOwnOpponent) {
    // Sets the opposite of what the controller asks for, so the checks pass only if developer mode
    // overrides the globals. No frame is stepped, so the override must be done by the time Build
    // returns.
    GlobalVariables::SetGeneralsMode(false, O::Default);
    Build(SameEveryAge({Event(10, 5, 5)}), 100, [](AIController& c) {
        c.isDevMode = true;
        c.opponent = O::Rasputin;
    });
    EXPECT_TRUE(GlobalVariables::isGeneralsMode);
    EXPECT_EQ(GlobalVariables::opponent, O::Rasputin);
    EXPECT_EQ(controller->opponent, O::Rasputin);
}

TEST_F(AIControllerTest, TheWorldItemDropperComesOnlyInGeneralsMatches) {
    for (O opponent : {O::Default, O::BromTheBasher}) {
        SCOPED_TRACE(EnumName(opponent));
        TearDown();
        SetUp();
        // Generals mode is on only for Brom; the Default round is the one in which no dropper may
        // appear.
        GlobalVariables::SetGeneralsMode(opponent != O::Default, opponent);
        GameObject* dropper = world->CreateTemplate("WorldItemDropper");
        Build(SameEveryAge({Event(10, 5, 5)}), 100, [&](AIController& c) { c.worldDropper = dropper; });
        Step();
        // One frame plus 114 makes 115, just short of the 120 frames in 2 seconds. The 12 frames
        // stepped below bring it to 127, past the mark. The template of the same name must not be
        // found by Find, or the first check would fail.
        StepSeconds(1.9); // DefaultAI gives no speech: 2 seconds after the start
        EXPECT_EQ(world->Find("WorldItemDropper"), nullptr);
        StepSeconds(0.2);
        EXPECT_EQ(world->Find("WorldItemDropper") != nullptr, opponent != O::Default);
        // Holds in both rounds: the delayed call has either run or was never left waiting.
        EXPECT_FALSE(controller->IsInvoking("CreateWorldDropper"));
    }
}

TEST_F(AIControllerTest, ThePausedGameStepsNoOpponent) {
    GameObject* probe = world->CreateTemplate("Probe");
    probe->AddComponent<ProbeSpawner>();
    Build(SameEveryAge({Event(10, 5, 5)}), 100, [&](AIController& c) { c.opponentAI.DefaultAI = probe; });
    Step(3);
    auto* spawner = dynamic_cast<ProbeSpawner*>(controller->general.Get());
    ASSERT_NE(spawner, nullptr);
    // One call per frame, counted from the very first frame.
    EXPECT_EQ(spawner->steps, 3);
    GlobalVariables::ToggleGamePause(true);
    Step(3);
    EXPECT_EQ(spawner->steps, 3);
    GlobalVariables::ToggleGamePause(false);
    Step();
    // The count goes on from 3 to 4, not to 7: frames that passed during the pause are not made up
    // afterwards.
    EXPECT_EQ(spawner->steps, 4);
}

} // namespace
} // namespace testing
} // namespace tf::game
