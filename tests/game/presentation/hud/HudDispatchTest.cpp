// HUDVC's notification table: each team, army and base notification reaches the right panel with the right
// feedback, driven through the real round trips (panel -> match controller / team -> notification -> HUD).
#include "HudFixture.h"

namespace tf::game::testing {
namespace {

// Checks that what happens to a team, its army or its base ends as feedback on the right panel
// and, where it matters, on no other. A test builds a match, sets gold or XP directly on the team,
// calls ClearEffects and then acts through a panel button, the match controller or the team. The
// notifications run synchronously, so labels and animator triggers can be read straight after the
// call; frames are stepped only where training or a cooldown needs time. ClearEffects must come
// before the action, or a trigger left by start-up could pass for its result.
class HudDispatch : public HudFixture {};

// One tap on a spawn button: the gold and population limit forced on the player beforehand, and
// the outcome expected from them. The effect names must match those used in the test's own table
// and comparisons.
struct QueueCase {
    const char* name;
    UnitType type;
    int gold;
    int maxPopulation;
    QueueUnitResult expected;
    const char* buttonEffect; // the button's effect object whose "flash" fires
    const char* panelEffect;  // the display that flashes too ("Gold", "Population" or "")
};

TEST_F(HudDispatch, EachQueueResultFlashesTheTappedButtonAndItsDisplay) {
    // Infantry costs 100 and takes one place, so 10 gold is too little and a limit of 0 leaves no
    // room. Armor costs 300 and could be paid from 1000, so only its missing research stops it.
    const QueueCase cases[] = {
        {"queued", UnitType::Infantry, 1000, 4, QueueUnitResult::SuccessfullyQueued, "Success", ""},
        {"no gold", UnitType::Infantry, 10, 4, QueueUnitResult::InsufficientGold, "NoGold", "Gold"},
        {"no room", UnitType::Infantry, 1000, 0, QueueUnitResult::InsufficientPopulationSpace, "NoPopulation",
         "Population"},
        {"locked", UnitType::Armor, 1000, 4, QueueUnitResult::ResearchUnlockRequired, "Locked", ""},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh world. GoogleTest has already called SetUp once and calls
        // TearDown again after the loop, so both have to bear repeated calls.
        SetUp();
        BuildMatch();
        player->currentGold = c.gold;
        player->army->maxPopulation = c.maxPopulation;
        ClearEffects();
        std::vector<QueueUnitResult> results;
        player->didAttemptQueueUnitDelegate.Add([&](Unit*, QueueUnitResult r) { results.push_back(r); });

        ButtonOf(c.type)->OnButtonPressed();

        ASSERT_EQ(results, std::vector<QueueUnitResult>{c.expected});
        SpawnButtonVC* b = ButtonOf(c.type);
        const std::pair<const char*, Animator*> effects[] = {
            {"Success", b->successEffectAnimator.Get()},
            {"NoGold", b->noGoldEffectAnimator.Get()},
            {"NoPopulation", b->noPopulationEffectAnimator.Get()},
            {"Locked", b->lockedEffectAnimator.Get()}};
        // All four effects are compared, not just the expected one, so an extra flash on the
        // button fails as well.
        for (auto [effect, animator] : effects) {
            ASSERT_NE(animator, nullptr) << effect;
            EXPECT_EQ(animator->IsTriggerSet("flash"), std::string(effect) == c.buttonEffect) << effect;
        }
        EXPECT_EQ(Fired(gold->goldNeededAnimator, "flash"), std::string(c.panelEffect) == "Gold");
        EXPECT_EQ(Fired(population->effectAnimator, "flash"), std::string(c.panelEffect) == "Population");
        // Only a queued unit moves the population counter.
        EXPECT_EQ(population->populationLabel->Text(),
                  c.expected == QueueUnitResult::SuccessfullyQueued ? " 1" : " 0");
        TearDown();
    }
}

TEST_F(HudDispatch, SuccessfulPlayerAgeUpRefreshesButtonsAndBarOnlyTheAIsTouchesNeither) {
    BuildMatch();
    // The button refers to the Unit of a template, so comparing pointers tells which age's roster
    // it shows: Clubman at first, Swordsman after the player's age-up.
    ASSERT_EQ(ButtonOf(UnitType::Infantry)->unit.Get(), infantry->GetComponent<Unit>());

    // 5000 covers the AI's first evolution at 1000. Its age really changes, which shows that the
    // HUD tells the teams apart and does not merely miss the event.
    ai->currentXP = 5000;
    ai->UpgradeAge();
    EXPECT_EQ(ai->CurrentAge(), 2);
    EXPECT_EQ(ButtonOf(UnitType::Infantry)->unit.Get(), infantry->GetComponent<Unit>());
    EXPECT_EQ(xp->evolveCostNew, 1000);

    player->currentXP = 1500;
    ClearEffects();
    hud->experienceVC->EvolveButtonPressed();
    ASSERT_EQ(player->CurrentAge(), 2);
    EXPECT_EQ(ButtonOf(UnitType::Infantry)->unit.Get(), age2Infantry->GetComponent<Unit>());
    EXPECT_EQ(ButtonOf(UnitType::Infantry)->goldCostLabel->Text(), "200");
    // Costs are looked up by age: in age 2 the second entries of the fixture's lists apply, 600
    // for the spell and 2000 for the next evolution.
    EXPECT_EQ(xp->spellCostNew, 600);
    EXPECT_EQ(xp->evolveCostNew, 2000);
    EXPECT_FALSE(Fired(xp->barEffectAnimator, "flashEvolveError"));
}

TEST_F(HudDispatch, EvolvingWithoutEnoughXPFlashesTheEvolveStretch) {
    BuildMatch();
    // One point short of the first evolution's cost of 1000, the closest failing value.
    player->currentXP = 999;
    ClearEffects();
    xp->EvolveButtonPressed();
    EXPECT_EQ(player->CurrentAge(), 1);
    EXPECT_TRUE(Fired(xp->barEffectAnimator, "flashEvolveError"));
    EXPECT_FLOAT_EQ(xp->errorBar->fillAmount, xp->evolveFillFull);
}

TEST_F(HudDispatch, CastResultsStartTheCooldownOrFlashTheSpellStretch) {
    spellCooldown = 5;
    BuildMatch();
    // A match begins with the spell on cooldown, so 6 seconds are stepped to get past the 5 set
    // above. The button must be usable before the failed and the successful cast can be told
    // apart.
    StepSeconds(6); // the match-start cooldown has run
    ASSERT_TRUE(xp->spellButton->interactable);

    player->currentXP = 100;
    ClearEffects();
    xp->SpellButtonPressed();
    EXPECT_TRUE(Fired(xp->barEffectAnimator, "flashSpellError"));
    EXPECT_FLOAT_EQ(xp->errorBar->fillAmount, xp->spellFillFull);
    EXPECT_TRUE(xp->spellButton->interactable);

    // 400 less the first spell's cost of 300 leaves the 100 checked below. The failed try with 100
    // XP took nothing and started no cooldown.
    player->currentXP = 400;
    xp->SpellButtonPressed();
    EXPECT_EQ(player->currentXP, 100);
    EXPECT_FALSE(xp->spellButton->interactable);
    EXPECT_FLOAT_EQ(xp->spellCooldownOverlay->fillAmount, 1.0f);
    EXPECT_EQ(xp->LastCastButtonSpendBorder(), xp->spellSpendButtonBorder.Get());
}

TEST_F(HudDispatch, OnlyAnUnlockResearchRefreshesTheSpawnLocks) {
    BuildMatch();
    SpawnButtonVC* armored = ButtonOf(UnitType::Armor);
    ASSERT_TRUE(armored->lockImage->enabled());
    Upgrade* unlock = player->upgradeManager->CurrentAgeUnitUnlockUpgrade();
    ASSERT_NE(unlock, nullptr);

    // Another research type leaves the buttons as they were, even with the unlock bought behind their back.
    unlock->currentLevel = 1;
    Upgrade other;
    other.upgradeType = Upgrade::CosmeticUpgradeType::Damage;
    player->didAttemptPerformResearchDelegate(PerformResearchResult::SuccessfullyResearched, player, &other);
    EXPECT_TRUE(armored->lockImage->enabled());
    // Put back so that the real purchase below starts from the locked state and is what removes
    // the lock.
    unlock->currentLevel = 0;

    player->currentGold = 100;
    gm->PerformResearch(*unlock);
    ASSERT_EQ(unlock->currentLevel, 1);
    EXPECT_FALSE(armored->lockImage->enabled());
    // The info card is refreshed along with the button, so the unit's own description appears once
    // it is unlocked.
    UnitInfoPanelVC* card = spawn->infoPanels.at(UnitType::Armor).Get();
    EXPECT_EQ(card->description->Text(), "TuskRider description");
}

TEST_F(HudDispatch, ResearchWithoutGoldFlashesTheGoldDisplay) {
    BuildMatch();
    player->currentGold = 0;
    ClearEffects();
    gm->PerformResearch(*player->upgradeManager->CurrentAgeUnitUnlockUpgrade());
    EXPECT_TRUE(Fired(gold->goldNeededAnimator, "flash"));
}

TEST_F(HudDispatch, TrainingStartsTheTimerAndFinishingSparklesAndRecounts) {
    BuildMatch();
    player->currentGold = 1000;
    SpawnButtonVC* button = ButtonOf(UnitType::Infantry);
    // The first unit goes straight into training and only the second waits, hence a count of 1
    // after two taps.
    button->OnButtonPressed();
    button->OnButtonPressed();
    EXPECT_EQ(button->spawningUnit.Get(), infantry->GetComponent<Unit>());
    EXPECT_EQ(button->queueCount->Text(), "1");
    ClearEffects();
    // Infantry trains for 2 seconds, so this ends just after the first unit is done. The second
    // has then left the queue for training, which empties the count.
    StepSeconds(2.05);
    EXPECT_TRUE(Fired(button->spawnSparkleAnimator, "sparkle"));
    EXPECT_EQ(button->queueCount->Text(), "");
}

TEST_F(HudDispatch, GoldAndXPChangesReachTheirDisplays) {
    BuildMatch();
    player->IncreaseGold(500);
    EXPECT_EQ(gold->goldLabel->Text(), "500");
    player->IncreaseXP(250);
    // No frame has been stepped, so the leading value takes the gain at once, whatever the bar's
    // animation does later.
    EXPECT_EQ(xp->leadingExp, 250);
}

TEST_F(HudDispatch, LosingAUnitRefreshesThePopulation) {
    BuildMatch();
    player->currentGold = 1000;
    ButtonOf(UnitType::Support)->OnButtonPressed();
    StepSeconds(1.1);
    ASSERT_EQ(player->army->Units().size(), 1u);
    EXPECT_EQ(population->populationLabel->Text(), " 1");
    Unit* soldier = player->army->Units()[0].Get();
    // The army is called directly, without a fight or a killing blow, so only the path from its
    // notification to the counter is tested.
    player->army->RemoveDeadUnit(soldier);
    EXPECT_EQ(population->populationLabel->Text(), " 0");
}

TEST_F(HudDispatch, ABaseFallStartsTheSlowDown) {
    BuildMatch();
    ASSERT_FALSE(gm->gameOverManager->gameOver);
    // A base in the first age has 1000 health, so this single hit is certain to bring it down.
    ai->spawnBase->TakeDamage(5000, nullptr);
    EXPECT_TRUE(gm->gameOverManager->gameOver);
}

TEST_F(HudDispatch, TouchingTheBackgroundClosesTheInfoBar) {
    BuildMatch();
    spawn->OnInfoButtonPressed();
    ASSERT_TRUE(spawn->InfoPanelOpen());
    EXPECT_TRUE(spawn->infoButton->Selected);
    // The touch has to reset the info button along with the panel; a button left selected would no
    // longer match the closed bar.
    hud->DidTouchBackground();
    EXPECT_FALSE(spawn->InfoPanelOpen());
    EXPECT_FALSE(spawn->infoButton->Selected);
}

TEST_F(HudDispatch, EnableHudShownHidesTheCountersAndButtons) {
    BuildMatch();
    hud->EnableHudShown(false);
    for (Component* c : std::initializer_list<Component*>{xp, gold, population, speed, spawn})
        EXPECT_FALSE(c->gameObject().activeSelf()) << c->gameObject().name;
    hud->EnableHudShown(true);
    EXPECT_TRUE(spawn->gameObject().activeSelf());
}

TEST_F(HudDispatch, HandsEveryPanelItsModelBeforeThePanelsStart) {
    BuildMatch();
    EXPECT_EQ(hud->gameManager.Get(), gm);
    EXPECT_EQ(spawn->gameManager.Get(), gm);
    EXPECT_EQ(spawn->upgradeManager.Get(), player->upgradeManager.Get());
    EXPECT_EQ(gold->player.Get(), player);
    EXPECT_EQ(population->army.Get(), player->army.Get());
    EXPECT_EQ(xp->gameManager.Get(), gm);
    // Each panel's own start-up already read what it was handed.
    EXPECT_EQ(population->maxPopLabel->Text(), "/4");
    EXPECT_EQ(ButtonOf(UnitType::Infantry)->goldCostLabel->Text(), "100");
    EXPECT_EQ(xp->evolveCostNew, 1000);
}

} // namespace
} // namespace tf::game::testing
