#pragma once
// BromTheBasher: the first general, a stone-age brute. Exactly the base general's script; everything that
// makes him Brom is his data (data/ai/generals.json).
#include "game/rules/ai/GeneralsAIScript.h"

namespace tf::game {

class BromTheBasher : public GeneralsAIScript {
    TF_COMPONENT(BromTheBasher, GeneralsAIScript)
public:
    void Setup(GameManager* newGM, TurretManager* newTM, Team* newTeam, bool canSpawn) override {
        Super::Setup(newGM, newTM, newTeam, canSpawn);
    }
    void ActionUpdate() override { Super::ActionUpdate(); }
    void GeneralUpdateActions() override { Super::GeneralUpdateActions(); }
};

} // namespace tf::game
