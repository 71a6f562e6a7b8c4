// The developer keys: each goes through the player's normal team actions, with their checks and costs.
#include "game/rules/core/DevTurretBuyer.h"
#include "TurretFixture.h"
#include "game/rules/core/DataHandler.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game::testing {
namespace {

class DevTurretBuyerKeys : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        BuildTeams();
        catapult = TurretTemplate("Catapult", 100);
        cannon = TurretTemplate("Cannon", 300);
        GameObject* controller = world->CreateObject("GameManager");
        auto* table = controller->AddComponent<DataHandler>();
        table->ages[0].turrets = {&catapult->gameObject(), &cannon->gameObject()};
        auto* gm = controller->AddComponent<GameManager>();
        gm->player = player;
        gm->AI = ai;
        player->gameManager = gm;
        // On the player's tower column, as in the match scene; it finds its match controller itself.
        Towers(player).gameObject().AddComponent<DevTurretBuyer>();
        Step();
        player->currentGold = 1000;
    }
    void Press(KeyCode key) {
        Input::KeyDown(key);
        Step();
        Input::KeyUp(key);
        Step();
    }
    TurretUnit* catapult = nullptr;
    TurretUnit* cannon = nullptr;
};

TEST_F(DevTurretBuyerKeys, BuyBlocksAndTurretsAndSellThroughTheTeamsActions) {
    std::vector<BuyTurretResult> buys;
    player->didAttemptBuyTurretDelegate.Add(
        [&](BuyTurretResult r, Team*, TurretUnit*, TowerBlock*) { buys.push_back(r); });
    // Outside developer mode a player's keys buy nothing.
    Press(KeyCode::B);
    Press(KeyCode::Alpha1);
    EXPECT_TRUE(buys.empty());
    EXPECT_EQ(player->currentGold, 1000);
    GameSettings::Instance()->isDevMode = true;
    Press(KeyCode::Alpha1); // no bought block yet: the team answers the question form
    EXPECT_EQ(buys, std::vector<BuyTurretResult>{BuyTurretResult::NoFreeTowerBlocks});
    Press(KeyCode::B);
    EXPECT_EQ(Towers(player).CurrentTowerHeight(), 1);
    EXPECT_EQ(player->currentGold, 900);
    Press(KeyCode::Alpha2);
    ASSERT_TRUE(Block(player, 1).HasTurret());
    EXPECT_EQ(Block(player, 1).turret->unitName, "Cannon");
    EXPECT_EQ(player->currentGold, 600);
    Press(KeyCode::Alpha3); // nothing on sale at index 2
    EXPECT_EQ(buys.size(), 2u);
    Press(KeyCode::S);
    EXPECT_FALSE(Block(player, 1).HasTurret());
    EXPECT_EQ(player->currentGold, 750); // half the price back
    Press(KeyCode::S);                   // nothing left to sell
    EXPECT_EQ(player->currentGold, 750);
}

} // namespace
} // namespace tf::game::testing
