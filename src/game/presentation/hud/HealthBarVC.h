#pragma once
// HealthBarVC: a base's health bar in the HUD (one per side). The current fill shows the base's health at
// once; the lagged fill behind it marks recent damage: it waits `delay` after the last change, then catches
// up over `duration`. Optional labels show the maximum and current health, and the last hit floats as a
// negative number that fades, placed next to the end of the fills so it never covers the count labels. The
// number fades on the real clock: the last blow of a match (whose clock winds down to a stop) or a hit just
// before a pause must not stay on the bar. The
// HUD controller tells the bar about hits and age-ups; the notch overlay marks every fixed amount of health.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/hud/HPBarAppearance.h"

namespace tf {
class Image;
class Label;
class RectTransform;
} // namespace tf

namespace tf::game {

class DoorUnit;
class NotchedHealthBarVC;
class Team;

class HealthBarVC : public Component {
    TF_COMPONENT(HealthBarVC, Component)
public:
    // Seconds after start-up before the lagged fill may start growing to the base's health.
    static constexpr float kStartUpDelay = 0.8f;
    // Width of the last hit's number, UI units.
    static constexpr float kDamageTextWidth = 40.0f;

    HPBarAppearance appearance;
    Ref<Image> currentHealthBar;
    Ref<Image> laggedHealthBar;
    Ref<Image> backingForCurrent; // optional, follow the two fills
    Ref<Image> backingForLagged;
    Ref<Label> maxHeathCount;
    Ref<Label> currentHealthCount;
    Ref<Label> damageTakenText;
    Ref<NotchedHealthBarVC> notchedHealthBar;
    float lastDamageTime = 0;         // real (unscaled) seconds of the last hit's number
    float lastStuckRatio = 0;         // lagged fill when the catch-up started
    float lastBarChangeTime = 0;      // game seconds
    Ref<Team> team;                   // set by the HUD controller
    Ref<RectTransform> rectTransform; // looked up when created

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateForDoorTookDamage(DoorUnit* door, int damage);
    void UpdateForNewMaxHealth(DoorUnit* door);
    void UpdateHealthRatio(float ratio);
    void UpdateDamageTaken(int damage);

    // Throws DataError naming `file` and the field under `path` (missing fills, durations not above 0).
    void Validate(const std::string& file, const std::string& path) const;

private:
    static float Now();     // the game clock: the fills
    static float RealNow(); // the unscaled clock: the hit's number
    static float RatioOf(const DoorUnit& door);
    void RefreshCurrentCount(const DoorUnit& door);
};

} // namespace tf::game
