// Falling particles: which contacts count, world damage credited to the spell, and what each kind leaves
// behind (explosions, stuck arrows, fading bolts).
#include <algorithm>

#include "SpellFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/spells/ArrowSpellParticle.h"
#include "game/rules/spells/BombSpellParticle.h"
#include "game/rules/spells/LightningSpellParticle.h"
#include "game/rules/spells/RockSpellParticle.h"
#include "game/rules/spells/WorldSpellParticle.h"
#include "game/rules/units/ExplosionDamage.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {
namespace {

class ParticleTest : public SpellFixture {
protected:
    void SetUp() override {
        SpellFixture::SetUp();
        BuildMatch();
        Step();
        // A long-lived spell object of each side, cast through its handler.
        GameObject* holder = SpellTemplate<BaseSpell>("Holder");
        holder->GetComponent<BaseSpell>()->spellLifetime = 100;
        ASSERT_TRUE(player->spellManager->worldSpell->CastSpell(holder, player));
        ASSERT_TRUE(ai->spellManager->worldSpell->CastSpell(holder, ai));
        for (BaseSpell* s : world->FindObjectsOfType<BaseSpell>())
            (s->CasterIsAI() ? aiSpell : playerSpell) = s;
    }

    // Drops a copy of `tmpl` from (x, y) for `side`'s spell, falling at `fall` units per second.
    template <class P> P* Drop(GameObject* tmpl, float x, float y, bool isAI, float fall = 30) {
        GameObject* o = world->Instantiate(*tmpl, Vec3{x, y, 0}, Quat::Identity());
        P* p = o->GetComponent<P>();
        p->Setup(isAI, isAI ? aiSpell : playerSpell);
        if (fall > 0 && p->velocity == Vec3{}) p->velocity = Vec3{0, -fall, 0};
        return p;
    }

    BaseSpell* playerSpell = nullptr;
    BaseSpell* aiSpell = nullptr;
};

TEST_F(ParticleTest, HurtsEnemyUnitsOnlyAndStopsOnTheGround) {
    GameObject* tmpl = ParticleTemplate<WorldSpellParticle>("Drop", 25, 0);
    ProbeUnit* enemy = MakeUnit("Enemy", -20, true);
    ProbeUnit* friendUnit = MakeUnit("Friend", 0, false);
    ProbeUnit* second = MakeUnit("EnemyBehind", -20, true); // same spot: one particle, one unit
    auto* onEnemy = Drop<WorldSpellParticle>(tmpl, -20, 9, false);
    auto* onFriend = Drop<WorldSpellParticle>(tmpl, 0, 9, false);
    Ref<GameObject> a = &onEnemy->gameObject(), b = &onFriend->gameObject();
    StepSeconds(0.5);
    EXPECT_EQ(enemy->worldHits.size() + second->worldHits.size(), 1u);
    ProbeUnit* hit = enemy->worldHits.empty() ? second : enemy;
    ASSERT_EQ(hit->worldHits.size(), 1u);
    EXPECT_EQ(hit->worldHits[0], std::make_pair(25, playerSpell));
    EXPECT_TRUE(friendUnit->worldHits.empty());
    // Both stopped: one in the enemy, one on the ground; neither moves, collides or has a body.
    for (WorldSpellParticle* p : {onEnemy, onFriend}) {
        EXPECT_FALSE(p->flying);
        EXPECT_FALSE(p->GetComponent<Collider2D>()->enabled());
    }
    EXPECT_NEAR(onFriend->transform().position().y, 0.5f, 0.6f);
    StepSeconds(1.1);
    EXPECT_FALSE(a.GetObject() == nullptr && b.GetObject() == nullptr); // still there 1.5 s after the hit
    StepSeconds(0.5);
    EXPECT_EQ(a.GetObject(), nullptr);
    EXPECT_EQ(b.GetObject(), nullptr);
}

TEST_F(ParticleTest, PassesThroughTheOtherSidesParticlesAndItsOwnUnits) {
    GameObject* tmpl = ParticleTemplate<WorldSpellParticle>("Drop", 25, 0);
    ProbeUnit* aiUnit = MakeUnit("AIUnit", 10, true);
    auto* waiting = Drop<WorldSpellParticle>(tmpl, 10, 12, false, 0); // a player particle standing in the air
    auto* falling = Drop<WorldSpellParticle>(tmpl, 10, 20, true);     // an AI particle falling through it
    StepSeconds(1);
    EXPECT_TRUE(waiting->flying);
    EXPECT_TRUE(aiUnit->worldHits.empty());
    EXPECT_FALSE(falling->flying); // it reached the ground
    EXPECT_LT(falling->transform().position().y, 1.0f);
}

TEST_F(ParticleTest, KillIsCreditedToTheSpellAndAnnouncedByItsHandler) {
    GameObject* tmpl = ParticleTemplate<WorldSpellParticle>("Drop", 25.9f, 0);
    ProbeUnit* enemy = MakeUnit("Enemy", 5, true, UnitType::Infantry, 20);
    std::vector<std::pair<BaseSpell*, BaseUnit*>> kills, aiKills;
    player->spellManager->worldSpell->didKillUnit.Add(
        [&](BaseSpell* s, BaseUnit* u) { kills.emplace_back(s, u); });
    ai->spellManager->worldSpell->didKillUnit.Add(
        [&](BaseSpell* s, BaseUnit* u) { aiKills.emplace_back(s, u); });
    Drop<WorldSpellParticle>(tmpl, 5, 9, false);
    StepSeconds(0.5);
    ASSERT_EQ(enemy->worldHits.size(), 1u);
    EXPECT_EQ(enemy->worldHits[0].first, 25); // truncated
    EXPECT_TRUE(enemy->dead);
    EXPECT_EQ(playerSpell->UnitsKilled(), 1);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0], std::make_pair(playerSpell, static_cast<BaseUnit*>(enemy)));
    EXPECT_TRUE(aiKills.empty());
}

