#pragma once
// DifficultyFire: a fire in the scenery shown only on Insane; on other difficulties the fire object keeps the
// visibility the scene gave it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf::game {

class DifficultyFire : public Component {
    TF_COMPONENT(DifficultyFire, Component)
public:
    Ref<GameObject> fire;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
