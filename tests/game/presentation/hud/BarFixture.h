#pragma once
// A bare world for the health bars, floating numbers and message widgets: a fresh World at 60 frames a
// second, the settings service with damage numbers on, and helpers to step frames and to build the pieces
// in code (a unit bar with its two sprites, a number template with its manager, a player and an AI team).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../../GameTestState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextRenderer.h"
#include "game/presentation/hud/DamageText.h"
#include "game/presentation/hud/DamageTextManager.h"
#include "game/presentation/hud/HealthBar.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game::testing {

class BarFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.reset();
        ResetGameState(::testing::TempDir() + "tf_game_hud_bars_tests.db");
        world = std::make_unique<World>(7);
        world->MakeCurrent();
        Time::SetTimeScale(1);
        settings = GameSettings::Instance();
        settings->showDamageText = true;
    }
    void TearDown() override {
        world.reset();
        SaveManager::CloseStore();
        GlobalVariables::ResetToProcessStart();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step();
    }
    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    Team* MakeTeam(const std::string& name, bool isAI) {
        auto* team = world->CreateObject(name)->AddComponent<Team>();
        team->isAI = isAI;
        return team;
    }

    // A unit bar: root with HealthBar, "Back" and "Fill" sprites, as the shipped template is built.
    GameObject* BarTemplate() {
        GameObject* bar = world->CreateTemplate("Bar");
        GameObject* back = world->CreateTemplateChild("Back", &bar->transform());
        auto* backSprite = back->AddComponent<SpriteRenderer>();
        GameObject* fill = world->CreateTemplateChild("Fill", &bar->transform());
        fill->transform().SetLocalScale({2, 1, 1});
        auto* fillSprite = fill->AddComponent<SpriteRenderer>();
        fillSprite->sprite = "bars/blue";
        auto* hb = bar->AddComponent<HealthBar>();
        hb->health = fill;
        hb->healthSprite = fillSprite;
        hb->deathSprite = backSprite;
        hb->maxPosition = 0;
        hb->minPosition = -1;
        return bar;
    }

    // A number template (white text, grey outline) and a manager of the given style.
    DamageTextManager* Numbers(const std::string& name, DamageText::EffectType style, bool fromUnit = false) {
        GameObject* number = world->FindTemplate("Number");
        if (!number) {
            number = world->CreateTemplate("Number");
            auto* label = number->AddComponent<TextRenderer>();
            label->outlineColor = kTemplateOutline;
            number->AddComponent<DamageText>();
        }
        auto* manager = world->CreateObject(name)->AddComponent<DamageTextManager>();
        manager->damageText = number->GetComponent<TextRenderer>();
        manager->effectType = style;
        manager->spawnFromUnit = fromUnit;
        return manager;
    }

    static constexpr Color kTemplateOutline{0.2f, 0.2f, 0.2f, 1};
    std::unique_ptr<World> world;
    GameSettings* settings = nullptr;
};

} // namespace tf::game::testing
