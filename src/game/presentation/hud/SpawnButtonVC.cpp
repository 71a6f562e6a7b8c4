/*
 * Draws one unit button from state pushed in by its owner and reports taps without judging them.
 * LayoutWith gives it the unit to show, StartSpawnTimerForUnit fills the overlay, and Update
 * drains that overlay until it lets the unit in training go. A tap only raises
 * spawnButtonPressedDelegate with unitType; the Flash methods show an outcome when they are called
 * from outside. Images, labels and animators are looked up at each use and skipped when unset, so
 * a template may leave parts out.
 */
#include "game/presentation/hud/SpawnButtonVC.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SpawnButtonVC)

namespace {
void PlayUI(const AudioClipRef& clip, float volume) {
    // A template without the sound plays nothing.
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayUISound(clip, volume);
}
void Fire(const Ref<Animator>& animator, const char* trigger) {
    if (Animator* a = animator.Get()) a->SetTrigger(trigger);
}
} // namespace

void SpawnButtonVC::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("queueCount", queueCount);
    v("lockImage", lockImage);
    v("cooldownImage", cooldownImage);
    v("goldCostLabel", goldCostLabel);
    v("noPopulationEffectAnimator", noPopulationEffectAnimator);
    v("noGoldEffectAnimator", noGoldEffectAnimator);
    v("lockedEffectAnimator", lockedEffectAnimator);
    v("successEffectAnimator", successEffectAnimator);
    v("spawnSparkleAnimator", spawnSparkleAnimator);
    v("iconImage", iconImage);
    v("unit", unit);
    v("spawningUnit", spawningUnit);
    v("unitType", unitType);
    v("locked", locked);
    v("qued", qued);
    v("lockedVolume", lockedVolume, ranges::kShare);
    v("quedVolume", quedVolume, ranges::kShare);
    v("unaffordableCostColor", unaffordableCostColor);
    v("unaffordableIconColor", unaffordableIconColor);
}

void SpawnButtonVC::DeclareOperations(OpTable<SpawnButtonVC>& t) {
    t.Add("OnButtonPressed", &SpawnButtonVC::OnButtonPressed);
}

void SpawnButtonVC::Awake() {
    // A new button starts with an empty queue count and no training shown.
    UpdateQueueCount(0);
    if (Image* overlay = cooldownImage.Get()) overlay->SetFillAmount(0);
}

void SpawnButtonVC::Update() {
    Unit* training = spawningUnit.Get();
    Image* overlay = cooldownImage.Get();
    // Without a unit in training the overlay is left as it is, so one filled by ShowSpawnTimer
    // alone stays full.
    if (!training || !overlay) return;
    // A spawn time of 0 finishes at once rather than dividing by zero.
    const float step = training->spawnTime > 0 ? Time::DeltaTime() / training->spawnTime : 1.0f;
    // With a spawnTime of 2 seconds and frames of 0.5 seconds the step is 0.25, so a full overlay
    // goes 0.75, 0.5, 0.25, 0 and is done in four frames.
    overlay->fillAmount -= step;
    if (overlay->fillAmount <= 0) {
        overlay->fillAmount = 0;
        spawningUnit = nullptr;
    }
}

void SpawnButtonVC::ShowAffordable(bool affordable) {
    // Meant to be called every frame: only a change of answer gets past here. affordable_ starts
    // true, so the first pass comes with the first unaffordable answer.
    if (affordable == affordable_) return;
    Label* cost = goldCostLabel.Get();
    Image* icon = iconImage.Get();
    // The template's own colours are taken once, before the first tint. Taken again later, they
    // could be the unaffordable ones, and the normal look would be lost.
    if (!colorsTaken_) {
        if (cost) costColor_ = cost->color;
        if (icon) iconColor_ = icon->color;
        colorsTaken_ = true;
    }
    affordable_ = affordable;
    if (cost) cost->SetColor(affordable ? costColor_ : unaffordableCostColor);
    if (icon) icon->SetColor(affordable ? iconColor_ : unaffordableIconColor);
}

void SpawnButtonVC::LayoutWith(Unit* newUnit) {
    // A null unit clears the reference but leaves the last icon and cost drawn.
    unit = newUnit;
    if (!newUnit) return;
    if (Image* icon = iconImage.Get(); icon && !newUnit->icon.empty()) icon->SetSprite(newUnit->icon);
    if (Label* label = goldCostLabel.Get()) label->SetText(std::to_string(newUnit->cost));
}

void SpawnButtonVC::StartSpawnTimerForUnit(Unit* newUnit) {
    // Replaces the unit shown before and refills the overlay, so a call in the middle of a drain
    // starts again from 1.
    spawningUnit = newUnit;
    ShowSpawnTimer();
}

void SpawnButtonVC::ShowSpawnTimer() {
    if (Image* overlay = cooldownImage.Get()) overlay->fillAmount = 1;
}

void SpawnButtonVC::ShowUnitLocked(bool isLocked) {
    if (Image* lock = lockImage.Get()) lock->SetEnabled(isLocked);
}

void SpawnButtonVC::UpdateQueueCount(int count) {
    if (Label* label = queueCount.Get()) label->SetText(count == 0 ? std::string() : std::to_string(count));
}

void SpawnButtonVC::FlashUnitLocked() {
    Fire(lockedEffectAnimator, "flash");
    PlayUI(locked, lockedVolume);
}

void SpawnButtonVC::FlashUnitQueued() {
    Fire(successEffectAnimator, "flash");
    PlayUI(qued, quedVolume);
}

void SpawnButtonVC::FlashUnitMissingGold() {
    Fire(noGoldEffectAnimator, "flash");
    PlayUI(locked, lockedVolume);
}

void SpawnButtonVC::FlashUnitNoPopulation() {
    Fire(noPopulationEffectAnimator, "flash");
    PlayUI(locked, lockedVolume);
}

void SpawnButtonVC::FlashUnitSpawned() {
    Fire(spawnSparkleAnimator, "sparkle");
}

void SpawnButtonVC::OnButtonPressed() {
    spawnButtonPressedDelegate.Raise(unitType);
}

} // namespace tf::game
