// The upgrades screen: the groups, the panels with levels, bonuses, prices and locks, purchases through the
// match controller with their results, and the attention effects for locked units.
#include "MenuFixture.h"

#include "game/presentation/hud/IndicatorRowVC.h"
#include "game/presentation/hud/InfoPanelVC.h"
#include "game/presentation/hud/UpgradeGroupButtonVC.h"
#include "game/presentation/hud/UpgradeLevelIndicatorVC.h"

namespace tf::game::testing {
namespace {

// The fixture works on the menu objects MenuFixture provides. A case presses a button or calls a
// handler, steps a frame where the screen needs one, then compares the panels' texts and active
// flags with the player's UpgradeManager. Purchases leave their outcome in researchResults.
class UpgradesScreen : public MenuFixture {
protected:
    // The handler is a toggle: calling it on an open screen closes it, so a case calls Open once.
    // The step afterwards lets the opened screen run a frame before anything is read.
    void Open() {
        upgradesButton->OnUpgradeButtonPressed();
        Step();
    }
    UpgradeManager& Research() { return *player->upgradeManager; }
    InfoPanelVC& A() { return *upgrades->infoPanelInstanceA; }
    InfoPanelVC& B() { return *upgrades->infoPanelInstanceB; }
    // Returns -1 when the indicator has chosen no row, so that a missing row cannot pass for a row
    // with 0 gems. Otherwise it adds up the active flags of the row's three gems, giving 0 to 3.
    static int GemsShown(const InfoPanelVC& panel) {
        IndicatorRowVC* row = panel.levelIndicator->chosenRow.Get();
        if (!row) return -1;
        return int(row->firstGem->gameObject().activeSelf()) +
               int(row->secondGem->gameObject().activeSelf()) + int(row->lastGem->gameObject().activeSelf());
    }
    // Clicks the real button instead of calling the research code, so the price check, the result
    // report and the screen's refresh are all exercised.
    void Buy(InfoPanelVC& panel) { panel.buyButton->Click(); }
};

TEST_F(UpgradesScreen, OpensOnTheFirstGroupWithTwoPanels) {
    Open();
    EXPECT_TRUE(upgradeHolder->activeSelf());
    EXPECT_TRUE(upgradesButton->toggleButton->Selected);
    ASSERT_EQ(upgrades->lastSelectedButton.Get(), upgrades->masterButtons.front().Get());
    EXPECT_TRUE(upgrades->infantryButton->Selected);
    EXPECT_TRUE(upgrades->infantryButton->selectedTabImage->gameObject().activeSelf());
    EXPECT_TRUE(upgrades->doubleBacking->activeSelf());
    EXPECT_FALSE(upgrades->singleBacking->activeSelf());
    // Addresses are compared: the panel must point at the manager's own Upgrade object, not at an
    // equal copy, or later level changes would not reach it.
    EXPECT_EQ(A().currentUpgrade, &Research().infantryDamge);
    EXPECT_EQ(B().currentUpgrade, &Research().infantryArmor);
    // Level 0: a price and a next bonus, no current bonus, no gems.
    EXPECT_EQ(A().titleLabel->Text(), "Infantry damage");
    EXPECT_EQ(A().buyButtonText->Text(), "300");
    EXPECT_EQ(A().nextBonusValue->Text(), "+15%");
    EXPECT_FALSE(A().currentBonusRow->activeSelf());
    EXPECT_EQ(GemsShown(A()), 0);
    EXPECT_FALSE(A().unlocksRow->activeSelf());
    // The fill bars take their line's colour.
    EXPECT_EQ(upgrades->infantryButton->fillBarTop->color,
              A().ColorFor(Upgrade::CosmeticUpgradeType::Damage));
    // The top bar belongs to the line in panel A and the bottom bar to the line in panel B, here
    // damage and armor.
    EXPECT_EQ(upgrades->infantryButton->fillBarBottom->color,
              A().ColorFor(Upgrade::CosmeticUpgradeType::Armor));

    upgradesButton->OnUpgradeButtonPressed();
    EXPECT_FALSE(upgradeHolder->activeSelf());
    EXPECT_FALSE(upgradesButton->toggleButton->Selected);
}

TEST_F(UpgradesScreen, PanelCountTable) {
    Open();
    struct Case {
        int n;
        bool dbl, single, a, b;
    } cases[] = {
        {0, false, false, false, false}, {1, false, true, true, false}, {2, true, false, true, true}};
    // The rows run in the order 0, 1, 2, so the loop ends with both panels shown. The call with 3
    // after it relies on that: a layout that was wrongly cleared or reduced would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        upgrades->LayoutForInfoPanelCount(c.n);
        EXPECT_EQ(upgrades->doubleBacking->activeSelf(), c.dbl);
        EXPECT_EQ(upgrades->singleBacking->activeSelf(), c.single);
        EXPECT_EQ(A().gameObject().activeSelf(), c.a);
        EXPECT_EQ(B().gameObject().activeSelf(), c.b);
    }
    upgrades->LayoutForInfoPanelCount(3); // any other count changes nothing
    EXPECT_TRUE(upgrades->doubleBacking->activeSelf());
    EXPECT_TRUE(B().gameObject().activeSelf());
}

TEST_F(UpgradesScreen, ResearchPurchasesShowLevelsPricesAndRefusals) {
    Open();
    // One gold short of the 300 price, the closest amount that must still be refused.
    player->SetCurrentGold(299);
    Buy(A());
    // The whole list is compared, so one click must have produced exactly one result.
    ASSERT_EQ(researchResults, std::vector<PerformResearchResult>{PerformResearchResult::InsufficientGold});
    EXPECT_TRUE(Flashed(A().NotEnoughGoldEffectAnimator.Get()));
    // The error belongs to the panel that was pressed; its neighbour stays still.
    EXPECT_FALSE(Flashed(B().NotEnoughGoldEffectAnimator.Get()));
    EXPECT_EQ(Research().infantryDamge.currentLevel, 0);
    // Looks at the last log line, so a message logged after this one during the click would make
    // the check fail.
    EXPECT_NE(Log::Lines().back().text.find("pressed upgrade for Infantry damage"), std::string::npos);

    // This one grant has to pay for all four levels bought below, as the gold is not topped up
    // again.
    player->SetCurrentGold(10000);
    Buy(A());
    EXPECT_EQ(researchResults.back(), PerformResearchResult::SuccessfullyResearched);
    EXPECT_EQ(Research().infantryDamge.currentLevel, 1);
    // The button now carries the price of the step from level 1 to level 2.
    EXPECT_EQ(A().buyButtonText->Text(), "800");
    EXPECT_TRUE(A().currentBonusRow->activeSelf());
    // The bonus that was the next one at level 0 has become the current one, and the next moves up
    // to +30%.
    EXPECT_EQ(A().currentBonusValue->Text(), "+15%");
    EXPECT_EQ(A().nextBonusValue->Text(), "+30%");
    EXPECT_EQ(GemsShown(A()), 1);
    // The fill is the level divided by the highest level: 1 / 4 = 0.25 here, and 4 / 4 = 1 after
    // the last purchase.
    EXPECT_FLOAT_EQ(upgrades->infantryButton->fillBarTop->fillAmount, 0.25f);
    EXPECT_EQ(SoundCount("upgrade_1"), 1);

    // Levels 2, 3 and 4: three gems at most; the last level hides the price and the next bonus.
    Buy(A());
    Buy(A());
    EXPECT_EQ(GemsShown(A()), 3);
    // The fourth purchase raises the level but has no gem of its own, so the count stays at 3 and
    // the fill bar is what tells level 3 from level 4.
    Buy(A());
    EXPECT_EQ(Research().infantryDamge.currentLevel, 4);
    EXPECT_EQ(GemsShown(A()), 3);
    EXPECT_FALSE(A().buyButton->gameObject().activeSelf());
    EXPECT_FALSE(A().nextBonusRow->activeSelf());
    EXPECT_EQ(A().currentBonusValue->Text(), "+75%");
    EXPECT_FLOAT_EQ(upgrades->infantryButton->fillBarTop->fillAmount, 1.0f);
}

// "Turret range" has fewer levels than three sockets: it stopped at two gems of three with no buy button and
// no word why.
TEST_F(UpgradesScreen, AShortLineShowsOnlyItsOwnSocketsAndSaysWhenItIsComplete) {
    Open();
    upgrades->MasterButtonPressed(upgrades->turretButton.Get());
    // Stops here if panel B holds another line, since the socket and gem counts below fit this one
    // alone.
    ASSERT_EQ(B().currentUpgrade, &Research().turretRange);
    IndicatorRowVC* row = B().levelIndicator->chosenRow.Get();
    ASSERT_NE(row, nullptr);
    // One purchase completes this line, so one socket is shown and the row's other two are hidden.
    EXPECT_TRUE(row->firstSocket->gameObject().activeSelf());
    EXPECT_FALSE(row->secondSocket->gameObject().activeSelf());
    EXPECT_FALSE(row->lastSocket->gameObject().activeSelf());
    EXPECT_FALSE(B().maxLevelRow->activeSelf());
    player->SetCurrentGold(10000);
    Buy(B());
    // Confirms that the single purchase reached the end of the line before the finished look is
    // checked.
    ASSERT_TRUE(Research().turretRange.AtMaxLevel());
    EXPECT_EQ(GemsShown(B()), 1);
    EXPECT_FALSE(B().buyButton->gameObject().activeSelf());
    EXPECT_TRUE(B().maxLevelRow->activeSelf());
}

TEST_F(UpgradesScreen, APriceTheGoldCannotPayIsShownBeforeTheTap) {
    // The gold is set before opening so that the colour sampled below is the one for a price the
    // player can pay.
    player->SetCurrentGold(10000);
    Open();
    Step();
    const Color priceColor = A().buyButtonText->color;
    player->SetCurrentGold(299);
    Step();
    // Nothing was pressed: the colour follows the gold on the next frame.
    EXPECT_EQ(A().buyButtonText->color, A().unaffordableTextColor);
    EXPECT_NE(A().unaffordableTextColor, priceColor); // the shipped template colours it
    // Exactly the price is enough, so the boundary lies between 299 and 300.
    player->SetCurrentGold(300);
    Step();
    EXPECT_EQ(A().buyButtonText->color, priceColor);
}

TEST_F(UpgradesScreen, PurchaseSoundsFollowTheNewLevel) {
    Open();
    // Three different clips are assigned so that SoundCount can tell which of them was played.
    upgrades->upgradelevel1Sound = AudioClipRef::Named("click");
    upgrades->upgradelevel2Sound = AudioClipRef::Named("error_buzz");
    upgrades->upgradelevel3Sound = AudioClipRef::Named("ready_chime");
    Upgrade& line = Research().infantryDamge;
    // Indexed by level - 1. Level 4 has no sound of its own and repeats the one for level 3.
    const char* expected[] = {"click", "error_buzz", "ready_chime", "ready_chime"};
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        // Counted as a difference because ready_chime is expected twice: at level 4 its count
        // already includes the play from level 3.
        const int before = SoundCount(expected[level - 1]);
        // The level is written directly, without gold or the controller, and must be set before
        // DidUpgrade, which picks the sound for the level just reached.
        line.currentLevel = level;
        upgrades->DidUpgrade(&line);
        EXPECT_EQ(SoundCount(expected[level - 1]), before + 1);
    }
}

