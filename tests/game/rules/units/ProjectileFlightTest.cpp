// Projectile flight: the launch direction of the angled and level kinds (MathFunctions' sine-first form),
// the head start out of the muzzle, each kind's gravity and spin, and the retirement of a projectile that
// leaves the battlefield without touching anything.
#include <cmath>
#include <functional>
#include <set>

#include "ProjectileFixture.h"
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

constexpr float kDt = 1.0f / 60.0f;
// High in the air, far from every collider, so that nothing touches the projectile.
const Vec3 kSky{0, 40, 0};

class ProjectileFlight : public ProjectileFixture {
protected:
    // Makes a kind, fixes its angle range to `theta` where it has one, and sets it up.
    Projectile* Launch(const std::string& kind, bool isAI, float theta, float speed) {
        Projectile* p = nullptr;
        auto angled = [&](auto* q, float& lo, float& hi) {
            lo = hi = theta;
            p = q;
        };
        if (kind == "Arrow") {
            auto* q = MakeProjectile<Arrow>(isAI, kSky);
            angled(q, q->minShotAngle, q->maxShotAngle);
        } else if (kind == "Spear") {
            auto* q = MakeProjectile<Spear>(isAI, kSky);
            angled(q, q->minShotAngle, q->maxShotAngle);
        } else if (kind == "Hatchet") {
            auto* q = MakeProjectile<Hatchet>(isAI, kSky);
            angled(q, q->minThrowAngle, q->maxThrowAngle);
        } else if (kind == "CannonBall") {
            auto* q = MakeProjectile<CannonBall>(isAI, kSky);
            angled(q, q->minShotAngle, q->maxShotAngle);
        } else if (kind == "RockProjectile") {
            auto* q = MakeProjectile<RockProjectile>(isAI, kSky);
            angled(q, q->minThrowAngle, q->maxThrowAngle);
        } else if (kind == "Grenade") {
            p = MakeProjectile<Grenade>(isAI, kSky);
        } else if (kind == "MusketBall") {
            p = MakeProjectile<MusketBall>(isAI, kSky);
        } else if (kind == "Fireball") {
            p = MakeProjectile<Fireball>(isAI, kSky);
        } else if (kind == "LaserBeam") {
            p = MakeProjectile<LaserBeam>(isAI, kSky);
        } else {
            p = MakeProjectile<Projectile>(isAI, kSky);
        }
        p->Setup(10, nullptr, isAI, speed);
        return p;
    }
};

void ExpectVec(Vec3 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(ProjectileFlight, AngledKindsLaunchFromStraightDownTowardsTheEnemy) {
    struct Case {
        float theta;
        bool isAI;
        Vec2 velocity;
    };
    const Case cases[] = {
        {90, false, {20, 0}},         {120, false, {17.3205f, 10}}, {120, true, {-17.3205f, 10}},
        {60, false, {17.3205f, -10}}, {90, true, {-20, 0}},
    };
    for (const char* kind : {"Arrow", "Spear", "Hatchet", "CannonBall", "RockProjectile"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " theta " + std::to_string(c.theta) +
                         (c.isAI ? " AI" : " player"));
            Projectile* p = Launch(kind, c.isAI, c.theta, 20);
            ExpectVec(p->velocity, c.velocity);
            EXPECT_EQ(p->enemyLayer, c.isAI ? 8 : 9);
            world->DestroyImmediate(&p->gameObject());
        }
}

TEST_F(ProjectileFlight, LevelKindsFlyStraightAtTheEnemy) {
    for (const char* kind : {"MusketBall", "Fireball", "LaserBeam"})
        for (bool isAI : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (isAI ? " AI" : " player"));
            Projectile* p = Launch(kind, isAI, 0, 30);
            ExpectVec(p->velocity, {isAI ? -30.0f : 30.0f, 0});
            world->DestroyImmediate(&p->gameObject());
        }
}

TEST_F(ProjectileFlight, BaseSetupFliesAlongTheObjectsRightDirection) {
    Projectile* player = Launch("Projectile", false, 0, 12);
    Projectile* aiShot = Launch("Projectile", true, 0, 12);
    ExpectVec(player->velocity, {12, 0});
    ExpectVec(aiShot->velocity, {-12, 0});
    EXPECT_EQ(player->enemyLayer, 9);
    EXPECT_EQ(aiShot->enemyLayer, 8);
    EXPECT_FLOAT_EQ(player->damage, 10);
    // The base class gives no head start.
    ExpectVec(player->transform().position(), kSky.xy());
}

TEST_F(ProjectileFlight, EachKindLeavesTheMuzzleWithItsHeadStart) {
    const std::pair<const char*, float> cases[] = {
        {"Arrow", 3},   {"Spear", 3},      {"Hatchet", 3},  {"CannonBall", 3}, {"RockProjectile", 3},
        {"Grenade", 3}, {"MusketBall", 1}, {"Fireball", 2}, {"LaserBeam", 1},
    };
    for (auto [kind, frames] : cases) {
        SCOPED_TRACE(kind);
        Projectile* p = Launch(kind, false, 90, 20);
        Vec3 expected = kSky + p->velocity * (kDt * frames);
        ExpectVec(p->transform().position(), expected.xy());
        world->DestroyImmediate(&p->gameObject());
    }
}

