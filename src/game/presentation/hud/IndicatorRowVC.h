#pragma once
// IndicatorRowVC: three gems showing a research level (one gem per level reached, up to three). A line with
// fewer levels shows only as many sockets as it has levels to buy, so its last level reads as full.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tf {
class Image;
}

namespace tf::game {

class IndicatorRowVC : public Component {
    TF_COMPONENT(IndicatorRowVC, Component)
public:
    Ref<Image> firstGem;                              // drawn from level 1
    Ref<Image> secondGem;                             // drawn from level 2
    Ref<Image> lastGem;                               // drawn from level 3
    Ref<Image> firstSocket, secondSocket, lastSocket; // the empty places under the gems

    void VisitFields(FieldVisitor& v) override;
    void SetLevel(int level);
    // Sockets and gems beyond `count` levels are hidden (count 0 to 3).
    void SetLevelCount(int count);

private:
    int levelCount_ = 3;
};

} // namespace tf::game
