// Area damage of explosions (every enemy in range once, random growth of the stored damage, no falloff) and
// the poison over time of a general's bleed.
#include "ProjectileFixture.h"
#include "engine/core/Random.h"
#include "game/rules/spells/BaseSpell.h"
#include "game/rules/units/ExplosionDamage.h"
#include "game/rules/units/PoisonDoT.h"
#include "game/rules/units/Unit.h"

namespace tf::game::testing {
namespace {

class Explosion : public ProjectileFixture {
protected:
    ExplosionDamage* Explode(Vec3 at, float radius, float damage, int enemyLayer, bool randomness) {
        GameObject* o = world->CreateObject("Explosion");
        o->transform().SetPosition(at);
        auto* e = o->AddComponent<ExplosionDamage>();
        e->radius = radius;
        e->addRandomnessDamage = randomness;
        e->Setup(enemyLayer, damage, nullptr);
        return e;
    }
};

TEST_F(Explosion, EveryEnemyInRangeTakesTheFullDamageOnce) {
    DamageProbe* near = MakeTarget("Near", 0.5f, 9);
    // A second collider on the near unit's child: the same root, reported right after it, hit once.
    GameObject* arm = world->CreateObject("Arm", &near->transform());
    arm->AddComponent<BoxCollider2D>()->size = {1, 1};
    DamageProbe* edge = MakeTarget("Edge", 3.2f, 9); // its box reaches into the circle
    DamageProbe* far = MakeTarget("Far", 8, 9);
    DamageProbe* own = MakeTarget("Own", 0, 8);
    DamageProbe* dead = MakeTarget("Dead", -0.5f, 14);
    ExplosionDamage* e = Explode({0, 1, 0}, 3, 40.7f, 9, false);
    Ref<ExplosionDamage> handle(e);
    EXPECT_TRUE(near->worldDamage.empty()); // nothing before the end of its first frame
    Step();
    EXPECT_EQ(near->worldDamage, std::vector<int>{40});
    EXPECT_EQ(edge->worldDamage, std::vector<int>{40}); // no falloff with distance
    EXPECT_TRUE(far->worldDamage.empty());
    EXPECT_TRUE(own->worldDamage.empty());
    EXPECT_TRUE(dead->worldDamage.empty());
    EXPECT_TRUE(near->blows.empty()); // world damage, not a blow
    // The component removes itself; the explosion object stays.
    EXPECT_FALSE(handle);
    EXPECT_EQ(world->Find("Explosion") != nullptr, true);
    Step(5);
    EXPECT_EQ(near->worldDamage.size(), 1u);
}

TEST_F(Explosion, AUnitWhoseCollidersAreReportedApartIsHitAgain) {
    DamageProbe* first = MakeTarget("First", 0, 9);
    DamageProbe* between = MakeTarget("Between", 1, 9);
    GameObject* arm = world->CreateObject("Arm", &first->transform()); // created after "Between"
    arm->AddComponent<BoxCollider2D>()->size = {1, 1};
    Explode({0, 1, 0}, 3, 10, 9, false);
    Step();
    EXPECT_EQ(first->worldDamage, (std::vector<int>{10, 10}));
    EXPECT_EQ(between->worldDamage, std::vector<int>{10});
}

TEST_F(Explosion, RandomDamageGrowsTheStoredValueTargetByTarget) {
    DamageProbe* a = MakeTarget("A", -1, 8);
    DamageProbe* b = MakeTarget("B", 0, 8);
    DamageProbe* c = MakeTarget("C", 1, 8);
    Explode({0, 1, 0}, 4, 20, 8, true);
    // The same draws the explosion will make: three increments of 3 to 18, in the physics order (creation).
    Random replay = world->random();
    float i1 = replay.Range(3.0f, 18.0f), i2 = replay.Range(3.0f, 18.0f), i3 = replay.Range(3.0f, 18.0f);
    Step();
    EXPECT_EQ(a->worldDamage, std::vector<int>{static_cast<int>(20 + i1)});
    EXPECT_EQ(b->worldDamage, std::vector<int>{static_cast<int>(20 + i1 + i2)});
    EXPECT_EQ(c->worldDamage, std::vector<int>{static_cast<int>(20 + i1 + i2 + i3)});
    for (float i : {i1, i2, i3}) {
        EXPECT_GE(i, 3.0f);
        EXPECT_LE(i, 18.0f);
    }
}

TEST_F(Explosion, AnObjectWithoutABaseUnitIsLoggedAndSkipped) {
    GameObject* crate = world->CreateObject("Crate");
    crate->SetLayer(9);
    crate->AddComponent<BoxCollider2D>()->size = {1, 1};
    DamageProbe* unit = MakeTarget("Unit", 1, 9);
    Log::Clear();
    Explode({0, 0.5f, 0}, 3, 10, 9, false);
    Step();
    EXPECT_TRUE(Log::Contains("Couldn't give damage to object: Crate"));
    EXPECT_EQ(unit->worldDamage, std::vector<int>{10});
}

TEST_F(Explosion, KillsAreCreditedToTheParentSpell) {
    DamageProbe* unit = MakeTarget("Unit", 0, 9);
    ExplosionDamage* e = Explode({0, 1, 0}, 2, 10, 9, false);
    GameObject* spellObject = world->CreateObject("Spell");
    auto* spell = spellObject->AddComponent<BaseSpell>();
    e->Setup(9, 10, spell);
    Step();
    ASSERT_EQ(unit->spells.size(), 1u);
    EXPECT_EQ(unit->spells[0], spell);
}

class Poison : public ProjectileFixture {
protected:
    Unit* MakeUnit(Team* side, UnitType type, int health) {
        GameObject* o = world->CreateObject("Poisoned");
        o->SetLayer(side->isAI ? 9 : 8);
        auto* u = o->AddComponent<Unit>();
        u->ourUnitType = type;
        u->startingHealth = health;
        u->Setup(side, nullptr);
        return u;
    }
    PoisonDoT* PoisonOf(Unit* u, GameObject* effect = nullptr) {
        auto* dot = u->gameObject().AddComponent<PoisonDoT>();
        dot->SetUp(u, general, effect, AudioClipRef{});
        return dot;
    }
    void SetUp() override {
        ProjectileFixture::SetUp();
        general = MakeTarget("General", 50, 9);
        general->ourUnitType = UnitType::Special; // no counter bonus
    }
    DamageProbe* general = nullptr;
};

TEST_F(Poison, TickDamageByAgeAndType) {
    struct Case {
        int age;
        UnitType type;
        float damage;
    };
    const Case cases[] = {
        {1, UnitType::Infantry, 25}, {5, UnitType::Infantry, 25}, {6, UnitType::Infantry, 37},
        {7, UnitType::Armor, 39},    {7, UnitType::Special, 78},  {1, UnitType::Special, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age) + " " + std::string(EnumName(c.type)));
        player->ageManager->currentAge = c.age - 1;
        Unit* u = MakeUnit(player, c.type, 1000);
        PoisonDoT* dot = PoisonOf(u);
        EXPECT_FLOAT_EQ(dot->damage, c.damage);
        world->DestroyImmediate(&u->gameObject());
    }
}

TEST_F(Poison, TicksEveryHalfSecondUntilTheUnitGoes) {
    Unit* u = MakeUnit(player, UnitType::Infantry, 100);
    GameObject* effect = world->CreateObject("PoisonCloud");
    Ref<GameObject> effectHandle(effect);
    Step(); // the unit starts with its full health
    ASSERT_EQ(u->health, 100);
    PoisonDoT* dot = PoisonOf(u, effect);
    std::vector<std::pair<BaseUnit*, int>> heard;
    player->didUnitTakeDamage.Add([&](BaseUnit* r, BaseUnit* s, int d) { heard.push_back({s, d}); });
    StepSeconds(0.45);
    EXPECT_EQ(u->health, 100); // the first tick comes 0.5 s after the poison was added
    StepSeconds(0.1);
    EXPECT_EQ(u->health, 75);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, general); // the general is the sender
    StepSeconds(1.5);
    EXPECT_EQ(u->health, 0); // four ticks: dead
    EXPECT_TRUE(u->isDead);
    EXPECT_FALSE(effectHandle); // the poison effect goes with the death
    // It goes on ticking on the body.
    StepSeconds(0.5);
    EXPECT_EQ(u->health, -25);
    dot->ExtendLife(10);
    EXPECT_FLOAT_EQ(dot->damage, 25);
}

} // namespace
} // namespace tf::game::testing
