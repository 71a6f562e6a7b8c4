/*
 * Offers named operations that play menu sounds, swap the play button's sorting order and toggle
 * the logo. The sounds go through the shared SoundEffectsManager and stay silent when it or the
 * clip is missing. Both woosh variants share one helper and differ only in volume.
 */
#include "game/presentation/menus/MenuMovementSounds.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/WorldButton.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MenuMovementSounds)

void MenuMovementSounds::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("woosh", woosh);
    v("wooshes", wooshes);
    v("volume", volume, ranges::kShare);
    v("impactNoise", impactNoise);
    v("impactVolume", impactVolume, ranges::kShare);
    v("playButton", playButton);
    v("logo", logo);
    v("showingLogo", showingLogo);
    v("menuAnimator", menuAnimator);
    v("buttonClick", buttonClick);
    v("clickVolume", clickVolume, ranges::kShare);
}

void MenuMovementSounds::DeclareOperations(OpTable<MenuMovementSounds>& t) {
    t.Add("PlayWoosh", &MenuMovementSounds::PlayWoosh);
    t.Add("PlaySoftWoosh", &MenuMovementSounds::PlaySoftWoosh);
    t.Add("PlaySubtleImpact", &MenuMovementSounds::PlaySubtleImpact);
    t.Add("ChangeSortOrder", &MenuMovementSounds::ChangeSortOrder);
    t.Add("ShowLogo", &MenuMovementSounds::ShowLogo);
    t.Add("PlayButtonClick", &MenuMovementSounds::PlayButtonClick);
}

// A filled wooshes list wins over the single clip, which is used only when the list is empty. Each
// source has its own volume so that callers can balance them separately.
void MenuMovementSounds::PlayWooshAt(float wooshesVolume, float singleVolume) {
    SoundEffectsManager* sounds = SoundEffectsManager::Instance();
    if (!sounds) return;
    if (!wooshes.empty())
        sounds->PlayUISound(wooshes, wooshesVolume);
    else if (woosh)
        sounds->PlayUISound(woosh, singleVolume, true);
}

void MenuMovementSounds::PlayWoosh() {
    PlayWooshAt(volume, volume);
}

void MenuMovementSounds::PlaySoftWoosh() {
    // Scales from the same volume field as the full woosh: at 0.5 the list plays at 0.1 and the
    // single clip at 0.05.
    PlayWooshAt(volume / 5, volume / 10);
}

void MenuMovementSounds::PlaySubtleImpact() {
    const Animator* animator = menuAnimator.Get();
    // Skips the impact when the state on layer 0 is stopped or running backwards, as when a
    // transition is played in reverse. Without an animator the check is passed over and the sound
    // plays.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).speed <= 0) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && impactNoise)
        sounds->PlayUISound(impactNoise, impactVolume, true);
}

void MenuMovementSounds::PlayButtonClick() {
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance(); sounds && buttonClick)
        sounds->PlayUISound(buttonClick, clickVolume);
}

void MenuMovementSounds::ChangeSortOrder() {
    if (WorldButton* button = playButton.Get()) button->SwapSortingOrder();
}

void MenuMovementSounds::ShowLogo() {
    // A toggle, not a plain show: the result depends on the stored flag, so two calls cancel out.
    // The flag flips even when no logo is assigned.
    showingLogo = !showingLogo;
    if (GameObject* picture = logo.Get()) picture->SetActive(showingLogo);
}

} // namespace tf::game
