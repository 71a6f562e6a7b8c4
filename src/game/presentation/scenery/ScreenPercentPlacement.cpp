/*
 * Places its object once, in Start, by turning shares of the screen size into pixels and those
 * into a world point. Nothing repeats this when the screen size changes later.
 */
#include "game/presentation/scenery/ScreenPercentPlacement.h"

#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Screen.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ScreenPercentPlacement)

namespace {
constexpr float kDepth = 10;
}

void ScreenPercentPlacement::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("xPercent", xPercent);
    v("yPercent", yPercent);
    v("xPixels", xPixels);
    v("yPixels", yPixels);
}

void ScreenPercentPlacement::Start() {
    xPixels = Screen::Width();
    yPixels = Screen::Height();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // On an 800 by 600 screen, shares of 0.5 and 0.25 give pixel (400, 150).
    const Vec3 screen{static_cast<float>(xPixels) * xPercent, static_cast<float>(yPixels) * yPercent, 0};
    transform().SetPosition(camera->ScreenToWorldPoint(screen) + Vec3(0, 0, kDepth));
}

} // namespace tf::game
