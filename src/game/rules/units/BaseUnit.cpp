/*
 * Supplies what units and turrets share: the side they belong to, the counter bonus, reports to
 * the team and positioned sounds. Setup stores the team, and isAI, ProcessDamage and Death all
 * depend on it; without one they answer false or do nothing.
 */
#include "game/rules/units/BaseUnit.h"

#include "engine/core/GameObject.h"
#include "game/rules/core/CosmeticRandom.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/SoundCues.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BaseUnit)

float BaseUnit::CounterMultiplier(UnitType attacker, UnitType receiver) {
    // The bonus runs in a ring: Support beats AntiArmor, AntiArmor beats Armor, Armor beats
    // Infantry, Infantry beats Support. It works one way only: Infantry against Support gives 1.5,
    // the reverse 1.
    switch (attacker) {
    case UnitType::Support:
        return receiver == UnitType::AntiArmor ? 1.5f : 1.0f;
    case UnitType::Infantry:
        return receiver == UnitType::Support ? 1.5f : 1.0f;
    case UnitType::AntiArmor:
        return receiver == UnitType::Armor ? 1.5f : 1.0f;
    case UnitType::Armor:
        return receiver == UnitType::Infantry ? 1.5f : 1.0f;
    default: // Special, Turret, Door and World never get the bonus
        return 1.0f;
    }
}

void BaseUnit::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("ourExtraFrontSpace", ourExtraFrontSpace, ranges::kDistance);
    v("ourExtraFollowSpace", ourExtraFollowSpace);
    v("team", team);
    v("biologyType", biologyType);
    v("ourUnitType", ourUnitType);
    v("averageAttackSpeed", averageAttackSpeed, ranges::kFactor);
    v("healthBarLocation", healthBarLocation);
}

bool BaseUnit::isAI() const {
    Team* t = team.Get();
    return t && t->isAI;
}

// Only tells the team; no health is subtracted here.
void BaseUnit::ProcessDamage(int damage, bool isCritStrike, BaseUnit* sender) {
    (void)isCritStrike;
    if (Team* t = team.Get()) t->didUnitTakeDamage(this, sender, damage);
}

void BaseUnit::Setup(Team* newTeam, UpgradeManager* newUpgradeManager) {
    (void)newUpgradeManager;
    team = newTeam;
}

void BaseUnit::Death(BaseUnit* killerUnit) {
    if (Team* t = team.Get()) t->didUnitDie(this, killerUnit);
}

// Uses the object's own position, not healthBarLocation. Turrets derive their aim point from the
// target's result.
Vec3 BaseUnit::HealthBarPosition() const {
    return transform().position();
}

void BaseUnit::PlaySound(const std::vector<Clip>& clips) {
    // Returns before Pick, which needs at least one clip to choose from.
    if (clips.empty()) return;
    const Clip& clip = CosmeticRandom::Current().Pick(clips); // only heard: off the match's numbers
    SoundCues::PlayWorldSound(clip, transform().position());
}

void BaseUnit::PlaySound(const Clip& clip) {
    if (!clip) return;
    SoundCues::PlayWorldSound(clip, transform().position());
}

void BaseUnit::PlaySound(const std::vector<Clip>& clips, float volume) {
    if (clips.empty()) return;
    const Clip& clip = CosmeticRandom::Current().Pick(clips); // only heard: off the match's numbers
    SoundCues::PlayWorldSound(clip, transform().position(), volume);
}

// The result is null for an empty list, so callers must test it before use.
GameObject* BaseUnit::PlayAndReturnSound(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    const Clip& clip = CosmeticRandom::Current().Pick(clips); // only heard: off the match's numbers
    return SoundCues::PlayAndReturnWorldSound(clip, transform().position());
}

} // namespace tf::game
