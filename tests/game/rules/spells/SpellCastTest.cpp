// Casting: the team's shared cooldown clock, the price, the result order of Team.CastSpell, and the first
// particle of the delayed showers.
#include "SpellFixture.h"
#include "game/rules/spells/FireballShower.h"
#include "game/rules/spells/ThunderStorm.h"
#include "game/rules/spells/WorldSpellParticle.h"

namespace tf::game::testing {
namespace {

// The tests go through Team.CastCurrentSpell, so experience, cooldown and announcement are covered
// together. One template usually serves for all ages, which leaves the age to matter only where a
// test gives a spell its own cooldown.
class SpellCastTest : public SpellFixture {
protected:
    // A spell object that does nothing but live for a second.
    GameObject* Plain() {
        GameObject* t = SpellTemplate<BaseSpell>("Plain");
        t->GetComponent<BaseSpell>()->spellLifetime = 1;
        return t;
    }
    // Casts the player's current spell and answers the result the team announced.
    std::string Cast(Team* team) {
        // Stays "none" if the team announces nothing, so a silent cast fails the comparison in the
        // caller.
        std::string result = "none";
        int id = team->didAttemptCastSpellDelegate.Add(
            [&](CastSpellResult r, Team*, Spell*) { result = EnumName(r); });
        team->CastCurrentSpell();
        // The listener writes to a local variable, so it has to be removed before returning.
        // Otherwise a later cast would call it with a dangling reference.
        team->didAttemptCastSpellDelegate.Remove(id);
        return result;
    }
    int SpellObjects() const { return static_cast<int>(world->FindObjectsOfType<BaseSpell>().size()); }
};

TEST_F(SpellCastTest, MatchStartsWithEverySpellCoolingDown) {
    GameObject* plain = Plain();
    // Cooldown 40, with the price left at the fixture's default of 100, as the drop from 1000 to
    // 900 below shows.
    BuildMatch(std::vector<GameObject*>(kAges, plain), 40);
    player->currentXP = 1000;
    StepSeconds(39.9);
    for (Spell& s : player->spellManager->spells)
        EXPECT_TRUE(s.IsOnCooldown()) << s.name;
    // A refused cast must leave both the experience and the world as they were.
    EXPECT_EQ(Cast(player), "SpellOnCooldown");
    EXPECT_EQ(player->currentXP, 1000);
    EXPECT_EQ(SpellObjects(), 0);
    // Brings the time to 40.1 s, just past the cooldown that has been running since the match
    // began.
    StepSeconds(0.2);
    EXPECT_FALSE(player->CurrentSpell()->IsOnCooldown());
    EXPECT_EQ(Cast(player), "SuccessfullyCastSpell");
    EXPECT_EQ(player->currentXP, 900);
    EXPECT_EQ(SpellObjects(), 1);
    EXPECT_TRUE(Log::Contains("SuccessfullyCastSpell"));
    // The spell object removes itself after its lifetime.
    StepSeconds(1.1);
    EXPECT_EQ(SpellObjects(), 0);
}

TEST_F(SpellCastTest, LowerCooldownShrinksTheRunningWaitAndLaterCasts) {
    BuildMatch(std::vector<GameObject*>(kAges, Plain()), 40);
    player->currentXP = 1000;
    StepSeconds(40.1);
    ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
    StepSeconds(10);
    Spell* spell = player->CurrentSpell();
    // The cooldown becomes 35 and the cast counts as 15 s old instead of 10, so 35 - 15 = 20 s
    // remain.
    spell->LowerCooldown(5);
    // 5 from the shorter cooldown and 5 from the earlier cast time: ready 20 seconds from now.
    StepSeconds(19.9);
    EXPECT_TRUE(spell->IsOnCooldown());
    StepSeconds(0.2);
    EXPECT_FALSE(spell->IsOnCooldown());
    ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
    // The new cast sets the clock afresh, so only the shortened cooldown carries over: 35 s, not
    // 40 and not 30.
    StepSeconds(34.9);
    EXPECT_TRUE(spell->IsOnCooldown());
    StepSeconds(0.2);
    EXPECT_FALSE(spell->IsOnCooldown());
}

TEST_F(SpellCastTest, LowerCooldownNeverTakesACooldownBelowZero) {
    BuildMatch(std::vector<GameObject*>(kAges, Plain()), 4);
    Spell* spell = player->CurrentSpell();
    // 4 - 10 would give -6, but the value stops at 0. Lowering it again from there must change
    // nothing.
    spell->LowerCooldown(10);
    EXPECT_FLOAT_EQ(spell->cooldown, 0);
    spell->LowerCooldown(3);
    EXPECT_FLOAT_EQ(spell->cooldown, 0);
    // No time has been stepped yet, so the wait that normally opens a match is gone as well.
    EXPECT_FALSE(spell->IsOnCooldown());
    // With no wait left, a cast is ready again at once.
    player->currentXP = 1000;
    ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
    Step();
    EXPECT_FALSE(spell->IsOnCooldown());
    EXPECT_EQ(Cast(player), "SuccessfullyCastSpell");
}

TEST_F(SpellCastTest, OneClockForAllAgesOfATeam) {
    BuildMatch(std::vector<GameObject*>(kAges, Plain()), 30);
    // Index 3 is the spell of age 4. The others keep 30, so the two waits can be told apart.
    player->spellManager->spells[3].cooldown = 50;
    player->currentXP = 1000;
    StepSeconds(30.1);
    // Two upgrades lead from age 1 to age 3.
    for (int i = 0; i < 2; ++i)
        player->UpgradeAge();
    ASSERT_EQ(player->CurrentAge(), 3);
    ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
    player->UpgradeAge();
    ASSERT_EQ(player->CurrentAge(), 4);
    // The age-4 spell waits for its own cooldown counted from the age-3 cast; the other side is untouched.
    StepSeconds(49.9);
    EXPECT_EQ(Cast(player), "SpellOnCooldown");
    // The age-4 spell has not been cast before. It is ready 50.1 s after the age-3 cast because
    // the team keeps a single last cast time.
    StepSeconds(0.2);
    EXPECT_EQ(Cast(player), "SuccessfullyCastSpell");
    // The AI has cast nothing, so its 30 s counted from the start of the match ran out long ago.
    EXPECT_FALSE(ai->CurrentSpell()->IsOnCooldown());
}

// The first case fails on both counts and must report the experience, which fixes the order of the
// checks. The free cast succeeds with 0 experience. The last case ignores the cooldown but still
// pays, 150 - 100 = 50.
TEST_F(SpellCastTest, ResultOrderExperienceBeforeCooldown) {
    struct Case {
        int xp;
        bool coolingDown;
        bool freeCast, noCooldown;
        const char* result;
        int xpAfter;
    } cases[] = {
        {99, true, false, false, "InsufficientExperience", 99},
        {99, false, false, false, "InsufficientExperience", 99},
        {100, true, false, false, "SpellOnCooldown", 100},
        {100, false, false, false, "SuccessfullyCastSpell", 0},
        {0, false, true, false, "SuccessfullyCastSpell", 0},
        {150, true, false, true, "SuccessfullyCastSpell", 50},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        BuildMatch(std::vector<GameObject*>(kAges, Plain()), 40, 100);
        // In the last case this is the one frame stepped before the cast, and the cast time must
        // differ from the starting value for the check on lastCastTime.
        Step();
        settings->allowFreeSpellCast = c.freeCast;
        settings->allowNoCDSpellCast = c.noCooldown;
        if (!c.coolingDown) StepSeconds(40.1);
        player->currentXP = c.xp;
        std::vector<int> xpDeltas;
        player->didChangeExpAmount.Add([&](Team*, int d) { xpDeltas.push_back(d); });
        Spell* announced = nullptr;
        player->didAttemptCastSpellDelegate.Add([&](CastSpellResult, Team*, Spell* s) { announced = s; });
        double before = player->spellManager->lastCastTime;
        SCOPED_TRACE(std::string(c.result) + " with " + std::to_string(c.xp) + " XP");
        EXPECT_EQ(Cast(player), c.result);
        // The spell is passed to listeners for refusals too, not just for successful casts.
        EXPECT_EQ(announced, player->CurrentSpell());
        EXPECT_EQ(player->currentXP, c.xpAfter);
        // A refusal must leave no trace: no spell object, no new cast time and no experience
        // notification. A free cast does notify once, although the amount stays at 0.
        bool cast = std::string(c.result) == "SuccessfullyCastSpell";
        EXPECT_EQ(SpellObjects(), cast ? 1 : 0);
        EXPECT_EQ(player->spellManager->lastCastTime != before, cast);
        EXPECT_EQ(xpDeltas.size(), cast ? 1u : 0u);
        EXPECT_TRUE(Log::Contains(c.result));
    }
}

// The team's result and the handler's differ here. The team charges the 100 and announces success,
// while the handler itself answers false.
TEST_F(SpellCastTest, TemplateWithoutSpellComponentIsPaidForButCreatesNothing) {
    GameObject* empty = world->CreateTemplate("NotASpell");
    BuildMatch(std::vector<GameObject*>(kAges, empty), 0);
    player->currentXP = 100;
    Step();
    size_t objects = world->ObjectCount();
    EXPECT_EQ(Cast(player), "SuccessfullyCastSpell");
    EXPECT_EQ(player->currentXP, 0);
    // Counted after a full frame, so that an object created and removed again by the cast would be
    // gone from the total.
    Step();
    EXPECT_EQ(world->ObjectCount(), objects);
    EXPECT_FALSE(player->spellManager->worldSpell->CastSpell(empty, player));
}

TEST_F(SpellCastTest, FireballShowerFirstParticleAfterExactlyItsDelay) {
    // With speed 0 the particle stays where it appears, so its height can be compared exactly and
    // it is still there to count 4.9 s later.
    GameObject* particle = ParticleTemplate<WorldSpellParticle>("Fireball", 10, 0);
    GameObject* shower = SpellTemplate<FireballShower>("Shower", particle);
    auto* s = shower->GetComponent<FireballShower>();
    s->spellLifetime = 30;
    // Far longer than the delay, so a first particle timed from this range could not appear within
    // the first 13 frames.
    s->minSpawnTime = 5;
    s->maxSpawnTime = 6;
    s->delay = 0.2f;
    BuildMatch(std::vector<GameObject*>(kAges, shower), 0, 0);
    ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
    // 0.2 s is 12 frames: nothing after 11, one particle after 13.
    Step(11);
    EXPECT_TRUE(Live<WorldSpellParticle>().empty());
    Step(2);
    ASSERT_EQ(Live<WorldSpellParticle>().size(), 1u);
    // At the height of the span, inside it, on the player's particle layer.
    WorldSpellParticle* p = Live<WorldSpellParticle>()[0];
    Vec3 at = p->transform().position();
    EXPECT_FLOAT_EQ(at.y, kSpanHeight);
    EXPECT_GE(at.x, kSpanMin);
    EXPECT_LE(at.x, kSpanMax);
    EXPECT_EQ(p->gameObject().layer(), 10);
    EXPECT_EQ(p->enemyLayer, 9);
    // The next pause comes from the spawn-time range again.
    StepSeconds(4.9);
    EXPECT_EQ(Live<WorldSpellParticle>().size(), 1u);
}

TEST_F(SpellCastTest, ThunderStormDelayOnlyWhenNotBelowTheShortestPause) {
    struct Case {
        float delay;
        float lo, hi;
    } cases[] = {{0.1f, 1, 2}, {3, 1, 2}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GameObject* storm =
            SpellTemplate<ThunderStorm>("Storm", ParticleTemplate<WorldSpellParticle>("Bolt", 1, 0));
        auto* t = storm->GetComponent<ThunderStorm>();
        t->spellLifetime = 30;
        t->minSpawnTime = c.lo;
        t->maxSpawnTime = c.hi;
        t->delay = c.delay;
        BuildMatch(std::vector<GameObject*>(kAges, storm), 0, 0);
        ASSERT_EQ(Cast(player), "SuccessfullyCastSpell");
        Step();
        ThunderStorm* cast = world->FindObjectOfType<ThunderStorm>();
        ASSERT_NE(cast, nullptr);
        if (c.delay < c.lo) {
            EXPECT_GE(cast->nextSpawnTime, c.lo);
            EXPECT_LE(cast->nextSpawnTime, c.hi);
        } else {
            EXPECT_EQ(cast->nextSpawnTime, c.delay);
        }
        // With the frame above, about 0.92 s have passed, less than the shortest possible wait of
        // 1 s in either case.
        StepSeconds(0.9);
        EXPECT_TRUE(Live<WorldSpellParticle>().empty());
    }
}

// In the recorded requests false stands for the player and true for the AI, in the order of the
// casts. The separate age-six list must stay empty, as an ordinary cast does not add to it.
TEST_F(SpellCastTest, EverySuccessfulCastAsksForTheSkyEffectOfTheCastersSide) {
    // Which side's casts the scenery plays, and in which age, is the scenery's choice (SkyEffectTest).
    BuildMatch(std::vector<GameObject*>(kAges, Plain()), 0);
    player->currentXP = ai->currentXP = 1000;
    EXPECT_EQ(Cast(player), "SuccessfullyCastSpell");
    EXPECT_EQ(Cast(ai), "SuccessfullyCastSpell");
    EXPECT_EQ(skyEffectAsks, (std::vector<bool>{false, true}));
    player->currentXP = 0;
    EXPECT_EQ(Cast(player), "InsufficientExperience");
    EXPECT_EQ(skyEffectAsks.size(), 2u); // a refused cast asks for nothing
    EXPECT_TRUE(age6EffectAsks.empty());
}

} // namespace
} // namespace tf::game::testing
