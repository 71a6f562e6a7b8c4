/*
 * Turns a pointer press on its own box collider into a direct TurretManager::BuyTowerBlock call,
 * whereas the turret menu's expand button goes through Team. Each press that hits makes one call.
 */
#include "game/presentation/hud/TurretBaseBuyButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene2d/Camera.h"
#include "game/presentation/hud/WorldButton.h"
#include "game/rules/turrets/TurretManager.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretBaseBuyButton)

void TurretBaseBuyButton::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourCollider", ourCollider);
    v("turretManager", turretManager);
}

void TurretBaseBuyButton::Start() {
    // The lookup replaces whatever collider the fields held before; while it finds none, Update
    // ignores presses.
    ourCollider = GetComponent<BoxCollider2D>();
}

void TurretBaseBuyButton::Update() {
    if (!Input::GetMouseButtonDown(0) || !WorldButton::PointerReachesWorld()) return;
    Camera* camera = Camera::Main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!camera || !physics || !ourCollider.Get()) return;
    const Vec2 screen = Input::MousePosition();
    const Vec3 point = camera->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
    // Any collider under the pointer may be ours: the base's own collider overlaps the button.
    const std::vector<Collider2D*> hits = physics->OverlapPointAll(Vec2{point.x, point.y});
    // Membership in the hit list is enough, so neither the order of the hits nor what else lies
    // under the pointer matters.
    if (std::find(hits.begin(), hits.end(), ourCollider.Get()) == hits.end()) return;
    if (TurretManager* manager = turretManager.Get()) manager->BuyTowerBlock();
}

} // namespace tf::game
