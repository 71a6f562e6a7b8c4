/*
 * Turns a team's requests for damage, gold and XP numbers into floating texts in the world.
 * ShowFor subscribes to the team, Show picks a spawn method by the kind of request, and SpawnCopy
 * clones the template label at the wanted place. The spawn method then calls Setup on the copy to
 * start its motion and sets the outline colour where the kind needs one. Each spawn method returns
 * null when no number was made, so callers must allow for that.
 */
#include "game/presentation/hud/DamageTextManager.h"

#include "engine/text/StringTable.h"

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/TextRenderer.h"
#include "game/rules/core/Team.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DamageTextManager)

void DamageTextManager::Awake() {
    ShowFor(team.Get());
}

// Can be called again to follow another side: the old team's subscription is dropped first.
// Calling it for the same team leaves one subscription, so a hit does not show two numbers. Null
// changes nothing.
void DamageTextManager::ShowFor(Team* side) {
    if (!side) return;
    if (Team* before = team.Get(); before && before != side) before->didAskDamageText.RemoveOwner(this);
    team = side;
    side->didAskDamageText.RemoveOwner(this); // once per side
    // The handler captures this manager and is registered under it as owner, which is how
    // RemoveOwner finds it again.
    side->didAskDamageText.Add(this, [this](const DamageTextRequest& request) { Show(request); });
}

DamageText* DamageTextManager::Show(const DamageTextRequest& r) {
    switch (r.kind) {
    case DamageTextRequest::Kind::Damage:
        return SpawnDamage(r.amount, r.position, r.hasBonusDamage, r.isAI);
    case DamageTextRequest::Kind::TurretDamage:
        return SpawnTurretDamage(r.amount, r.position, r.isAI);
    case DamageTextRequest::Kind::GoldIncrease:
        return SpawnGoldIncrease(r.amount, r.position);
    case DamageTextRequest::Kind::XPIncrease:
        return SpawnXPIncrease(r.amount, r.position);
    }
    // Reached only by a kind outside the four cases.
    return nullptr;
}

void DamageTextManager::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("team", team);
    v("damageText", damageText);
    v("effectType", effectType);
    v("spin", spin);
    v("spawnFromUnit", spawnFromUnit);
}

void DamageTextManager::Validate(const std::string& file, const std::string& path) const {
    // The label is checked before the DamageText, which is looked up on the label's own object.
    // That component's check then reports under the same damageText path.
    const TextRenderer* label = damageText.Get();
    if (!label) throw DataError(file, path + "/damageText", "a number template with a TextRenderer", "none");
    const DamageText* number = label->GetComponent<DamageText>();
    if (!number)
        throw DataError(file, path + "/damageText", "a number template with a DamageText component",
                        label->gameObject().name);
    number->Validate(file, path + "/damageText");
}

bool DamageTextManager::InView(Vec3 position) {
    if (!camera_ || !camera_->IsActiveAndEnabled()) camera_ = Camera::Main();
    const Camera* camera = camera_.Get();
    // Without a camera there are no edges to test, so the number is made.
    if (!camera) return true;
    // The edges as DamageText::KeepOnScreen takes them.
    const float centre = camera->transform().position().x;
    const float half = camera->HalfWidth();
    // Only x is tested, and the edges count as inside: a camera at 5 with a half width of 8
    // accepts -3 to 13.
    return position.x >= centre - half && position.x <= centre + half;
}

DamageText* DamageTextManager::SpawnCopy(const std::string& text, Vec3 position) {
    TextRenderer* label = damageText.Get();
    // The position tested already includes the caller's offset, so it is the point where the
    // number would appear.
    if (!label || !InView(position)) return nullptr;
    // The text is written to the template before cloning, so the copy has it when Setup estimates
    // its width to keep it on screen. The template keeps the last text, which the next spawn
    // overwrites.
    label->SetText(text);
    GameObject* copy =
        world()->Instantiate(label->gameObject(), position, transform().rotation(), &transform());
    // The copy is switched on explicitly, so the template itself may be kept inactive.
    copy->SetActive(true);
    return copy->GetComponent<DamageText>();
}

Vec3 DamageTextManager::DamagePosition(Vec3 position) const {
    // Only damage numbers take this extra drop; pick-ups add their own offset directly to the
    // position.
    if (spawnFromUnit) position = position - kFromUnitDrop;
    return position + kDamageOffset;
}

DamageText* DamageTextManager::SpawnDamage(int damageDealt, Vec3 position, bool hasBonusDamage, bool isAI) {
    DamageText* number = SpawnCopy(std::to_string(damageDealt), DamagePosition(position));
    if (!number) return nullptr;
    number->Setup(isAI, effectType, spin);
    // Without a bonus the copy keeps the template's outline colour.
    if (hasBonusDamage)
        if (TextRenderer* label = number->GetComponent<TextRenderer>()) label->outlineColor = kBonusOutline;
    return number;
}

DamageText* DamageTextManager::SpawnTurretDamage(int damageDealt, Vec3 position, bool isAI) {
    DamageText* number = SpawnCopy(std::to_string(damageDealt), DamagePosition(position));
    if (!number) return nullptr;
    number->Setup(isAI, effectType, spin);
    // Turret hits get the yellow outline every time, and there is no separate mark for bonus
    // damage.
    if (TextRenderer* label = number->GetComponent<TextRenderer>()) label->outlineColor = kYellow;
    return number;
}

DamageText* DamageTextManager::SpawnGoldIncrease(int goldIncrease, Vec3 position) {
    DamageText* number = SpawnCopy("+" + std::to_string(goldIncrease), position + kPickUpOffset);
    if (!number) return nullptr;
    // Pick-ups use BounceUp whatever effectType is set to, and this Setup also colours the text,
    // which damage numbers take from the template.
    number->Setup(kYellow, DamageText::EffectType::BounceUp, spin);
    if (TextRenderer* label = number->GetComponent<TextRenderer>()) label->outlineColor = Color::Black();
    return number;
}

DamageText* DamageTextManager::SpawnXPIncrease(int xpIncrease, Vec3 position) {
    // The wording comes from the string table, so it can be changed there without touching this
    // code.
    DamageText* number = SpawnCopy(StringTable::Format("hud.xp.gain", xpIncrease), position + kPickUpOffset);
    if (!number) return nullptr;
    number->Setup(kCyan, DamageText::EffectType::BounceUp, spin);
    if (TextRenderer* label = number->GetComponent<TextRenderer>()) label->outlineColor = Color::Black();
    return number;
}

} // namespace tf::game
