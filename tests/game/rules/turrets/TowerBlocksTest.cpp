// Tower blocks: bought bottom first at the prices of the column, shown once bought, restyled by age, and the
// slots turrets are mounted in.
#include "TurretFixture.h"
#include "engine/core/DataError.h"

namespace tf::game::testing {
namespace {

// Checks the tower column through two routes. The team's BuyTowerBlock and BuyTurret test
// conditions, charge gold and report through delegates, while the column's own methods, reached
// through Towers(player), act without asking for gold or a bought block. The tests compare what
// both routes do to the height, the active flag, the renderers and the mounted turrets. Slots
// count from 1 at the bottom, whereas the age index held by the column counts from 0. SetUp must
// step once before a test looks at a block, because the first age's look is applied at start.
class TowerBlocks : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        BuildTeams();
        Step(); // starts: every block takes the age-1 look
    }
    std::vector<BuyTowerBlockResult> results;
    // Call this after SetUp, as it subscribes to the current player team; tests that skip it leave
    // results empty.
    void Listen() {
        player->didAttemptBuyTowerDelegate.Add(
            [this](BuyTowerBlockResult r, Team*) { results.push_back(r); });
    }
    // A block without a renderer counts as hidden; the null test has to come first.
    static bool Shown(const TowerBlock& b) { return b.ourRenderer.Get() && b.ourRenderer->enabled(); }
};

TEST_F(TowerBlocks, AreBoughtBottomFirstAtTheirPricesUntilTheColumnIsFull) {
    Listen();
    player->currentGold = 2000;
    // Taken from 2000 gold, these leave 1900, 1700, 1300 and finally 500.
    const int prices[] = {100, 200, 400, 800};
    int gold = 2000;
    for (int i = 0; i < kBlocks; ++i) {
        EXPECT_FALSE(Shown(Block(player, i + 1)));
        EXPECT_EQ(Towers(player).NextBuyTowerBlock(), &Block(player, i + 1));
        player->BuyTowerBlock();
        gold -= prices[i];
        EXPECT_EQ(player->currentGold, gold) << "block " << i + 1;
        EXPECT_EQ(Towers(player).CurrentTowerHeight(), i + 1);
        EXPECT_TRUE(Block(player, i + 1).isActive);
        EXPECT_TRUE(Shown(Block(player, i + 1)));
        // In the last round i + 2 lies past the top of the column, so there is no next block to
        // look at.
        if (i + 2 <= kBlocks) {
            EXPECT_FALSE(Block(player, i + 2).isActive);
        }
    }
    EXPECT_TRUE(Towers(player).AtMaxTowers());
    EXPECT_EQ(Towers(player).NextBuyTowerBlock(), nullptr);
    EXPECT_EQ(Towers(player).NextTowerExpansion(), nullptr);
    // The team still has gold here, so the unchanged amount shows that a full column charges
    // nothing.
    player->BuyTowerBlock();
    EXPECT_EQ(player->currentGold, gold);
    EXPECT_EQ(Towers(player).CurrentTowerHeight(), kBlocks);
    std::vector<BuyTowerBlockResult> expected(kBlocks, BuyTowerBlockResult::SuccessfullyExpanded);
    expected.push_back(BuyTowerBlockResult::NoMoreTowerBlocksAvailable);
    EXPECT_EQ(results, expected);
}

TEST_F(TowerBlocks, TheFullColumnIsReportedBeforeTheGoldAndTouchesNoGold) {
    Listen();
    for (int i = 0; i < kBlocks; ++i)
        Towers(player).BuyTowerBlock(); // the AI's way: free
    // With no gold either, both refusals would apply, and the answer shows that the full column is
    // tested first.
    player->currentGold = 0;
    int goldEvents = 0;
    // Counts notifications rather than comparing amounts, so even a change event that leaves the
    // gold at 0 would be caught.
    player->didChangeGoldAmount.Add([&](Team*, int) { ++goldEvents; });
    player->BuyTowerBlock();
    EXPECT_EQ(results, std::vector<BuyTowerBlockResult>{BuyTowerBlockResult::NoMoreTowerBlocksAvailable});
    EXPECT_EQ(goldEvents, 0);
}

