/*
 * Shifts scenery layers sideways by a share of a movement passed in. Start records where each
 * picture begins, while MoveLayers adds to the current position and not to the recorded one, so
 * successive movements add up.
 */
#include "game/presentation/scenery/ParallaxAge.h"

#include "engine/core/Transform.h"

namespace tf::game {

TF_DEFINE_COMPONENT(ParallaxAge)

void ParallaxAge::ParallaxLayer::SetStartPosition() {
    if (GameObject* picture = scenary.Get()) startPosition = picture->transform().localPosition();
}

void ParallaxAge::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("layers", layers);
    v("difference", difference);
}

void ParallaxAge::Start() {
    for (ParallaxLayer& layer : layers)
        layer.SetStartPosition();
}

void ParallaxAge::MoveLayers(float movementAmount) {
    // Only sideways: the layers keep the height the scene gave them.
    for (const ParallaxLayer& layer : layers)
        if (GameObject* picture = layer.scenary.Get()) {
            Transform& t = picture->transform();
            // With speed 0.5, a movement of 2 shifts the picture by 1 unit.
            t.SetLocalPosition(t.localPosition() + Vec3(layer.speed * movementAmount, 0, 0));
        }
}

} // namespace tf::game
