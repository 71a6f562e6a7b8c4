/*
 * Sets one interactable flag on a whole list of buttons, through an operation that can be called
 * by name.
 */
#include "game/presentation/menus/MainMenuButtonHandler.h"

#include "engine/ui/Button.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MainMenuButtonHandler)

void MainMenuButtonHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("worldButtons", worldButtons);
}

void MainMenuButtonHandler::DeclareOperations(OpTable<MainMenuButtonHandler>& t) {
    t.Add("ChangeInteractable", &MainMenuButtonHandler::ChangeInteractable);
}

void MainMenuButtonHandler::ChangeInteractable(bool interactable) {
    // Empty references are skipped. The value is written outright, so repeating a call is harmless
    // and earlier individual settings are overwritten.
    for (const Ref<Button>& b : worldButtons)
        if (Button* button = b.Get()) button->interactable = interactable;
}

} // namespace tf::game