TEST_F(TowerBlocks, ShortOfGoldNothingChanges) {
    Listen();
    // One short of the first block's price of 100.
    player->currentGold = 99;
    player->BuyTowerBlock();
    EXPECT_EQ(results, std::vector<BuyTowerBlockResult>{BuyTowerBlockResult::InsufficientGold});
    EXPECT_EQ(player->currentGold, 99);
    EXPECT_EQ(Towers(player).CurrentTowerHeight(), 0);
    EXPECT_FALSE(Block(player, 1).isActive);
    EXPECT_FALSE(Shown(Block(player, 1)));
}

TEST_F(TowerBlocks, FreeTowerBuildingLetsASideWithNoGoldExpand) {
    Listen();
    settings->allowFreeTowerBuild = true;
    player->currentGold = 0;
    EXPECT_EQ(Towers(player).NextTowerExpansion()->GoldCost(), 0);
    player->BuyTowerBlock();
    EXPECT_EQ(results, std::vector<BuyTowerBlockResult>{BuyTowerBlockResult::SuccessfullyExpanded});
    EXPECT_EQ(Towers(player).CurrentTowerHeight(), 1);
    settings->allowFreeTowerBuild = false;
    // The setting is read on each price query, so switching it off brings the price back. It is
    // 200 because the first block is already taken and the second is next.
    EXPECT_EQ(Towers(player).NextTowerExpansion()->GoldCost(), 200);
}

TEST_F(TowerBlocks, OnlyBoughtBlocksCountAsEmptyOrFilled) {
    TurretUnit* gun = TurretTemplate("Gun");
    Towers(player).BuyTowerBlock();
    Towers(player).BuyTowerBlock();
    // The list runs from the bottom up, and the comparison depends on that order.
    EXPECT_EQ(Towers(player).EmptyTowers(), (std::vector<TowerBlock*>{&Block(player, 1), &Block(player, 2)}));
    Towers(player).BuildTurret(*gun, 2);
    Towers(player).BuildTurret(*gun, 4); // the AI's way: no check, even on a block not bought
    EXPECT_TRUE(Block(player, 4).HasTurret());
    EXPECT_EQ(Towers(player).EmptyTowers(), std::vector<TowerBlock*>{&Block(player, 1)});
    // The turret on block 4 is in neither list, since that block was not bought; only the one on
    // block 2 counts.
    EXPECT_EQ(Towers(player).FilledTowers(), std::vector<TowerBlock*>{&Block(player, 2)});
}

TEST_F(TowerBlocks, BuildTurretBySlotMountsOnABlockTheTeamWouldRefuse) {
    TurretUnit* gun = TurretTemplate("Gun");
    Towers(player).BuyTowerBlock();
    player->currentGold = 1000;
    BuyTurretResult result{};
    player->didAttemptBuyTurretDelegate.Add(
        [&](BuyTurretResult r, Team*, TurretUnit*, TowerBlock*) { result = r; });
    // Only block 1 is bought, so the team refuses block 2 even though 1000 gold would be enough.
    player->BuyTurret(gun, &Block(player, 2));
    EXPECT_EQ(result, BuyTurretResult::TowerBlockNotYetBought);
    EXPECT_FALSE(Block(player, 2).HasTurret());
    TurretUnit* mounted = Towers(player).BuildTurret(*gun, 2);
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(Block(player, 2).turret.Get(), mounted);
    EXPECT_EQ(mounted->team.Get(), player);
    // The turret becomes a child of the block, which is what makes it follow when the block is
    // moved by a new age.
    EXPECT_EQ(mounted->transform().parent(), &Block(player, 2).transform());
    EXPECT_EQ(player->currentGold, 1000);
    // Outside the column nothing is built and nothing breaks.
    EXPECT_EQ(Towers(player).BuildTurret(*gun, 0), nullptr);
    // Valid slots run from 1 to kBlocks, so 0 and kBlocks + 1 are the nearest values outside on
    // either side.
    EXPECT_EQ(Towers(player).BuildTurret(*gun, kBlocks + 1), nullptr);
    EXPECT_FALSE(Towers(player).SellTurret(kBlocks + 1));
}

