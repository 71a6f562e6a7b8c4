#pragma once
// DamageTextManager: one per side in the world. Units, bases and pick-ups ask their side for a floating
// number at a world position (Team::didAskDamageText, after checking the damage-numbers setting); the side's
// manager listens (`team`) and writes the text into its number template, places a copy above the position,
// under itself, and sets its motion and outline up. A number whose starting point lies left or right of the
// main camera's view is not made: fights beyond the screen's edge would otherwise pile their numbers up at
// the edge (numbers keep inside the view, see DamageText).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/DamageText.h"

namespace tf {
class Camera;
class TextRenderer;
} // namespace tf

namespace tf::game {

struct DamageTextRequest;
class Team;

class DamageTextManager : public Component {
    TF_COMPONENT(DamageTextManager, Component)
public:
    // Outline of a critical hit's number, and the colour of turret hits and gold.
    static constexpr Color kBonusOutline = Color::White();
    static constexpr Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Vec3 kDamageOffset{0, 2, 0};
    static constexpr Vec3 kFromUnitDrop{0, 1.3f, 0}; // taken off first when spawnFromUnit
    static constexpr Vec3 kPickUpOffset{0, 1, 0};

    Ref<Team> team;               // the side whose numbers these are
    Ref<TextRenderer> damageText; // the number template's label (its object carries DamageText)
    DamageText::EffectType effectType = DamageText::EffectType::BounceUp; // the style of damage numbers
    bool spin = false;
    bool spawnFromUnit = false; // numbers start 1.3 units lower

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    // Shows `side`'s floating numbers from now on (Awake does it for `team`).
    void ShowFor(Team* side);
    // Shows what the side asked for, through the matching Spawn call below.
    DamageText* Show(const DamageTextRequest& request);

    // Each answers the number, or null when none was made (no template, or its start outside the view).
    // Unit and base damage; `hasBonusDamage` (a critical strike) gives the number a white outline.
    DamageText* SpawnDamage(int damageDealt, Vec3 position, bool hasBonusDamage, bool isAI);
    // Damage dealt by a turret: yellow outline.
    DamageText* SpawnTurretDamage(int damageDealt, Vec3 position, bool isAI);
    // Pick-ups: "+25" in yellow, "+25经验" in cyan, black outline, fading at once.
    DamageText* SpawnGoldIncrease(int goldIncrease, Vec3 position);
    DamageText* SpawnXPIncrease(int xpIncrease, Vec3 position);

    // Throws DataError naming `file` and the field under `path` (no template, or one without DamageText).
    void Validate(const std::string& file, const std::string& path) const;

private:
    // Writes `text` into the template and places a copy at `position`; null without a usable template or
    // when `position` is outside the view.
    DamageText* SpawnCopy(const std::string& text, Vec3 position);
    // Whether world x `position.x` lies within the main camera's view from left to right (edges included);
    // true without a camera.
    bool InView(Vec3 position);
    Vec3 DamagePosition(Vec3 position) const;
    Ref<Camera> camera_; // the main camera, looked up again only when it is gone or off
};

} // namespace tf::game