TEST_F(ParticleTest, AMarchingUnitKilledByAParticleIsCreditedToTheSpellOnly) {
    GameObject* tmpl = world->CreateTemplate("Soldier");
    tmpl->SetLayer(9);
    auto* box = tmpl->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 5};
    auto* soldier = tmpl->AddComponent<Unit>();
    soldier->startingHealth = 20;
    GameObject* o = world->Instantiate(*tmpl, Vec3{5, 2.5f, 0}, Quat::Identity());
    Unit* unit = o->GetComponent<Unit>();
    unit->Setup(ai, nullptr);
    Step();
    int deaths = 0;
    ai->didUnitDie.Add([&](BaseUnit*, BaseUnit*) { ++deaths; });
    Drop<WorldSpellParticle>(ParticleTemplate<WorldSpellParticle>("Drop", 25, 0), 5, 9, false);
    StepSeconds(0.5);
    EXPECT_TRUE(unit->isDead);
    EXPECT_EQ(unit->health, -5);
    EXPECT_EQ(playerSpell->UnitsKilled(), 1);
    EXPECT_EQ(deaths, 0); // spells do not raise the team's death notification
}

TEST_F(ParticleTest, RandomDamageAddsThreeToEighteenTruncated) {
    GameObject* tmpl = ParticleTemplate<WorldSpellParticle>("Drop", 30, 0);
    tmpl->GetComponent<WorldSpellParticle>()->addRandomnessDamage = true;
    std::vector<std::pair<ProbeUnit*, WorldSpellParticle*>> pairs;
    for (int i = 0; i < 8; ++i) {
        float x = -35 + 10.0f * static_cast<float>(i);
        pairs.emplace_back(MakeUnit("Enemy" + std::to_string(i), x, true, UnitType::Infantry, 1000),
                           Drop<WorldSpellParticle>(tmpl, x, 9, false));
    }
    StepSeconds(0.5);
    for (auto [unit, particle] : pairs) {
        ASSERT_EQ(unit->worldHits.size(), 1u);
        EXPECT_GE(particle->damage, 33.0f);
        EXPECT_LE(particle->damage, 48.0f);
        EXPECT_EQ(unit->worldHits[0].first, static_cast<int>(particle->damage));
    }
}