TEST_F(UpgradesScreen, UnlockGroupSaysWhatItFreesBeforeAndAfter) {
    Open();
    upgrades->MasterButtonPressed(upgrades->unlockButton.Get());
    EXPECT_FALSE(upgrades->infantryButton->Selected);
    EXPECT_TRUE(upgrades->unlockButton->Selected);
    EXPECT_TRUE(upgrades->singleBacking->activeSelf());
    EXPECT_FALSE(B().gameObject().activeSelf());
    // The group's line depends on the player's age, so the expected object is asked from the
    // manager instead of being named.
    EXPECT_EQ(A().currentUpgrade, Research().CurrentAgeUnitUnlockUpgrade());
    EXPECT_TRUE(A().unlocksRow->activeSelf());
    EXPECT_FALSE(A().levelRow->activeSelf());
    EXPECT_FALSE(A().nextBonusRow->activeSelf());
    EXPECT_FALSE(A().currentBonusRow->activeSelf());
    EXPECT_EQ(A().unlocksKey->Text(), "解锁:");
    EXPECT_EQ(A().unlocksIcon->sprite, "hud/menus/unit_special");
    EXPECT_EQ(A().buyButtonText->Text(), "500");

    player->SetCurrentGold(600);
    Buy(A());
    EXPECT_EQ(researchResults.back(), PerformResearchResult::SuccessfullyResearched);
    // The label switches to its past form, and the price button goes away because an unlock is
    // bought once.
    EXPECT_EQ(A().unlocksKey->Text(), "已解锁:");
    EXPECT_FALSE(A().buyButton->gameObject().activeSelf());

    // A new age brings its own unlock, still locked.
    player->ageManager->currentAge = 1;
    // Writing currentAge alone does not tell the screen; this call does. The open panel must then
    // change its line without another press on the tab.
    upgrades->DidIncreaseAge();
    // The unlock lines are indexed by age, so age 1 uses entry 1. It is a separate Upgrade object,
    // which is why buying the one for age 0 leaves it locked.
    EXPECT_EQ(upgrades->unlockButton->upgradeTop, &Research().unitAgeUnlockUpgrades[1]);
    EXPECT_EQ(A().currentUpgrade, &Research().unitAgeUnlockUpgrades[1]);
    EXPECT_EQ(A().unlocksKey->Text(), "解锁:");
}

