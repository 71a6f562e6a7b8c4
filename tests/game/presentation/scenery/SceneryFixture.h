#pragma once
// A small battlefield built in code for the camera and scenery: a 150 x 32 battlefield picture centred at
// (0, 9) (a run-time sprite, so its bounds are known without any baked art), a main camera carrying the
// CameraManager, a match controller with the player's team at x = -60 whose tower has four blocks (the fourth
// at x = -60), and a screen of a chosen aspect. Objects are built between BeginSceneBuild and EndSceneBuild
// so every Awake sees the values the test set, as a loaded scene's would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../PresentationTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RuntimeTexture.h"
#include "engine/scene2d/Screen.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/presentation/hud/MatchPresentation.h"
#include "game/presentation/scenery/CameraManager.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game::testing {

class SceneryFixture : public ::testing::Test {
protected:
    static constexpr float kPictureWidth = 150, kPictureHeight = 32, kPictureY = 9;
    static constexpr float kTowerX = -60;

    void SetUp() override {
        ResetGameState(::testing::TempDir() + "tf_game_scenery_tests.db");
        Screen::SetSize({1920, 1080});
        world = std::make_unique<World>(7);
        world->MakeCurrent();
        Time::SetTimeScale(1);
    }
    void TearDown() override {
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
        Input::Reset();
        Screen::SetSize({1920, 1080});
    }

    // The camera, the picture and the match controller with the player's tower, as one scene. The fudges are
    // the CameraManager's; `configure` may change more before the scene is created.
    void BuildCamera(int centerFudge = 0, int shrinkFudge = 0) {
        world->BeginSceneBuild();
        GameObject* pictureObject = world->CreateObject("GameSpace");
        pictureObject->transform().SetPosition({0, kPictureY, 0});
        auto* picture = pictureObject->AddComponent<SpriteRenderer>();
        texture = std::make_unique<RuntimeTexture>(static_cast<int>(kPictureWidth),
                                                   static_cast<int>(kPictureHeight));
        picture->SetSprite(texture->CreateSprite({0.5f, 0.5f}, 1.0f), "gamespace");

        GameObject* gmObject = world->CreateObject("GameManager");
        match = gmObject->AddComponent<MatchPresentation>();
        game = gmObject->AddComponent<GameManager>();
        GameObject* teamObject = world->CreateObject("Player");
        teamObject->transform().SetPosition({kTowerX, 0, 0});
        auto* towers = teamObject->AddComponent<TurretManager>();
        for (int i = 0; i < 4; ++i) {
            GameObject* block =
                world->CreateObject("Block" + std::to_string(i + 1), &teamObject->transform());
            block->transform().SetLocalPosition({0, 6.5f + 3.0f * static_cast<float>(i), 0});
            towers->towers.push_back(block->AddComponent<TowerBlock>());
        }
        player = teamObject->AddComponent<Team>();
        player->turretManager = towers;
        player->gameManager = game;
        game->player = player;

        GameObject* cameraObject = world->CreateObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<Camera>();
        cameras = cameraObject->AddComponent<CameraManager>();
        cameras->gameManager = game;
        cameras->gameSpace = pictureObject;
        cameras->scrollableCenterOffsetFudge = centerFudge;
        cameras->scrollableWidthShrinkFudge = shrinkFudge;
        match->cameraManager = cameras;
        world->EndSceneBuild();
    }

    float CameraX() const { return camera->transform().position().x; }
    float CameraY() const { return camera->transform().position().y; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<World> world;
    std::unique_ptr<RuntimeTexture> texture;
    GameManager* game = nullptr;
    MatchPresentation* match = nullptr;
    Team* player = nullptr;
    Camera* camera = nullptr;
    CameraManager* cameras = nullptr;
};

} // namespace tf::game::testing
