// One simulation frame of a battle: N units per side of the first age's templates fighting at the front
// (their state machines, clip events, blows and the spacing of the columns), 8 turrets firing at the enemy
// front, and 150 projectiles in flight (topped up outside the timing). Units are given a health no blow can
// end, so the armies keep their size for the whole run. Arguments: units per side (40, 80, 160).
#include "engine/core/Paths.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/audiocomp/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLoader.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Projectile.h"
#include "game/rules/units/Unit.h"
#include "game/scenes/GameTypes.h"

namespace {

using namespace tf;
using namespace tf::game;

// Steps one turret against the enemy front line, as a tower column does.
class BenchTurretDriver : public Component {
    TF_COMPONENT(BenchTurretDriver, Component)
public:
    Ref<TurretUnit> turret;
    Ref<Team> enemy;
    void Update() override {
        if (TurretUnit* t = turret.Get())
            if (Team* e = enemy.Get()) t->ActionUpdate(e->FrontLineUnit());
    }
};
TF_DEFINE_COMPONENT(BenchTurretDriver)

struct Battle {
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    Team* player = nullptr;
    Team* ai = nullptr;
    std::vector<Ref<Unit>> shooters;
    GameObject* arrow = nullptr;

    ~Battle() {
        systems.reset();
        world.reset();
    }
};

Team* MakeTeam(World& world, const std::string& name, float x) {
    GameObject* root = world.CreateObject(name);
    root->transform().SetPosition({x, 0, 0});
    auto* research = root->AddComponent<UpgradeManager>();
    Upgrade none;
    none.levels.push_back(Upgrade::Level{"", "", 0, 1.0f});
    for (Upgrade* u :
         {&research->income, &research->supportRange, &research->supportDamage, &research->infantryArmor,
          &research->infantryDamge, &research->antiarmorArmor, &research->antiarmorDamage,
          &research->armoredArmor, &research->armoredDamage, &research->turretRange, &research->turretDamage})
        *u = none;
    research->unitAgeUnlockUpgrades.push_back(none);
    auto* army = world.CreateObject(name + "Army", &root->transform())->AddComponent<Army>();
    army->maxPopulation = 1000;
    auto* ages = world.CreateObject(name + "Ages", &root->transform())->AddComponent<AgeManager>();
    ages->evolutions.push_back(AgeManager::Evolution{nullptr, 100, "", "", ""});
    GameObject* baseObject = world.Instantiate(*world.FindTemplate(x < 0 ? "PlayerBase" : "AIBase"),
                                               Vec3{x, 0, 0}, std::nullopt, &root->transform());
    auto* team = root->AddComponent<Team>();
    team->army = army;
    team->ageManager = ages;
    team->spawnBase = baseObject->GetComponent<DoorUnit>();
    return team;
}

std::unique_ptr<Battle> Build(int perSide) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterEngineTypes();
        RegisterGameTypes();
        TypeRegistry::Instance().Register<BenchTurretDriver>();
        Log::SetStderrLevel(LogLevel::Error);
        SaveManager::SetStorePath("battle-bench-store.db");
    }
    GlobalVariables::ResetToProcessStart();
    Singleton<GameSettings>::ResetForNewWorld();
    Singleton<SaveManager>::ResetForNewWorld();
    Singleton<SoundEffectsManager>::ResetForNewWorld();
    auto b = std::make_unique<Battle>();
    b->world = std::make_unique<World>(99);
    b->world->MakeCurrent();
    b->systems = std::make_unique<EngineSystems>(*b->world, true);
    AnimationLibrary::Instance().SetRoot(AnimationLibrary::DefaultRoot());
    const std::string data = tf::Paths::DataDir();
    ObjectLoader loader(*b->world);
    for (const char* folder : {"/templates/effects", "/templates/projectiles", "/templates/bases",
                               "/templates/turrets", "/templates/units"})
        loader.LoadFolder(data + folder);
    loader.Finish();

    World& w = *b->world;
    // Sounds play through a sound player, as in the match scene.
    GameObject* sound = w.CreateTemplate("BenchSoundPlayer");
    sound->AddComponent<AudioSource>();
    SoundEffectsManager::Instance()->SetSoundTemplates(sound, sound);
    w.BeginSceneBuild();
    b->player = MakeTeam(w, "Player", -70);
    b->ai = MakeTeam(w, "AI", 70);
    w.EndSceneBuild();
    b->player->opposingTeam = b->ai;
    b->ai->opposingTeam = b->player;
    b->ai->isAI = true;

    // Columns closing on the middle: the fronts meet within a second, the rest queue behind at the spacing
    // they keep on the march.
    const char* kinds[] = {"Clubman", "Slinger", "Spearman", "TuskRider", "Clubman", "Archer"};
    for (int i = 0; i < perSide; ++i) {
        for (Team* team : {b->player, b->ai}) {
            GameObject* t = w.FindTemplate(kinds[i % 6]);
            Unit* u =
                team->SpawnUnitInstantly(*t, Vec3{(team->isAI ? -1.0f : 1.0f) * (66.0f - 1.2f * i), 0, 0});
            u->startingHealth = 1 << 29;
            if (i % 6 == 1) b->shooters.push_back(u);
        }
    }
    // Eight turrets, four a side, on the bases.
    const char* turrets[] = {"RockCatapult", "Cannon", "MachineGun", "RocketBattery"};
    for (int i = 0; i < 8; ++i) {
        Team* team = i < 4 ? b->player : b->ai;
        const float x = team->transform().position().x;
        GameObject* o = w.Instantiate(*w.FindTemplate(turrets[i % 4]), Vec3{x, 6.0f + 3 * (i % 4), 0},
                                      Quat::Euler(0, team->isAI ? 0.0f : 180.0f, 0));
        auto* turret = o->GetComponent<TurretUnit>();
        turret->Setup(team, team->upgradeManager.Get());
        auto* driver = w.CreateObject("TurretDriver")->AddComponent<BenchTurretDriver>();
        driver->turret = turret;
        driver->enemy = team->opposingTeam;
    }
    b->arrow = w.FindTemplate("Arrow");
    for (int i = 0; i < 120; ++i)
        w.Step(); // the fronts meet and fight
    return b;
}

// Tops the projectiles in flight up to `count`: arrows loosed from the middle of each side's column.
void TopUpProjectiles(Battle& b, int count) {
    int flying = 0;
    for (Projectile* p : b.world->FindObjectsOfType<Projectile>())
        if (p->flying) ++flying;
    for (int i = flying; i < count; ++i) {
        const bool ai = (i % 2) == 1;
        const float x = ai ? 30.0f : -30.0f;
        GameObject* o = b.world->Instantiate(*b.arrow, Vec3{x + 0.1f * static_cast<float>(i % 20), 4, 0},
                                             Quat::Euler(0, ai ? 180.0f : 0.0f, 0));
        Unit* sender =
            b.shooters.empty() ? nullptr : b.shooters[static_cast<size_t>(i) % b.shooters.size()].Get();
        o->GetComponent<Projectile>()->Setup(5, sender, ai, 18);
        o->SetLayer(BaseUnit::ProjectileLayer(ai));
    }
}

void BM_BattleFrame(benchmark::State& state) {
    std::unique_ptr<Battle> b = Build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TopUpProjectiles(*b, 150);
        state.ResumeTiming();
        b->world->Step();
    }
    state.counters["unitsPerSide"] = static_cast<double>(state.range(0));
    state.counters["aiUnits"] = static_cast<double>(b->ai->army->units.size());
}
BENCHMARK(BM_BattleFrame)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
