#pragma once
// MenuCameraHandler: the menu camera slides between three places over the parallax scenery (left, centre,
// right); the scenery's layers follow its movement. Buttons call MoveLeft / MoveRight. The back key (when
// this handler owns it) steps towards the centre and quits from there; it acts when the key goes down, so a
// held key makes one step.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/rules/core/DataRanges.h"

namespace tf::game {

class ParallaxAge;

class MenuCameraHandler : public Component {
    TF_COMPONENT(MenuCameraHandler, Component)
public:
    struct WorldPosition {
        Vec3 position;
        void VisitFields(FieldVisitor& v) { v("position", position, ranges::kCoordinate); }
    };
    enum class WorldLocation : int { Left = 0, Center = 1, Right = 2 };
    enum class WorldMovement : int { Left = -1, None = 0, Right = 1 };

    Ref<ParallaxAge> parallax;
    float speed = 20; // units per second
    WorldPosition Left, Center, Right;
    WorldPosition nextPostion;
    WorldLocation ourPosition = WorldLocation::Center;
    Vec3 previousPosition;
    bool isMovingRight = false;
    bool isMovingLeft = false;
    WorldMovement worldMovement = WorldMovement::None;
    // The back key moves the camera. Off where the menu's screens own the back key (MainMenuStartUp).
    bool handleBackKey = true;

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<MenuCameraHandler>& t);
    void Awake() override;
    void Start() override;
    void Update() override;

    void MoveLeft();
    void MoveRight();
    // At a place at once (the menu opening on the generals screen); the scenery follows at the next scroll.
    void PlaceAt(WorldLocation where);
    void AutoSlideCamera(float dt);
    void Scroll();

private:
    const WorldPosition& PlaceOf(WorldLocation where) const;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::MenuCameraHandler::WorldLocation, {"Left", 0}, {"Center", 1}, {"Right", 2})
TF_ENUM_NAMES(tf::game::MenuCameraHandler::WorldMovement, {"Left", -1}, {"None", 0}, {"Right", 1})
