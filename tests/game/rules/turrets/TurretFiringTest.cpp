// Turrets fire at their attack clip's events: a projectile aimed at the (reach-limited) aim point, a gun's
// direct hit, one projectile per barrel; the attack ends when the attack state is left, and a sold turret
// fires nothing more.
#include <algorithm>
#include <cmath>

#include "TurretFixture.h"
#include "engine/anim/Animator.h"
#include "game/rules/turrets/TurretGunUnit.h"
#include "game/rules/turrets/TurretProjectile.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"

namespace tf::game::testing {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

class TurretFiring : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        BuildTeams();
        Step();
        shot = world->CreateTemplate("Shot");
        shot->AddComponent<TurretProjectile>()->outOfFieldMargin = 1000; // stays to be counted
    }
    // A turret of class T on the side's first block, firing `shot`, with the given controller.
    template <class T = TurretUnit> T* Mounted(Team* side, const std::string& controller = "") {
        T* tmpl = TurretTemplate<T>("Turret" + std::to_string(++made_));
        tmpl->projectile = shot;
        tmpl->projectileSpeed = 20;
        tmpl->attackDistance = 10;
        tmpl->baseDamage = 10;
        tmpl->damageVariant = 5;
        if (!controller.empty()) {
            GameObject& body = static_cast<TurretUnit*>(tmpl)->gameObject();
            body.AddComponent<Animator>()->controller = controller;
        }
        Towers(side).BuyTowerBlock();
        T* t = static_cast<T*>(Towers(side).BuildTurret(*tmpl, Towers(side).CurrentTowerHeight()));
        return t;
    }
    std::vector<TurretProjectile*> Shots() { return world->FindObjectsOfType<TurretProjectile>(); }
    GameObject* shot = nullptr;

private:
    int made_ = 0;
};

TEST_F(TurretFiring, AShotFliesStraightAtTheAimPointFromTheMuzzle) {
    TurretUnit* t = Mounted(player);
    Step();
    const Vec3 muzzle = t->initialSpawnPoint->transform().position();
    t->targetLocation = muzzle + Vec3{4, -3, 0}; // within reach
    t->FireProjectile();
    std::vector<TurretProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    TurretProjectile* p = shots[0];
    const float r = std::atan2(-3.0f, 4.0f);
    // The turrets' convention: cosine first, from the horizontal ((16, -12) here; the projectiles' sine-first
    // form would give (-12, 16)).
    EXPECT_NEAR(p->velocity.x, 20 * std::cos(r), 1e-4f);
    EXPECT_NEAR(p->velocity.y, 20 * std::sin(r), 1e-4f);
    EXPECT_NEAR(p->transform().localEulerAngles().z, std::fmod(r * kDegreesPerRadian + 360, 360), 1e-2f);
    // It has left the muzzle by three frames of flight.
    const Vec3 lead = p->transform().position() - muzzle;
    EXPECT_NEAR(lead.x, p->velocity.x * Time::DeltaTime() * 3, 1e-4f);
    EXPECT_NEAR(lead.y, p->velocity.y * Time::DeltaTime() * 3, 1e-4f);
    EXPECT_EQ(p->gameObject().layer(), 10);
    EXPECT_EQ(p->enemyLayer, 9);
    EXPECT_EQ(p->sender.Get(), t);
}

TEST_F(TurretFiring, TheAIsShotsGoOnItsLayersAgainstThePlayersUnits) {
    TurretUnit* t = Mounted(ai);
    Step();
    t->targetLocation = t->initialSpawnPoint->transform().position() + Vec3{-5, 0, 0};
    t->FireProjectile();
    TurretProjectile* p = Shots().at(0);
    EXPECT_EQ(p->gameObject().layer(), 11);
    EXPECT_EQ(p->enemyLayer, 8);
    EXPECT_NEAR(p->velocity.x, -20, 1e-3f);
    EXPECT_NEAR(p->velocity.y, 0, 1e-3f);
}

