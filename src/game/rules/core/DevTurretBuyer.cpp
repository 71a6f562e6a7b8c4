/*
 * Turns key presses into the purchases and actions of the player's team while developer keys are
 * live. Awake finds the turret manager, Start uses it to reach the game manager and from there the
 * team, and Update passes each key to that team. The team's own methods carry out the request.
 */
#include "game/rules/core/DevTurretBuyer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DevTurretBuyer)

void DevTurretBuyer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("turretManager", turretManager);
    v("turretToPlace", turretToPlace);
    v("upgradeManager", upgradeManager);
    v("gameManager", gameManager);
    v("team", team);
}

void DevTurretBuyer::Awake() {
    turretManager = GetComponent<TurretManager>();
}

void DevTurretBuyer::Start() {
    // A game manager set in the data is kept; otherwise it is reached through the turret manager's
    // team, so Awake must have run first.
    if (!gameManager)
        if (TurretManager* towers = turretManager.Get())
            if (Team* side = towers->team.Get()) gameManager = side->gameManager;
    // Overrides a team set in the data whenever a game manager is known.
    if (GameManager* gm = gameManager.Get()) team = gm->player;
}

void DevTurretBuyer::Update() {
    // A player's keys never buy or cast: the buyer works only in developer mode.
    if (!GameSettings::DevKeysLive()) return;
    Team* side = team.Get();
    GameManager* gm = gameManager.Get();
    if (!side || !gm) return;
    // May be null: B still works then, S does nothing, and the number keys pass no block.
    TurretManager* towers = side->turretManager.Get();

    static constexpr KeyCode kTurretKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                              KeyCode::Alpha4};
    for (int i = 0; i < 4; ++i) {
        if (!Input::GetKeyDown(kTurretKeys[i])) continue;
        std::vector<GameObject*> onSale = gm->GetTurretPrefabs(side->CurrentAge());
        // Key n picks entry n - 1 of the current age's turrets. With three on sale, key 4 gives i
        // = 3, which fails the size test, and the press is ignored.
        TurretUnit* turret = i < static_cast<int>(onSale.size()) && onSale[i]
                                 ? onSale[i]->GetComponent<TurretUnit>()
                                 : nullptr;
        if (!turret) continue;
        // Without an empty bought block the team answers the question form (NoFreeTowerBlocks).
        std::vector<TowerBlock*> empty = towers ? towers->EmptyTowers() : std::vector<TowerBlock*>{};
        side->BuyTurret(turret, empty.empty() ? nullptr : empty.front());
    }
    if (Input::GetKeyDown(KeyCode::B)) side->BuyTowerBlock();
    if (Input::GetKeyDown(KeyCode::S) && towers) {
        // Asked for after the number keys were handled, so the list reflects a turret placed in
        // this same frame. The first filled block is the one sold.
        std::vector<TowerBlock*> filled = towers->FilledTowers();
        if (!filled.empty()) side->SellTurret(filled.front());
    }
    using UnitType = GlobalVariables::UnitType;
    static constexpr std::pair<KeyCode, UnitType> kUnitKeys[] = {{KeyCode::Q, UnitType::Support},
                                                                 {KeyCode::W, UnitType::Infantry},
                                                                 {KeyCode::E, UnitType::AntiArmor},
                                                                 {KeyCode::R, UnitType::Armor},
                                                                 {KeyCode::T, UnitType::Special}};
    // Each key is tested on its own, so several units can be queued in one frame, in the order of
    // the table.
    for (auto [key, type] : kUnitKeys)
        if (Input::GetKeyDown(key)) side->QueueUnit(gm->GetUnitPrefab(type, side->CurrentAge()));
    if (Input::GetKeyDown(KeyCode::X)) side->CastCurrentSpell();
    // Comes last, so Q and F pressed together at age 2 ask for the age 2 Support unit before the
    // age changes.
    if (Input::GetKeyDown(KeyCode::F)) side->UpgradeAge();
}

} // namespace tf::game
