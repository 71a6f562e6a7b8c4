#pragma once
// DevGameSettings: match rules for a match scene started on its own (without the main menu). When created,
// it copies its rules and difficulty into GameSettings unless the menu has set them in this run; in every
// case it hands its two sound-player templates over (SoundCues::DidHandOverSoundTemplates; the sound
// effects listen).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class DevGameSettings : public Component {
    TF_COMPONENT(DevGameSettings, Component)
public:
    GlobalVariables::Difficulty difficulty = GlobalVariables::Difficulty::Easy;
    bool allowFreeAgeUp = false;
    bool allowFreeSpellCast = false;
    bool allowNoCDSpellCast = false;
    bool autoUnlockUnits = false;
    bool allowFreeTowerBuild = false;
    bool allowFreeTurretBuild = false;
    bool showTutorial = false;
    int bonusGold = 0;
    bool developerKeys = false;       // a match started on its own is a developer's: the developer keys work
    Ref<GameObject> worldSoundEffect; // template of the battlefield sound player
    Ref<GameObject> UISoundEffect;    // template of the interface sound player

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
};

} // namespace tf::game
