// Turrets aim at a point 2.34 below the target's health bar and 1 unit nearer their own side, turn their
// barrel towards it (angles from the horizontal, the turrets' cosine-first convention), and start an attack
// once the target's front is within their reach.
#include <cmath>

#include "TurretFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "game/rules/core/MathFunctions.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"

namespace tf::game::testing {
namespace {

constexpr float kDeg = 57.29578f;

// A target with its health bar above its feet, as a marching unit's.
class TallTarget : public BaseUnit {
    TF_COMPONENT(TallTarget, BaseUnit)
public:
    static constexpr float kBarHeight = 5.55f;
    Vec3 HealthBarPosition() const override { return transform().position() + Vec3{0, kBarHeight, 0}; }
};
TF_DEFINE_COMPONENT(TallTarget)

class TurretAim : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        BuildTeams();
        Step();
    }
    // A bare target: a base-like object whose health-bar position is its own position.
    BaseUnit* Target(Team* side, Vec3 at, float frontSpace = 0) {
        GameObject* o = world->CreateObject("Target");
        o->transform().SetPosition(at);
        auto* t = o->AddComponent<BaseUnit>();
        t->team = side;
        t->ourExtraFrontSpace = frontSpace;
        return t;
    }
    // A turret mounted on the given side's first block, started.
    template <class T = TurretUnit> T* Mounted(Team* side, const std::string& name = "Gun") {
        T* tmpl = TurretTemplate<T>(name);
        tmpl->attackDistance = 5;
        T* t = static_cast<T*>(Towers(side).BuildTurret(*tmpl, 1));
        Step();
        return t;
    }
    static Vec3 Euler(const GameObject& o) { return o.transform().localEulerAngles(); }
    static float Wrap(float deg) { return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(TurretAim, ThePlayersTurretTurnsItsBarrelTowardsTheAimPoint) {
    TurretUnit* t = Mounted(player);
    t->animationAngle = 10;
    Vec3 muzzle = t->initialSpawnPoint->transform().position();
    Vec3 p = muzzle + Vec3{3, 4, 0};
    t->AngleAtTarget(p);
    const float a = std::atan2(4.0f, 3.0f);
    EXPECT_NEAR(t->fireAngle, a * kDeg - 10, 1e-3f);
    Vec3 e = Euler(*t->rotatingObject);
    EXPECT_NEAR(Wrap(e.z), Wrap(a * kDeg - 10), 1e-2f);
    EXPECT_NEAR(Wrap(e.x), 0, 1e-2f);
    EXPECT_NEAR(Wrap(e.y), 0, 1e-2f);
}

TEST_F(TurretAim, TheAIsTurretMirrorsTheAngleAndTurnsHalfAroundOnBothAxes) {
    TurretUnit* t = Mounted(ai);
    t->animationAngle = 10;
    Vec3 muzzle = t->initialSpawnPoint->transform().position();
    Vec3 p = muzzle + Vec3{-3, 4, 0};
    t->AngleAtTarget(p);
    const float a = std::atan2(4.0f, -3.0f);
    EXPECT_NEAR(t->fireAngle, -a * kDeg - 10, 1e-3f);
    // (180, 180, fireAngle) is the same turn as (0, 0, fireAngle + 180).
    Quat expected = Quat::Euler(180, 180, t->fireAngle);
    Quat got = t->rotatingObject->transform().localRotation();
    EXPECT_NEAR(std::fabs(expected.x * got.x + expected.y * got.y + expected.z * got.z + expected.w * got.w),
                1, 1e-4f);
    // Seen on screen, inside the mirrored AI column, the barrel points at the aim point (animationAngle 0).
    t->animationAngle = 0;
    muzzle = t->initialSpawnPoint->transform().position(); // the muzzle turned with the barrel
    t->AngleAtTarget(p);
    Vec3 dir = t->rotatingObject->transform().right();
    EXPECT_NEAR(std::atan2(dir.y, dir.x), std::atan2(p.y - muzzle.y, p.x - muzzle.x), 1e-3f);
}

TEST_F(TurretAim, AFixedTurretKeepsItsBarrelAndOnlyFacesItsSide) {
    TurretUnit* mine = Mounted(player);
    TurretUnit* theirs = Mounted(ai);
    for (TurretUnit* t : {mine, theirs}) {
        t->rotate = false;
        t->rotatingObject->transform().SetLocalEulerAngles({0, 0, 33});
        t->AngleAtTarget(t->transform().position() + Vec3{t->isAI() ? -4.0f : 4.0f, 1, 0});
        EXPECT_NEAR(Wrap(Euler(*t->rotatingObject).z), 33, 1e-2f);
        Quat own = t->transform().localRotation();
        Quat e = Quat::Euler(t->isAI() ? Vec3{180, 180, 180} : Vec3{0, 0, 0});
        EXPECT_NEAR(std::fabs(own.x * e.x + own.y * e.y + own.z * e.z + own.w * e.w), 1, 1e-4f);
    }
}

TEST_F(TurretAim, TheAimPointLiesBelowTheHealthBarAndNearerTheTurretsSide) {
    TurretUnit* mine = Mounted(player);
    TurretUnit* theirs = Mounted(ai);
    BaseUnit* forMine = Target(ai, {-40, 6, 0});
    BaseUnit* forTheirs = Target(player, {40, 6, 0});
    const Vec3 muzzle = mine->initialSpawnPoint->transform().position(); // before the barrel turns
    mine->ActionUpdate(forMine);
    theirs->ActionUpdate(forTheirs);
    EXPECT_EQ(mine->currentTarget.Get(), forMine);
    EXPECT_NEAR(mine->targetLocation.x, -41, 1e-4f);
    EXPECT_NEAR(mine->targetLocation.y, 6 - 2.34f, 1e-4f);
    EXPECT_NEAR(theirs->targetLocation.x, 41, 1e-4f);
    EXPECT_NEAR(theirs->targetLocation.y, 6 - 2.34f, 1e-4f);
    EXPECT_NEAR(mine->fireAngle, MathFunctions::GetAngle(muzzle, mine->targetLocation) * kDeg, 1e-3f);
    // A target whose health bar floats above it is aimed at below the bar, not at its feet.
    GameObject* o = world->CreateObject("Tall");
    o->transform().SetPosition({-30, 0, 0});
    auto* tall = o->AddComponent<TallTarget>();
    tall->team = ai;
    mine->ActionUpdate(tall);
    EXPECT_NEAR(mine->targetLocation.x, -31, 1e-4f);
    EXPECT_NEAR(mine->targetLocation.y, TallTarget::kBarHeight - 2.34f, 1e-4f);
}

// Reach: attackDistance x turret range research, to the target's front (its extra front space subtracted).
struct ReachCase {
    float gap;        // centre to centre
    float frontSpace; // of the target
    int rangeLevel;   // research level: 1 gives x1.5
    bool attacks;
};

TEST_F(TurretAim, AnAttackStartsOnlyWhenTheTargetsFrontIsWithinReach) {
    const ReachCase cases[] = {
        {7.5f, 0, 1, true},   {7.51f, 0, 1, false}, {5.0f, 0, 0, true},
        {5.01f, 0, 0, false}, {8.0f, 3, 0, true},   {8.1f, 3, 0, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "gap " << c.gap << " front " << c.frontSpace << " level " << c.rangeLevel);
        TearDown();
        SetUp();
        player->upgradeManager->turretRange.currentLevel = c.rangeLevel;
        TurretUnit* t = Mounted(player);
        float x = t->transform().position().x;
        t->ActionUpdate(Target(ai, {x + c.gap, 0, 0}, c.frontSpace));
        EXPECT_EQ(t->attackingState == TurretUnit::AttackingState::Attacking, c.attacks);
    }
}

TEST_F(TurretAim, AnAttackInProgressIsNotStartedAgain) {
    TurretUnit* t = Mounted(player);
    GameObject* o = &t->gameObject();
    auto* animator = o->AddComponent<Animator>();
    animator->SetControllerData(AnimationLibrary::Instance().GetController("turrets/cannon"));
    float x = t->transform().position().x;
    BaseUnit* near = Target(ai, {x + 2, 0, 0});
    t->ActionUpdate(near);
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
    animator->ResetTrigger("attack");
    t->ActionUpdate(near); // still Attacking: no second trigger
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    t->FinishedAttack();
    EXPECT_EQ(t->attackingState, TurretUnit::AttackingState::Idle);
    t->ActionUpdate(near);
    EXPECT_TRUE(animator->IsTriggerSet("attack"));
}

TEST_F(TurretAim, TheMultiBarrelAimsFromItsAimPoint) {
    auto* tmpl = TurretTemplate<TurretUnitMultiBarrel>("Battery");
    GameObject* aim = world->CreateTemplateChild("AimPoint", &tmpl->gameObject().transform());
    aim->transform().SetLocalPosition({0, 2, 0});
    tmpl->aimPoint = aim;
    auto* t = static_cast<TurretUnitMultiBarrel*>(Towers(player).BuildTurret(*tmpl, 1));
    Step();
    Vec3 from = t->aimPoint->transform().position();
    t->AngleAtTarget(from + Vec3{1, 1, 0});
    EXPECT_NEAR(t->fireAngle, 45, 1e-3f);
    EXPECT_NEAR(Wrap(Euler(*t->rotatingObject).z), 45, 1e-2f);
    // Without a rotating part the whole turret turns (rotate or not).
    t->rotatingObject = nullptr;
    t->rotate = false;
    t->AngleAtTarget(from + Vec3{1, -1, 0});
    EXPECT_NEAR(Wrap(Euler(t->gameObject()).z), 315, 1e-2f);
}

} // namespace
} // namespace tf::game::testing
