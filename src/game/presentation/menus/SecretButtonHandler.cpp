/*
 * Swaps two button objects so that one is active and the other hidden, through the operations
 * DevModeOn and DevModeOff. Neither method stores a mode or touches anything beyond the two
 * objects.
 */
#include "game/presentation/menus/SecretButtonHandler.h"

#include "engine/core/GameObject.h"

namespace tf::game {

TF_DEFINE_COMPONENT(SecretButtonHandler)

void SecretButtonHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("onButton", onButton);
    v("offButton", offButton);
}

void SecretButtonHandler::DeclareOperations(OpTable<SecretButtonHandler>& t) {
    t.Add("DevModeOn", &SecretButtonHandler::DevModeOn);
    t.Add("DevModeOff", &SecretButtonHandler::DevModeOff);
}

void SecretButtonHandler::DevModeOn() {
    // Each reference is tested separately, so one missing button does not stop the other from
    // changing.
    if (GameObject* on = onButton.Get()) on->SetActive(true);
    if (GameObject* off = offButton.Get()) off->SetActive(false);
}

void SecretButtonHandler::DevModeOff() {
    if (GameObject* on = onButton.Get()) on->SetActive(false);
    if (GameObject* off = offButton.Get()) off->SetActive(true);
}

} // namespace tf::game