TEST_F(TurretFiring, AnAimBeyondTheReachIsPulledIn) {
    TurretUnit* t = Mounted(player);
    Step();
    t->attackDistance = 4;
    player->upgradeManager->turretRange.currentLevel = 1; // x1.5: reach 6
    const float x = t->transform().position().x;
    t->targetLocation = {x + 10, 3, 0};
    t->FireProjectile();
    EXPECT_NEAR(t->targetLocation.x, x + 6, 1e-4f);
    EXPECT_NEAR(t->targetLocation.y, 3, 1e-4f);
    TurretProjectile* p = Shots().at(0);
    const Vec3 muzzle = t->initialSpawnPoint->transform().position();
    EXPECT_NEAR(std::atan2(p->velocity.y, p->velocity.x), std::atan2(3 - muzzle.y, x + 6 - muzzle.x), 1e-4f);
    // The AI pulls in towards decreasing x.
    TurretUnit* theirs = Mounted(ai);
    Step();
    theirs->attackDistance = 6;
    const float ax = theirs->transform().position().x;
    theirs->targetLocation = {ax - 10, 3, 0};
    theirs->FireProjectile();
    EXPECT_NEAR(theirs->targetLocation.x, ax - 6, 1e-4f);
}

TEST_F(TurretFiring, EachShotRollsItsDamageTimesTheTurretResearch) {
    TurretUnit* t = Mounted(player);
    Step();
    player->upgradeManager->turretDamage.currentLevel = 1; // x1.25
    Random expected = world->random();
    for (int i = 0; i < 20; ++i) {
        t->targetLocation = t->transform().position() + Vec3{3, 0, 0};
        t->FireProjectile();
    }
    std::vector<TurretProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 20u);
    for (TurretProjectile* p : shots)
        EXPECT_FLOAT_EQ(p->damage, 1.25f * static_cast<float>(10 + expected.Range(0, 5)));
}

