#pragma once
// DamageText: one floating number (damage, gold or XP) in the world. It moves along one of three motion
// styles, fades and removes itself after `lifeSpan` seconds of game time (so numbers freeze while paused).
//  - BounceUp: rises, slowing down, and fades once it has lost half its speed; with spin it also drifts
//    sideways and turns.
//  - KnockBack: flies away from the hit side (towards -x for the player's units, +x for the AI's), rising
//    then dropping, and fades once it falls faster than 0.5 units/s.
//  - Stickwar: shoots up, brakes hard to a hover, then drops away, fading from half its life.
// Whatever the motion, a number is kept inside the main camera's view from left to right (a gold number at
// the player's base with the camera at the far left would otherwise be cut by the screen's edge). Numbers
// whose starting point is outside the view are not made at all (DamageTextManager).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf {
class Camera;
class TextRenderer;
} // namespace tf

namespace tf::game {

class DamageText : public Component {
    TF_COMPONENT(DamageText, Component)
public:
    enum class EffectType { BounceUp = 0, KnockBack = 1, Stickwar = 2 };
    enum class Direction { Up = 0, Down = 1 };

    EffectType effectType = EffectType::BounceUp;
    float startSpeed = 1; // units/s
    float speedDecay = 0.1f;
    float lifeSpan = 2;  // seconds
    float fadeSpeed = 1; // alpha per second while fading
    bool spin = false;
    float elapsedTime = 0;
    float decay = 0;
    bool fading = false;
    Ref<TextRenderer> ourText;
    float speed = 0;         // units/s, up
    float rotationSpeed = 0; // degrees/s about the view axis
    float sideSpeed = 0;     // units/s; positive moves towards -x
    Direction direction = Direction::Up;
    // Width of one character in ems, the estimate of a number's width before its first draw (digits and
    // signs of the number font are about 0.6 em wide).
    float glyphWidthEm = 0.6f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
    // After every move (the camera's included): KeepOnScreen.
    void LateUpdate() override;

    // Moves the number sideways just enough that its whole width lies inside the main camera's view (its
    // size as last drawn, or an estimate from the text before its first draw). Nothing without a camera;
    // a number wider than the view is centred on it.
    void KeepOnScreen();

    // Damage numbers: the motion of `newEffectType` for a number over the player's (false) or the AI's side.
    void Setup(bool isAI, EffectType newEffectType, bool shouldSpin);
    // Pick-ups: the label takes `newColor` and fades from the start at 0.5 alpha per second.
    void Setup(Color newColor, EffectType newEffectType, bool shouldSpin);

    // Throws DataError naming `file` and the field under `path` (a life that never ends, no label).
    void Validate(const std::string& file, const std::string& path) const;

private:
    void BeginSetup(EffectType newEffectType, bool shouldSpin);
    Ref<Camera> camera_; // the main camera, looked up once (the lookup walks every object)
    void Move(Vec3 velocity, float dt);
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::DamageText::EffectType, {"BounceUp", 0}, {"KnockBack", 1}, {"Stickwar", 2})
TF_ENUM_NAMES(tf::game::DamageText::Direction, {"Up", 0}, {"Down", 1})