TEST_F(ParticleTest, SomethingOnTheEnemyLayerWithoutAUnitIsLoggedAndStopsTheParticle) {
    GameObject* crate = world->CreateObject("Crate");
    crate->SetLayer(9);
    crate->transform().SetPosition({0, 2, 0});
    crate->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* p = Drop<WorldSpellParticle>(ParticleTemplate<WorldSpellParticle>("Drop", 25, 0), 0, 9, false);
    StepSeconds(0.5);
    EXPECT_TRUE(Log::Contains("Couldn't give damage to object: Crate"));
    EXPECT_FALSE(p->flying);
    EXPECT_GT(p->transform().position().y, 1.5f);
}

TEST_F(ParticleTest, RocksAndBombsExplodeOnTheGroundForTheEnemy) {
    GameObject* blast = world->CreateTemplate("Blast");
    blast->AddComponent<ExplosionDamage>()->radius = 4;
    GameObject* rockT = ParticleTemplate<RockSpellParticle>("Rock", 40, 30);
    rockT->GetComponent<RockSpellParticle>()->explosion = blast;
    GameObject* bombT = ParticleTemplate<BombSpellParticle>("Bomb", 60, 30);
    auto* bombTemplate = bombT->GetComponent<BombSpellParticle>();
    bombTemplate->explosion = blast;
    bombTemplate->explosionHeightDifference = 1.5f;
    bombTemplate->rotationSpeed = 90;
    ProbeUnit* underBomb = MakeUnit("UnderBomb", 20, true);
    ProbeUnit* besideRock = MakeUnit("BesideRock", -17, false); // the AI's rock hurts the player
    ProbeUnit* aiNearRock = MakeUnit("AINearRock", -23, true);  // and passes the AI's own
    Ref<GameObject> rock = &Drop<RockSpellParticle>(rockT, -20, 9, true, 0)->gameObject();
    Ref<GameObject> bomb = &Drop<BombSpellParticle>(bombT, 20, 12, false, 0)->gameObject();
    // What each explosion was set up with, read in the frame it appears (it removes itself after its blow).
    struct Seen {
        Ref<ExplosionDamage> id; // reads none once gone (a later one may reuse the memory)
        int enemyLayer;
        BaseSpell* spell;
        float damage;
        Vec3 at;
        float rotationW;
    };
    std::vector<Seen> blasts;
    for (int i = 0; i < 60 && blasts.size() < 2; ++i) {
        Step();
        for (ExplosionDamage* e : world->FindObjectsOfType<ExplosionDamage>())
            if (std::none_of(blasts.begin(), blasts.end(), [e](const Seen& s) { return s.id.Get() == e; }))
                blasts.push_back({e, e->enemyLayer, e->parentSpell.Get(), e->damage,
                                  e->transform().position(), e->transform().rotation().w});
    }
    ASSERT_EQ(blasts.size(), 2u);
    EXPECT_EQ(rock.GetObject(), nullptr); // removed at once
    EXPECT_EQ(bomb.GetObject(), nullptr);
    const Seen& rockBlast = blasts[0].at.x < 0 ? blasts[0] : blasts[1];
    const Seen& bombBlast = blasts[0].at.x < 0 ? blasts[1] : blasts[0];
    EXPECT_EQ(rockBlast.enemyLayer, 8);
    EXPECT_EQ(rockBlast.spell, aiSpell);
    EXPECT_EQ(rockBlast.damage, 40);
    EXPECT_EQ(bombBlast.enemyLayer, 9);
    EXPECT_EQ(bombBlast.spell, playerSpell);
    EXPECT_EQ(bombBlast.damage, 60);
    EXPECT_EQ(bombBlast.rotationW, 1.0f); // unrotated although the bomb spun
    // The bomb explodes on the ground below the unit it fell past, raised by the height difference.
    EXPECT_NEAR(bombBlast.at.y, 1.5f + 0.5f, 0.6f);
    Step(2);
    ASSERT_EQ(underBomb->worldHits.size(), 1u); // the explosion only: the bomb itself ignores units
    EXPECT_EQ(underBomb->worldHits[0], std::make_pair(60, playerSpell));
    ASSERT_EQ(besideRock->worldHits.size(), 1u);
    EXPECT_EQ(besideRock->worldHits[0].second, aiSpell);
    EXPECT_TRUE(aiNearRock->worldHits.empty());
}

