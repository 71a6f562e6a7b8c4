#pragma once
// Leonidas: Leon the Lord's controller, a crowned knight of the third age. Exactly the base general's script;
// everything that makes him himself is his data (data/ai/generals.json).
#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class Leonidas : public GeneralsAIScript {
    TF_COMPONENT(Leonidas, GeneralsAIScript)
public:
    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override {
        Super::Setup(newGM, newTM, newTeam, canSpawn);
    }
    void ActionUpdate() override { Super::ActionUpdate(); }
};

} // namespace tf::game
