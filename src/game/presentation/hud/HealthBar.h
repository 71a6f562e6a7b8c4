#pragma once
// HealthBar: the small bar above every unit: a fill sprite over a background sprite. Both start invisible;
// a hit shrinks the fill towards its left end and adds `alphaColor` to both sprites (several quick hits keep
// the bar up longer), the bar stays `displayTimer` seconds, then fades by `alphaColor` per second. At the
// unit's death it vanishes, falls or bursts (`healthBarEffect`) and is gone within half a second. A bar made
// under a unit listens to that unit's health changes and death (Unit::didChangeHealth, didStartDying).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class GameObject;
class SpriteRenderer;
} // namespace tf

namespace tf::game {

class HealthBar : public Component {
    TF_COMPONENT(HealthBar, Component)
public:
    enum class HealthBarEffect { Static = 0, Falling = 1, Exploding = 2 };
    // Seconds between the death of the unit and the removal of its bar.
    static constexpr float kRemoveDelay = 0.5f;

    float maxPosition = 0;      // local x of the fill's centre at full health
    float minPosition = -0.57f; // local x of the fill's centre at zero health
    float maxSize = 1;          // the fill's full x scale, read at start-up
    float positionDifference = 0;
    Ref<GameObject> health; // the fill sprite's object
    Ref<SpriteRenderer> healthSprite;
    Ref<SpriteRenderer> deathSprite; // the background
    // The fill's look on the AI's units (side colour); empty keeps `healthSprite` as it is.
    std::string aiHealthSprite;
    float displayTimer = 1; // seconds fully visible after a hit
    float elapsedTime = 0;
    bool displayHealthBar = false;
    Color alphaColor{0, 0, 0, 1}; // the fade step
    HealthBarEffect healthBarEffect = HealthBarEffect::Static;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // `percentOfHealthLeft`: remaining health / starting health.
    void DecreaseHealth(float percentOfHealthLeft);
    void UnitKilled();
    void DropHealthBar();
    void ExplodeHealthBar();
    void DeleteHealthBar();

    // Throws DataError naming `file` and the field under `path` (missing sprites, a fade step that never
    // fades, a negative display time).
    void Validate(const std::string& file, const std::string& path) const;

private:
    void AddToSprites(Color c);
    bool started_ = false;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::HealthBar::HealthBarEffect, {"Static", 0}, {"Falling", 1}, {"Exploding", 2})
