// The side's turret purchase and sale: every condition tested in its fixed order, nothing changed on a
// refusal, the refund a share of the price.
#include "TurretFixture.h"

namespace tf::game::testing {
namespace {

// Drives the player team's BuyTurret and SellTurret and checks three things after a call: the
// answer handed to the team's delegate, the gold, and the turret slots. SetUp builds the teams,
// makes two turret templates and subscribes recorders that append to bought and sold. Tests
// arrange the column directly through Towers(player), which takes no gold and adds nothing to
// bought, so what is recorded there comes from the team call under test. The table tests run
// TearDown and SetUp again for each row, so pointers to blocks, teams and templates have to be
// taken after that rebuild.
class TeamTurretActions : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        BuildTeams();
        Step();
        // The table tests call SetUp repeatedly on one fixture object, so the previous row's
        // records must go; otherwise the check for exactly one record would fail from the second
        // row on.
        bought.clear();
        sold.clear();
        cheap = TurretTemplate("Cheap", 100);
        dear = TurretTemplate("Dear", 5000);
        // Subscribed after BuildTeams, since the delegate belongs to the player team of the
        // current match.
        player->didAttemptBuyTurretDelegate.Add(
            [this](BuyTurretResult r, Team* t, TurretUnit* u, TowerBlock* b) {
                bought.push_back({r, t, u, b});
            });
        player->didAttemptSellTurretDelegate.Add([this](SellTurretResult r, Team* t, TurretUnit* u) {
            sold.push_back({r, t, u});
        });
    }
    // One purchase answer as the delegate passed it. The turret is the template that was asked
    // for, not the copy mounted on the block, and the tower is null when the caller named no
    // block.
    struct Bought {
        BuyTurretResult result;
        Team* team;
        TurretUnit* turret;
        TowerBlock* tower;
    };
    // One sale answer. The turret is the mounted one that was sold, or null for an empty block; it
    // is a raw pointer, so compare it before the next Step, when a sold turret is destroyed.
    struct Sold {
        SellTurretResult result;
        Team* team;
        TurretUnit* turret;
    };
    // Priced around the 1000 gold of the purchase table: 100 can be paid, 5000 cannot.
    TurretUnit* cheap = nullptr;
    TurretUnit* dear = nullptr;
    std::vector<Bought> bought;
    std::vector<Sold> sold;
};

// State of block 1 before the call. None means that BuyTurret gets a null block, with block 1
// bought and filled so that it does not count as free.
enum class Slot { None, NotBought, Empty, Filled };
enum class Pick { None, Cheap, Dear };

struct BuyCase {
    const char* what;
    Slot slot;
    Pick turret;
    bool anotherEmptyBlock; // besides the one asked about
    BuyTurretResult expected;
};

TEST_F(TeamTurretActions, BuyTurretTestsItsConditionsInTheirFixedOrder) {
    using R = BuyTurretResult;
    // Several rows break more than one condition, so the answer shows which is tested first. With
    // no block named and none free, the dear turret gives InsufficientGold because 5000 exceeds
    // 1000, while the cheap one passes the gold test and then meets NoFreeTowerBlocks.
    const BuyCase cases[] = {
        // The block comes first: not bought, then filled, whatever else is wrong.
        {"unbought block, dear turret", Slot::NotBought, Pick::Dear, false, R::TowerBlockNotYetBought},
        {"unbought block, no turret", Slot::NotBought, Pick::None, false, R::TowerBlockNotYetBought},
        {"filled block, dear turret", Slot::Filled, Pick::Dear, false, R::TowerBlockAlreadyFilled},
        {"filled block, no turret", Slot::Filled, Pick::None, true, R::TowerBlockAlreadyFilled},
        // No turret: the question "can this block take one".
        {"empty block, no turret", Slot::Empty, Pick::None, false, R::CouldBuildInTowerSomething},
        {"no block, no turret", Slot::None, Pick::None, false, R::CouldBuildInTowerSomething},
        // Then the gold, before the free blocks.
        {"no block, dear turret, no free block", Slot::None, Pick::Dear, false, R::InsufficientGold},
        {"no block, cheap turret, no free block", Slot::None, Pick::Cheap, false, R::NoFreeTowerBlocks},
        // No block: the question "can this turret go somewhere".
        {"no block, cheap turret, a free block", Slot::None, Pick::Cheap, true, R::CouldBuildTurretSomewhere},
        {"empty block, dear turret", Slot::Empty, Pick::Dear, false, R::InsufficientGold},
        {"empty block, cheap turret", Slot::Empty, Pick::Cheap, false, R::SuccessfullyBought},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each row tears down first; the framework's
        // own TearDown then closes the last row.
        TearDown();
        SetUp();
        player->currentGold = 1000;
        TowerBlock* asked = nullptr;
        // Block 1 is the one asked about (or filled when no block is named); block 2 is the other free one.
        if (c.slot != Slot::NotBought) Towers(player).BuyTowerBlock();
        if (c.slot == Slot::Filled || c.slot == Slot::None) Towers(player).BuildTurret(*cheap, 1);
        if (c.slot != Slot::None) asked = &Block(player, 1);
        if (c.anotherEmptyBlock) {
            if (c.slot == Slot::NotBought) Towers(player).BuyTowerBlock();
            Towers(player).BuyTowerBlock();
        }
        TurretUnit* turret = c.turret == Pick::Cheap ? cheap : c.turret == Pick::Dear ? dear : nullptr;
        // Counted after the arrangement, because a row may start with block 1 filled: a refusal
        // there must leave the count at 1, while the successful row goes from 0 to 1.
        const int filledBefore = static_cast<int>(Towers(player).FilledTowers().size());
        player->BuyTurret(turret, asked);
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].result, c.expected);
        EXPECT_EQ(bought[0].team, player);
        EXPECT_EQ(bought[0].turret, turret);
        EXPECT_EQ(bought[0].tower, asked);
        const bool success = c.expected == R::SuccessfullyBought;
        // Only the successful row pays, 1000 - 100 = 900; the two "could build" answers are
        // questions and must cost nothing.
        EXPECT_EQ(player->currentGold, success ? 900 : 1000);
        EXPECT_EQ(static_cast<int>(Towers(player).FilledTowers().size()), filledBefore + (success ? 1 : 0));
    }
}