TEST_F(ProjectileFlight, EachKindFallsByItsOwnGravity) {
    // Velocity lost on the vertical axis per second of flight.
    const std::pair<const char*, float> cases[] = {
        {"CannonBall", 3}, {"Grenade", 1}, {"RockProjectile", 1}, {"MusketBall", 0.1f}, {"Fireball", 0.1f},
        {"Arrow", 0},      {"Spear", 0},   {"Hatchet", 0},        {"LaserBeam", 0},
    };
    for (auto [kind, g] : cases) {
        SCOPED_TRACE(kind);
        Projectile* p = Launch(kind, false, 90, 10);
        Vec3 start = p->transform().position();
        float vy0 = p->velocity.y;
        Step(60);
        ASSERT_TRUE(p->flying);
        EXPECT_NEAR(p->velocity.y, vy0 - g, 1e-3f);
        // The position follows the velocity of each frame.
        EXPECT_NEAR(p->transform().position().x - start.x, p->velocity.x, 1e-3f);
        world->DestroyImmediate(&p->gameObject());
    }
}

TEST_F(ProjectileFlight, GrenadesLeaveAtAWholeAngleFrom95To107) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        Projectile* p = Launch("Grenade", i % 2 == 1, 0, 10);
        // velocity = (+-sin theta, -cos theta) x 10
        float theta = std::atan2(std::fabs(p->velocity.x), -p->velocity.y) * kRad2Deg;
        int whole = static_cast<int>(std::lround(theta));
        EXPECT_NEAR(theta, static_cast<float>(whole), 1e-2f);
        seen.insert(whole);
        world->DestroyImmediate(&p->gameObject());
    }
    EXPECT_EQ(*seen.begin(), 95);
    EXPECT_EQ(*seen.rbegin(), 107);
    EXPECT_EQ(seen.size(), 13u);
}

TEST_F(ProjectileFlight, ShotAnglesAreDrawnFromTheTemplatesRange) {
    for (int i = 0; i < 100; ++i) {
        auto* arrow = MakeProjectile<Arrow>(false, kSky);
        arrow->minShotAngle = 100;
        arrow->maxShotAngle = 110;
        arrow->Setup(10, nullptr, false, 10);
        float theta = std::atan2(arrow->velocity.x, -arrow->velocity.y) * kRad2Deg;
        EXPECT_GE(theta, 100 - 1e-3f);
        EXPECT_LE(theta, 110 + 1e-3f);
        world->DestroyImmediate(&arrow->gameObject());
    }
}

TEST_F(ProjectileFlight, SpinningKindsRollForwardsOnAStraightPath) {
    struct Case {
        const char* kind;
        int minSpin, maxSpin;
    };
    for (Case c : {Case{"Hatchet", 510, 809}, Case{"RockProjectile", 180, 509}})
        for (bool isAI : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (isAI ? " AI" : " player"));
            Projectile* p = Launch(c.kind, isAI, 90, 10);
            float spin = c.kind == std::string("Hatchet") ? static_cast<Hatchet*>(p)->rotationSpeed
                                                          : static_cast<RockProjectile*>(p)->rotationSpeed;
            EXPECT_GE(spin, c.minSpin);
            EXPECT_LE(spin, c.maxSpin);
            EXPECT_EQ(spin, std::floor(spin));
            Vec3 v0 = p->velocity;
            Step(6);
            // Turned by -spin x 0.1 s about its own view axis: clockwise on screen for the player, and
            // counter-clockwise for the AI (turned 180 degrees about the vertical axis), so that both roll
            // forwards: the nose dips towards the ground ahead.
            float a = spin * 0.1f * kDeg2Rad;
            Vec3 right = p->transform().right();
            EXPECT_NEAR(right.x, (isAI ? -1.0f : 1.0f) * std::cos(a), 1e-3f);
            EXPECT_NEAR(right.y, -std::sin(a), 1e-3f);
            if (c.kind == std::string("Hatchet")) {
                EXPECT_EQ(p->velocity, v0); // the spin does not bend the path
            }
            world->DestroyImmediate(&p->gameObject());
        }
}

TEST_F(ProjectileFlight, AProjectileThatLeavesTheBattlefieldIsRetired) {
    // The battlefield runs from the player's base (x -60) to the AI's (x 60); the margin widens it.
    BaseUnit* shooter = MakeTarget("Shooter", 0, 8);
    shooter->team = player;
    struct Case {
        Vec3 start;
        Vec3 velocity;
        bool retired;
    };
    const Case cases[] = {
        {{65, 20, 0}, {60, 0, 0}, true},   // past the AI base and the margin
        {{-65, 20, 0}, {-60, 0, 0}, true}, // back past the player's base
        {{0, -5, 0}, {0, -60, 0}, true},   // below the bases' feet
        {{0, 20, 0}, {5, 0, 0}, false},    // still over the battlefield
        {{0, 20, 0}, {0, 60, 0}, false},   // rising: only sideways and downwards end a flight
    };
    for (const Case& c : cases) {
        auto* p = MakeProjectile<Projectile>(false, c.start);
        p->Setup(5, shooter, false, 0);
        p->outOfFieldMargin = 10;
        p->velocity = c.velocity;
        Ref<GameObject> handle(&p->gameObject());
        Step(30);
        EXPECT_EQ(handle.Get() == nullptr, c.retired) << "from " << c.start.x << ", " << c.start.y;
        if (handle) world->DestroyImmediate(handle.Get());
    }
}

TEST_F(ProjectileFlight, AProjectileThatStoppedIsNotMovedOrRetired) {
    auto* p = MakeProjectile<Projectile>(false, {200, 40, 0});
    p->Setup(5, nullptr, false, 10);
    p->flying = false;
    Step(10);
    ExpectVec(p->transform().position(), {200, 40});
}

} // namespace
} // namespace tf::game::testing
