/*
 * Switches the listed objects on or off together; the delayed opening reaches Open by its name.
 */
#include "game/presentation/menus/DelayedOpenUp.h"

#include "engine/core/GameObject.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DelayedOpenUp)

void DelayedOpenUp::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("items", items);
}

void DelayedOpenUp::DeclareOperations(OpTable<DelayedOpenUp>& t) {
    t.Add("OpenMenu", &DelayedOpenUp::OpenMenu);
    // OpenMenu passes this name to Invoke as a string, so a rename has to change both.
    t.Add("Open", &DelayedOpenUp::Open);
    t.Add("Close", &DelayedOpenUp::Close);
}

// Empty references are skipped.
void DelayedOpenUp::SetAll(bool active) {
    for (const Ref<GameObject>& item : items)
        if (GameObject* o = item.Get()) o->SetActive(active);
}

} // namespace tf::game
