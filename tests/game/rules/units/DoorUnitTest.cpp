// Bases: damage taken truncated and capped, health across ages, the fall (once) ending the match, the
// generals-mode first fall of the AI's base releasing the general, and the base's own listeners.
#include "ProjectileFixture.h"

namespace tf::game::testing {
namespace {

// Stands in for the AI side's controller: counts the general's release.
class GeneralProbe : public Component {
    TF_COMPONENT(GeneralProbe, Component)
public:
    // A count, not a flag, so a second release would be noticed.
    int released = 0;
    void ReleaseTheGeneral() { ++released; }
    // Publishes the method under its name; no code here calls it directly, yet the count rises
    // when the AI's base falls. The string has to stay in step with the name the caller uses.
    static void DeclareOperations(OpTable<GeneralProbe>& t) {
        t.Add("ReleaseTheGeneral", &GeneralProbe::ReleaseTheGeneral);
    }
};
TF_DEFINE_COMPONENT(GeneralProbe)

class BaseFall : public ProjectileFixture {
protected:
    // What one base's listeners received: the size of each blow in order, and how often the fall
    // was announced.
    struct Heard {
        std::vector<int> damage;
        int deaths = 0;
    };
    // The listeners keep a reference to `heard`, so it must outlive them or they must be cleared
    // before it goes out of scope.
    void Listen(DoorUnit* base, Heard& heard) {
        base->didTakeDamage.Add([&heard](DoorUnit*, int d) { heard.damage.push_back(d); });
        base->didDie.Add([&heard](DoorUnit*) { ++heard.deaths; });
    }
    DoorUnit* PlayerBase() { return player->spawnBase.Get(); }
    DoorUnit* AIBase() { return ai->spawnBase.Get(); }
};

TEST_F(BaseFall, DamageIsTruncatedAndCappedAtFullHealth) {
    // `taken` is the damage stored before the blow and `deficit` the damage stored after it;
    // `heard` is the amount passed to the listeners.
    struct Case {
        int taken;
        float blow;
        int deficit;
        int heard;
        bool falls;
    };
    // In the first case 15.9 becomes 15, and 990 + 15 = 1005 is held at 1000, while the listeners
    // still get 15. In the third, 9.99 becomes 9 and the base survives with 1 health.
    const Case cases[] = {
        {990, 15.9f, 1000, 15, true}, // the last blow overshoots: capped, falls, listeners get the blow
        {990, 10.0f, 1000, 10, true}, // exactly at full damage
        {990, 9.99f, 999, 9, false},    {0, 0.9f, 0, 0, false}, // below 1: nothing taken, still heard
        {500, 250.5f, 750, 250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("taken " + std::to_string(c.taken) + ", blow " + std::to_string(c.blow));
        DoorUnit* base = PlayerBase();
        // All cases share one base, so the fall of an earlier case has to be undone before the
        // next blow.
        base->isDead = false;
        base->currentHealthDeficit = c.taken;
        Heard heard;
        Listen(base, heard);
        base->TakeDamage(c.blow, nullptr);
        EXPECT_EQ(base->currentHealthDeficit, c.deficit);
        EXPECT_EQ(base->CurrentHealth(), 1000 - c.deficit);
        EXPECT_EQ(heard.damage, std::vector<int>{c.heard});
        EXPECT_EQ(heard.deaths, c.falls ? 1 : 0);
        EXPECT_EQ(base->isDead, c.falls);
        // `heard` ends with this pass of the loop; a listener left behind would write to a dead
        // object in the next one.
        base->didTakeDamage.Clear();
        base->didDie.Clear();
    }
}

TEST_F(BaseFall, AFallenBaseFallsOnceButStillHearsEveryBlow) {
    Heard heard;
    Listen(AIBase(), heard);
    // From full health, 1200 exceeds the 1000 the base has, yet the listeners get all 1200.
    AIBase()->TakeDamage(1200, nullptr);
    AIBase()->TakeDamage(30, nullptr);
    // Even a direct call to Death does not announce the fall a second time.
    AIBase()->Death(nullptr);
    EXPECT_EQ(heard.deaths, 1);
    EXPECT_EQ(heard.damage, (std::vector<int>{1200, 30}));
    EXPECT_EQ(AIBase()->CurrentHealth(), 0); // never below zero
}

TEST_F(BaseFall, AFallDoesNotReachTheTeamsUnitDeathNotification) {
    int unitDeaths = 0;
    ai->didUnitDie.Add([&](BaseUnit*, BaseUnit*) { ++unitDeaths; });
    int unitDamage = 0;
    ai->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int) { ++unitDamage; });
    // Far more than full health, so the base surely falls while both team notifications stay
    // silent.
    AIBase()->TakeDamage(5000, nullptr);
    EXPECT_EQ(unitDeaths, 0);
    EXPECT_EQ(unitDamage, 0);
}

// The base stores the damage taken, not the health left, so a higher maximum raises the current
// health by the same amount: 1000 - 400 = 600, then 1500 - 400 = 1100.
TEST_F(BaseFall, FullHealthFollowsTheSidesAgeAndKeepsTheDamageTaken) {
    DoorUnit* base = PlayerBase();
    base->TakeDamage(400, nullptr);
    EXPECT_EQ(base->MaxHealth(), 1000);
    EXPECT_EQ(base->CurrentHealth(), 600);
    player->ageManager->Evolve(); // age 2: 1500
    EXPECT_EQ(base->MaxHealth(), 1500);
    EXPECT_EQ(base->CurrentHealth(), 1100);
    // Through the team's own evolution, up to the last age.
    player->currentXP = 100000;
    // Five upgrades lead from age 2 to age 7, where 4000 - 400 leaves 3600.
    for (int i = 0; i < 5; ++i)
        player->UpgradeAge();
    EXPECT_EQ(player->CurrentAge(), 7);
    EXPECT_EQ(base->MaxHealth(), 4000);
    EXPECT_EQ(base->CurrentHealth(), 3600);
}

TEST_F(BaseFall, MiscDamageNeverFells) {
    DoorUnit* base = AIBase();
    Heard heard;
    Listen(base, heard);
    // 700.8 counts as 700, and the second 700 would make 1400 but stops at 1000. The base is then
    // at zero health without being dead, so zero health alone does not mean it has fallen.
    base->TakeDamageMisc(700.8f);
    base->TakeDamageMisc(700);
    EXPECT_EQ(base->currentHealthDeficit, 1000);
    EXPECT_EQ(heard.damage, (std::vector<int>{700, 700}));
    EXPECT_EQ(heard.deaths, 0);
    EXPECT_FALSE(base->isDead);
}

// Explosions deal their damage through this call, so they do not wear down a base.
TEST_F(BaseFall, WorldDamageLeavesABaseUntouched) {
    AIBase()->TakeWorldDamage(900, nullptr);
    EXPECT_EQ(AIBase()->currentHealthDeficit, 0);
}

TEST_F(BaseFall, InGeneralsModeTheAIsFirstFallReleasesTheGeneral) {
    GlobalVariables::SetGeneralsMode(true, GlobalVariables::AIOpponent(1));
    auto* general = world->CreateObject("AIController")->AddComponent<GeneralProbe>();
    // The release goes through this link, so it must be set before the base falls.
    ai->aiController = general;
    Heard aiHeard, playerHeard;
    Listen(AIBase(), aiHeard);
    Listen(PlayerBase(), playerHeard);

    // The fall marks the base dead and releases the general in place of announcing the death to
    // didDie listeners.
    AIBase()->TakeDamage(2000, nullptr);
    EXPECT_EQ(general->released, 1);
    EXPECT_EQ(aiHeard.deaths, 0); // the match goes on
    EXPECT_TRUE(AIBase()->isDead);
    AIBase()->TakeDamage(50, nullptr); // further blows are only heard
    EXPECT_EQ(general->released, 1);
    EXPECT_EQ(aiHeard.damage.size(), 2u);
    // The general's death ends the match through the AI's base.
    AIBase()->ForceEndGame();
    // ForceEndGame announces the death although the base is already marked dead, which an ordinary
    // blow no longer does.
    EXPECT_EQ(aiHeard.deaths, 1);

    // The player's base falls as usual.
    PlayerBase()->TakeDamage(2000, nullptr);
    // Generals mode changes only the AI's fall: the player's base announces its death at once and
    // releases nobody.
    EXPECT_EQ(playerHeard.deaths, 1);
    EXPECT_EQ(general->released, 1);
}

TEST_F(BaseFall, AProjectilesHitFellsTheBaseAndEndsTheMatch) {
    Heard heard;
    Listen(AIBase(), heard);
    // Leaves 10 health, so the single hit of 25 is enough; the listeners hear 25, not the 10 that
    // were left.
    AIBase()->currentHealthDeficit = 990;
    auto* shot = MakeProjectile<Projectile>(false, {50, 4, 0});
    shot->Setup(25, nullptr, false, 30);
    StepSeconds(1);
    EXPECT_EQ(heard.damage, std::vector<int>{25});
    EXPECT_EQ(heard.deaths, 1);
    EXPECT_EQ(AIBase()->CurrentHealth(), 0);
}

TEST_F(BaseFall, ABaseIsItsSidesFrontLineWhenNoUnitLives) {
    // No unit has been spawned for the AI, so the front line falls back to the base itself and is
    // not null.
    EXPECT_EQ(ai->FrontLineUnit(), AIBase());
    EXPECT_EQ(AIBase()->ourUnitType, UnitType::Door);
    AIBase()->ourExtraFrontSpace = 3;
    EXPECT_FLOAT_EQ(AIBase()->ExtraFrontSpace(), 3);
}

} // namespace
} // namespace tf::game::testing
