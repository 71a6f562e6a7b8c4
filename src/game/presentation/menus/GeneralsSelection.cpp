/*
 * Keeps at most one general's button as the current selection and turns that choice into a match.
 * Start marks the buttons from the saved progress, NewSelection moves the selection and refreshes
 * the info box, and StartGame reads it to launch or refuse. The lock flag set by ApplyProgress is
 * what StartGame and the button's Description later consult.
 */
#include "game/presentation/menus/GeneralsSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/hud/GeneralInfoBox.h"
#include "game/presentation/menus/GeneralsSelectionButton.h"
#include "game/presentation/menus/HackedModeOption.h"
#include "game/presentation/menus/MainMenuHandler.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/persistence/SaveManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(GeneralsSelection)

void GeneralsSelection::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("currentSelection", currentSelection);
    v("selectedButtonSize", selectedButtonSize);
    v("mainMenu", mainMenu);
    v("clickedSound", clickedSound);
    v("failedClickSound", failedClickSound);
    v("volume", volume, ranges::kShare);
    v("buttons", buttons);
    v("lockedImage", lockedImage);
    v("isDevMode", isDevMode);
    v("checkMark", checkMark);
    v("infoBox", infoBox);
    v("hackedModeOption", hackedModeOption);
    v("onClick", onClick);
}

void GeneralsSelection::DeclareOperations(OpTable<GeneralsSelection>& t) {
    t.Add("DeselectCurrent", &GeneralsSelection::DeselectCurrent);
    t.Add("StartGame", &GeneralsSelection::StartGame);
}

void GeneralsSelection::Start() {
    ApplyProgress();
}

// Meant for a single pass: each call places new images and removes none, so a second one would
// stack another set. Without a store or a world the buttons stay as they were loaded.
void GeneralsSelection::ApplyProgress() {
    SaveManager* store = SaveManager::Instance();
    World* world = World::Current();
    if (!store || !world) return;
    for (const Ref<GeneralsSelectionButton>& b : buttons) {
        GeneralsSelectionButton* button = b.Get();
        if (!button) continue;
        Transform& at = button->transform();
        if (!store->IsGeneralUnlocked(button->general)) {
            if (!isDevMode) button->isLocked = true;
            // In dev mode a general who is not unlocked gets no lock image, unless his button was
            // already locked in its own data.
            if ((!isDevMode || button->isLocked) && lockedImage)
                world->Instantiate(*lockedImage.Get(), {}, {}, &at);
        }
        // Independent of the lock test, so one button can carry both images.
        if (store->IsGeneralDefeated(button->general) && checkMark)
            world->Instantiate(*checkMark.Get(), {}, {}, &at);
    }
}

void GeneralsSelection::NewSelection(GeneralsSelectionButton& selectedButton) {
    // The old button is released first. In the other order, tapping the selected button again
    // would leave it looking unselected.
    DeselectCurrent();
    currentSelection = &selectedButton;
    selectedButton.Selected(selectedButtonSize);
    if (GeneralInfoBox* box = infoBox.Get()) {
        box->TurnOn();
        // A locked general can be selected too; Description then gives the locked text, and only
        // StartGame refuses him.
        box->SetInfo(selectedButton.generalName, selectedButton.Description());
        if (HackedModeOption* option = hackedModeOption.Get()) option->ScreenChangeDown();
    }
    if (clickedSound)
        if (SoundEffectsManager* sounds = SoundEffectsManager::Instance())
            sounds->PlayUISound(clickedSound, volume);
}

void GeneralsSelection::DeselectCurrent() {
    if (GeneralsSelectionButton* current = currentSelection.Get()) current->Unselected();
    currentSelection = nullptr;
}

void GeneralsSelection::StartGame() {
    GeneralsSelectionButton* chosen = currentSelection.Get();
    // An unlocked choice returns from here even when no main menu is set, so the refusal below is
    // kept for a missing or locked selection.
    if (chosen && !chosen->isLocked) {
        if (MainMenuHandler* menu = mainMenu.Get()) menu->StartGeneralsMode(chosen->general);
        return;
    }
    if (failedClickSound)
        if (SoundEffectsManager* sounds = SoundEffectsManager::Instance())
            sounds->PlayUISound(failedClickSound, volume);
    // Fires on a refusal whether or not a refusal sound is set.
    UiBinding::InvokeAll(onClick);
}

} // namespace tf::game
