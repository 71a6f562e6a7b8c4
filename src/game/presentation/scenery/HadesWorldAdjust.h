#pragma once
// HadesWorldAdjust: the underworld's colours. Against Hades, when the match starts, five pieces of the
// scenery (the front cliffs, the middle cliffs, the ground, the sky and the back cliffs) take the colours of
// his world; against anyone else the scenery keeps its own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class HadesWorldAdjust : public Component {
    TF_COMPONENT(HadesWorldAdjust, Component)
public:
    Ref<SpriteRenderer> frontCliffs;
    Color frontColor = Color::White();
    Ref<SpriteRenderer> midCliffs;
    Color midColor = Color::White();
    Ref<SpriteRenderer> ground;
    Color groundColor = Color::White();
    Ref<SpriteRenderer> sky;
    Color skyColor = Color::White();
    Ref<SpriteRenderer> backCliffs;
    Color backColor = Color::White();

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    // Recolours the five pieces when the opponent is Hades; answers whether it did.
    bool Adjust();
};

} // namespace tf::game
