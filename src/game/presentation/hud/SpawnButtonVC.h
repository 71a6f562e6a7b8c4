#pragma once
// SpawnButtonVC: one unit button of the spawn panel. Shows the unit's icon and cost, how many of its type
// wait in the queue, the training progress of the one in training, and the lock while research is needed;
// flashes and sounds when a tap succeeds or fails.
#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf {
class Animator;
class Image;
class Label;
} // namespace tf

namespace tf::game {

class Unit;

class SpawnButtonVC : public Component {
    TF_COMPONENT(SpawnButtonVC, Component)
public:
    using UnitType = GlobalVariables::UnitType;
    using SpawnButtonPressedDelegate = Event<UnitType /*unitType*/>;

    Ref<Label> queueCount;    // units of this type waiting behind the one in training; empty when none
    Ref<Image> lockImage;     // drawn only while the type is locked
    Ref<Image> cooldownImage; // training progress: fill 1 = just started, 0 = done
    Ref<Label> goldCostLabel;
    Ref<Animator> noPopulationEffectAnimator; // trigger "flash"
    Ref<Animator> noGoldEffectAnimator;       // trigger "flash"
    Ref<Animator> lockedEffectAnimator;       // trigger "flash"
    Ref<Animator> successEffectAnimator;      // trigger "flash"
    Ref<Animator> spawnSparkleAnimator;       // trigger "sparkle"
    Ref<Image> iconImage;
    Ref<Unit> unit;         // the template shown (current age)
    Ref<Unit> spawningUnit; // the unit whose training this button shows, or none
    UnitType unitType = UnitType::Infantry;
    SpawnButtonPressedDelegate spawnButtonPressedDelegate; // set by the panel
    AudioClipRef locked;                                   // error sound
    AudioClipRef qued;                                     // queued sound
    float lockedVolume = 0.5f;
    float quedVolume = 0.5f;
    Color unaffordableCostColor = Color::White(); // cost label while the gold does not reach the cost
    Color unaffordableIconColor = Color::White(); // icon tint then (the template greys it)

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<SpawnButtonVC>& t);
    void Awake() override;
    // Drains the training overlay on the game clock.
    void Update() override;

    void LayoutWith(Unit* newUnit);
    void StartSpawnTimerForUnit(Unit* newUnit);
    // Fills the overlay (training begins, or units of this type wait).
    void ShowSpawnTimer();
    void ShowUnitLocked(bool isLocked);
    // Greys the icon and colours the cost while the player cannot pay for the unit; the tap still answers
    // with its own flash.
    void ShowAffordable(bool affordable);
    bool Affordable() const { return affordable_; }
    void UpdateQueueCount(int count);
    void FlashUnitLocked();
    void FlashUnitQueued();
    void FlashUnitMissingGold();
    void FlashUnitNoPopulation();
    void FlashUnitSpawned();
    // Bound to the button.
    void OnButtonPressed();

private:
    bool affordable_ = true;
    bool colorsTaken_ = false;
    Color costColor_ = Color::White();
    Color iconColor_ = Color::White();
};

} // namespace tf::game
