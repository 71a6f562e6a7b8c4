/*
 * Switches a base's look by activating one of seven objects and deactivating the others. NewAge is
 * also registered as a named operation.
 */
#include "game/rules/core/BaseManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BaseManager)

void BaseManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("Age1Base", Age1Base);
    v("Age2Base", Age2Base);
    v("Age3Base", Age3Base);
    v("Age4Base", Age4Base);
    v("Age5Base", Age5Base);
    v("Age6Base", Age6Base);
    v("Age7Base", Age7Base);
}

void BaseManager::DeclareOperations(OpTable<BaseManager>& t) {
    t.Add("NewAge", &BaseManager::NewAge);
}

void BaseManager::NewAge(int age) {
    Ref<GameObject>* looks[] = {&Age1Base, &Age2Base, &Age3Base, &Age4Base, &Age5Base, &Age6Base, &Age7Base};
    // Looks that are not set are skipped. For age 3 only i = 2 matches, so Age3Base goes on and
    // the others off.
    for (int i = 0; i < 7; ++i)
        if (GameObject* look = looks[i]->Get()) look->SetActive(i + 1 == age);
}

} // namespace tf::game
