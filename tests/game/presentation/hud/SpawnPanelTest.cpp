// The spawn panel, its buttons' timers and counters, the unit cards, and the gold and population displays.
#include "HudFixture.h"

namespace tf::game::testing {
namespace {

// Builds a match, changes gold, presses buttons or calls the panels' handlers, and reads the
// outcome back from labels, images and animators. Nearly every test begins with BuildMatch,
// because the panel, its buttons and the cards are there to inspect only afterwards; options such
// as withSpecial are set ahead of it. Time moves only through Step and StepSeconds, so checks made
// straight after a press see the panel before any training time has passed. Gold is set either
// through the team's methods or by writing currentGold directly, and the tests of the gold display
// depend on that difference.
class SpawnPanel : public HudFixture {};

TEST_F(SpawnPanel, CreatesFiveButtonsLeftToRightWithTheirTypesAndCards) {
    BuildMatch();
    ASSERT_EQ(spawn->spawnButtons.size(), 5u);
    const UnitType order[] = {UnitType::Infantry, UnitType::Support, UnitType::AntiArmor, UnitType::Armor,
                              UnitType::Special};
    const auto& row = spawn->spawnButtonsContainerPanel->transform().Children();
    // Exactly five children: nothing but the five buttons may sit in the row.
    ASSERT_EQ(row.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(spawn->spawnButtons[i]->unitType, order[i]);
        // Compares addresses, so the button list and the children on screen must hold the same
        // objects in the same order.
        EXPECT_EQ(&row[i]->gameObject(), &spawn->spawnButtons[i]->gameObject());
        EXPECT_EQ(spawn->spawnButtons[i]->queueCount->Text(), "");
    }
    EXPECT_EQ(spawn->infoPanels.size(), 5u);
    EXPECT_EQ(spawn->infoPanels.at(UnitType::Support)->titleLabel->Text(), "Slinger");
}

TEST_F(SpawnPanel, ButtonsTheGoldCannotPayForAreGreyedUntilItCan) {
    BuildMatch();
    SpawnButtonVC* infantryButton = spawn->SpawnButtonForUnitType(UnitType::Infantry); // 100 gold
    SpawnButtonVC* armorButton = spawn->SpawnButtonForUnitType(UnitType::Armor);       // 300 gold
    player->SetCurrentGold(1000);
    Step();
    // 1000 gold pays for either unit, so these are the normal colours that must come back after
    // greying.
    const Color iconColor = infantryButton->iconImage->color;
    const Color costColor = infantryButton->goldCostLabel->color;
    const struct {
        int gold;
        bool infantry, armor;
    } cases[] = {{299, true, false}, {99, false, false}, {300, true, true}, {100, true, false}};
    // 299 and 99 are one short of a price, 300 and 100 match one exactly and must count as enough.
    // The order goes down, up and down again, so a button has to regain its colour as well as lose
    // it. Affordable looks at gold alone: the armor type starts locked, yet 300 gold makes it
    // true.
    for (const auto& c : cases) {
        player->SetCurrentGold(c.gold);
        Step();
        EXPECT_EQ(infantryButton->Affordable(), c.infantry) << c.gold;
        EXPECT_EQ(armorButton->Affordable(), c.armor) << c.gold;
        EXPECT_EQ(infantryButton->iconImage->color,
                  c.infantry ? iconColor : infantryButton->unaffordableIconColor)
            << c.gold;
        EXPECT_EQ(infantryButton->goldCostLabel->color,
                  c.infantry ? costColor : infantryButton->unaffordableCostColor)
            << c.gold;
    }
    // A tap on a greyed button still answers with the missing-gold flash.
    player->SetCurrentGold(50);
    Step();
    EXPECT_EQ(gm->SpawnUnit(UnitType::Infantry), QueueUnitResult::InsufficientGold);
}

TEST_F(SpawnPanel, QueuedUnitsDrainTheOverlayAndCountOnlyTheWaitingOnes) {
    BuildMatch();
    player->currentGold = 1000;
    SpawnButtonVC* button = ButtonOf(UnitType::Infantry); // spawn time 2 s
    for (int i = 0; i < 3; ++i)
        button->OnButtonPressed();
    // Three presses put one unit in training and leave two waiting; the one in training is not
    // counted.
    EXPECT_EQ(button->queueCount->Text(), "2");
    EXPECT_FLOAT_EQ(button->cooldownImage->fillAmount, 1.0f);
    StepSeconds(1);
    // One of two seconds has passed, so half of the overlay is left; the tolerance absorbs the
    // frame steps.
    EXPECT_NEAR(button->cooldownImage->fillAmount, 0.5f, 0.02f);
    StepSeconds(1.05); // the first one is out, the second in training
    EXPECT_EQ(button->queueCount->Text(), "1");
    // At 2.05 s the second unit has trained for about 0.05 s, which leaves roughly 0.975 of a
    // fresh overlay.
    EXPECT_GT(button->cooldownImage->fillAmount, 0.9f);
    StepSeconds(2);
    // At 4.05 s the third unit is in training and none waits: the counter goes blank instead of
    // showing 0.
    EXPECT_EQ(button->queueCount->Text(), "");
    StepSeconds(2);
    EXPECT_EQ(button->spawningUnit.Get(), nullptr);
    EXPECT_LE(button->cooldownImage->fillAmount, 0.0f);
    EXPECT_EQ(player->army->Units().size(), 3u);
}

TEST_F(SpawnPanel, WaitingTypesShowAFullOverlayWhenTheTemplateAsksForIt) {
    for (bool showWaiting : {false, true}) {
        SCOPED_TRACE(showWaiting);
        // The fixture is set up and torn down inside the loop, so the second value does not
        // inherit the first one's queue.
        SetUp();
        showCooldownWhileWaiting = showWaiting;
        BuildMatch();
        player->currentGold = 1000;
        // The infantry must be queued first. It takes the training place, so both support units
        // wait and the counter reads 2, not 1.
        ButtonOf(UnitType::Infantry)->OnButtonPressed();
        ButtonOf(UnitType::Support)->OnButtonPressed();
        ButtonOf(UnitType::Support)->OnButtonPressed();
        SpawnButtonVC* supportButton = ButtonOf(UnitType::Support);
        EXPECT_EQ(supportButton->queueCount->Text(), "2");
        EXPECT_FLOAT_EQ(supportButton->cooldownImage->fillAmount, showWaiting ? 1.0f : 0.0f);
        EXPECT_EQ(supportButton->spawningUnit.Get(), nullptr);
        TearDown();
    }
}

TEST_F(SpawnPanel, TheTimerHoldsWhilePausedAndRunsFasterAtHigherSpeed) {
    BuildMatch();
    player->currentGold = 1000;
    SpawnButtonVC* button = ButtonOf(UnitType::Infantry);
    button->OnButtonPressed();
    GlobalVariables::ToggleGamePause();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(button->cooldownImage->fillAmount, 1.0f);
    GlobalVariables::ToggleGamePause();
    GlobalVariables::SetWorldSpeed(GlobalVariables::WorldSpeed::Fastest);
    Time::SetTimeScale(GlobalVariables::CurrentWorldSpeed());
    StepSeconds(0.5); // one game second at 2x
    // 0.5 s at double speed is one second of the two-second training, so half is left.
    EXPECT_NEAR(button->cooldownImage->fillAmount, 0.5f, 0.03f);
}

TEST_F(SpawnPanel, AnAgeWithoutASpecialUnitHidesItsButtonAndCard) {
    withSpecial = false;
    BuildMatch();
    EXPECT_FALSE(ButtonOf(UnitType::Special)->gameObject().activeSelf());
    // The card still exists and is merely inactive; at() would throw if the type had no entry.
    EXPECT_FALSE(spawn->infoPanels.at(UnitType::Special)->gameObject().activeSelf());
    EXPECT_TRUE(ButtonOf(UnitType::Infantry)->gameObject().activeSelf());
    // The next age has one: the age-up brings the button back.
    player->currentXP = 1000;
    xp->EvolveButtonPressed();
    EXPECT_TRUE(ButtonOf(UnitType::Special)->gameObject().activeSelf());
}

TEST_F(SpawnPanel, ALockedTypeShowsItsLockAndTheResearchItNeeds) {
    BuildMatch();
    EXPECT_TRUE(ButtonOf(UnitType::Armor)->lockImage->enabled());
    EXPECT_FALSE(ButtonOf(UnitType::Infantry)->lockImage->enabled());
    // A locked type's card replaces the unit's own description with the sentence naming the
    // research.
    EXPECT_EQ(spawn->infoPanels.at(UnitType::Armor)->description->Text(), "你需要 Unlock 1 解锁这个单位");
    EXPECT_EQ(spawn->infoPanels.at(UnitType::Infantry)->description->Text(), "Clubman description");
}

TEST_F(SpawnPanel, CardShowsTheUnitsNumbers) {
    BuildMatch();
    Unit* u = infantry->GetComponent<Unit>();
    u->walkSpeed = 2.25f;
    u->spawnTime = 1.5f;
    u->averageAttackSpeed = 0.8f;
    UnitInfoPanelVC* card = spawn->infoPanels.at(UnitType::Infantry).Get();
    // The fields above changed after the cards were filled, so the card is refreshed by hand.
    // Passing nullptr means no research is needed.
    card->UpdateWithUnit(u, nullptr);
    EXPECT_EQ(card->goldCostLabel->Text(), "100");
    EXPECT_EQ(card->popCostLabel->Text(), "1");
    EXPECT_EQ(card->healthLabel->Text(), "100");
    // 2.25 lies exactly halfway between two tenths and must round up; rounding half to even would
    // give 2.2.
    EXPECT_EQ(card->speedLabel->Text(), "2.3m/s");
    EXPECT_EQ(card->buildTimeLabel->Text(), "1.5s");
    // The unit stores seconds per attack and the card shows attacks per second: 1 / 0.8 = 1.25,
    // shown as 1.3.
    EXPECT_EQ(card->attackSpeedLabel->Text(), "1.3/s");
    EXPECT_EQ(card->typeIcon->sprite, "hud/icons/type_infantry");
}

TEST_F(SpawnPanel, CardTextsForDamageAndRange) {
    // A range of 6 still reads as melee; 6.5 is already shown as a distance.
    EXPECT_EQ(UnitInfoPanelVC::RangeText(6.0f), "近战");
    EXPECT_EQ(UnitInfoPanelVC::RangeText(6.5f), "6.5m");
    EXPECT_EQ(UnitInfoPanelVC::RangeText(12.25f), "12.3m");
    EXPECT_EQ(UnitInfoPanelVC::DamageText("12 - 18"), "12 - 18");
    // The longer text loses the spaces around its dash and gains two in front, while the short one
    // stays as it is.
    EXPECT_EQ(UnitInfoPanelVC::DamageText("120 - 1800"), "  120-1800");
}

TEST_F(SpawnPanel, TheInfoButtonOpensAndClosesTheBar) {
    BuildMatch();
    Animator* bar = spawn->tooltipToggleAnimator.Get();
    spawn->OnInfoButtonPressed();
    EXPECT_TRUE(spawn->InfoPanelOpen());
    // The panel's flag, the animator's bool and the button's selection must change together on
    // each press.
    EXPECT_TRUE(bar->GetBool("open"));
    EXPECT_TRUE(spawn->infoButton->Selected);
    spawn->OnInfoButtonPressed();
    EXPECT_FALSE(spawn->InfoPanelOpen());
    EXPECT_FALSE(bar->GetBool("open"));
    EXPECT_FALSE(spawn->infoButton->Selected);
}

TEST_F(SpawnPanel, GoldChangesFloatOnlyBeyondTheTrickle) {
    BuildMatch();
    // Counts the floating copies only: the display's own credit and debit labels could carry the
    // same text.
    auto floating = [&](const std::string& text) {
        int n = 0;
        for (Label* l : world->FindObjectsOfType<Label>())
            if (l->Text() == text && l != gold->creditLabel.Get() && l != gold->debitLabel.Get()) ++n;
        return n;
    };
    player->IncreaseGold(10);
    EXPECT_EQ(gold->goldLabel->Text(), "10");
    // A gain of 10 updates the total silently; 11 is the first that floats.
    EXPECT_EQ(floating("+10"), 0);
    player->IncreaseGold(11);
    EXPECT_EQ(floating("+11"), 1);
    player->currentGold = 1000;
    player->DecreaseGold(150);
    EXPECT_EQ(floating("-150"), 1);
    EXPECT_EQ(gold->goldLabel->Text(), "850");
    // The credit copy floats above the panels: under the credit label's great-grandparent.
    for (Label* l : world->FindObjectsOfType<Label>()) {
        if (l->Text() == "+11") {
            EXPECT_EQ(l->transform().parent(), &gold->gameObject().transform());
        }
    }
    // Each floating number removes itself after its lifetime.
    StepSeconds(gold->floatingNumberLifetime + 0.1);
    EXPECT_EQ(floating("+11"), 0);
    EXPECT_EQ(floating("-150"), 0);
}

TEST_F(SpawnPanel, GoldReadsInfinityAboveATenthOfTheLargestInt) {
    BuildMatch();
    player->currentGold = GoldDisplayVC::kInfiniteGold;
    gold->UpdateGoldDisplay();
    // 2147483647 / 10 is 214748364 in whole numbers. The limit itself still prints as a number,
    // and one more turns it into the sign.
    EXPECT_EQ(gold->goldLabel->Text(), "214748364");
    player->currentGold = GoldDisplayVC::kInfiniteGold + 1;
    gold->UpdateGoldDisplay();
    EXPECT_EQ(gold->goldLabel->Text(), "  ∞ ");
}

TEST_F(SpawnPanel, TheVideoRewardAddsGoldWithoutATeamNotification) {
    BuildMatch();
    int notified = 0;
    player->didChangeGoldAmount.Add([&](Team*, int) { ++notified; });
    gold->VideoGetGold();
    EXPECT_EQ(player->currentGold, 5000);
    EXPECT_EQ(notified, 0);
    // No listener was told of the change, so the display has to refresh its own label.
    EXPECT_EQ(gold->goldLabel->Text(), "5000");
}

TEST_F(SpawnPanel, PopulationReadsAsPaddedNumberOrPictograms) {
    for (bool pictograms : {false, true}) {
        SCOPED_TRACE(pictograms);
        SetUp();
        pictographicPopulation = pictograms;
        BuildMatch();
        player->currentGold = 1000;
        ButtonOf(UnitType::Special)->OnButtonPressed(); // two places
        // The unit counts as soon as it is queued, with no step in between. Two of four places
        // read as a 2 padded to two characters, or as one digit per place: 1 for taken, 0 for
        // free.
        EXPECT_EQ(population->populationLabel->Text(), pictograms ? "1100" : " 2");
        EXPECT_EQ(population->maxPopLabel->Text(), "/4");
        TearDown();
    }
}

} // namespace
} // namespace tf::game::testing
