#pragma once
// BaseSpell: the component on a spell object, created by a cast under the team's WorldSpellHandler. It keeps
// the span of the cast, the casting team and the units its damage has killed. By default it plays its bonus
// sound when it starts and removes its object after spellLifetime seconds; the kinds add what the spell does.
#include <string>

#include "engine/audiocomp/AudioClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace tf::game {

class BaseUnit;
class Team;

// The kind of a spell object, set in its template, so that listeners can tell spells apart without knowing
// their classes (the achievements count death beams).
enum class SpellType : int {
    None = 0,
    MeteorShower = 1,
    ArrowRain = 2,
    FireballShower = 3,
    ThunderStorm = 4,
    ArtilleryBarrage = 5,
    BomberPlane = 6,
    DeathBeam = 7
};

class BaseSpell : public Component {
    TF_COMPONENT(BaseSpell, Component)
public:
    float spellLifetime = 0;       // seconds from the start until the spell object removes itself
    AudioClipRef bonusSoundEffect; // optional; played when the spell object starts
    Ref<GameObject> particle;      // template of the falling particle (a WorldSpellParticle)
    Vec3 min{};                    // world position of the handler's minSpawnPoint at cast time
    Vec3 max{};                    // world position of the handler's maxSpawnPoint at cast time
    int unitsKilled = 0;           // units killed by this cast
    Ref<Team> ourTeam;             // casting team
    SpellType spellType = SpellType::None;

    void VisitFields(FieldVisitor& v) override;

    // Bonus sound, and removal after spellLifetime seconds.
    void Start() override;
    // Stores the span and the casting team.
    virtual void Setup(Vec3 minSpawn, Vec3 maxSpawn, Team* newTeam);
    // Called by whatever this spell's damage killed: counts it and tells the team's WorldSpellHandler.
    virtual void KilledAUnit(BaseUnit* unitKilled);

    int UnitsKilled() const { return unitsKilled; }
    Team* GetTeam() const;
    // The casting team is the AI (false without a team).
    bool CasterIsAI() const;
};

} // namespace tf::game

TF_ENUM_NAMES(tf::game::SpellType, {"None", 0}, {"MeteorShower", 1}, {"ArrowRain", 2}, {"FireballShower", 3},
              {"ThunderStorm", 4}, {"ArtilleryBarrage", 5}, {"BomberPlane", 6}, {"DeathBeam", 7})
