#pragma once
// DevTurretBuyer: developer keys that drive the player's side for testing. Every key goes through the
// normal team actions, with their checks, costs and notifications:
//   1-4  buy turret 1-4 of the current age on the first empty bought block
//   B    buy a tower block              S  sell the turret of the first filled block
//   Q W E R T  queue the age's Support, Infantry, AntiArmor, Armor, Special
//   X    cast the current age's spell          F  evolve
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf::game {

class GameManager;
class Team;
class TurretManager;
class UpgradeManager;

class DevTurretBuyer : public Component {
    TF_COMPONENT(DevTurretBuyer, Component)
public:
    Ref<TurretManager> turretManager;   // the one on this object
    Ref<GameObject> turretToPlace;      // not read
    Ref<UpgradeManager> upgradeManager; // not read
    Ref<GameManager> gameManager;
    Ref<Team> team; // the player's side

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace tf::game
