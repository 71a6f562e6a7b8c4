/*
 * Turns pointer presses on a general's picture into bound actions and keeps the button's look in
 * step with its selection. A press, or a press and release in release mode, fires `click`; with
 * SelectInScreen bound there, the button is handed to the screen, which calls back Selected and
 * Unselected. Start has to run first, because it records the colour and scale restored later. The
 * sorting order is only a number kept here and is not applied to the picture.
 */
#include "game/presentation/menus/GeneralsSelectionButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/menus/GeneralsSelection.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralsSelectionButton)

void GeneralsSelectionButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("interactable", interactable);
    v("general", general);
    v("isLocked", isLocked);
    v("onRelease", onRelease);
    v("clickedColor", clickedColor);
    v("changeSortingOrder", changeSortingOrder);
    v("childrenToChangeSortWith", childrenToChangeSortWith);
    v("highlight", highlight);
    v("startingSort", startingSort);
    v("maxSort", maxSort);
    v("onMaxSort", onMaxSort);
    v("onClickSound", onClickSound);
    v("onClickVolume", onClickVolume, ranges::kShare);
    v("onReleaseSound", onReleaseSound);
    v("volume", volume, ranges::kShare);
    v("generalName", generalName);
    v("description", description);
    v("lockedDescription", lockedDescription);
    v("click", click);
    v("spriteRenderer", spriteRenderer);
    v("beenClicked", beenClicked);
    v("lastInputPosition", lastInputPosition);
    v("startingColor", startingColor);
    v("defaultSize", defaultSize);
    v("selectedSortingOrder", selectedSortingOrder);
    v("baseSortingOrder", baseSortingOrder);
    v("selected", selected);
}

void GeneralsSelectionButton::DeclareOperations(OpTable<GeneralsSelectionButton>& t) {
    t.Add("AutomatedClick", &GeneralsSelectionButton::AutomatedClick);
    t.Add("SwapSortingOrder", &GeneralsSelectionButton::SwapSortingOrder);
    t.Add("SetInteractable", &GeneralsSelectionButton::SetInteractable);
    t.Add("SelectInScreen", &GeneralsSelectionButton::SelectInScreen);
}

void GeneralsSelectionButton::Start() {
    // A picture set in the data takes precedence over the one on the object.
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<Image>();
    if (const Image* picture = spriteRenderer.Get()) startingColor = picture->color;
    // With a startingSort of 3 the raised order is 7; without changeSortingOrder both are 3 and a
    // swap changes nothing.
    maxSort = changeSortingOrder ? startingSort + 4 : startingSort;
    sortingOrder_ = startingSort;
    // Unselected returns to this scale, so it has to be read before the first selection enlarges
    // the button.
    defaultSize = transform().localScale();
}

void GeneralsSelectionButton::PlaySound(const AudioClipRef& clip) {
    // Without a volume given, the release sound's volume is used.
    PlaySound(clip, volume);
}

void GeneralsSelectionButton::PlaySound(const AudioClipRef& clip, float soundVolume) {
    if (!clip) return;
    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayUISound(clip, soundVolume);
}

void GeneralsSelectionButton::OnPointerDown(PointerData& data) {
    if (!interactable) return;
    PlaySound(onClickSound, onClickVolume);
    // Press mode fires at once and skips the tint, so there is no colour for the release to
    // restore.
    if (!onRelease) {
        UiBinding::InvokeAll(click);
        return;
    }
    if (Image* picture = spriteRenderer.Get()) picture->SetColor(clickedColor);
    lastInputPosition = Vec3(data.position.x, data.position.y, 0);
    beenClicked = true;
}

void GeneralsSelectionButton::OnPointerUp(PointerData& data) {
    // In press mode the actions have already fired on the way down, so the release is ignored.
    if (!interactable || !onRelease || !beenClicked) return;
    // The tint goes wherever the pointer is released; sliding off the button first restores the
    // colour without a click.
    if (Image* picture = spriteRenderer.Get()) picture->SetColor(startingColor);
    // A release over the button (or a part of it) clicks.
    for (const Transform* t = data.hit ? &data.hit->transform() : nullptr; t; t = t->parent())
        if (t == &transform()) {
            PlaySound(onReleaseSound, volume);
            UiBinding::InvokeAll(click);
            return;
        }
}

// The size replaces the local scale and does not multiply it: the screen's default of 1.03 makes a
// button at scale 1 three percent larger.
void GeneralsSelectionButton::Selected(Vec3 sizeChange) {
    selected = true;
    transform().SetLocalScale(sizeChange);
    if (Image* glow = highlight.Get()) glow->SetColor(Color::White());
    // A locked button keeps the order it had, even while it is enlarged and glowing.
    if (!isLocked) sortingOrder_ = selectedSortingOrder;
}

void GeneralsSelectionButton::Unselected() {
    selected = false;
    // The glow stays enabled and is only coloured black.
    if (Image* glow = highlight.Get()) glow->SetColor(Color::Black());
    transform().SetLocalScale(defaultSize);
    // Goes to baseSortingOrder, which is a separate setting from the startingSort used at
    // start-up.
    sortingOrder_ = baseSortingOrder;
}

// Fires with the release sound in either mode, without looking at `interactable` or the lock.
void GeneralsSelectionButton::AutomatedClick() {
    PlaySound(onReleaseSound, volume);
    UiBinding::InvokeAll(click);
}

void GeneralsSelectionButton::SwapSortingOrder() {
    // The flag flips before the order is chosen, so from the default state the first call goes to
    // maxSort and the second back to startingSort.
    onMaxSort = !onMaxSort;
    sortingOrder_ = onMaxSort ? maxSort : startingSort;
}

void GeneralsSelectionButton::SelectInScreen() {
    // The screen above the button, else the scene's one.
    GeneralsSelection* screen = gameObject().GetComponentInParent<GeneralsSelection>();
    if (!screen)
        if (World* world = World::Current()) {
            // With several screens in the world the first one found is used; with none the call
            // does nothing.
            std::vector<GeneralsSelection*> found = world->FindObjectsOfType<GeneralsSelection>();
            if (!found.empty()) screen = found.front();
        }
    if (screen) screen->NewSelection(*this);
}

} // namespace tf::game
