/*
 * Slides a camera along x between three stored places and feeds its movement to the parallax
 * layers. MoveLeft and MoveRight choose the destination and direction, AutoSlideCamera advances
 * towards it each frame, and Scroll passes on the distance covered. ourPosition names the
 * destination from the moment a move begins, not the place the camera has reached. PlaceAt skips
 * the slide and puts the camera straight at a place.
 */
#include "game/presentation/menus/MenuCameraHandler.h"

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/presentation/audio/SoundEffectsManager.h"
#include "game/presentation/scenery/ParallaxAge.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"

namespace tf::game {

TF_DEFINE_COMPONENT(MenuCameraHandler)

void MenuCameraHandler::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("parallax", parallax);
    v("speed", speed, ranges::kSpeed);
    v("Left", Left);
    v("Center", Center);
    v("Right", Right);
    v("nextPostion", nextPostion);
    v("ourPosition", ourPosition);
    v("previousPosition", previousPosition);
    v("isMovingRight", isMovingRight);
    v("isMovingLeft", isMovingLeft);
    v("worldMovement", worldMovement);
    v("handleBackKey", handleBackKey);
}

void MenuCameraHandler::DeclareOperations(OpTable<MenuCameraHandler>& t) {
    t.Add("MoveLeft", &MenuCameraHandler::MoveLeft);
    t.Add("MoveRight", &MenuCameraHandler::MoveRight);
}

void MenuCameraHandler::Awake() {
    Application::SetKeepScreenAwake(true);
    const GameSettings* settings = GameSettings::Instance();
    SoundEffectsManager::ApplyMasterVolumeFor(settings ? settings->playBackgroundMusic : true);
}

void MenuCameraHandler::Start() {
    // Sets the baseline for Scroll, so the first frame measures movement from the camera's real
    // starting point and not from the stored field value.
    previousPosition = transform().position();
}

// Anything other than Left or Right resolves to Center.
const MenuCameraHandler::WorldPosition& MenuCameraHandler::PlaceOf(WorldLocation where) const {
    return where == WorldLocation::Left ? Left : where == WorldLocation::Right ? Right : Center;
}

void MenuCameraHandler::Update() {
    if (handleBackKey && Input::GetKeyDown(KeyCode::Escape)) {
        // Decided by the destination, so Escape pressed while the camera is still sliding to
        // Center already quits.
        switch (ourPosition) {
        case WorldLocation::Left:
            MoveRight();
            break;
        case WorldLocation::Center:
            Application::Quit();
            break;
        case WorldLocation::Right:
            MoveLeft();
            break;
        }
    }
    // The slide runs before Scroll so that the layers move in the same frame as the camera.
    AutoSlideCamera(Time::DeltaTime());
    Scroll();
}

// Steps one place per call. Since ourPosition changes at once, two quick calls from Right make
// Left the destination, and the camera passes Center without stopping.
void MenuCameraHandler::MoveLeft() {
    worldMovement = WorldMovement::Left;
    switch (ourPosition) {
    case WorldLocation::Left:
        worldMovement = WorldMovement::None;
        return;
    case WorldLocation::Center:
        ourPosition = WorldLocation::Left;
        break;
    case WorldLocation::Right:
        ourPosition = WorldLocation::Center;
        break;
    }
    nextPostion = PlaceOf(ourPosition);
    isMovingLeft = true;
    isMovingRight = false;
}

// Mirror of MoveLeft: the direction is positive and the order is Left, Center, Right. Called
// during a slide to the left, it turns the camera round from where it is.
void MenuCameraHandler::MoveRight() {
    worldMovement = WorldMovement::Right;
    switch (ourPosition) {
    case WorldLocation::Right:
        worldMovement = WorldMovement::None;
        return;
    case WorldLocation::Center:
        ourPosition = WorldLocation::Right;
        break;
    case WorldLocation::Left:
        ourPosition = WorldLocation::Center;
        break;
    }
    nextPostion = PlaceOf(ourPosition);
    isMovingRight = true;
    isMovingLeft = false;
}

void MenuCameraHandler::PlaceAt(WorldLocation where) {
    ourPosition = where;
    nextPostion = PlaceOf(where);
    // Clearing the movement keeps AutoSlideCamera from carrying on with an earlier slide after the
    // jump.
    worldMovement = WorldMovement::None;
    isMovingLeft = isMovingRight = false;
    transform().SetPosition(PlaceOf(where).position);
}

void MenuCameraHandler::AutoSlideCamera(float dt) {
    if (worldMovement == WorldMovement::None) return;
    Transform& t = transform();
    Vec3 p = t.position();
    // The enum values serve as the sign, so Left must stay -1 and Right 1. At speed 20 and a frame
    // of 0.05 seconds, a move to the left changes x by -1.
    const float direction = static_cast<float>(static_cast<int>(worldMovement));
    p.x += speed * direction * dt;
    const float targetX = PlaceOf(ourPosition).position.x;
    bool arrived = false;
    // The tests rely on Left having a smaller x than Center, and Center a smaller one than Right.
    // Center can be reached from either side, so there the direction selects the comparison.
    switch (ourPosition) {
    case WorldLocation::Left:
        arrived = p.x <= targetX;
        break;
    case WorldLocation::Right:
        arrived = p.x >= targetX;
        break;
    case WorldLocation::Center:
        arrived = worldMovement == WorldMovement::Left ? p.x <= targetX : p.x >= targetX;
        break;
    }
    if (arrived) {
        // Takes the whole stored position, which removes any overshoot and also sets y and z. With
        // a target of 0, a step from 0.4 to -0.6 ends exactly at 0.
        p = PlaceOf(ourPosition).position;
        worldMovement = WorldMovement::None;
        isMovingLeft = isMovingRight = false;
    }
    t.SetPosition(p);
}

void MenuCameraHandler::Scroll() {
    const Vec3 now = transform().position();
    // The layers receive the change in x since the last call, not a position. A move from 5 to 4
    // passes -1, and a camera at rest passes 0.
    if (ParallaxAge* layers = parallax.Get()) layers->MoveLayers(now.x - previousPosition.x);
    previousPosition = now;
}

} // namespace tf::game
