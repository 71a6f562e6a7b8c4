// The turret data: the tower column with a look for every age, a turret of each class with its projectile,
// the muzzle and impact effects they leave (self-removing effects, or they would pile up on the field), and
// their attack clips with the events and the state hook the turrets answer. Then the real templates at
// work: a mounted cannon's shell flies to an enemy unit and hits it through the physics contacts.
#include <set>

#include "TurretFixture.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/ObjectLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/EngineTypes.h"
#include "game/rules/turrets/CatapultRock.h"
#include "game/rules/turrets/TurretAttackBehaviour.h"
#include "game/rules/turrets/TurretGunUnit.h"
#include "game/rules/turrets/TurretProjectile.h"
#include "game/rules/turrets/TurretUnitMultiBarrel.h"
#include "game/rules/units/AnimationAutoDestroy.h"
#include "game/rules/units/ExplosionAutoDestroy.h"
#include "game/rules/units/UnitTypes.h"

namespace tf::game::testing {
namespace {

class TurretData : public TurretFixture {
protected:
    void SetUp() override {
        TurretFixture::SetUp();
        RegisterEngineTypes();
        RegisterUnitTypes(); // the muzzle flashes' and shell bursts' auto-destroy
        AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
        ObjectLoader loader(*world);
        loader.LoadFolder(std::string(TF_DATA_DIR) + "/templates/turrets");
    }
    TurretUnit* Turret(const std::string& name) {
        GameObject* t = world->FindTemplate(name);
        return t ? t->GetComponent<TurretUnit>() : nullptr;
    }
    static const char* const kTurrets[];
};
// turrets.json, then the arsenal (arsenal.json), roughly by age.
const char* const TurretData::kTurrets[] = {"RockCatapult",  "Cannon",         "MachineGun", "RocketBattery",
                                            "SpikeBallista", "BronzeBallista", "Trebuchet",  "CrossbowNest",
                                            "VolleyGun",     "FieldHowitzer",  "Autocannon", "LaserTurret",
                                            "IonBattery"};

TEST_F(TurretData, TheTowerColumnHasAPriceForEveryBlockAndALookForEveryAge) {
    // The AI's side mounts the same column turned 180 degrees about the vertical axis.
    for (float turn : {0.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        GameObject* column =
            world->Instantiate(*world->FindTemplate("TowerColumn"), Vec3{}, Quat::Euler(0, turn, 0));
        TurretManager* towers = column->GetComponent<TurretManager>();
        ASSERT_NE(towers, nullptr);
        EXPECT_NO_THROW(towers->Validate("towers.json", ""));
        EXPECT_EQ(towers->towers.size(), 4u);
        std::set<std::string> looks;
        for (const auto& age : towers->ageTurrets)
            looks.insert(age->towers[0]->GetComponent<SpriteRenderer>()->sprite);
        EXPECT_EQ(looks.size(), 7u) << "each age its own look";
        for (size_t i = 0; i < towers->towers.size(); ++i) {
            EXPECT_EQ(towers->towers[i]->towerPosition, static_cast<int>(i) + 1);
            EXPECT_TRUE(towers->towers[i]->turretLocation);
        }
        // Prices rise up the column.
        for (size_t i = 1; i < towers->towerExpansions.size(); ++i)
            EXPECT_GT(towers->towerExpansions[i]._goldCost, towers->towerExpansions[i - 1]._goldCost);
        // Nothing bought yet: every block hidden; the first age's look in place once started.
        Step();
        for (const auto& b : towers->towers) {
            EXPECT_FALSE(b->isActive);
            EXPECT_FALSE(b->ourRenderer->enabled());
            EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sprite, "towers/blocks/block_age1");
        }
        towers->UpgradeAge(7);
        EXPECT_EQ(towers->towers[0]->GetComponent<SpriteRenderer>()->sprite, "towers/blocks/block_age7");
    }
}

TEST_F(TurretData, ThereIsATurretOfEachClassWithItsProjectile) {
    TurretUnit* catapult = Turret("RockCatapult");
    ASSERT_NE(catapult, nullptr);
    EXPECT_EQ(&catapult->Type(), &TurretUnit::StaticType());
    ASSERT_TRUE(catapult->projectile);
    EXPECT_NE(catapult->projectile->GetComponent<CatapultRock>(), nullptr);
    EXPECT_TRUE(catapult->projectile->GetComponent<CatapultRock>()->hitParticles);

    TurretUnit* cannon = Turret("Cannon");
    ASSERT_NE(cannon, nullptr);
    ASSERT_TRUE(cannon->projectile);
    TurretProjectile* shell = cannon->projectile->GetComponent<TurretProjectile>();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(&shell->Type(), &TurretProjectile::StaticType());

    EXPECT_NE(dynamic_cast<TurretGunUnit*>(Turret("MachineGun")), nullptr);
    auto* battery = dynamic_cast<TurretUnitMultiBarrel*>(Turret("RocketBattery"));
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(battery->initialSpawnPoints.size(), 3u);
    EXPECT_TRUE(battery->aimPoint);

    for (const char* name : kTurrets) {
        SCOPED_TRACE(name);
        TurretUnit* t = Turret(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->ourUnitType, UnitType::Turret);
        EXPECT_GT(t->cost, 0);
        EXPECT_GT(t->baseDamage, 0);
        EXPECT_TRUE(t->initialSpawnPoint);
        EXPECT_TRUE(t->initialSpawnPoint->transform().IsChildOf(t->gameObject().transform()));
        if (t->rotate) {
            ASSERT_TRUE(t->rotatingObject);
            EXPECT_TRUE(t->initialSpawnPoint->transform().IsChildOf(t->rotatingObject->transform()));
        }
        // A gun hits directly; everything else needs a turret projectile to fire.
        if (!dynamic_cast<TurretGunUnit*>(t)) {
            ASSERT_TRUE(t->projectile);
            ASSERT_NE(t->projectile->GetComponent<TurretProjectile>(), nullptr);
        }
        if (auto* multi = dynamic_cast<TurretUnitMultiBarrel*>(t)) {
            EXPECT_GE(multi->initialSpawnPoints.size(), 2u);
            for (const auto& muzzle : multi->initialSpawnPoints) {
                ASSERT_TRUE(muzzle);
                EXPECT_TRUE(muzzle->transform().IsChildOf(multi->aimPoint->transform()));
            }
        }
        // Muzzle flashes and shell bursts are effects that remove themselves.
        std::vector<const GameObject*> effects;
        if (t->attackEffect) effects.push_back(t->attackEffect.Get());
        if (t->projectile)
            if (const GameObject* burst = t->projectile->GetComponent<TurretProjectile>()->impactEffect.Get())
                effects.push_back(burst);
        for (const GameObject* e : effects) {
            EXPECT_EQ(e->tag, "Effect") << e->name;
            EXPECT_TRUE(e->GetComponent<AnimationAutoDestroy>() || e->GetComponent<ExplosionAutoDestroy>())
                << e->name;
        }
    }
}

TEST_F(TurretData, EveryAttackClipFiresAShotThroughOperationsTheTurretHas) {
    for (const char* name : kTurrets) {
        SCOPED_TRACE(name);
        TurretUnit* t = Turret(name);
        Animator* animator = t->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        auto controller = AnimationLibrary::Instance().GetController(animator->controller);
        ASSERT_NE(controller, nullptr);
        const AnimatorLayer& layer = controller->Layers()[0];
        int attackStates = 0;
        for (const AnimatorState& state : layer.states) {
            bool hooked = false;
            for (const auto& hook : state.hooks)
                hooked = hooked || dynamic_cast<const TurretAttackBehaviour*>(hook.get()) != nullptr;
            bool fires = false;
            for (const ClipEvent& e : state.clip->Events()) {
                EXPECT_TRUE(t->HasOperation(e.function)) << e.function;
                fires = fires || e.function == "Attack";
            }
            EXPECT_EQ(hooked, fires) << state.name
                                     << ": the state that fires is the one that ends the attack";
            attackStates += fires ? 1 : 0;
        }
        EXPECT_EQ(attackStates, 1);
        EXPECT_NE(controller->FindParameter("attack"), -1);
    }
}

TEST_F(TurretData, AMountedCannonShellHitsTheEnemyFrontUnit) {
    PhysicsWorld physics(*world); // goes before the fixture's world
    BuildTeams();
    Step();
    player->currentGold = 1000;
    player->BuyTowerBlock();
    player->BuyTurret(Turret("Cannon"), &Block(player, 1));
    ASSERT_TRUE(Block(player, 1).HasTurret());
    TurretUnit* cannon = Block(player, 1).turret.Get();
    // An enemy in reach, with a body on the AI's unit layer.
    Unit* enemy = StandingUnit(ai, cannon->transform().position().x + 12, 500);
    enemy->gameObject().AddComponent<BoxCollider2D>()->size = {1.5f, 24};
    int damage = 0;
    ai->didUnitTakeDamage.Add([&](BaseUnit* r, BaseUnit* s, int d) {
        EXPECT_EQ(r, enemy);
        EXPECT_EQ(s, cannon);
        damage += d;
    });
    for (int i = 0; i < 240 && damage == 0; ++i)
        Step();
    EXPECT_GE(damage, cannon->baseDamage);
    EXPECT_LT(damage, cannon->baseDamage + cannon->damageVariant);
    EXPECT_EQ(enemy->health, 500 - damage);
}

TEST_F(TurretData, ATowerShotPassesItsOwnBaseAndDamagesTheEnemyBase) {
    PhysicsWorld physics(*world);
    BuildTeams();
    // Both bases get their match collider on the bases' layer; the player's wraps the whole tower, so its
    // catapult's stones start inside it.
    for (Team* side : {player, ai}) {
        GameObject& base = side->spawnBase->gameObject();
        base.SetLayer(12);
        auto* box = base.AddComponent<BoxCollider2D>();
        box->size = {8, 40};
        box->offset = {0, 20};
        side->spawnBase->maxHpPerAge = {1000};
    }
    Step();
    player->currentGold = 1000;
    player->BuyTowerBlock();
    player->BuyTurret(Turret("RockCatapult"), &Block(player, 1));
    TurretUnit* catapult = Block(player, 1).turret.Get();
    ASSERT_NE(catapult, nullptr);
    DoorUnit& own = *player->spawnBase;
    DoorUnit& enemy = *ai->spawnBase;
    Step();
    // Aim at the enemy base's wall, straight across: the stone crosses its own base first.
    catapult->attackDistance = 200;
    catapult->targetLocation = enemy.transform().position() + Vec3{0, 10, 0};
    catapult->FireProjectile();
    for (int i = 0; i < 600 && enemy.currentHealthDeficit == 0; ++i)
        Step();
    EXPECT_EQ(own.currentHealthDeficit, 0);
    EXPECT_GT(enemy.currentHealthDeficit, 0);
}

} // namespace
} // namespace tf::game::testing
