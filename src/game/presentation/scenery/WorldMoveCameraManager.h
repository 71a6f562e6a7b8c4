#pragma once
// WorldMoveCameraManager: a scroll camera for a scene whose scenery moves instead of the camera. The camera
// is fitted to its picture's height and parked at the picture's left end; each scroll moves the `parallax`
// object sideways instead.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tf {
class ScrollRect;
}

namespace tf::game {

class WorldMoveCameraManager : public Component {
    TF_COMPONENT(WorldMoveCameraManager, Component)
public:
    Ref<GameObject> gameSpace; // the picture; its sprite bounds fit the camera
    Ref<ScrollRect> scrollRect;
    Vec3 cameraLeft;          // camera position with the view's left edge on the picture's
    Vec3 cameraRight;         // camera position with the view's right edge on the picture's
    Ref<GameObject> parallax; // the object moved by the scroll
    int playerBaseAdjustment = 1;
    int enemyBaseAdjustment = 50;
    Vec3 previousPosition; // the camera position at start
    float worldMoveSpeed = 0;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<WorldMoveCameraManager>& t);
    void Start() override;
    void didScroll(Vec2 scrollPosition);
};

} // namespace tf::game
