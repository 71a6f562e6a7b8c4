// The XP bar: its three-stretch scale, the free-cost fallbacks, and the timing of the gain, spend and ready
// animations on the game clock.
#include <cmath>

#include "HudFixture.h"

namespace tf::game::testing {
namespace {

class ExperienceBar : public HudFixture {
protected:
    // Costs 300 (spell) and 1000 (evolution), marks at 0.3 / 0.35..0.8 / 0.85.
    void SetUp() override {
        HudFixture::SetUp();
        BuildMatch();
        Step();
    }
};

TEST_F(ExperienceBar, FillFollowsTheThreeStretches) {
    ASSERT_EQ(xp->spellCost, 300);
    ASSERT_EQ(xp->evolveCost, 1000);
    const struct {
        int exp;
        float fill;
    } cases[] = {
        {0, 0.0f},
        {150, 0.15f},                            // half way to the spell mark
        {300, 0.35f},                            // exactly at the spell cost: start of stretch two
        {650, 0.35f + 0.5f * (0.8f - 0.35f)},    // half way between the marks
        {1000, 0.85f},                           // at the evolution cost: the overflow scale
        {2000, (std::log(2.0f) + 1.0f) * 0.85f}, // twice the evolution cost
    };
    for (auto c : cases)
        EXPECT_NEAR(xp->FillForExp(c.exp), c.fill, 1e-5f) << c.exp;
}

TEST_F(ExperienceBar, FreeCostsScaleAsASpellOf3000AndAnEvolutionOf10000) {
    settings->allowFreeAgeUp = true;
    settings->allowFreeSpellCast = true;
    xp->UpdateForNewAge();
    EXPECT_EQ(xp->spellCostNew, 3000);
    EXPECT_EQ(xp->evolveCostNew, 10000);
}

TEST_F(ExperienceBar, AGainFillsInAfterTheDelayOverTheDuration) {
    // delay 0.5 s, duration 1 s
    player->IncreaseXP(1000);
    EXPECT_NEAR(xp->leadingBar->fillAmount, 0.85f, 1e-5f);
    StepSeconds(0.4);
    EXPECT_EQ(xp->mainExp, 0);
    StepSeconds(0.6); // 0.5 s into the catch-up
    EXPECT_NEAR(xp->mainExp, 500, 20);
    StepSeconds(0.6);
    EXPECT_EQ(xp->mainExp, 1000);
    EXPECT_NEAR(xp->mainBar->fillAmount, 0.85f, 1e-5f);
}

TEST_F(ExperienceBar, ASpendGlowsFadesThenShrinksAndHoldsGainsBack) {
    // climb 0.2, fade 0.4, offset 0.2, shrink 0.4: total 1.2 s
    player->IncreaseXP(800);
    StepSeconds(2);
    ASSERT_EQ(xp->mainExp, 800);
    player->DecreaseXP(300);
    EXPECT_EQ(xp->lastSpentExpAmount, 300);
    EXPECT_EQ(xp->mainExp, 500);
    Step();
    // Climbing: the consume bar shows the 300 spent at its full length.
    EXPECT_NEAR(xp->consumeBar->fillAmount, xp->FillForExp(300), 1e-5f);
    EXPECT_NEAR(xp->mainBar->fillAmount, xp->FillForExp(800), 1e-5f);
    player->IncreaseXP(100); // a gain during the spend waits
    StepSeconds(0.7);        // 0.72 s in: shrink not begun
    EXPECT_NEAR(xp->consumeBar->fillAmount, xp->FillForExp(300), 1e-5f);
    StepSeconds(0.2); // 0.92 s: 30% into the shrink
    EXPECT_LT(xp->consumeBar->fillAmount, xp->FillForExp(300));
    EXPECT_GT(xp->consumeBar->fillAmount, 0.0f);
    StepSeconds(0.4); // over
    EXPECT_EQ(xp->lastSpentExpAmount, 0);
    EXPECT_FLOAT_EQ(xp->consumeBar->fillAmount, 0.0f);
    EXPECT_EQ(xp->LastCastButtonSpendBorder(), nullptr);
    EXPECT_EQ(xp->mainExp, 500); // the gain only starts to fill in after its delay
    StepSeconds(1.6);
    EXPECT_EQ(xp->mainExp, 600);
}

TEST_F(ExperienceBar, ACastThenAnAgeUpShowOneSummedSpendOnTheEvolveButton) {
    StepSeconds(11); // the match-start cooldown has run
    player->currentXP = 1300;
    xp->SpellButtonPressed();
    StepSeconds(0.1);
    xp->EvolveButtonPressed();
    ASSERT_EQ(player->CurrentAge(), 2);
    EXPECT_EQ(xp->lastSpentExpAmount, 1300);
    EXPECT_EQ(xp->LastCastButtonSpendBorder(), xp->evolveSpendButtonBorder.Get());
    // The spell's border was cleared when the evolve border took over.
    EXPECT_EQ(xp->spellSpendButtonBorder->color, Color::Clear());
    Step();
    EXPECT_GT(xp->evolveSpendButtonBorder->color.a, 0.0f);
    // The scale moves from the age-1 costs to the age-2 costs during the shrink.
    EXPECT_EQ(xp->spellCost, 300);
    StepSeconds(1.3);
    EXPECT_EQ(xp->spellCost, 600);
    EXPECT_EQ(xp->evolveCost, 2000);
}

TEST_F(ExperienceBar, ThePricesStandOnTheBarAndAnEvolutionNamesTheAgeReachedForAWhile) {
    EXPECT_EQ(xp->spellCostLabel->text, "300");
    EXPECT_EQ(xp->evolveCostLabel->text, "1000");
    EXPECT_FALSE(xp->ageBanner->gameObject().activeSelf()); // nothing is announced at the start
    player->currentXP = 1000;
    xp->EvolveButtonPressed();
    ASSERT_EQ(player->CurrentAge(), 2);
    EXPECT_EQ(xp->spellCostLabel->text, "600");
    EXPECT_EQ(xp->evolveCostLabel->text, "2000");
    EXPECT_TRUE(xp->ageBanner->gameObject().activeSelf());
    EXPECT_EQ(xp->ageBanner->text, "> Age 2");
    StepSeconds(1);
    EXPECT_TRUE(xp->ageBanner->gameObject().activeSelf());
    StepSeconds(1.2);
    EXPECT_FALSE(xp->ageBanner->gameObject().activeSelf());
}

TEST_F(ExperienceBar, EvolveReadinessRingsOncePerTimeItBecomesAffordable) {
    player->IncreaseXP(1000);
    Step();
    const float firstReady = xp->lastEvolveReadyTime;
    EXPECT_LT(firstReady, ExperienceVC::kNotReady);
    StepSeconds(1);
    player->IncreaseXP(50);
    Step();
    EXPECT_EQ(xp->lastEvolveReadyTime, firstReady); // still affordable: no new ring
    player->DecreaseXP(100);
    Step();
    EXPECT_EQ(xp->lastEvolveReadyTime, ExperienceVC::kNotReady);
    player->IncreaseXP(100);
    Step();
    EXPECT_GT(xp->lastEvolveReadyTime, firstReady);
}

TEST_F(ExperienceBar, ReadyGlowPulsesFromItsStartAndRestsWhenNotAffordable) {
    AnimatedAvailableSettings s;
    s.startColor = Color{0, 0, 0, 0};
    s.glowColor = Color{1, 1, 1, 1};
    s.FadeColor = Color{0, 0, 0, 0};
    s.startScale = {1, 1, 1};
    s.glowScale = {2, 2, 1};
    s.FadeScale = {1, 1, 1};
    s.climbDuration = 1;
    s.fadeDuration = 1;
    s.scaleOpen = 1;
    s.scaleClose = 1;
    Image* glow = xp->appearance.evolveReadySettings.glowImages[0].Get();
    const float now = static_cast<float>(Time::GameTime());
    xp->AnimatedReadyGlow(glow, s, ExperienceVC::kNotReady);
    EXPECT_EQ(glow->color, s.startColor);
    xp->AnimatedReadyGlow(glow, s, now - 0.5f); // half way up
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(glow->transform().localScale().x, 1.5f, 1e-4f);
    xp->AnimatedReadyGlow(glow, s, now - 1.5f); // fading; the scale closes over the whole scale duration
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(glow->transform().localScale().x, 2.0f - 0.25f, 1e-4f);
    xp->AnimatedReadyGlow(glow, s, now - 2.5f); // the next cycle
    EXPECT_NEAR(glow->color.a, 0.5f, 1e-4f);
}

TEST_F(ExperienceBar, TheSpecialAttackStartsDisabledUntilTheCooldownRanOnce) {
    EXPECT_FALSE(xp->spellButton->interactable);
    StepSeconds(5);
    EXPECT_NEAR(xp->spellCooldownOverlay->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(xp->spellButton->interactable);
    // Paused: the overlay holds.
    GlobalVariables::ToggleGamePause();
    StepSeconds(3);
    EXPECT_NEAR(xp->spellCooldownOverlay->fillAmount, 0.5f, 0.02f);
    GlobalVariables::ToggleGamePause();
    StepSeconds(5.1);
    EXPECT_TRUE(xp->spellButton->interactable);
}

TEST_F(ExperienceBar, TheLastAgeRemovesTheEvolveControls) {
    player->currentXP = 100000;
    xp->EvolveButtonPressed();
    xp->EvolveButtonPressed();
    ASSERT_EQ(player->CurrentAge(), 3);
    EXPECT_FALSE(xp->evolveButton->gameObject().activeSelf());
    EXPECT_FALSE(xp->evolveMarkBody->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(xp->emptinessBar->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(xp->evolveFillFull, xp->evolveOverflowStart);
    auto* gradient = xp->mainBar->GetComponent<Gradient>();
    EXPECT_NEAR(gradient->endColor.r, 0.6f, 1e-5f); // 60% from blue (0,0,1) towards white
    EXPECT_NEAR(gradient->endColor.b, 1.0f, 1e-5f);
}

TEST_F(ExperienceBar, TheCountReadsTheTeamXPWithItsUnit) {
    xp->appearance.showCurrentExpCount = true;
    player->IncreaseXP(42);
    EXPECT_EQ(xp->currentExpCount->Text(), "42 经验");
}

} // namespace
} // namespace tf::game::testing
