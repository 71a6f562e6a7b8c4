#pragma once
// IndicatorRowVC: three gems showing a research level (one gem per level reached, up to three).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
}

namespace tf::game {

class IndicatorRowVC : public Component {
    TF_COMPONENT(IndicatorRowVC, Component)
public:
    Ref<Image> firstGem;  // drawn from level 1
    Ref<Image> secondGem; // drawn from level 2
    Ref<Image> lastGem;   // drawn from level 3

    void VisitFields(FieldVisitor& v) override;
    void SetLevel(int level);
};

} // namespace tf::game