TEST_F(TurretFiring, TheAttackClipFiresTheShotAndLeavingItEndsTheAttack) {
    TurretUnit* t = Mounted(player, "turrets/cannon");
    Step();
    BaseUnit* target = StandingUnit(ai, t->transform().position().x + 8);
    Step(); // the team hands its turrets the enemy front line
    ASSERT_EQ(t->currentTarget.Get(), target);
    EXPECT_EQ(t->attackingState, TurretUnit::AttackingState::Attacking);
    Animator* animator = t->OurAnimator();
    ASSERT_NE(animator, nullptr);
    const AnimationClip* clip = animator->Controller()->Layers()[0].states[1].clip.get();
    float shotTime = -1;
    for (const ClipEvent& e : clip->Events())
        if (e.function == "Attack") shotTime = e.time;
    ASSERT_GT(shotTime, 0);
    // Before the event nothing has flown; the shot leaves at the event.
    int frames = 0;
    while (Shots().empty() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_NEAR(frames / 60.0f, shotTime, 2.5f / 60);
    EXPECT_EQ(t->attackingState, TurretUnit::AttackingState::Attacking);
    // The clip runs out, the state is left and the turret is free to attack again: a second shot follows
    // one clip length after the first.
    int more = 0;
    while (Shots().size() < 2 && more < 600) {
        Step();
        ++more;
    }
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_NEAR(more / 60.0f, clip->Length(), 3.5f / 60);
}

TEST_F(TurretFiring, ATurretSoldInTheMiddleOfItsAttackFiresNothingMore) {
    TurretUnit* t = Mounted(player, "turrets/cannon");
    Step();
    StandingUnit(ai, t->transform().position().x + 8);
    Step();
    ASSERT_EQ(t->attackingState, TurretUnit::AttackingState::Attacking);
    EXPECT_TRUE(Towers(player).SellTurret(1));
    Step(120);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(TurretFiring, AGunTurretHitsItsTargetDirectlyWithAWholeNumber) {
    auto* gun = Mounted<TurretGunUnit>(player);
    gun->baseDamage = 15;
    gun->damageVariant = 0;                                                   // a roll of exactly 15
    player->upgradeManager->turretDamage.currentLevel = 1;                    // x1.25: 18.75, hit as 18
    Unit* target = StandingUnit(ai, gun->transform().position().x + 40, 100); // far beyond the aim point
    Step();
    std::vector<int> reported;
    ai->didUnitTakeDamage.Add([&](BaseUnit* r, BaseUnit* s, int d) {
        EXPECT_EQ(r, target);
        EXPECT_EQ(s, gun);
        reported.push_back(d);
    });
    gun->currentTarget = target;
    gun->Attack();
    EXPECT_EQ(reported, std::vector<int>{18});
    EXPECT_EQ(target->health, 100 - 18); // a turret's hit takes no counter bonus
    EXPECT_TRUE(Shots().empty());
}

TEST_F(TurretFiring, TheMultiBarrelFiresFromEveryBarrelWithItsOwnRoll) {
    auto* battery = Mounted<TurretUnitMultiBarrel>(player);
    battery->damageVariant = 1000;
    GameObject& barrel = *battery->rotatingObject;
    for (int i = 0; i < 3; ++i) {
        GameObject* m = world->CreateObject("Muzzle" + std::to_string(i), &barrel.transform());
        m->transform().SetLocalPosition({1, 0.3f * static_cast<float>(i), 0});
        battery->initialSpawnPoints.push_back(m);
    }
    battery->aimPoint = &barrel;
    Step();
    battery->targetLocation = battery->transform().position() + Vec3{5, 0, 0};
    Random expected = world->random();
    battery->Attack();
    std::vector<TurretProjectile*> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        TurretProjectile* p = shots[i];
        EXPECT_FLOAT_EQ(p->damage, static_cast<float>(10 + expected.Range(0, 1000))) << "barrel " << i;
        // Created at its own muzzle (then moved three frames along its flight).
        Vec3 start = p->transform().position() - p->velocity * (Time::DeltaTime() * 3);
        Vec3 muzzle = battery->initialSpawnPoints[i]->transform().position();
        EXPECT_NEAR(start.x, muzzle.x, 1e-3f);
        EXPECT_NEAR(start.y, muzzle.y, 1e-3f);
        EXPECT_EQ(p->gameObject().layer(), 10);
    }
}

// With a spread the volley fans out around the aim line, each shot on its own barrel's side of it (the top
// barrel on screen shoots highest, for the mirrored AI too), the middle one on it; damage is rolled as ever.
TEST_F(TurretFiring, AMultiBarrelVolleyWithASpreadFansOutInBarrelOrder) {
    for (Team* side : {player, ai}) {
        SCOPED_TRACE(side == player ? "player" : "AI");
        auto* battery = Mounted<TurretUnitMultiBarrel>(side);
        battery->barrelSpread = 4;
        GameObject& barrel = *battery->rotatingObject;
        for (int i = 0; i < 3; ++i) {
            GameObject* m = world->CreateObject("Muzzle" + std::to_string(i), &barrel.transform());
            m->transform().SetLocalPosition({1, 0.4f * static_cast<float>(1 - i), 0});
            battery->initialSpawnPoints.push_back(m);
        }
        battery->aimPoint = &barrel;
        Step();
        const float towards = side->isAI ? -1.0f : 1.0f;
        const Vec3 aim = battery->aimPoint->transform().position() + Vec3{8 * towards, -1, 0};
        battery->AngleAtTarget(aim);
        battery->targetLocation = aim;
        std::vector<TurretProjectile*> before = Shots();
        Random expected = world->random();
        battery->Attack();
        std::vector<TurretProjectile*> volley;
        for (TurretProjectile* p : Shots())
            if (std::find(before.begin(), before.end(), p) == before.end()) volley.push_back(p);
        ASSERT_EQ(volley.size(), 3u);
        // Sorted by where they left: top of the screen first.
        std::vector<std::pair<float, TurretProjectile*>> byHeight;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(volley[i]->damage, static_cast<float>(10 + expected.Range(0, 5)));
            const Vec3 start =
                volley[i]->transform().position() - volley[i]->velocity * (Time::DeltaTime() * 3);
            byHeight.push_back({-start.y, volley[i]});
        }
        std::sort(byHeight.begin(), byHeight.end());
        float heading[3];
        for (int i = 0; i < 3; ++i) {
            const Vec3 v = byHeight[i].second->velocity;
            EXPECT_NEAR(v.Length(), 20, 1e-3f);
            EXPECT_GT(v.x * towards, 0) << "every shot flies at the enemy";
            heading[i] = std::atan2(v.y, v.x * towards); // mirrored for the AI: up is positive
        }
        // The middle shot flies straight from its muzzle at the aim point; the others 4 degrees off it,
        // upwards for the top barrel.
        const Vec3 middleStart = byHeight[1].second->transform().position() -
                                 byHeight[1].second->velocity * (Time::DeltaTime() * 3);
        EXPECT_NEAR(heading[1], std::atan2(aim.y - middleStart.y, (aim.x - middleStart.x) * towards), 1e-3f);
        for (int i = 0; i < 3; ++i) {
            const Vec3 start = byHeight[i].second->transform().position() -
                               byHeight[i].second->velocity * (Time::DeltaTime() * 3);
            const float straight = std::atan2(aim.y - start.y, (aim.x - start.x) * towards);
            EXPECT_NEAR(heading[i] - straight, (1 - i) * 4 / kDegreesPerRadian, 1e-3f)
                << "shot " << i << " from the top";
        }
    }
}

