#pragma once
// Team: one side of the battle, the player (left) or the AI (right). Owns the side's gold and XP and every
// action that spends them; each action tests its conditions in a fixed order, changes nothing when it
// refuses, and always tells its listeners the outcome. Once per frame it drives its units, runs its army's
// spawn queue and earns passive gold and XP; after all per-frame steps it sweeps up its dead units and pays
// the kill rewards.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/core/DamageTextRequest.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class AgeManager;
class Army;
class BaseUnit;
class DoorUnit;
class GameManager;
class Spell;
class SpellManager;
class TowerBlock;
class TurretManager;
class TurretUnit;
class Unit;
class Upgrade;
class UpgradeManager;

// Team action results; 0 always means success. The HUD and the achievements compare these values.
enum class QueueUnitResult : int {
    SuccessfullyQueued = 0,
    InsufficientGold = 1,
    InsufficientPopulationSpace = 2,
    ResearchUnlockRequired = 3
};
enum class UpgradeAgeResult : int {
    SuccessfullyUpgraded = 0,
    InsufficientExperience = 1,
    NoMoreAgesAvailable = 2
};
enum class CastSpellResult : int {
    SuccessfullyCastSpell = 0,
    InsufficientExperience = 1,
    SpellOnCooldown = 2
};
enum class PerformResearchResult : int {
    SuccessfullyResearched = 0,
    InsufficientGold = 1,
    NoMoreUpgradesAvailable = 2
};
enum class BuyTowerBlockResult : int {
    SuccessfullyExpanded = 0,
    InsufficientGold = 1,
    NoMoreTowerBlocksAvailable = 2
};
enum class BuyTurretResult : int {
    SuccessfullyBought = 0,
    CouldBuildTurretSomewhere = 1,
    CouldBuildInTowerSomething = 2,
    NoFreeTowerBlocks = 3,
    TowerBlockNotYetBought = 4,
    TowerBlockAlreadyFilled = 5,
    InsufficientGold = 6
};
enum class SellTurretResult : int {
    SuccessfullySold = 0,
    TowerBlockAlreadyEmpty = 1,
    TowerBlockNotYetBought = 2
};

class Team : public Component {
    TF_COMPONENT(Team, Component)
public:
    // Physics layers of units.
    static constexpr int kPlayerUnitLayer = 8;
    static constexpr int kAIUnitLayer = 9;
    static constexpr int kDeadUnitLayer = 14;

    using DidUnitTakeDamage = Event<BaseUnit* /*reciever*/, BaseUnit* /*sender*/, int /*damage*/>;
    using DidUnitDie = Event<BaseUnit* /*deadUnit*/, BaseUnit* /*killerUnit*/>;
    using DidPlanesCrash = Event<>;
    using DidAttemptQueueUnitDelegate = Event<Unit*, QueueUnitResult>;
    using DidAttemptUpgradeAgeDelegate = Event<UpgradeAgeResult, Team*>;
    using DidAttemptPerformResearchDelegate = Event<PerformResearchResult, Team*, Upgrade*>;
    using DidAttemptCastSpellDelegate = Event<CastSpellResult, Team*, Spell*>;
    using DidAttemptBuyTowerDelegate = Event<BuyTowerBlockResult, Team*>;
    using DidAttemptBuyTurretDelegate = Event<BuyTurretResult, Team*, TurretUnit*, TowerBlock*>;
    using DidAttemptSellTurretDelegate = Event<SellTurretResult, Team*, TurretUnit*>;
    using DidChangeGoldAmount = Event<Team*, int /*goldDelta*/>;
    using DidChangeExpAmount = Event<Team*, int /*expDelta*/>;