TEST_F(UpgradesScreen, GoldGroupShowsIncomeAlone) {
    Open();
    upgrades->MasterButtonPressed(upgrades->goldButton.Get());
    EXPECT_EQ(A().currentUpgrade, &Research().income);
    EXPECT_FALSE(B().gameObject().activeSelf());
    // The indicator keeps a row for each kind of line and must switch off the damage row used by
    // the group shown before.
    EXPECT_EQ(A().levelIndicator->chosenRow.Get(), A().levelIndicator->goldRow.Get());
    EXPECT_FALSE(A().levelIndicator->damageRow->gameObject().activeSelf());
    EXPECT_EQ(A().nextBonusValue->Text(), "+20%");
    // A gold error for a line on neither panel changes nothing.
    upgrades->FlashGoldErrorForUpgrade(&Research().turretRange);
    EXPECT_FALSE(Flashed(A().NotEnoughGoldEffectAnimator.Get()));
    EXPECT_FALSE(Flashed(B().NotEnoughGoldEffectAnimator.Get()));
}

TEST_F(UpgradesScreen, LockedUnitTapPointsAtTheUnlock) {
    // Closed: the upgrades button itself flashes.
    upgradesButton->FlashResearchNeeded();
    EXPECT_TRUE(Flashed(upgradesButton->upgradeToggleOpenMeEffectAnimator.Get()));
    // Open on another group: the unlock tab's attention effect.
    Open();
    upgrades->MasterButtonPressed(upgrades->goldButton.Get());
    upgradesButton->FlashResearchNeeded();
    EXPECT_TRUE(Flashed(upgrades->UnlockUnitOpenMeEffectAnimator.Get()));
    EXPECT_FALSE(Flashed(A().buyMeEffectAnimator.Get()));
    // Open on the unlock group: its panel's buy-me effect.
    upgrades->MasterButtonPressed(upgrades->unlockButton.Get());
    // The same call as in the two steps above; what flashes depends on whether the screen is open
    // and which group is selected.
    upgradesButton->FlashResearchNeeded();
    EXPECT_TRUE(Flashed(A().buyMeEffectAnimator.Get()));
}

