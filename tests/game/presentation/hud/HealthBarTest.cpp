// The bar above every unit: how a hit steps the fill and keeps the bar up, how it fades, what a death does
// to it, and the unit's side of the contract (the ratio it reports, the bar's side colour).
#include "BarFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {
namespace {

class UnitBar : public BarFixture {
protected:
    HealthBar* Spawn(bool started = true) {
        GameObject* bar = world->Instantiate(*BarTemplate(), Vec3{0, 5, 0});
        if (started) Step();
        return bar->GetComponent<HealthBar>();
    }
    static float FillAlpha(const HealthBar& bar) { return bar.healthSprite->color.a; }
    static float BackAlpha(const HealthBar& bar) { return bar.deathSprite->color.a; }
};

TEST_F(UnitBar, StartsHiddenAndAHitShrinksTheFillTowardsItsLeftEnd) {
    HealthBar* bar = Spawn();
    EXPECT_FLOAT_EQ(bar->maxSize, 2);
    EXPECT_FLOAT_EQ(bar->positionDifference, 1);
    EXPECT_FLOAT_EQ(FillAlpha(*bar), 0);
    EXPECT_FLOAT_EQ(BackAlpha(*bar), 0);

    struct Case {
        float left, x, scale;
    };
    for (Case c : {Case{1, 0, 2}, Case{0.25f, -0.75f, 0.5f}, Case{0, -1, 0}}) {
        SCOPED_TRACE(c.left);
        bar->DecreaseHealth(c.left);
        const Transform& fill = bar->health->transform();
        EXPECT_FLOAT_EQ(fill.localPosition().x, c.x);
        EXPECT_FLOAT_EQ(fill.localScale().x, c.scale);
        EXPECT_FLOAT_EQ(fill.localScale().y, 1);
    }
    EXPECT_TRUE(bar->displayHealthBar);
}

TEST_F(UnitBar, TwoQuickHitsStayUpLongerAndFadeOverTwoSeconds) {
    HealthBar* bar = Spawn();
    bar->DecreaseHealth(0.8f);
    Step(Frames(0.5f));
    bar->DecreaseHealth(0.6f);
    EXPECT_FLOAT_EQ(FillAlpha(*bar), 2);
    EXPECT_FLOAT_EQ(BackAlpha(*bar), 2);
    // Fully up for one second after the second hit.
    Step(Frames(1.0f) - 1);
    EXPECT_FLOAT_EQ(FillAlpha(*bar), 2);
    // Then it loses one alpha per second: half-way after one more second, gone after two.
    Step(Frames(1.0f));
    EXPECT_NEAR(FillAlpha(*bar), 1, 0.03f);
    EXPECT_TRUE(bar->displayHealthBar);
    Step(Frames(1.0f) + 2);
    EXPECT_LE(FillAlpha(*bar), 0);
    EXPECT_FALSE(bar->displayHealthBar);
    const float stopped = FillAlpha(*bar);
    Step(30);
    EXPECT_FLOAT_EQ(FillAlpha(*bar), stopped);
}

TEST_F(UnitBar, AHitBeforeTheBarStartedStillStepsTheFill) {
    HealthBar* bar = Spawn(false);
    bar->DecreaseHealth(0.5f);
    EXPECT_FLOAT_EQ(bar->health->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(bar->health->transform().localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(FillAlpha(*bar), 1);
    Step();
    EXPECT_FLOAT_EQ(FillAlpha(*bar), 1); // its start-up ran once, with the hit
}

TEST_F(UnitBar, EveryDeathEffectEmptiesTheBarAndRemovesItWithinHalfASecond) {
    for (auto effect : {HealthBar::HealthBarEffect::Static, HealthBar::HealthBarEffect::Falling,
                        HealthBar::HealthBarEffect::Exploding}) {
        SCOPED_TRACE(static_cast<int>(effect));
        HealthBar* bar = Spawn();
        bar->healthBarEffect = effect;
        Ref<GameObject> object = &bar->gameObject();
        bar->UnitKilled();
        EXPECT_FLOAT_EQ(bar->health->transform().localScale().x, 0);
        EXPECT_EQ(bar->GetComponent<Rigidbody2D>() != nullptr, effect == HealthBar::HealthBarEffect::Falling);
        Step(Frames(0.5f) - 2);
        EXPECT_TRUE(object);
        Step(3);
        EXPECT_FALSE(object);
    }
}

TEST_F(UnitBar, AUnitReportsItsHealthLeftAndItsSideColour) {
    Team* player = MakeTeam("Player", false);
    Team* ai = MakeTeam("AI", true);
    GameObject* barTemplate = BarTemplate();
    barTemplate->GetComponent<HealthBar>()->aiHealthSprite = "bars/red";
    auto place = [&](Team* team) {
        auto* u = world->CreateObject("unit")->AddComponent<Unit>();
        u->startingHealth = 80;
        u->healthPrefab = barTemplate;
        u->Setup(team, nullptr);
        return u;
    };
    Unit* ours = place(player);
    Unit* theirs = place(ai);
    Step(2);
    ASSERT_NE(ours->HealthBarObject(), nullptr);
    ASSERT_NE(theirs->HealthBarObject(), nullptr);
    HealthBar* ourBar = ours->HealthBarObject()->GetComponent<HealthBar>();
    HealthBar* theirBar = theirs->HealthBarObject()->GetComponent<HealthBar>();
    ASSERT_NE(ourBar, nullptr);
    ASSERT_NE(theirBar, nullptr);
    EXPECT_EQ(ourBar->healthSprite->sprite, "bars/blue");
    EXPECT_EQ(theirBar->healthSprite->sprite, "bars/red");

    ours->TakeDamage(20, nullptr);
    EXPECT_FLOAT_EQ(ourBar->health->transform().localScale().x, 2 * 0.75f); // it heard the unit's hit
    EXPECT_FLOAT_EQ(FillAlpha(*ourBar), 1);
    ours->TakeDamage(100, nullptr); // the killing blow empties the bar and removes it
    Ref<HealthBar> gone = ourBar;
    EXPECT_FLOAT_EQ(ourBar->health->transform().localScale().x, 0);
    Step(Frames(0.5f) + 1);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace tf::game::testing
