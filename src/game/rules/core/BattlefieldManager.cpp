/*
 * Pairs the two teams once, in Start, so code that needs opposingTeam or isAI must run after it.
 */
#include "game/rules/core/BattlefieldManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BattlefieldManager)

void BattlefieldManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("playerTeam", playerTeam);
    v("enemyTeam", enemyTeam);
    v("ourCollider", ourCollider);
}

void BattlefieldManager::Start() {
    Team* player = playerTeam.Get();
    Team* enemy = enemyTeam.Get();
    if (enemy) enemy->opposingTeam = player;
    // With one team absent, the other's opposingTeam becomes null.
    if (player) player->opposingTeam = enemy;
    if (enemy) enemy->isAI = true;
    // Replaces whatever value was loaded for the field.
    ourCollider = GetComponent<BoxCollider2D>();
}

} // namespace tf::game