TEST_F(UpgradesScreen, FormatsBonusesAndFillsOfShortLadders) {
    EXPECT_EQ(InfoPanelVC::FormatBonus(1.25f), "+25%");
    // 1.15f is stored slightly below 1.15, so the percentage comes out just under 15. Cutting off
    // the fraction would print +14%; the value has to be rounded.
    EXPECT_EQ(InfoPanelVC::FormatBonus(1.15f), "+15%");
    // A fraction is printed only where there is one: 12.5 keeps its decimal while 25 has none.
    EXPECT_EQ(InfoPanelVC::FormatBonus(1.125f), "+12.5%");
    EXPECT_EQ(InfoPanelVC::FormatBonus(2.0f), "+100%");
    // A single-level line has nothing to buy: full, not a division by zero.
    Upgrade single = Ladder("one", Upgrade::CosmeticUpgradeType::Damage, {{0, 1.0f}});
    EXPECT_FLOAT_EQ(UpgradeGroupButtonVC::FillFor(single), 1.0f);
}

TEST_F(UpgradesScreen, CloseButtonDismisses) {
    Open();
    // Unlike the upgrades button, which toggles, this handler is the screen's own way to close.
    upgrades->OnCloseButton();
    EXPECT_FALSE(upgradeHolder->activeSelf());
}

} // namespace
} // namespace tf::game::testing