    int currentGold = 0; // never below 0
    int currentXP = 0;   // never below 0
    Ref<Team> opposingTeam;
    // The side's base, where units appear; the front line when no unit lives.
    Ref<DoorUnit> spawnBase;
    Ref<UpgradeManager> upgradeManager; // taken from the team's own scene object
    Ref<SpellManager> spellManager;     // the side's special spells
    Ref<AgeManager> ageManager;
    Ref<TurretManager> turretManager; // tower blocks and turrets
    Ref<Army> army;
    DidUnitTakeDamage didUnitTakeDamage;
    DidUnitDie didUnitDie;
    DidPlanesCrash didPlaneCrash;
    DidAttemptQueueUnitDelegate didAttemptQueueUnitDelegate;
    DidAttemptUpgradeAgeDelegate didAttemptUpgradeAgeDelegate;
    DidAttemptPerformResearchDelegate didAttemptPerformResearchDelegate;
    DidAttemptCastSpellDelegate didAttemptCastSpellDelegate;
    DidAttemptBuyTowerDelegate didAttemptBuyTowerDelegate;
    DidAttemptBuyTurretDelegate didAttemptBuyTurretDelegate;
    DidAttemptSellTurretDelegate didAttemptSellTurretDelegate;
    DidChangeGoldAmount didChangeGoldAmount;
    DidChangeExpAmount didChangeExpAmount;
    // What the side asks its presentation for: a floating number (the side's damage numbers listen) and a
    // shake of the battle camera (seconds, magnitude in world units).
    using DidAskDamageText = Event<const DamageTextRequest&>;
    using DidAskScreenShake = Event<float /*duration*/, float /*magnitude*/>;
    DidAskDamageText didAskDamageText;
    DidAskScreenShake didAskScreenShake;
    bool isAI = false;
    Ref<Component> aiController; // AIController: wired when the AI exists
    Ref<GameManager> gameManager;
    float goldPerSecond = 0; // passive gold before research
    float passiveGoldEarned = 0;
    float xpPerSecond = 0; // passive XP before the difficulty adjustment
    float passiveXPEarned = 0;
    Ref<GameObject> GhostSmoke; // smoke attached to ghostly AI units
    bool beGhosts = false;
    bool isFighting = true; // cleared when an enemy general falls

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<Team>& t);

    // Links the managers and adds the settings' bonus gold.
    void Awake() override;
    // Arms the army's spawn callback and subscribes the team's own listeners.
    void Start() override;
    // Developer knock-back key, units, spawn queue, passive income.
    void Update() override;
    // The dead-unit sweep, after every per-frame step.
    void LateUpdate() override;

    // --- Resources ---
    int CurrentGold() const { return currentGold; }
    void SetCurrentGold(int gold) { currentGold = gold; } // no notification
    int CurrentXP() const { return currentXP; }
    int CurrentAge() const; // from 1
    // Gains through IncreaseGold are multiplied by the income research and truncated.
    void IncreaseGold(int amount);
    void IncreaseGoldPrivately(int amount); // amount >= 1 only; no notification
    void IncreaseXP(int amount);
    // Clamped at 0; the notification carries the full requested amount.
    void DecreaseGold(int amount);
    void DecreaseXP(int amount);

    // --- Battlefield ---
    // The unit standing furthest forward (towards the enemy), the oldest of those at the same spot; the base
    // when no unit lives.
    BaseUnit* FrontLineUnit() const;
    void ActionUpdate();
    Unit* SpawnUnit(const GameObject& unitToSpawn);
    Unit* SpawnUnit(const GameObject& unitToSpawn, Vec3 positionalDifference);
    Unit* SpawnUnitDelegate(Unit* unit);
    Unit* SpawnUnitInstantly(const GameObject& unitToSpawn);
    Unit* SpawnUnitInstantly(const GameObject& unitToSpawn, Vec3 positionalDifference);
    void GeneralDeath();
    void ShakeScreen(float duration, float magnitude) { didAskScreenShake(duration, magnitude); }
    // Whether anything shows this side's floating numbers (callers skip working out a number otherwise).
    bool ShowsDamageText() const { return didAskDamageText.HasListeners(); }
    void AskDamageText(const DamageTextRequest& request) { didAskDamageText(request); }

    // --- Actions ---
    QueueUnitResult QueueUnit(const GameObject* unitToQueue);
    void UpgradeAge();
    void UpgradeAIAge() { UpgradeAge(); }
    void UpgradeAIBackground();
    // Refuses without the XP of the spell's cost, then while the team's spells cool down; otherwise pays,
    // casts and starts the sky effect of the cast. Null (no spell for the age) is only logged.
    void CastSpell(Spell* spell);
    void CastCurrentSpell();
    void CastAgeSpecificSpell(int spellAge);
    // The spell of the current age (null without a SpellManager or an entry for the age).
    Spell* CurrentSpell() const;
    void PerformResearch(Upgrade& upgrade);
    // Buys the next tower block: refuses at the top of the column, then without the gold of its price.
    void BuyTowerBlock();
    // Mounts a copy of `turret` on `tower`. Either may be none: the turret menu's questions (can this block
    // take a turret, can this turret go somewhere).
    void BuyTurret(TurretUnit* turret, TowerBlock* tower);
    // Pays the turret's refund, then removes it from the block.
    void SellTurret(TowerBlock* tower);

    // The team's own listeners of its unit notifications (they do nothing; services add their own).
    void UnitDie(BaseUnit* deadUnit, BaseUnit* killerUnit);
    void UnitTakeDamage(BaseUnit* reciever, BaseUnit* sender, int damage);

    // Developer key that knocks the side's own units back (range, from x, distance).
    static constexpr float kDevKnockBackRange = 1000;
    static constexpr float kDevKnockBackDistance = 8;

private:
    void SweepDeadUnits();
    void AccrueIncome(float dt);
    std::vector<Ref<Unit>> actingUnits_; // ActionUpdate's copy of the army (kept: no allocation per frame)
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::QueueUnitResult, {"SuccessfullyQueued", 0}, {"InsufficientGold", 1},
              {"InsufficientPopulationSpace", 2}, {"ResearchUnlockRequired", 3})
TF_ENUM_NAMES(tf::game::UpgradeAgeResult, {"SuccessfullyUpgraded", 0}, {"InsufficientExperience", 1},
              {"NoMoreAgesAvailable", 2})
TF_ENUM_NAMES(tf::game::CastSpellResult, {"SuccessfullyCastSpell", 0}, {"InsufficientExperience", 1},
              {"SpellOnCooldown", 2})
TF_ENUM_NAMES(tf::game::PerformResearchResult, {"SuccessfullyResearched", 0}, {"InsufficientGold", 1},
              {"NoMoreUpgradesAvailable", 2})
TF_ENUM_NAMES(tf::game::BuyTowerBlockResult, {"SuccessfullyExpanded", 0}, {"InsufficientGold", 1},
              {"NoMoreTowerBlocksAvailable", 2})
TF_ENUM_NAMES(tf::game::BuyTurretResult, {"SuccessfullyBought", 0}, {"CouldBuildTurretSomewhere", 1},
              {"CouldBuildInTowerSomething", 2}, {"NoFreeTowerBlocks", 3}, {"TowerBlockNotYetBought", 4},
              {"TowerBlockAlreadyFilled", 5}, {"InsufficientGold", 6})
TF_ENUM_NAMES(tf::game::SellTurretResult, {"SuccessfullySold", 0}, {"TowerBlockAlreadyEmpty", 1},
              {"TowerBlockNotYetBought", 2})
