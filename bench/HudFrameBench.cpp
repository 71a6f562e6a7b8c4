// One frame of the real match scene (data/match, data/ui) with its HUD, drawn offscreen at 1920 x 1080: the
// 60 Hz step (both teams, the AI script, physics, animation, the HUD's panels and effects) followed by the
// drawing of the battlefield and the interface. The battle is heavy: 40 units a side spawned at once at the
// front (as the harness's "spawn" does, with a health no blow can end, so the armies keep their size), the
// four tower blocks of each base bought and fitted with turrets that fire at the enemy front, and the
// player's special spell cast again every two seconds (free and without cooldown through the developer
// settings) so its particles are always falling. Argument: the menu open over the HUD (0 none, 1 the upgrades
// screen, 2 the turret menu, 3 the pause menu; the game keeps running behind every one but the pause menu),
// or -1 for the same battle with the HUD hidden. Counters: stepMs and renderMs split the frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/Screen.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/PauseButtonVC.h"
#include "game/presentation/hud/TurretBarVC.h"
#include "game/presentation/hud/UpgradesButtonVC.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/Unit.h"
#include "game/scenes/GameWorldScene.h"

namespace {

using namespace tf;
using namespace tf::game;

constexpr int kUnitsPerSide = 40;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFramesPerCast = 120;

struct Match {
    std::unique_ptr<World> world;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<EngineSystems> systems;
    GameManager* gm = nullptr;
    int frame = 0;

    ~Match() {
        if (world) world->UnloadScene();
        systems.reset();
        scenes.reset();
        world.reset();
    }

    double stepSeconds = 0, renderSeconds = 0; // accumulated by Step

    void Step() {
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        world->Step();
        if (++frame % kFramesPerCast == 0)
            if (Team* p = gm->player.Get()) p->CastCurrentSpell();
        const auto t1 = Clock::now();
        systems->Render()->RenderFrame();
        stepSeconds += std::chrono::duration<double>(t1 - t0).count();
        renderSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
    }
};

void Arm(Team& team) {
    TurretManager* towers = team.turretManager.Get();
    if (!towers) return;
    const std::vector<GameObject*> turrets = team.gameManager->GetTurretPrefabs(team.CurrentAge());
    for (size_t i = 0; i < towers->towers.size(); ++i) {
        team.BuyTowerBlock();
        if (turrets.empty()) continue;
        auto* turret = turrets[i % turrets.size()]->GetComponent<TurretUnit>();
        team.BuyTurret(turret, towers->towers[i].Get());
    }
}

std::unique_ptr<Match> Build(int menu) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterEngineTypes();
        GameWorldScene::Register();
        Log::SetStderrLevel(LogLevel::Error);
        SaveManager::SetStorePath("hud-frame-bench-store.db");
    }
    GlobalVariables::ResetToProcessStart();
    Singleton<GameSettings>::ResetForNewWorld();
    Singleton<SaveManager>::ResetForNewWorld();
    Singleton<SoundEffectsManager>::ResetForNewWorld();
    Screen::SetSize({kWidth, kHeight});
    auto m = std::make_unique<Match>();
    m->world = std::make_unique<World>(5);
    m->world->MakeCurrent();
    m->device = RenderDevice::CreateOffscreen(kWidth, kHeight);
    m->systems = std::make_unique<EngineSystems>(*m->world, true, m->device.get());
    m->scenes = std::make_unique<SceneManager>(*m->world);
    GameSettings* settings = GameSettings::Instance();
    settings->NormalMode();
    settings->showTutorial = false;
    settings->bonusGold = 1000000;
    settings->allowFreeSpellCast = true;
    settings->allowNoCDSpellCast = true;
    m->scenes->LoadScene(GameWorldScene::kSceneName);
    m->world->Step(); // start-up: the HUD wires its panels
    m->gm = m->world->FindObjectOfType<GameManager>();
    Team* player = m->gm->player.Get();
    Team* ai = m->gm->AI.Get();
    for (Team* team : {player, ai}) {
        Arm(*team);
        const float side = team->isAI ? -1.0f : 1.0f;
        const float front = side * -6.0f; // the fronts meet in the middle within a second
        const GameObject* kinds[] = {m->gm->GetUnitPrefab(GlobalVariables::UnitType::Infantry, 1),
                                     m->gm->GetUnitPrefab(GlobalVariables::UnitType::Support, 1),
                                     m->gm->GetUnitPrefab(GlobalVariables::UnitType::AntiArmor, 1),
                                     m->gm->GetUnitPrefab(GlobalVariables::UnitType::Armor, 1)};
        for (int i = 0; i < kUnitsPerSide; ++i) {
            const Vec3 at{front - side * 1.2f * static_cast<float>(i), 0, 0};
            if (Unit* u = team->SpawnUnitInstantly(*kinds[i % 4], at - team->transform().position()))
                u->startingHealth = 1 << 29;
        }
    }
    MatchPresentation* match = MatchPresentation::Of(m->gm);
    if (HUDVC* hud = match ? match->hudVC.Get() : nullptr) {
        if (menu == 1)
            if (UpgradesButtonVC* b = hud->upgradeButtonVC.Get()) b->PresentUpgradeMenu();
        if (menu == 2)
            if (TurretBarVC* b = hud->turretBarVC.Get()) b->PresentTurretMenu();
        if (menu == 3)
            if (PauseButtonVC* b = hud->pauseButtonVC.Get()) b->PresentPauseMenu();
        if (menu < 0) hud->gameObject().SetActive(false); // the battlefield alone, for comparison
    }
    player->CastCurrentSpell();
    // The armies close in and the first glyphs and sprites are loaded, outside the timing.
    for (int i = 0; i < 90; ++i)
        m->Step();
    return m;
}

void BM_HudMatchFrame(benchmark::State& state) {
    auto m = Build(static_cast<int>(state.range(0)));
    m->stepSeconds = m->renderSeconds = 0;
    for (auto _ : state)
        m->Step();
    // The two halves of a frame: the 60 Hz step and the drawing.
    const double frames = static_cast<double>(state.iterations());
    state.counters["stepMs"] = 1000 * m->stepSeconds / frames;
    state.counters["renderMs"] = 1000 * m->renderSeconds / frames;
    const auto& stats = m->systems->Render()->Stats();
    state.counters["drawCalls"] = stats.batch.drawCalls;
    state.counters["quads"] = stats.batch.quads;
    state.counters["units"] = static_cast<double>(m->world->FindObjectsOfType<Unit>().size());
}
BENCHMARK(BM_HudMatchFrame)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
