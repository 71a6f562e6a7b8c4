#pragma once
// AgeSkyHandler: the sky picture of the world's age. The match controller calls NewAge with the world's age.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class SpriteRenderer;
}

namespace tf::game {

class AgeSkyHandler : public Component {
    TF_COMPONENT(AgeSkyHandler, Component)
public:
    Ref<SpriteRenderer> ourRenderer;
    std::string Age1, Age2, Age3, Age4, Age5, Age6, Age7; // sky sprite names

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AgeSkyHandler>& t);
    void Start() override;

    // Shows the sky of `age` (from 1); any value outside 2-7 shows the first age's sky.
    void NewAge(int age);
    // The sky's renderer, taken from this object on first use when unset.
    SpriteRenderer* OurRenderer();
};

} // namespace tf::game