TEST_F(TowerBlocks, AMountedTurretStandsOnTheBlockAtTheTurretLocationHeight) {
    TurretUnit* gun = TurretTemplate("Gun");
    gun->transform().SetLocalPosition({5, 5, 5}); // the template's own placement is not kept
    TurretUnit* mounted = Towers(player).BuildTurret(*gun, 3);
    const TowerBlock& block = Block(player, 3);
    Vec3 p = mounted->transform().position();
    EXPECT_FLOAT_EQ(p.x, block.transform().position().x);
    EXPECT_FLOAT_EQ(p.y, block.transform().position().y + kTurretLocationHeight);
    EXPECT_FLOAT_EQ(p.y, block.positionForTurret().y);
    EXPECT_FLOAT_EQ(p.z, block.transform().position().z);
}

TEST_F(TowerBlocks, TurretsOnHigherBlocksDrawBehindLowerOnes) {
    TurretUnit* gun = TurretTemplate("Gun");
    // The renderers go on the template before any turret is built, so that the mounted copies have
    // them.
    auto* body = gun->gameObject().AddComponent<SpriteRenderer>();
    body->sortingOrder = 0;
    auto* barrelPicture = gun->rotatingObject->AddComponent<SpriteRenderer>();
    barrelPicture->sortingOrder = 1; // drawn over the body
    for (int slot = 1; slot <= kBlocks; ++slot) {
        TurretUnit* mounted = Towers(player).BuildTurret(*gun, slot);
        // Mounting adds 5 - slot to each renderer's own order. Body 0 and barrel 1 become 4 and 5
        // on block 1, and 1 and 2 on block 4, so the barrel stays one step above its own body.
        EXPECT_EQ(mounted->GetComponent<SpriteRenderer>()->sortingOrder, 5 - slot) << "slot " << slot;
        EXPECT_EQ(mounted->rotatingObject->GetComponent<SpriteRenderer>()->sortingOrder, 6 - slot);
    }
}

TEST_F(TowerBlocks, EveryBlockTakesTheLookOfTheFirstAgeAtStart) {
    for (int slot = 1; slot <= kBlocks; ++slot) {
        const TowerBlock& b = Block(player, slot);
        EXPECT_EQ(dynamic_cast<SpriteRenderer*>(b.ourRenderer.Get())->sprite, "test/block1");
        Vec3 local = b.transform().localPosition();
        // BlockPosition takes the age from 1 but the block from 0, hence slot - 1.
        EXPECT_FLOAT_EQ(local.y, BlockPosition(1, slot - 1).y);
        EXPECT_FLOAT_EQ(local.x, BlockPosition(1, slot - 1).x);
    }
}

TEST_F(TowerBlocks, AnAgeUpRestylesEveryBlockAndTheTurretsMoveWithThem) {
    TurretUnit* gun = TurretTemplate("Gun");
    Towers(player).BuyTowerBlock();
    TurretUnit* mounted = Towers(player).BuildTurret(*gun, 1);
    player->currentXP = 1000;
    player->UpgradeAge(); // the team hands its new age to the column
    ASSERT_EQ(player->CurrentAge(), 2);
    // The team counts ages from 1 and the column from 0, so age 2 is index 1 here.
    EXPECT_EQ(Towers(player).currentAge, 1);
    // Unbought blocks are restyled too, so one bought later already has the look of the current
    // age.
    for (int slot = 1; slot <= kBlocks; ++slot) {
        const TowerBlock& b = Block(player, slot);
        EXPECT_EQ(dynamic_cast<SpriteRenderer*>(b.ourRenderer.Get())->sprite, "test/block2");
        EXPECT_FLOAT_EQ(b.transform().localPosition().y, BlockPosition(2, slot - 1).y);
    }
    // Bought state and the turret stay; the turret stands on the moved block at its new height.
    EXPECT_TRUE(Block(player, 1).isActive);
    EXPECT_FALSE(Block(player, 2).isActive);
    EXPECT_EQ(Block(player, 1).turret.Get(), mounted);
    Vec3 p = mounted->transform().position();
    // The column stands at x = -60, and the block's offset for the second age is added to that.
    EXPECT_FLOAT_EQ(p.x, -60 + BlockPosition(2, 0).x);
    EXPECT_FLOAT_EQ(p.y, BlockPosition(2, 0).y + kTurretLocationHeight);
}

