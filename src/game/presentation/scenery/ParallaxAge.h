#pragma once
// ParallaxAge: the scenery layers of one age. When the camera moves, each layer moves by its own share of the
// movement: 0 stays fixed to the world (the battlefield ground), 1 moves with the camera and keeps its place
// on the screen (the sky), values in between lag behind (far hills near 1, mid ground lower).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

class ParallaxAge : public Component {
    TF_COMPONENT(ParallaxAge, Component)
public:
    struct ParallaxLayer {
        Ref<GameObject> scenary; // the layer's picture
        float speed = 0;         // share of the camera's movement the layer follows
        Vec3 startPosition;      // local position when the match started

        void VisitFields(FieldVisitor& v) {
            v("scenary", scenary);
            v("speed", speed, ranges::kSignedFactor);
            v("startPosition", startPosition);
        }
        Vec3 StartPosition() const { return startPosition; }
        // Records the picture's current local position.
        void SetStartPosition();
    };

    std::vector<ParallaxLayer> layers;
    float difference = 0; // not read

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void MoveLayers(float movementAmount);
};

} // namespace tf::game