// The flash points along the barrel on screen: towards the aim point for a turning barrel (the AI's
// included, whose column is mirrored), along the fixed barrel otherwise.
TEST_F(TurretFiring, TheMuzzleEffectAppearsAtTheMuzzlePointingAlongTheBarrel) {
    GameObject* flash = world->CreateTemplate("Flash");
    TurretUnit* mine = Mounted(player);
    TurretUnit* theirs = Mounted(ai);
    TurretUnit* fixed = Mounted(ai);
    fixed->rotate = false;
    fixed->rotatingObject->transform().SetLocalEulerAngles({0, 0, 20}); // the artwork's barrel is tilted
    for (TurretUnit* t : {mine, theirs, fixed})
        t->attackEffect = flash;
    Step();
    auto flashes = [&] {
        std::vector<GameObject*> out;
        for (const auto& o : world->Objects())
            if (o->name == "Flash" && !o->IsTemplate() && !o->IsDestroyPending()) out.push_back(o.get());
        return out;
    };
    for (TurretUnit* t : {mine, theirs, fixed}) {
        SCOPED_TRACE(t == mine ? "player" : t == theirs ? "AI" : "AI, fixed barrel");
        const float towards = t->isAI() ? -1.0f : 1.0f;
        const Vec3 from = t->initialSpawnPoint->transform().position(); // the aim is measured from here
        const Vec3 aim = from + Vec3{6 * towards, 2, 0};
        t->AngleAtTarget(aim);
        t->targetLocation = aim;
        const size_t before = flashes().size();
        t->Attack();
        std::vector<GameObject*> all = flashes();
        ASSERT_EQ(all.size(), before + 1);
        GameObject* f = all.back();
        const Vec3 at = f->transform().position();
        const Vec3 muzzle = t->initialSpawnPoint->transform().position();
        EXPECT_NEAR(at.x, muzzle.x, 1e-4f);
        EXPECT_NEAR(at.y, muzzle.y, 1e-4f);
        const Vec3 dir = f->transform().right();
        const Vec3 barrel = t->rotatingObject->transform().right();
        EXPECT_NEAR(dir.x, barrel.x, 1e-4f);
        EXPECT_NEAR(dir.y, barrel.y, 1e-4f);
        EXPECT_GT(dir.x * towards, 0.5f) << "the flash faces the enemy";
        if (t != fixed) {
            // Aimed at the aim point from the turret's aim origin (the muzzle here).
            EXPECT_NEAR(std::atan2(dir.y, dir.x), std::atan2(aim.y - from.y, aim.x - from.x), 1e-3f);
        } else {
            EXPECT_NEAR(dir.y, std::sin(20 / kDegreesPerRadian),
                        1e-4f); // tilted up by the barrel's 20 degrees
        }
    }
}

TEST_F(TurretFiring, TheAttackTimerLogsTheIntervalsBetweenShots) {
    TurretUnit* t = Mounted(player);
    t->unitName = "Cannon";
    Step();
    t->DPSTimer(); // the first call only records the time
    t->DPSTimer(); // the same moment again: nothing
    EXPECT_TRUE(t->timeBetweenAttacks.empty());
    Step(30);
    t->DPSTimer();
    Step(60);
    t->DPSTimer();
    ASSERT_EQ(t->timeBetweenAttacks.size(), 2u);
    EXPECT_NEAR(t->timeBetweenAttacks[0], 0.5f, 1e-4f);
    EXPECT_NEAR(t->timeBetweenAttacks[1], 1.0f, 1e-4f);
    const float sum = t->timeBetweenAttacks[0] + t->timeBetweenAttacks[1];
    EXPECT_TRUE(Log::Contains("Time taken: " + ToText(t->timeBetweenAttacks[1])));
    EXPECT_TRUE(Log::Contains("Total Time: " + ToText(sum) + " - Divided by: 2"));
    EXPECT_TRUE(Log::Contains("Cannon average attack time: " + ToText(sum / 2)));
}

TEST_F(TurretFiring, ATurretTakesNoDamage) {
    TurretUnit* t = Mounted(player);
    Step();
    int reports = 0;
    player->didUnitTakeDamage.Add([&](BaseUnit*, BaseUnit*, int) { ++reports; });
    t->TakeDamage(500, ai->spawnBase.Get());
    t->TakeWorldDamage(500, nullptr);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(t->DisplayAttackDamage(), "10 - 15");
    EXPECT_FLOAT_EQ(t->DisplayMaxAttackRange(), 10);
}

} // namespace
} // namespace tf::game::testing
