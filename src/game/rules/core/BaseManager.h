#pragma once
// BaseManager: the seven looks of a base, one per age; NewAge shows exactly the one of that age.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseManager : public Component {
    TF_COMPONENT(BaseManager, Component)
public:
    Ref<GameObject> Age1Base, Age2Base, Age3Base, Age4Base, Age5Base, Age6Base, Age7Base;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<BaseManager>& t);
    // An age outside 1..7 hides all seven.
    void NewAge(int age);
};

} // namespace tf::game
