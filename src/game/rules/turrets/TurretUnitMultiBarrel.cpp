/*
 * Replaces the single muzzle of the base turret with a row of barrels. The base class still
 * decides when to attack and launches each projectile; this class supplies the aim origin and
 * loops over the barrels, giving each a turn computed from its place in the row.
 */
#include "game/rules/turrets/TurretUnitMultiBarrel.h"

#include "engine/core/GameObject.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/MathFunctions.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TurretUnitMultiBarrel)

namespace {
constexpr float kDegToRad = 0.017453292f;
} // namespace

void TurretUnitMultiBarrel::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("initialSpawnPoints", initialSpawnPoints);
    v("aimPoint", aimPoint);
    v("barrelSpread", barrelSpread, ranges::kOffset);
}

void TurretUnitMultiBarrel::AngleAtTarget(Vec3 p) {
    const float a = MathFunctions::GetAngle(PointOf(aimPoint.Get()), p);
    // With rotate off, or no rotating part set, the whole turret turns to the aim.
    GameObject* part = rotate && rotatingObject ? rotatingObject.Get() : &gameObject();
    ApplyAim(a, *part);
}

void TurretUnitMultiBarrel::Attack() {
    PlaySound(attackSounds);
    // One effect for the whole volley, not one per barrel.
    SpawnAttackEffect(aimPoint.Get());
    const std::vector<Ref<GameObject>> barrels = initialSpawnPoints;
    for (size_t i = 0; i < barrels.size(); ++i)
        FireProjectile(barrels[i].Get(), BarrelTurn(i));
}

// A null spawnPoint makes the shot start at the turret's own position.
void TurretUnitMultiBarrel::FireProjectile(const GameObject* spawnPoint, float turnRadians) {
    LaunchFrom(spawnPoint, turnRadians);
}

float TurretUnitMultiBarrel::BarrelTurn(size_t index) const {
    const size_t n = initialSpawnPoints.size();
    if (barrelSpread == 0 || n < 2 || index >= n) return 0;
    // Which way the row runs across the aim line on screen: the first barrel's side of it against the
    // last's (the AI's mirrored barrel reverses the row).
    const Vec3 from = PointOf(aimPoint.Get());
    const Vec3 line = targetLocation - from;
    auto across = [&](const Ref<GameObject>& barrel) {
        const Vec3 d = PointOf(barrel.Get()) - from;
        return line.x * d.y - line.y * d.x; // positive: counter-clockwise of the line
    };
    const float firstSide =
        across(initialSpawnPoints.front()) >= across(initialSpawnPoints.back()) ? 1.0f : -1.0f;
    // Steps from the middle of the row: three barrels give 1, 0, -1 and four give 1.5, 0.5, -0.5,
    // -1.5. With a barrelSpread of 10, four barrels turn by 15, 5, -5 and -15 degrees when the
    // first lies counter-clockwise.
    const float steps = 0.5f * static_cast<float>(n - 1) - static_cast<float>(index);
    return firstSide * steps * barrelSpread * kDegToRad;
}

} // namespace tf::game
