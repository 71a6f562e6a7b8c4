// The harness's turret actions answer the team's results by name, and the "turrets" dump shows each side's
// column: tower height, blocks by slot, each turret's state and target.
#include "game/rules/turrets/TurretHarness.h"
#include "TurretFixture.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/Scenario.h"
#include "engine/harness/StateDump.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"

namespace tf::game::testing {
namespace {

using nlohmann::json;

// Every action test starts from this state: the actions are registered, two teams stand without a
// tower, and the player holds 250 gold.
class TurretHarnessActions : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        TurretHarness::Register();
        BuildTeams();
        TurretUnit* catapult = TurretTemplate("Catapult", 100);
        GameObject* controller = world->CreateObject("GameManager");
        // The list holds a single template, so turret index 0 is the Catapult and index 1 is
        // already out of range.
        controller->AddComponent<DataHandler>()->ages[0].turrets = {&catapult->gameObject()};
        auto* gm = controller->AddComponent<GameManager>();
        gm->player = player;
        gm->AI = ai;
        Step();
        // Set after the first frame, so nothing that runs in that frame can change the amount the
        // tests count from.
        player->currentGold = 250;
    }
    // Calls the handler directly, with the name also stored under "do". An unknown name comes back
    // as text, so it shows up as a failed comparison. Callbacks put into `later` are dropped on
    // return and never run.
    std::string Do(const std::string& name, json args = json::object()) {
        const auto* action = ActionRegistry::Instance().Find(name);
        if (!action) return "no such action";
        args["do"] = name;
        ActionRequest request;
        request.name = name;
        request.args = args;
        std::vector<std::function<void()>> later;
        ActionContext ctx{*world, scenario, request, later};
        return action->handler(args, ctx);
    }
    Scenario scenario;
};

TEST_F(TurretHarnessActions, AnswerTheTeamsResultsByName) {
    struct Case {
        const char* action;
        json args;
        const char* result;
    };
    // The order matters, since each step acts on the state the previous ones left. Gold runs 250,
    // 150 after the tower, 50 after the turret; the second tower costs 200 and is refused. A
    // buyTurret without a turret or a slot only asks whether a purchase could be made and spends
    // nothing.
    const Case steps[] = {
        {"buyTurret", {{"turret", 0}, {"slot", 1}}, "TowerBlockNotYetBought"},
        {"buyTower", json::object(), "SuccessfullyExpanded"},
        {"buyTurret", {{"slot", 1}}, "CouldBuildInTowerSomething"},
        {"buyTurret", {{"turret", 0}}, "CouldBuildTurretSomewhere"},
        {"buyTurret", {{"turret", 0}, {"slot", 1}}, "SuccessfullyBought"},
        {"buyTurret", {{"turret", 0}, {"slot", 1}}, "TowerBlockAlreadyFilled"},
        {"buyTurret", {{"turret", 1}, {"slot", 1}}, "NoSuchTurret"},
        {"buyTurret", {{"turret", 0}, {"slot", 9}}, "NoSuchSlot"},
        {"buyTower", json::object(), "InsufficientGold"},
        {"sell", {{"slot", 2}}, "TowerBlockNotYetBought"},
        {"sell", {{"slot", 1}}, "SuccessfullySold"},
        {"sell", {{"slot", 1}}, "TowerBlockAlreadyEmpty"},
    };
    for (const Case& s : steps)
        EXPECT_EQ(Do(s.action, s.args), s.result) << s.action << " " << s.args.dump();
    // The sale gives back 50 of the 100 paid for the turret, which leaves 100; the refused steps
    // cost nothing.
    EXPECT_EQ(player->currentGold, 250 - 100 - 100 + 50);
}

TEST_F(TurretHarnessActions, TheDumpShowsEachColumnByAndEachTurretsTarget) {
    Do("buyTower");
    Do("buyTurret", {{"turret", 0}, {"slot", 1}});
    // Gives the new turret a frame to run before its state and target are read.
    Step();
    json dump = StateDump::Make(*world, false)["turrets"];
    // Checked first because operator[] on a non-const json inserts null for a missing key, which
    // would hide an absent side.
    ASSERT_TRUE(dump.contains("player")) << dump.dump();
    json mine = dump["player"];
    EXPECT_EQ(mine["towerHeight"], 1);
    // All four blocks are listed, although only the first has been bought.
    ASSERT_EQ(mine["slots"].size(), 4u);
    EXPECT_EQ(mine["slots"][0]["slot"], 1);
    EXPECT_EQ(mine["slots"][0]["active"], true);
    EXPECT_EQ(mine["slots"][0]["turret"]["name"], "Catapult");
    EXPECT_EQ(mine["slots"][0]["turret"]["state"], "Idle");
    EXPECT_EQ(mine["slots"][0]["turret"]["target"]["type"], "Door"); // the AI's base: it has no units
    // Also holds when the key is absent, since the lookup then yields null.
    EXPECT_TRUE(mine["slots"][1]["turret"].is_null());
    EXPECT_EQ(dump["ai"]["towerHeight"], 0);
}

} // namespace
} // namespace tf::game::testing
