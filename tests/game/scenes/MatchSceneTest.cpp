// The match scene as loaded from its data: each of its objects is a root of the world (the scene template
// only groups them), so what a collider belongs to is that object, and what the battlefield's shots and
// spells test against works: a meteor of the first age's spell explodes on the ground instead of falling
// through it.
#include <gtest/gtest.h>

#include "../presentation/PresentationTestState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/runtime/EngineTypes.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/HUDVC.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/hud/ScrollRectOverlay.h"
#include "game/presentation/scenery/AgeBackgroundManager.h"
#include "game/presentation/scenery/AgeSkyHandler.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/spells/WorldSpellParticle.h"
#include "game/scenes/GameWorldScene.h"

namespace tf::game {
namespace {

class MatchScene : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            registered = true;
            RegisterEngineTypes();
            GameWorldScene::Register();
        }
        testing::ResetGameState(::testing::TempDir() + "tf_match_scene_test.db");
        // The shipped HUD shows the tutorial (and pauses) on a store's first match: these tests play the
        // match.
        SaveManager::SetTutorialSeen(true);
        world = std::make_unique<World>(3);
        world->MakeCurrent();
        systems = std::make_unique<EngineSystems>(*world, true);
        scenes = std::make_unique<SceneManager>(*world);
        ASSERT_TRUE(scenes->LoadScene(GameWorldScene::kSceneName));
        world->Step();
    }
    void TearDown() override {
        scenes.reset();
        systems.reset();
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }
    std::unique_ptr<World> world;
    std::unique_ptr<EngineSystems> systems;
    std::unique_ptr<SceneManager> scenes;
};

TEST_F(MatchScene, TheGroundAndTheTeamsAreRootsOfTheWorld) {
    EXPECT_EQ(world->Find(GameWorldScene::kSceneName), nullptr); // no grouping object is left
    int grounds = 0;
    for (BoxCollider2D* box : world->FindObjectsOfType<BoxCollider2D>())
        if (box->gameObject().layer() == 13) {
            ++grounds;
            EXPECT_EQ(&box->transform().root(), &box->transform()) << box->gameObject().name;
        }
    EXPECT_GE(grounds, 1);
    for (const char* team : {"PlayerTeam", "AITeam", "GameManager"}) {
        GameObject* o = world->Find(team);
        ASSERT_NE(o, nullptr) << team;
        EXPECT_EQ(o->transform().parent(), nullptr) << team;
    }
}

// The shipped scene wires the presentation to the rules: the match presentation made the HUD and holds the
// camera and the scenery, and each side's damage numbers listen to that side.
TEST_F(MatchScene, ThePresentationListensToTheRules) {
    GameManager* gm = world->FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    MatchPresentation* match = MatchPresentation::Of(gm);
    ASSERT_NE(match, nullptr);
    EXPECT_NE(match->hudVC.Get(), nullptr);
    EXPECT_NE(match->scrollRectOverlay.Get(), nullptr);
    EXPECT_NE(match->cameraManager.Get(), nullptr);
    EXPECT_NE(match->ageBackgroundManager.Get(), nullptr);
    EXPECT_NE(match->ageSkyHandler.Get(), nullptr);
    for (Team* side : {gm->player.Get(), gm->AI.Get()}) {
        ASSERT_NE(side, nullptr);
        EXPECT_TRUE(side->ShowsDamageText()) << side->gameObject().name;
        EXPECT_EQ(side->didAskScreenShake.ListenerCount(), 1) << side->gameObject().name;
    }
}

TEST_F(MatchScene, AFallingMeteorExplodesOnTheGround) {
    GameObject* rock = world->FindTemplate("SpellRock");
    ASSERT_NE(rock, nullptr);
    Ref<GameObject> meteor = world->Instantiate(*rock, Vec3{0, 12, 0}, Quat::Identity());
    auto* particle = meteor->GetComponent<WorldSpellParticle>();
    ASSERT_NE(particle, nullptr);
    particle->Setup(false, nullptr);
    particle->velocity = {0, -particle->speed, 0};
    for (int frame = 0; frame < 5 * 60 && meteor; ++frame)
        world->Step();
    EXPECT_FALSE(meteor) << "the meteor is still falling at y " << meteor->transform().position().y;
}

} // namespace
} // namespace tf::game
