#include "game/rules/turrets/TowerBlock.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene2d/Renderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(TowerBlock)

namespace {
// A turret on the block at column place p draws at this minus p, so higher blocks draw behind lower ones.
constexpr int kTurretOrderTop = 5;
} // namespace

void TowerBlock::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("isActive", isActive);
    v("towerPosition", towerPosition, ranges::kTowerSpot);
    v("turret", turret);
    v("turretManager", turretManager);
    v("ourRenderer", ourRenderer);
    v("turretLocation", turretLocation);
}

void TowerBlock::DeclareOperations(OpTable<TowerBlock>& t) {
    t.Add("MakeActive", &TowerBlock::MakeActive);
    t.Add("UpgradeAge", &TowerBlock::UpgradeAge);
}

void TowerBlock::Awake() {
    if (!ourRenderer) ourRenderer = GetComponent<Renderer>();
    if (Renderer* r = ourRenderer.Get()) r->SetEnabled(isActive);
}

bool TowerBlock::HasTurret() const {
    return turret.Get() != nullptr;
}

void TowerBlock::MakeActive(int /*currentAge*/) {
    isActive = true;
    if (Renderer* r = ourRenderer.Get()) r->SetEnabled(true);
}

float TowerBlock::TurretHeight() const {
    const GameObject* marker = turretLocation.Get();
    return marker ? marker->transform().position().y : transform().position().y;
}

Vec3 TowerBlock::positionForTurret() const {
    Vec3 p = transform().position();
    return {p.x, TurretHeight(), p.z};
}

void TowerBlock::PlaceTurret(TurretUnit& mounted) {
    Transform& t = mounted.transform();
    t.SetLocalPosition({0, 0, 0});
    Vec3 p = t.position();
    p.y = TurretHeight();
    t.SetPosition(p);
}

TurretUnit* TowerBlock::SpawnTurret(const TurretUnit& spawningTurret) {
    GameObject* copy =
        world()->Instantiate(spawningTurret.gameObject(), std::nullopt, std::nullopt, &transform());
    TurretUnit* mounted = copy->GetComponent<TurretUnit>();
    if (!mounted) { // cannot happen for a TurretUnit template; kept safe for hand-built trees
        world()->Destroy(copy);
        return nullptr;
    }
    turret = mounted;
    PlaceTurret(*mounted);
    // The turret's own picture draws at 5 - towerPosition; its other parts keep their order relative to it.
    std::vector<Renderer*> parts;
    copy->GetComponentsInChildren<Renderer>(parts, true);
    if (!parts.empty()) {
        Renderer* main = copy->GetComponent<Renderer>() ? copy->GetComponent<Renderer>() : parts.front();
        int shift = (kTurretOrderTop - towerPosition) - main->sortingOrder;
        for (Renderer* r : parts)
            r->sortingOrder += shift;
    }
    if (TurretManager* manager = turretManager.Get()) mounted->team = manager->team;
    return mounted;
}

bool TowerBlock::SellTurret() {
    TurretUnit* mounted = turret.Get();
    if (!mounted) return false;
    GameObject& body = mounted->gameObject();
    // Hidden at once so that no animation event of this frame fires a shot; freed at the end of the frame.
    body.SetActive(false);
    world()->Destroy(&body);
    turret = nullptr;
    return true;
}

void TowerBlock::SetNewData(const TowerBlock& newBlock) {
    auto* mine = dynamic_cast<SpriteRenderer*>(ourRenderer.Get());
    const auto* theirs = dynamic_cast<const SpriteRenderer*>(newBlock.ourRenderer.Get());
    if (!theirs) theirs = newBlock.GetComponent<SpriteRenderer>();
    if (mine && theirs) mine->SetSprite(theirs->sprite);
    transform().SetLocalPosition(newBlock.transform().localPosition());
    if (TurretUnit* mounted = turret.Get()) PlaceTurret(*mounted);
}

} // namespace tf::game