TEST_F(ParticleTest, ArrowsStickInUnitsOrLieOnTheGround) {
    GameObject* arrowT = ParticleTemplate<ArrowSpellParticle>("Arrow", 20, 30);
    arrowT->GetComponent<ArrowSpellParticle>()->landedArrowSprite = "spells/arrow/landed";
    ProbeUnit* enemy = MakeUnit("Enemy", 10, true);
    auto* stuck = Drop<ArrowSpellParticle>(arrowT, 10, 9, false, 0);
    auto* landed = Drop<ArrowSpellParticle>(arrowT, -10, 9, false, 0);
    // No tilt variance: straight down, turned to point down.
    EXPECT_NEAR(stuck->velocity.y, -30, 1e-4);
    EXPECT_NEAR(stuck->velocity.x, 0, 1e-4);
    EXPECT_NEAR(stuck->transform().eulerAngles().z, 270, 1e-3);
    Ref<GameObject> lying = &landed->gameObject();
    StepSeconds(0.5);
    ASSERT_EQ(enemy->worldHits.size(), 1u);
    EXPECT_EQ(stuck->transform().parent(), &enemy->transform());
    EXPECT_FALSE(landed->flying);
    EXPECT_EQ(landed->GetComponent<SpriteRenderer>()->sprite, "spells/arrow/landed");
    // A unit walking over the lying arrow is not hurt by it.
    ProbeUnit* walker = MakeUnit("Walker", -30, true);
    walker->transform().SetPosition({-10, 2.5f, 0});
    StepSeconds(0.2);
    EXPECT_TRUE(walker->worldHits.empty());
    StepSeconds(2.4);
    EXPECT_NE(lying.GetObject(), nullptr); // three seconds on the ground
    StepSeconds(0.3);
    EXPECT_EQ(lying.GetObject(), nullptr);
    StepSeconds(5);
    EXPECT_EQ(stuck->transform().parent(), &enemy->transform()); // goes with its unit only
}

TEST_F(ParticleTest, LightningHitsWhileBrightAndFadesOtherwise) {
    GameObject* boltT = ParticleTemplate<LightningSpellParticle>("Bolt", 50, 0);
    auto* bt = boltT->GetComponent<LightningSpellParticle>();
    bt->fadeSpeed = 1;
    bt->spawnYChange = 4;
    boltT->GetComponent<CircleCollider2D>()->radius = 1;
    ProbeUnit* enemy = MakeUnit("Enemy", 15, true);
    ProbeUnit* own = MakeUnit("Own", -15, false);
    auto* onEnemy = Drop<LightningSpellParticle>(boltT, 15, 7, false, 0);
    auto* onOwn = Drop<LightningSpellParticle>(boltT, -15, 7, false, 0);
    EXPECT_FLOAT_EQ(onEnemy->transform().position().y, 3); // moved down by spawnYChange
    Ref<GameObject> a = &onEnemy->gameObject(), b = &onOwn->gameObject();
    StepSeconds(0.2);
    ASSERT_EQ(enemy->worldHits.size(), 1u);
    EXPECT_TRUE(onEnemy->hitSomething);
    EXPECT_TRUE(own->worldHits.empty());
    EXPECT_FALSE(onOwn->hitSomething);
    // Below alpha 0.7 (0.3 s at 1 per second) the unhit bolt stops hitting and goes a second later.
    StepSeconds(0.2);
    EXPECT_TRUE(onOwn->hitSomething);
    EXPECT_FALSE(onOwn->GetComponent<Collider2D>()->enabled());
    StepSeconds(0.9);
    EXPECT_NE(b.GetObject(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(b.GetObject(), nullptr);
    StepSeconds(0.1);
    EXPECT_EQ(a.GetObject(), nullptr); // 1.5 s after its hit
}

} // namespace
} // namespace tf::game::testing
