// Walking, spacing in column, stopping at the enemy front, knock-back flights and stuns.
#include "UnitFixture.h"
#include "game/rules/units/MeleeUnit.h"

namespace tf::game::unittests {
namespace {

class UnitMovement : public UnitFixture {
protected:
    Unit* Walker(Team* team, float x, float speed) {
        auto* u = Enlist<Unit>(team, x);
        u->walkSpeed = speed;
        u->walkAnimationSpeed = speed / 2;
        u->Setup(team, team->upgradeManager.Get()); // records the base speeds
        return u;
    }
};

TEST_F(UnitMovement, BothSidesMarchTowardsEachOtherAtTheSameSpeed) {
    Unit* p = Walker(player, -40, 3);
    Unit* a = Walker(ai, 40, 3);
    StepSeconds(1);
    EXPECT_NEAR(X(p), -37, 0.06); // right
    EXPECT_NEAR(X(a), 37, 0.06);  // left
    EXPECT_EQ(p->livingState, Unit::LivingState::Walking);
}

TEST_F(UnitMovement, FrontUnitStopsAtTheEnemyStopDistanceButNotBefore) {
    // Nothing in front; the AI's front-line unit stands still.
    Unit* target = Enlist<Unit>(ai, 10);
    target->extraFollowSpace = 0.5f; // the attacker subtracts the target's follow space
    Unit* u = Walker(player, 0, 6);
    u->enemyStopDistance = 5;
    Step(); // Start
    // Exactly at the stop distance it keeps walking.
    u->transform().SetPosition({10 - 5.5f, 0, 0});
    u->ActionUpdate(nullptr, target);
    EXPECT_EQ(u->livingState, Unit::LivingState::Walking);
    // A hair nearer it stops.
    u->transform().SetPosition({10 - 5.49f, 0, 0});
    u->ActionUpdate(nullptr, target);
    EXPECT_EQ(u->livingState, Unit::LivingState::Idle);
    const float stopped = X(u);
    u->ActionUpdate(nullptr, target);
    EXPECT_FLOAT_EQ(X(u), stopped);
}

TEST_F(UnitMovement, ArmyKeepsItsColumnBehindTheFrontUnit) {
    Unit* front = Walker(player, 0, 3);
    Unit* second = Walker(player, -1, 3);
    Unit* third = Walker(player, -2, 3);
    Enlist<Unit>(ai, 30); // enemy front at 30
    StepSeconds(12);
    // The front stops 5 before the enemy, each follower 5.3 behind the one in front (plus a frame's step).
    EXPECT_NEAR(X(front), 25, 0.1);
    EXPECT_NEAR(X(front) - X(second), 5.3f, 0.1);
    EXPECT_NEAR(X(second) - X(third), 5.3f, 0.1);
    EXPECT_EQ(third->livingState, Unit::LivingState::Idle);
}

TEST_F(UnitMovement, FollowerTakesASlowerFriendsSpeedsAndGetsItsOwnBack) {
    Unit* slow = Walker(player, 0, 1);
    Unit* fast = Walker(player, -5.4f, 4);
    Step(); // Start
    // Bumping into the slower friend: it stops and takes the friend's speeds.
    fast->StartWalking();
    fast->transform().SetPosition({X(slow) - 5.2f, 0, 0});
    fast->ActionUpdate(slow, nullptr);
    EXPECT_FLOAT_EQ(fast->walkSpeed, 1);
    EXPECT_FLOAT_EQ(fast->walkAnimationSpeed, 0.5f);
    // It keeps them while following.
    fast->transform().SetPosition({X(slow) - 8, 0, 0});
    fast->ActionUpdate(slow, nullptr);
    EXPECT_FLOAT_EQ(fast->walkSpeed, 1);
    // With no friend in front and the enemy far, its own speeds come back.
    Unit* enemy = Enlist<Unit>(ai, 50);
    fast->ActionUpdate(nullptr, enemy);
    EXPECT_FLOAT_EQ(fast->walkSpeed, 4);
    EXPECT_FLOAT_EQ(fast->walkAnimationSpeed, 2);
}

TEST_F(UnitMovement, FriendAtTheSameSpotCountsAsNone) {
    Unit* a = Walker(player, 0, 2);
    Unit* b = Walker(player, 0, 2);
    Unit* enemy = Enlist<Unit>(ai, 50);
    Step();
    b->StartIdling(false);
    b->transform().SetPosition(a->transform().position());
    b->ActionUpdate(a, enemy);
    EXPECT_EQ(b->livingState, Unit::LivingState::Walking) << X(a) << " " << X(b);
}

TEST_F(UnitMovement, KnockBackFliesLandsAndSlides) {
    Unit* u = Walker(ai, 10, 0);
    Step(); // Start: ground at y = 0
    Log::Clear();
    u->KnockBack(3, 0.5f);
    EXPECT_EQ(u->status, Unit::Status::BeingKnockedBack);
    EXPECT_TRUE(u->beingKnockedBack);
    EXPECT_GT(u->transform().position().y, 0); // the hop (r / 3 - 0.4 at least 0.57)
    const float end = u->knockedBackPosition;
    EXPECT_NEAR(end, 10 - 3, 0.41); // r = 3 + u1, u1 in [-0.3, 0.4]
    int frames = 0;
    while (u->status == Unit::Status::BeingKnockedBack && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_LE(X(u), end + 0.01f);
    EXPECT_FLOAT_EQ(u->transform().position().y, 0);
    EXPECT_EQ(u->status, Unit::Status::Stunned);
    EXPECT_TRUE(Log::Contains("Knocking back"));
    // The stun of 0.5 s slides it on towards its base, then it is sober again.
    const float landed = X(u);
    StepSeconds(0.5);
    Step();
    EXPECT_EQ(u->status, Unit::Status::Sober);
    EXPECT_LT(X(u), landed);
    EXPECT_FLOAT_EQ(u->stunnedTimer, 1);
}

// The front line is where the units stand, not the army's order: a knock-back that threw the oldest unit
// behind its followers must not let the enemy walk through them and on past the whole army.
TEST_F(UnitMovement, TheFrontLineIsTheUnitStandingFurthestForward) {
    struct Case {
        bool aiSide;
        float oldest, younger; // x of the army's first and second unit
        bool youngerLeads;
    };
    const Case cases[] = {{false, 0, 10, true},
                          {false, 10, 0, false},
                          {false, 5, 5, false},
                          {true, 10, 0, true},
                          {true, 0, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aiSide ? "AI" : "player") + " " + std::to_string(c.oldest) + " then " +
                     std::to_string(c.younger));
        TearDown();
        SetUp();
        Team* side = c.aiSide ? ai : player;
        Unit* oldest = Walker(side, c.oldest, 0);
        Unit* younger = Walker(side, c.younger, 0);
        EXPECT_EQ(side->FrontLineUnit(), c.youngerLeads ? younger : oldest);
    }
    // The march: the AI's unit stops before the player's unit that stands furthest forward.
    TearDown();
    SetUp();
    Walker(player, -20, 0);             // thrown back behind ...
    Unit* ahead = Walker(player, 0, 0); // ... the unit that followed it
    Unit* enemy = Walker(ai, 30, 6);
    enemy->enemyStopDistance = 5;
    StepSeconds(8);
    EXPECT_NEAR(X(enemy), X(ahead) + 5, 0.15);
    EXPECT_EQ(enemy->livingState, Unit::LivingState::Idle);
}

TEST_F(UnitMovement, KnockBackPushesTowardsThePlayersBaseOnBothSidesAndSkipsTheDead) {
    Unit* p = Walker(player, -10, 0);
    Unit* dead = Walker(ai, 10, 0);
    Step();
    p->KnockBack(2);
    EXPECT_LT(p->knockedBackPosition, -10);
    EXPECT_FLOAT_EQ(p->stunnedTimer, 0.1f);
    dead->isDead = true;
    dead->KnockBack(2);
    EXPECT_EQ(dead->status, Unit::Status::Sober);
}

TEST_F(UnitMovement, AFlightWhoseSpeedRunsOutLandsAtOnce) {
    Unit* u = Walker(player, 0, 0);
    Step();
    u->KnockBack(1);
    u->knockedBackPosition = -100; // never reached
    u->knockBackSpeed = 0.02f;     // runs out in the first frame
    Step();
    EXPECT_EQ(u->status, Unit::Status::Stunned);
    EXPECT_FLOAT_EQ(u->transform().position().y, 0);
}

TEST_F(UnitMovement, DelayedKnockBackUsesTheLatestDistance) {
    Unit* u = Walker(player, 0, 0);
    Step();
    u->KnockBackOnDelay(2, 0.5f);
    u->KnockBackOnDelay(10, 0.5f);
    StepSeconds(0.4);
    EXPECT_EQ(u->status, Unit::Status::Sober);
    StepSeconds(0.2);
    EXPECT_EQ(u->status, Unit::Status::BeingKnockedBack);
    EXPECT_FLOAT_EQ(u->stunnedTimer, 0.4f);
    EXPECT_LT(u->knockedBackPosition, -9.6f); // 10 + u1, u1 >= -0.3, from about x 0
}

TEST_F(UnitMovement, ArmyKnockBackStaggersDistancesAndDamages) {
    std::vector<Unit*> units;
    for (int i = 0; i < 4; ++i)
        units.push_back(Walker(player, -2.0f * i, 0));
    Unit* far = Walker(player, -500, 0);
    Step();
    auto* sender = Place<Unit>(ai, 30, UnitType::Special);
    player->army->KnockBackUnits(40, 0, 6, 10, 10, sender);
    EXPECT_EQ(units[0]->status, Unit::Status::BeingKnockedBack); // the first at once
    EXPECT_EQ(units[1]->status, Unit::Status::Sober);
    EXPECT_FLOAT_EQ(units[1]->newKnockBackDistance, 3);
    EXPECT_FLOAT_EQ(units[3]->newKnockBackDistance, 1.5f);
    for (Unit* u : units)
        EXPECT_EQ(u->health, 90);
    EXPECT_EQ(far->health, 100);
    StepSeconds(0.35);
    EXPECT_NE(units[3]->status, Unit::Status::Sober);
}

} // namespace
} // namespace tf::game::unittests
