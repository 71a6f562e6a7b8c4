#pragma once
// Hannibal: the third general, a war-elephant warlord of the second age. Exactly the base general's script;
// everything that makes him himself is his data (data/ai/generals.json).
#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class Hannibal : public GeneralsAIScript {
    TF_COMPONENT(Hannibal, GeneralsAIScript)
public:
    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override {
        Super::Setup(newGM, newTM, newTeam, canSpawn);
    }
    void ActionUpdate() override { Super::ActionUpdate(); }
};

} // namespace tf::game
