// Projectile hits through real physics contacts: the first enemy unit or any base takes the damage once; the
// ground ends the flight without damage; the shooter's own side, dead units and other projectiles are passed
// through. Then what each kind leaves behind and when its object goes.
#include "ProjectileFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/rules/units/Arrow.h"
#include "game/rules/units/CannonBall.h"
#include "game/rules/units/Fireball.h"
#include "game/rules/units/Grenade.h"
#include "game/rules/units/Hatchet.h"
#include "game/rules/units/LaserBeam.h"
#include "game/rules/units/MusketBall.h"
#include "game/rules/units/RockProjectile.h"
#include "game/rules/units/Spear.h"

namespace tf::game::testing {
namespace {

// Shared set-up for the hit tests. Targets on layer 8 count as the player's units and those on
// layer 9 as the AI's, so a test picks friend or enemy by the layer it gives MakeTarget. Contacts
// come only from stepping the world: a test places its targets, fires, steps, then reads the blows
// each DamageProbe recorded.
class ProjectileHit : public ProjectileFixture {
protected:
    // A level shot at man height from x, flying at `speed` (player: towards +x).
    template <class T> T* Fire(bool isAI, float x, float damage = 12, float speed = 30, float y = 1) {
        T* p = MakeProjectile<T>(isAI, {x, y, 0});
        p->Setup(damage, shooter, isAI, speed);
        // Arrow and the types derived from it get their velocity written after Setup, replacing
        // whatever Setup chose, so they fly level too. At the default speed that is +30 along x
        // for the player and -30 for the AI.
        if constexpr (std::is_base_of_v<Arrow, T>) {
            p->velocity = {isAI ? -speed : speed, 0, 0};
        }
        return p;
    }
    // The base fixture has to be ready before MakeTarget can place anything. The shooter stands at
    // x = -40, far from the targets around x = 0.
    void SetUp() override {
        ProjectileFixture::SetUp();
        shooter = MakeTarget("Shooter", -40, 8);
        shooter->ourUnitType = UnitType::Infantry;
    }
    // Made anew for each test. Fire passes it as the sender for AI shots as well, so the side of a
    // shot comes from isAI and not from this unit's layer.
    DamageProbe* shooter = nullptr;
};

// The shot starts at x = -14 and passes the friend at -10, the idle projectile at -8 and the body
// at -5 before it meets Enemy1 at 0. Unstopped, it would cover 30 units in the second and reach
// 16, so Enemy2 at 2 stays unhurt only if the flight really ends.
TEST_F(ProjectileHit, TheFirstEnemyUnitTouchedTakesTheDamageOnce) {
    DamageProbe* friendUnit = MakeTarget("Friend", -10, 8);
    DamageProbe* body = MakeTarget("DeadEnemy", -5, 14);
    DamageProbe* first = MakeTarget("Enemy1", 0, 9);
    DamageProbe* second = MakeTarget("Enemy2", 2, 9);
    // Another projectile in the path, on the enemy's projectile layer.
    MakeProjectile<Projectile>(true, {-8, 1, 0})->flying = false;
    auto* p = Fire<Projectile>(false, -14, 12.7f);
    StepSeconds(1);
    EXPECT_TRUE(friendUnit->blows.empty());
    EXPECT_TRUE(body->blows.empty());
    ASSERT_EQ(first->blows.size(), 1u);
    EXPECT_FLOAT_EQ(first->blows[0].damage, 12.7f); // the float travels on; the receiver truncates
    EXPECT_EQ(first->blows[0].sender, shooter);
    EXPECT_TRUE(second->blows.empty());
    // The two flags differ: flying goes false at any stop, while hitObject is set only when
    // something was hit for damage. A landing leaves it false.
    EXPECT_TRUE(p->hitObject);
    EXPECT_FALSE(p->flying);
    EXPECT_FALSE(p->ourCollider->enabled());
    EXPECT_EQ(p->ourRigidBody.Get(), nullptr);             // the body is removed
    EXPECT_NEAR(p->transform().position().x, -0.5f, 0.6f); // stopped where it touched
}

// The mirror case: the shot flies from 14 towards -x, passes the layer 9 unit at 10 and must
// damage the layer 8 unit at 0.
TEST_F(ProjectileHit, TheAIsShotsHitThePlayersUnits) {
    DamageProbe* aiUnit = MakeTarget("AIUnit", 10, 9);
    DamageProbe* playerUnit = MakeTarget("PlayerUnit", 0, 8);
    Fire<Projectile>(true, 14);
    StepSeconds(1);
    EXPECT_TRUE(aiUnit->blows.empty());
    EXPECT_EQ(playerUnit->blows.size(), 1u);
}

TEST_F(ProjectileHit, AnEnemyUnitIsFoundByTheRootOfItsHierarchy) {
    DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
    // A collider on an arm, itself on the default layer: the root decides.
    GameObject* arm = world->CreateObject("Arm", &enemy->transform());
    arm->transform().SetLocalPosition({-2, 0, 0});
    // Relative to the enemy the box covers x from -2.5 to -1.5 and y from 0 to 2, so a shot at
    // height 1 coming from the left runs into the arm. A single blow is expected although the body
    // has a collider of its own behind it.
    auto* box = arm->AddComponent<BoxCollider2D>();
    box->size = {1, 2};
    box->offset = {0, 1};
    Fire<Projectile>(false, -10);
    StepSeconds(1);
    ASSERT_EQ(enemy->blows.size(), 1u);
}

TEST_F(ProjectileHit, AnyBaseIsDamagedWhicheverSideItBelongsTo) {
    for (bool ownBase : {true, false}) {
        DoorUnit* base = (ownBase ? player : ai)->spawnBase.Get();
        float x = base->transform().position().x;
        // The shot is the player's in both passes, so the first one strikes the player's own base.
        // It starts 8 units short and needs about 0.27 s at speed 30. The damage of 40.9 is booked
        // as 40, because the base drops the fraction.
        auto* p = Fire<Projectile>(false, x - 8, 40.9f, 30, 4);
        StepSeconds(1);
        EXPECT_EQ(base->currentHealthDeficit, 40) << (ownBase ? "own base" : "enemy base");
        EXPECT_FALSE(p->flying);
    }
}

TEST_F(ProjectileHit, TheGroundEndsTheFlightWithoutDamage) {
    DamageProbe* enemy = MakeTarget("Enemy", 4, 9);
    auto* p = MakeProjectile<Projectile>(false, {0, 3, 0});
    p->Setup(10, shooter, false, 0);
    // Written after Setup, which was given speed 0, so this is the velocity that counts. From y =
    // 3 the ground is about 0.15 s away, well inside the half second stepped, and the enemy at x =
    // 4 is never touched.
    p->velocity = {0, -20, 0}; // straight down, in front of the enemy
    StepSeconds(0.5);
    EXPECT_FALSE(p->flying);
    EXPECT_FALSE(p->hitObject);
    EXPECT_TRUE(enemy->blows.empty());
    EXPECT_NEAR(p->transform().position().y, 0, 0.5f);
}

// Which hit sound plays, and which of a unit's sounds, is only heard: the picks leave the match's generator
// where it was, so adding a sound variant to a template cannot change a battle.
TEST_F(ProjectileHit, PickingASoundLeavesTheMatchsNumbersAlone) {
    auto clip = [](const char* name) {
        return AudioClipRef(
            std::make_shared<const AudioClip>(name, 1, AudioClip::kDefaultSampleRate,
                                              std::vector<float>(AudioClip::kDefaultSampleRate / 10, 0.0f)));
    };
    // Several clips are needed so that there is a choice to make.
    const std::vector<AudioClipRef> sounds = {clip("a"), clip("b"), clip("c")};
    DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
    auto* shot = Fire<Projectile>(false, -6);
    shot->hitSounds = sounds;
    auto* drop = MakeProjectile<Projectile>(false, {-20, 3, 0});
    drop->Setup(10, shooter, false, 0);
    drop->velocity = {0, -20, 0};
    drop->hitSounds = sounds;
    // A copy by value, taken after all objects are set up and just before the first step, so only
    // numbers drawn from here on would show as a difference.
    const Random match = world->random();
    StepSeconds(0.5);
    // These two checks make sure that a hit and a landing both took place; otherwise the
    // comparison below would pass without those sounds ever being picked.
    ASSERT_EQ(enemy->blows.size(), 1u);
    ASSERT_FALSE(drop->flying);
    shooter->PlaySound(sounds);
    shooter->PlaySound(sounds, 0.5f);
    shooter->PlayAndReturnSound(sounds);
    // NextU32 advances a generator, so the const snapshot is copied once more. Equal next numbers
    // mean that the world's generator has not moved.
    Random expected = match;
    EXPECT_EQ(world->random().NextU32(), expected.NextU32());
}

TEST_F(ProjectileHit, AfterTheFirstContactNothingElseCounts) {
    // The shot touches a unit and the ground in the same frame: whichever contact comes first decides, and
    // the other one does nothing.
    DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
    auto* p = MakeProjectile<Projectile>(false, {0, 0.3f, 0}, 0.5f);
    p->Setup(10, shooter, false, 0);
    StepSeconds(0.2);
    EXPECT_FALSE(p->flying);
    // Either order of contacts is accepted, but the flag and the blow must agree: one blow if the
    // unit came first, none if the ground did.
    EXPECT_EQ(enemy->blows.size(), p->hitObject ? 1u : 0u);
    // Once a hit has been given, no further hit damages.
    p->hitObject = true;
    // Called directly, without a contact, to reach the guard on hitObject itself. The count was 0
    // or 1 before, depending on which contact won, hence the upper bound instead of an exact
    // number.
    p->HitObject(enemy->transform());
    EXPECT_LE(enemy->blows.size(), 1u);
}

TEST_F(ProjectileHit, AHitOnAnObjectWithoutABaseUnitIsLoggedAndEndsTheFlight) {
    GameObject* crate = world->CreateObject("Crate");
    // Layer 9 makes the crate count as an enemy, so the shot tries to damage it and finds no unit
    // to receive the blow.
    crate->SetLayer(9);
    auto* box = crate->AddComponent<BoxCollider2D>();
    box->size = {1, 2};
    box->offset = {0, 1};
    // Cleared just before the shot, so the message found below must come from this test.
    Log::Clear();
    auto* p = Fire<Projectile>(false, -4);
    StepSeconds(0.5);
    EXPECT_FALSE(p->flying);
    EXPECT_TRUE(Log::Contains("Couldn't give damage to object: Crate"));
}

// What each kind leaves and when its object goes, for a hit on a unit and for a landing.
TEST_F(ProjectileHit, EachKindsRemainsAndRemovalTime) {
    struct Case {
        const char* kind;
        float hitLifetime;    // seconds from the hit until the object goes (< 0: stays)
        float groundLifetime; // seconds from the landing
        bool hidesOnGround;
    };
    // The musket ball is the one kind whose time depends on what it struck: 1 s after a unit, 4 s
    // after the ground. The laser beam is the one that stays, still visible, after landing.
    const Case cases[] = {
        {"Hatchet", 4, 4, true},        {"CannonBall", 4, 4, true}, {"Grenade", 4, 4, true},
        {"RockProjectile", 4, 4, true}, {"MusketBall", 1, 4, true}, {"Fireball", 4, 4, true},
        {"LaserBeam", 4, -1, false},
    };
    // Turns a table name into an object. An unknown name would leave p null and crash at Setup, so
    // a new row in the table needs a line here as well.
    auto make = [&](const std::string& kind, bool toGround) -> Projectile* {
        // Landings happen at x = -20, clear of the enemy at 0; hits start 3 units in front of it.
        Vec3 at = toGround ? Vec3{-20, 1, 0} : Vec3{-3, 1, 0};
        Projectile* p = nullptr;
        if (kind == "Hatchet") p = MakeProjectile<Hatchet>(false, at);
        if (kind == "CannonBall") p = MakeProjectile<CannonBall>(false, at);
        if (kind == "Grenade") p = MakeProjectile<Grenade>(false, at);
        if (kind == "RockProjectile") p = MakeProjectile<RockProjectile>(false, at);
        if (kind == "MusketBall") p = MakeProjectile<MusketBall>(false, at);
        if (kind == "Fireball") p = MakeProjectile<Fireball>(false, at);
        if (kind == "LaserBeam") p = MakeProjectile<LaserBeam>(false, at);
        p->Setup(10, shooter, false, 0);
        p->velocity = toGround ? Vec3{0, -20, 0} : Vec3{20, 0, 0};
        return p;
    };
    for (const Case& c : cases)
        for (bool toGround : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (toGround ? " on the ground" : " on a unit"));
            DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
            Projectile* p = make(c.kind, toGround);
            // The projectile may be destroyed during the waits below, which would leave p
            // dangling. The handle turns false instead, so after the waits only the handle is
            // consulted.
            Ref<GameObject> handle(&p->gameObject());
            Step(20); // well past the contact
            ASSERT_FALSE(p->flying);
            EXPECT_EQ(enemy->blows.size(), toGround ? 0u : 1u);
            bool hidden = !p->ourRenderer->enabled();
            // A hit on a unit hides each of these kinds; only the landing differs from kind to
            // kind.
            EXPECT_EQ(hidden, toGround ? c.hidesOnGround : true);
            float lifetime = toGround ? c.groundLifetime : c.hitLifetime;
            // Six seconds is longer than any lifetime in the table, so an object still there is
            // taken to stay.
            if (lifetime < 0) {
                StepSeconds(6);
                EXPECT_TRUE(handle);
            } else {
                // Part of the lifetime has already run during the 20 steps, so the two waits
                // enclose the removal. For 4 s the object must still exist after 3.5 s more and be
                // gone after 4 s.
                StepSeconds(lifetime - 0.5);
                EXPECT_TRUE(handle);
                StepSeconds(0.5);
                EXPECT_FALSE(handle);
            }
            // Both objects are cleared so that the next case finds an empty path. The projectile
            // has often removed itself by now, hence the check.
            if (handle) world->DestroyImmediate(handle.Get());
            world->DestroyImmediate(&enemy->gameObject());
        }
}

TEST_F(ProjectileHit, ArrowsStickInWhatStopsThemThenFade) {
    for (bool spear : {false, true}) {
        SCOPED_TRACE(spear ? "spear" : "arrow");
        DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
        // The arrow takes its drawing order from the sprite of the unit it sticks in: same layer,
        // one step behind, so 7 gives 6.
        auto* look = enemy->gameObject().AddComponent<SpriteRenderer>();
        look->sortingLayer = "Units";
        look->sortingOrder = 7;
        Arrow* arrow = spear ? Fire<Spear>(false, -3) : Fire<Arrow>(false, -3);
        Ref<GameObject> handle(&arrow->gameObject());
        Step(10);
        ASSERT_EQ(enemy->blows.size(), 1u);
        EXPECT_EQ(arrow->transform().parent(), &enemy->transform());
        EXPECT_EQ(arrow->ourRenderer->sortingLayer, "Units");
        EXPECT_EQ(arrow->ourRenderer->sortingOrder, 6);
        // It rides along with the unit it stuck in.
        Vec3 offset = arrow->transform().position() - enemy->transform().position();
        // Moving the unit by hand shows that the arrow follows as its child: both shift by -1 and
        // the offset between them stays the same.
        enemy->transform().SetPosition({-1, 0, 0});
        Vec3 moved = arrow->transform().position() - enemy->transform().position();
        EXPECT_NEAR(moved.x, offset.x, 1e-4f);
        // Visible for 2 s, then fading over 1 s.
        StepSeconds(1.7);
        EXPECT_FLOAT_EQ(arrow->ourRenderer->color.a, 1.0f);
        EXPECT_FALSE(arrow->fading);
        // This brings the wait to 2.3 s plus what is left of the 10 steps after the hit. The fade
        // is then more than 0.3 s old, so alpha has dropped below 0.7. The last wait passes 3 s in
        // total, when the arrow is gone.
        StepSeconds(0.6);
        EXPECT_TRUE(arrow->fading);
        EXPECT_LT(arrow->ourRenderer->color.a, 0.7f);
        StepSeconds(0.8);
        EXPECT_FALSE(handle);
        world->DestroyImmediate(&enemy->gameObject());
    }
}

TEST_F(ProjectileHit, ArrowsStickInTheGroundAndInBases) {
    auto* down = MakeProjectile<Arrow>(false, {0, 2, 0});
    down->Setup(5, shooter, false, 0);
    down->velocity = {0, -20, 0};
    DoorUnit* base = ai->spawnBase.Get();
    // Height 4 and a start at x = 50 put this arrow in front of the AI's base. It has to arrive
    // within the 30 steps below, so the test depends on where that base stands.
    auto* atBase = Fire<Arrow>(false, 50, 9, 30, 4);
    Log::Clear();
    Step(30);
    EXPECT_FALSE(down->flying);
    EXPECT_EQ(down->transform().parent()->gameObject().name, "Ground");
    // The ground has no sprite: logged, the arrow stays attached unsorted.
    EXPECT_TRUE(Log::Contains("Sprite Renderer on object not found"));
    EXPECT_EQ(atBase->transform().parent(), &base->transform());
    EXPECT_EQ(base->currentHealthDeficit, 9);
}

TEST_F(ProjectileHit, CannonBallsAndGrenadesLeaveTheirExplosions) {
    GameObject* blast = world->CreateTemplate("Blast");
    blast->AddComponent<SpriteRenderer>();
    // Counts live objects by name, leaving out those already marked for destruction. The test
    // compares the count before and after each shot, so blasts left by earlier cases do not
    // matter.
    auto count = [&] {
        int n = 0;
        for (auto& o : world->Objects())
            if (o->name == "Blast" && !o->IsDestroyPending()) ++n;
        return n;
    };
    struct Case {
        const char* kind;
        bool toGround;
        int explosions;
    };
    // The grenade on the ground is the exception: it lands without a blast, while the cannon ball
    // leaves one either way.
    for (Case c : {Case{"CannonBall", false, 1}, Case{"CannonBall", true, 1}, Case{"Grenade", false, 1},
                   Case{"Grenade", true, 0}}) {
        SCOPED_TRACE(std::string(c.kind) + (c.toGround ? " on the ground" : " on a unit"));
        DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
        Projectile* p;
        Vec3 at = c.toGround ? Vec3{-20, 1, 0} : Vec3{-3, 1, 0};
        // kind is a C string, so one side is made a std::string to compare the text and not the
        // pointers.
        if (c.kind == std::string("CannonBall")) {
            auto* ball = MakeProjectile<CannonBall>(false, at);
            // The blast template sits in a differently named field of each kind, so it is set
            // through the concrete type before p keeps only the base pointer.
            ball->explosion = blast;
            p = ball;
        } else {
            auto* grenade = MakeProjectile<Grenade>(false, at);
            grenade->explosionEffect = blast;
            p = grenade;
        }
        p->Setup(10, shooter, false, 0);
        p->velocity = c.toGround ? Vec3{0, -20, 0} : Vec3{20, 0, 0};
        int before = count();
        Step(20);
        EXPECT_EQ(count() - before, c.explosions);
        world->DestroyImmediate(&p->gameObject());
        world->DestroyImmediate(&enemy->gameObject());
    }
}

TEST_F(ProjectileHit, FireballsBurstOneUnitAheadAndLieFlatOnTheGround) {
    GameObject* fire = world->CreateTemplate("Fire");
    for (bool isAI : {false, true})
        for (bool toGround : {false, true}) {
            SCOPED_TRACE(std::string(isAI ? "AI" : "player") + (toGround ? " on the ground" : " on a unit"));
            // Mirrors the whole scene for the AI: start, velocity and the expected offset of the
            // effect all change sign, and the enemy moves to layer 8.
            float dir = isAI ? -1.0f : 1.0f;
            DamageProbe* enemy = MakeTarget("Enemy", 0, isAI ? 8 : 9);
            auto* ball =
                MakeProjectile<Fireball>(isAI, toGround ? Vec3{-20 * dir, 1, 0} : Vec3{-3 * dir, 1, 0});
            ball->hitParticleEffect = fire;
            ball->Setup(10, shooter, isAI, 0);
            ball->velocity = toGround ? Vec3{0, -20, 0} : Vec3{20 * dir, 0, 0};
            Step(20);
            ASSERT_FALSE(ball->flying);
            GameObject* effect = nullptr;
            // The last match wins, so an effect left from an earlier pass could be taken for this
            // one. The destroys at the end of each pass prevent that.
            for (auto& o : world->Objects())
                if (o->name == "Fire" && !o->IsDestroyPending()) effect = o.get();
            ASSERT_NE(effect, nullptr);
            // The offset follows the side and not the velocity: a ball falling straight down has
            // no speed along x, yet its effect still appears 1 unit to the right for the player
            // and 1 to the left for the AI.
            EXPECT_NEAR(effect->transform().position().x, ball->transform().position().x + dir, 1e-4f);
            if (toGround) {
                EXPECT_NEAR(effect->transform().eulerAngles().z, 45, 1e-3f);
            }
            world->DestroyImmediate(effect);
            world->DestroyImmediate(&ball->gameObject());
            world->DestroyImmediate(&enemy->gameObject());
        }
}

TEST_F(ProjectileHit, RocksBurstIntoBothParticleSystems) {
    DamageProbe* enemy = MakeTarget("Enemy", 0, 9);
    auto* rock = MakeProjectile<RockProjectile>(false, {-3, 1, 0});
    GameObject* back = world->CreateObject("Back", &rock->transform());
    GameObject* front = world->CreateObject("Front", &rock->transform());
    rock->hitParticlesBack = back->AddComponent<ParticleSystem>();
    rock->hitParticlesFront = front->AddComponent<ParticleSystem>();
    // Both systems are stopped before the shot, so if they play afterwards it was the hit that
    // started them. They are children of the rock and can still be read after 20 steps because the
    // rock outlives its hit by 4 s.
    rock->hitParticlesBack->Stop(true);
    rock->hitParticlesFront->Stop(true);
    rock->Setup(10, shooter, false, 0);
    rock->velocity = {20, 0, 0};
    Step(20);
    ASSERT_EQ(enemy->blows.size(), 1u);
    EXPECT_TRUE(rock->hitParticlesBack->IsPlaying());
    EXPECT_TRUE(rock->hitParticlesFront->IsPlaying());
}

} // namespace
} // namespace tf::game::testing
