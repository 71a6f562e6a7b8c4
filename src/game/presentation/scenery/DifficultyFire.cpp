/*
 * On Insane, Start switches the linked object on; in all other cases, an unset link included, it
 * changes nothing.
 */
#include "game/presentation/scenery/DifficultyFire.h"

#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DifficultyFire)

void DifficultyFire::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("fire", fire);
}

void DifficultyFire::Start() {
    if (GlobalVariables::GameDifficulty() != GlobalVariables::Difficulty::Insane) return;
    if (GameObject* f = fire.Get()) f->SetActive(true);
}

} // namespace tf::game
