// The spells that cross the battlefield themselves (bomber plane, death beam) and the one-shot area blow.
#include "SpellFixture.h"
#include "game/rules/spells/BombSpellParticle.h"
#include "game/rules/spells/BomberPlane.h"
#include "game/rules/spells/DeathBeam.h"
#include "game/rules/spells/GodsWraithAOE.h"

namespace tf::game::testing {
namespace {

// Plane() puts the planes of both sides on this one layer, so in the crash test two triggers of
// the same layer meet.
constexpr int kPlaneLayer = 15;

// Spells are cast through a team's world spell handler and then stepped frame by frame. At 60
// frames a second a speed of 30 is half a unit per frame, which the exact positions and counts
// below rest on. The area blows are not cast but set up directly on a bare object.
class SpecialSpellTest : public SpellFixture {
protected:
    // A plane at 30 units per second (half a unit per frame) dropping collider-less bombs (they fall
    // forever).
    GameObject* Plane(float spawnTime) {
        GameObject* bomb = world->CreateTemplate("Bomb");
        bomb->AddComponent<BombSpellParticle>()->speed = 1;
        // An empty object is enough here, because the crash test counts wrecks by this name.
        GameObject* wreck = world->CreateTemplate("Wreck");
        GameObject* t = SpellTemplate<BomberPlane>("Plane", bomb);
        t->SetLayer(kPlaneLayer);
        auto* box = t->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {4, 1};
        auto* plane = t->GetComponent<BomberPlane>();
        plane->speed = 30;
        plane->spawnTime = spawnTime;
        plane->heightDifference = 8;
        plane->bombDropDifference = 1;
        plane->planeCrashExplosion = wreck;
        return t;
    }
    // `delayHeight` is the height above the ground from which the beam comes down before it
    // sweeps. With 0 it starts on the ground.
    GameObject* Beam(float delayHeight) {
        GameObject* t = SpellTemplate<DeathBeam>("Beam");
        t->AddComponent<SpriteRenderer>();
        auto* box = t->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        // One unit wide and ten high, so at half a unit per frame the beam overlaps a unit for
        // more than one frame. That makes the one-hit-per-enemy check meaningful.
        box->size = {1, 10};
        box->offset = {0, 5}; // the beam stands on its position
        auto* beam = t->GetComponent<DeathBeam>();
        beam->damage = 40;
        beam->speed = 30;
        beam->heightDifference = kSpanHeight; // ground level 0
        beam->sideDifference = 5;
        // One unit per frame, so a fall from 55 takes 55 frames.
        beam->dropSpeed = 60;
        beam->delayHeight = delayHeight;
        beam->inAirBeam = "spells/beam/air";
        beam->onGroundBeam = "spells/beam/ground";
        return t;
    }
    // Finds the new plane by its team, since planes of both sides can be in the air together. One
    // already marked for removal is passed over.
    BomberPlane* CastPlane(Team* team, GameObject* tmpl) {
        EXPECT_TRUE(team->spellManager->worldSpell->CastSpell(tmpl, team));
        for (BomberPlane* p : world->FindObjectsOfType<BomberPlane>())
            if (p->GetTeam() == team && !p->IsDestroyPending()) return p;
        return nullptr;
    }
    // The bombs have no collider to stop them, so this count is the number dropped so far and not
    // merely those still falling.
    int Bombs() const { return static_cast<int>(world->FindObjectsOfType<BombSpellParticle>().size()); }
};

TEST_F(SpecialSpellTest, BomberDropsOverTheSpanAndStartsTheAgeSixSkyAtTheEnd) {
    BuildMatch();
    // 0.24 s is 14.4 frames, so a bomb falls on the 15th frame.
    BomberPlane* plane = CastPlane(player, Plane(0.24f));
    Ref<GameObject> flying = &plane->gameObject();
    Step();
    // The plane starts 13 units outside the span and has already moved half a unit in its first
    // frame.
    EXPECT_EQ(plane->transform().position(), Vec3(kSpanMin - 13 + 0.5f, kSpanHeight - 8, 0));
    // After 101 frames the plane is at -53 + 50.5 = -2.5, in the middle of the drop zone with
    // several bombs below it.
    Step(100);
    ASSERT_GT(Bombs(), 0);
    for (BombSpellParticle* b : world->FindObjectsOfType<BombSpellParticle>()) {
        EXPECT_EQ(b->gameObject().layer(), 10);
        EXPECT_EQ(b->parentSpell.Get(), static_cast<BaseSpell*>(plane));
        EXPECT_LT(b->transform().position().y, kSpanHeight - 8);
    }
    // Inside (-45, 45) for 179 frames, a bomb every 15 frames: 11 bombs.
    Step(200);
    // A twelfth bomb would need 180 frames inside the zone, one more than the plane spends there.
    EXPECT_EQ(Bombs(), 11);
    // From -53 to 80 is 133 units, or 266 frames, and 301 have run by now.
    EXPECT_EQ(flying.GetObject(), nullptr); // gone once past max.x + 40
    // One request for the whole flight, with false standing for the player's side.
    EXPECT_EQ(age6EffectAsks, std::vector<bool>{false});
}

// The mirror image of the player's flight: it starts beyond the right end, moves left and must
// drop the same 11 bombs.
TEST_F(SpecialSpellTest, AIBomberFliesRightToLeftAndAsksForTheSkyAsTheAI) {
    BuildMatch();
    BomberPlane* plane = CastPlane(ai, Plane(0.24f));
    Ref<GameObject> flying = &plane->gameObject();
    Step();
    EXPECT_FLOAT_EQ(plane->transform().position().x, kSpanMax + 13 - 0.5f);
    EXPECT_NEAR(plane->transform().eulerAngles().y, 180, 1e-3);
    Step(300);
    EXPECT_EQ(Bombs(), 11);
    EXPECT_EQ(flying.GetObject(), nullptr);
    EXPECT_EQ(age6EffectAsks, std::vector<bool>{true}); // the scenery refuses the AI's (SkyEffectTest)
}

TEST_F(SpecialSpellTest, PlaneOverASpanShorterThanOnePauseDropsNothing) {
    BuildMatch();
    WorldSpellHandler* handler = player->spellManager->worldSpell.Get();
    // The drop zone reaches 5 units beyond each point, here from -7 to 7. The points are moved
    // before the cast so that the flight is planned over the short span.
    handler->minSpawnPoint->transform().SetLocalPosition({-2, 0, 0});
    handler->maxSpawnPoint->transform().SetLocalPosition({2, 0, 0});
    // 14 units of drop span at 30 per second is less than the 0.5 s pause.
    CastPlane(player, Plane(0.5f));
    // Crossing the 14 units takes 28 frames and the pause 30. The 300 frames cover the whole
    // flight, so a late bomb would show as well.
    Step(300);
    EXPECT_EQ(Bombs(), 0);
}

TEST_F(SpecialSpellTest, PlanesMeetingInTheAirBothCrash) {
    BuildMatch();
    // A pause of 10 s is longer than the 3 s spent over the drop zone, so no bombs get in the way
    // of the meeting.
    GameObject* tmpl = Plane(10);
    Ref<GameObject> mine = &CastPlane(player, tmpl)->gameObject();
    Ref<GameObject> theirs = &CastPlane(ai, tmpl)->gameObject();
    int playerCrashes = 0, aiCrashes = 0;
    player->didPlaneCrash.Add([&] { ++playerCrashes; });
    ai->didPlaneCrash.Add([&] { ++aiCrashes; });
    // The planes start 106 units apart and close at 60 per second, so their four-unit boxes touch
    // after about 1.7 s.
    StepSeconds(2.5);
    EXPECT_EQ(mine.GetObject(), nullptr);
    EXPECT_EQ(theirs.GetObject(), nullptr);
    EXPECT_EQ(playerCrashes, 1);
    EXPECT_EQ(aiCrashes, 1);
    int wrecks = 0;
    // A wreck that is already marked for removal does not count, so two must really be left
    // standing.
    for (auto& o : world->Objects())
        wrecks += o->name == "Wreck" && !o->IsDestroyPending() ? 1 : 0;
    EXPECT_EQ(wrecks, 2);
    // An undisturbed flight lasts about 4.5 s. Waiting beyond that shows that a crashed plane does
    // not ask for the sky later on.
    StepSeconds(5);
    EXPECT_TRUE(age6EffectAsks.empty());
}

TEST_F(SpecialSpellTest, DeathBeamComesDownSweepsEachEnemyOnceAndRisesAgain) {
    BuildMatch();
    // A and B stand 2.5 units apart, five frames of sweep, so a hit on one must not use up the hit
    // on the other.
    std::vector<ProbeUnit*> enemies = {MakeUnit("A", -10, true), MakeUnit("B", -7.5f, true),
                                       MakeUnit("C", 10, true)};
    ProbeUnit* own = MakeUnit("Own", 0, false);
    ASSERT_TRUE(player->spellManager->worldSpell->CastSpell(Beam(55), player));
    DeathBeam* beam = world->FindObjectOfType<DeathBeam>();
    // The reference reads null once the beam has gone, which the raw pointer cannot tell. The loop
    // below depends on that.
    Ref<GameObject> alive = &beam->gameObject();
    Step();
    EXPECT_EQ(beam->currentAction, DeathBeam::CurrentAction::PoweringUp);
    EXPECT_FLOAT_EQ(beam->transform().position().y, 54); // from 55, one frame at 60 per second
    EXPECT_FLOAT_EQ(beam->transform().position().x, kSpanMin - 5);
    EXPECT_EQ(beam->gameObject().layer(), 10);
    EXPECT_EQ(beam->enemyLayer, 9);
    EXPECT_EQ(beam->GetComponent<SpriteRenderer>()->sprite, "spells/beam/air");
    // 54 of these frames finish the descent. The few left over move the beam only slightly, still
    // far from the first enemy at -10.
    Step(60);
    EXPECT_EQ(beam->currentAction, DeathBeam::CurrentAction::Active);
    EXPECT_EQ(beam->GetComponent<SpriteRenderer>()->sprite, "spells/beam/ground");
    float lastY = 0;
    // The sweep of about 90 units takes some 180 frames and the rise 55, so 600 is ample and also
    // ends the loop if the beam stays.
    for (int i = 0; i < 600 && alive.GetObject(); ++i) {
        // Read before the step, because that step may remove the beam.
        lastY = beam->transform().position().y;
        Step();
    }
    EXPECT_EQ(alive.GetObject(), nullptr);
    EXPECT_GE(lastY, 54); // it rose back to its starting height
    for (ProbeUnit* e : enemies) {
        ASSERT_EQ(e->worldHits.size(), 1u) << e->gameObject().name;
        EXPECT_EQ(e->worldHits[0], std::make_pair(40, static_cast<BaseSpell*>(beam)));
    }
    EXPECT_TRUE(own->worldHits.empty());
}

// With no descent to make, the first frame already belongs to the sweep, so x has moved half a
// unit while y stays at ground level.
TEST_F(SpecialSpellTest, DeathBeamWithoutDelayHeightStartsOnTheGroundSweeping) {
    BuildMatch();
    ASSERT_TRUE(ai->spellManager->worldSpell->CastSpell(Beam(0), ai));
    DeathBeam* beam = world->FindObjectOfType<DeathBeam>();
    Step();
    EXPECT_EQ(beam->currentAction, DeathBeam::CurrentAction::Active);
    EXPECT_FLOAT_EQ(beam->transform().position().y, 0);
    EXPECT_FLOAT_EQ(beam->transform().position().x, kSpanMax + 5 - 0.5f); // the AI's sweeps leftwards
    EXPECT_EQ(beam->gameObject().layer(), 11);
    EXPECT_EQ(beam->enemyLayer, 8);
}

TEST_F(SpecialSpellTest, VoltBlowRaisesOnlyItsSpecialTargetsAndHalvesOnBasesOnInsane) {
    // The volt raise is the Special unit's alone: the infantry hit after it takes the blow's own 40 (a raise
    // that stayed on would give it 100, and 250 to a second Special unit).
    struct Case {
        bool volt;
        GlobalVariables::Difficulty difficulty;
        // Expected damage from a blow of 40: the volt raise is 2.5 times, giving 100, and a base
        // on Insane takes half, giving 20. Without volt a Special unit takes the plain 40.
        float special, secondSpecial, infantry, base;
    } cases[] = {
        {true, GlobalVariables::Difficulty::Normal, 100, 100, 40, 40},
        {true, GlobalVariables::Difficulty::Insane, 100, 100, 40, 20},
        {false, GlobalVariables::Difficulty::Insane, 40, 40, 40, 20},
    };
    for (const Case& c : cases) {
        // The fixture has already set up one world before the body runs. Replacing it for each
        // case keeps units and blows of earlier cases out of the counts.
        TearDown();
        SetUp();
        GlobalVariables::SetDifficulty(c.difficulty);
        BuildMatch();
        // 30 units from the blow at the origin and so outside its radius of 8. The sender matters
        // here only as the one credited.
        ProbeUnit* sender = MakeUnit("Hero", -30, false);
        ProbeUnit* special = MakeUnit("Special", -2, true, UnitType::Special);
        ProbeUnit* infantry = MakeUnit("Infantry", 2, true, UnitType::Infantry);
        // Comes after the infantry, so a raise that leaked from the first Special unit, or was
        // applied twice, would show up here.
        ProbeUnit* secondSpecial = MakeUnit("Special2", 3, true, UnitType::Special);
        ProbeUnit* friendly = MakeUnit("Friendly", 0, false);
        GameObject* baseObject = world->CreateObject("Base");
        // Bases are on layer 12, not on the layer 9 passed to Setup, yet the blow has to reach
        // them too.
        baseObject->SetLayer(12);
        baseObject->transform().SetPosition({4, 3, 0});
        baseObject->AddComponent<BoxCollider2D>()->isTrigger = true;
        ProbeUnit* base = baseObject->AddComponent<ProbeUnit>();
        base->team = ai;
        GameObject* blowObject = world->CreateObject("Blow");
        auto* blow = blowObject->AddComponent<GodsWraithAOE>();
        blow->radius = 8;
        blow->Setup(9, 40, sender, c.volt);
        Step(2);
        SCOPED_TRACE(c.volt ? "volt" : "plain");
        ASSERT_EQ(special->blows.size(), 1u);
        EXPECT_EQ(special->blows[0], std::make_pair(c.special, static_cast<BaseUnit*>(sender)));
        ASSERT_EQ(infantry->blows.size(), 1u);
        EXPECT_EQ(infantry->blows[0].first, c.infantry);
        ASSERT_EQ(secondSpecial->blows.size(), 1u);
        EXPECT_EQ(secondSpecial->blows[0].first, c.secondSpecial);
        ASSERT_EQ(base->blows.size(), 1u);
        EXPECT_EQ(base->blows[0].first, c.base);
        EXPECT_TRUE(friendly->blows.empty());
        // The object itself stays in the world, which is why it can still be asked for the
        // component.
        EXPECT_EQ(blowObject->GetComponent<GodsWraithAOE>(), nullptr); // acted once, then removed itself
    }
}

TEST_F(SpecialSpellTest, NoBlowHurtsItsOwnSidesBase) {
    // An AI Special unit fighting beside its own base: its blows hit the player's units, never that base;
    // the player's blows likewise spare the player's base.
    struct Case {
        bool aiBlow;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        BuildMatch();
        SCOPED_TRACE(c.aiBlow ? "the AI's blow" : "the player's blow");
        ProbeUnit* sender = MakeUnit("Sender", 0, c.aiBlow, UnitType::Special);
        ProbeUnit* enemy = MakeUnit("Enemy", 1, !c.aiBlow);
        // Both bases share layer 12 and the same unit type, so `team` is what tells the blow which
        // one to spare.
        auto makeBase = [&](const char* name, float x, Team* side) {
            GameObject* o = world->CreateObject(name);
            o->SetLayer(12);
            o->transform().SetPosition({x, 3, 0});
            o->AddComponent<BoxCollider2D>()->isTrigger = true;
            ProbeUnit* b = o->AddComponent<ProbeUnit>();
            b->team = side;
            b->ourUnitType = UnitType::Door;
            return b;
        };
        ProbeUnit* ownBase = makeBase("OwnBase", -2, c.aiBlow ? ai : player);
        ProbeUnit* enemyBase = makeBase("EnemyBase", 2, c.aiBlow ? player : ai);
        // Both kinds of blow are tried, because the volt raise must not open a way to the sender's
        // own base.
        for (bool volt : {true, false}) {
            auto* blow = world->CreateObject("Blow")->AddComponent<GodsWraithAOE>();
            blow->radius = 8;
            // 8 is the layer of the player's units and 9 that of the AI's, so the blow is given
            // the side opposite to its sender.
            blow->Setup(c.aiBlow ? 8 : 9, 60, sender, volt);
            // The first blow acts and removes itself before the second is made, hence exactly two
            // hits per target below.
            Step(2);
        }
        EXPECT_TRUE(ownBase->blows.empty());
        EXPECT_EQ(enemyBase->blows.size(), 2u);
        EXPECT_EQ(enemy->blows.size(), 2u);
    }
}

} // namespace
} // namespace tf::game::testing