TEST_F(TowerBlocks, TheAIColumnIsMirroredAboutTheVerticalAxis) {
    // The same age look serves both sides: an x offset of a block points into the field on either side.
    EXPECT_NEAR(Block(ai, 1).transform().position().x, 60 - BlockPosition(1, 0).x, 1e-4f);
    // With the same offset d, the player's block stands at -60 + d and the AI's at 60 - d.
    EXPECT_NEAR(Block(player, 1).transform().position().x, -60 + BlockPosition(1, 0).x, 1e-4f);
}

TEST_F(TowerBlocks, OnlyTurretsOnBoughtBlocksAreStepped) {
    TurretUnit* gun = TurretTemplate("Gun");
    Towers(player).BuyTowerBlock();
    TurretUnit* onBought = Towers(player).BuildTurret(*gun, 1);
    TurretUnit* onUnbought = Towers(player).BuildTurret(*gun, 2);
    Step(); // the team steps its turrets with the enemy front line: the AI's base, as it has no units
    EXPECT_EQ(onBought->currentTarget.Get(), ai->spawnBase.Get());
    EXPECT_EQ(onUnbought->currentTarget.Get(), nullptr);
    // A unit in the field replaces the base as the front line, and the turret must switch to it
    // within one step.
    Unit* front = StandingUnit(ai, 20);
    Step();
    EXPECT_EQ(onBought->currentTarget.Get(), front);
}

TEST_F(TowerBlocks, SellingEmptiesTheSlotAndAnEmptyBlockAnswersFalse) {
    TurretUnit* gun = TurretTemplate("Gun");
    Towers(player).BuyTowerBlock();
    // The block is bought but holds nothing, so the refusal here is about the empty slot.
    EXPECT_FALSE(Towers(player).SellTurret(1));
    TurretUnit* mounted = Towers(player).BuildTurret(*gun, 1);
    // A Ref reads as null once its object is destroyed, so it can be asked after the Step below,
    // when the raw pointer must no longer be used.
    Ref<TurretUnit> handle(mounted);
    EXPECT_TRUE(Towers(player).SellTurret(Block(player, 1)));
    EXPECT_FALSE(Block(player, 1).HasTurret());
    EXPECT_FALSE(mounted->gameObject().activeSelf()); // gone from the field at once
    Step();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(Block(player, 1).isActive); // blocks are never sold back
}

// Column data with a flaw, and the field the error names.
struct BrokenColumn {
    const char* what;
    // Applies one flaw to a freshly built column, so the reported path can only come from that
    // flaw.
    std::function<void(TurretManager&)> breakIt;
    // Array positions in the path count from 0: index 3 is the fourth age.
    const char* path;
};

TEST_F(TowerBlocks, ColumnDataIsCheckedFieldByField) {
    // The unchanged column must pass, or the errors expected below would prove nothing about the
    // flaws.
    EXPECT_NO_THROW(Towers(player).Validate("towers.json", "/Towers"));
    const BrokenColumn cases[] = {
        {"a price short", [](TurretManager& m) { m.towerExpansions.pop_back(); }, "/Towers/towerExpansions"},
        {"an age short", [](TurretManager& m) { m.ageTurrets.pop_back(); }, "/Towers/ageTurrets"},
        {"an age without a block", [](TurretManager& m) { m.ageTurrets[3]->towers.pop_back(); },
         "/Towers/ageTurrets/3/towers"},
        {"a height above the column", [](TurretManager& m) { m.towerHeight = 5; }, "/Towers/towerHeight"},
    };
    for (const BrokenColumn& c : cases) {
        SCOPED_TRACE(c.what);
        // The flaw is made in the live column, so each row needs a new one; otherwise the first
        // row's missing price would still be there in the next.
        TearDown();
        SetUp();
        c.breakIt(Towers(player));
        try {
            Towers(player).Validate("towers.json", "/Towers");
            // Reached only when Validate returns normally. ADD_FAILURE records the failure without
            // leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "towers.json");
            EXPECT_EQ(e.path(), c.path);
        }
    }
}

} // namespace
} // namespace tf::game::testing
