#pragma once
// ScreenPercentPlacement: puts its object, at start, on the battlefield point under a share of the screen
// (xPercent of the width, yPercent of the height from the bottom-left), 10 units further back.
#include "engine/core/Component.h"

namespace tf::game {

class ScreenPercentPlacement : public Component {
    TF_COMPONENT(ScreenPercentPlacement, Component)
public:
    float xPercent = 0; // 0-1 of the screen width
    float yPercent = 0; // 0-1 of the screen height
    int xPixels = 0;    // the screen size read at start
    int yPixels = 0;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

} // namespace tf::game