TEST_F(TeamTurretActions, ABoughtTurretIsACopyOfTheTemplateMountedOnTheBlock) {
    player->currentGold = 150;
    Towers(player).BuyTowerBlock();
    player->BuyTurret(cheap, &Block(player, 1));
    TurretUnit* mounted = Block(player, 1).turret.Get();
    ASSERT_NE(mounted, nullptr);
    // The template must stay apart from the mounted turret, so that it can serve further
    // purchases.
    EXPECT_NE(mounted, cheap);
    EXPECT_EQ(mounted->unitName, "Cheap");
    EXPECT_EQ(mounted->team.Get(), player);
    EXPECT_EQ(player->currentGold, 50);
}

TEST_F(TeamTurretActions, FreeTurretBuildingCostsNothingAndRefundsNothing) {
    // Cost() consults this setting when called, so it also affects templates made earlier in
    // SetUp.
    settings->allowFreeTurretBuild = true;
    player->currentGold = 0;
    Towers(player).BuyTowerBlock();
    EXPECT_EQ(dear->Cost(), 0);
    // The refund has to drop to zero together with the price, or building for free and selling
    // again would create gold.
    EXPECT_EQ(dear->SellRefundGold(), 0);
    player->BuyTurret(dear, &Block(player, 1));
    EXPECT_EQ(bought.back().result, BuyTurretResult::SuccessfullyBought);
    player->SellTurret(&Block(player, 1));
    EXPECT_EQ(sold.back().result, SellTurretResult::SuccessfullySold);
    EXPECT_EQ(player->currentGold, 0);
}

struct RefundCase {
    int cost;
    float ratio;
    int incomeLevel; // research: level 1 pays 1.2 x
    int expectedGold;
};

TEST_F(TeamTurretActions, SellingPaysTheRefundShareOfThePriceThroughTheIncomeBonus) {
    // The fraction is cut twice, once for the share and once for the bonus. In the second row 75 x
    // 0.5 = 37.5 becomes 37, and 37 x 1.2 = 44.4 becomes 44; cutting only at the end would give
    // 45.
    const RefundCase cases[] = {
        {105, 0.5f, 0, 52}, // trunc(52.5)
        {75, 0.5f, 1, 44},  // trunc(37.5) = 37, then trunc(1.2 x 37)
        {100, 0.75f, 0, 75},
        {99, 0.0f, 0, 0},
    };
    for (const RefundCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cost " << c.cost << " ratio " << c.ratio);
        TearDown();
        SetUp();
        settings->turretSaleRefundRatio = c.ratio;
        player->upgradeManager->income.currentLevel = c.incomeLevel;
        // Set on the template before BuildTurret, so that the mounted copy carries this price into
        // the sale.
        cheap->cost = c.cost;
        Towers(player).BuyTowerBlock();
        TurretUnit* mounted = Towers(player).BuildTurret(*cheap, 1);
        // Starting from zero makes the final gold equal to the refund.
        player->currentGold = 0;
        player->SellTurret(&Block(player, 1));
        ASSERT_EQ(sold.size(), 1u);
        EXPECT_EQ(sold[0].result, SellTurretResult::SuccessfullySold);
        EXPECT_EQ(sold[0].turret, mounted); // the turret as it was before the sale
        EXPECT_EQ(player->currentGold, c.expectedGold);
        EXPECT_FALSE(Block(player, 1).HasTurret());
    }
}

TEST_F(TeamTurretActions, SellingAnUnboughtOrEmptyBlockIsRefusedInThatOrder) {
    player->currentGold = 10;
    Towers(player).BuildTurret(*cheap, 2); // a turret on a block not bought (the AI's way)
    player->SellTurret(&Block(player, 2));
    // Buys block 1, the lowest one, so block 2 stays unbought although it holds a turret. The
    // first sale thus tests the bought state ahead of the contents, and the second meets a bought
    // block with nothing on it.
    Towers(player).BuyTowerBlock();
    player->SellTurret(&Block(player, 1));
    ASSERT_EQ(sold.size(), 2u);
    EXPECT_EQ(sold[0].result, SellTurretResult::TowerBlockNotYetBought);
    EXPECT_EQ(sold[1].result, SellTurretResult::TowerBlockAlreadyEmpty);
    EXPECT_EQ(sold[1].turret, nullptr);
    EXPECT_TRUE(Block(player, 2).HasTurret());
    EXPECT_EQ(player->currentGold, 10);
}

} // namespace
} // namespace tf::game::testing
