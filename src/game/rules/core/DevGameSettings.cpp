/*
 * Supplies match rules from the scene when nothing has set them yet, and announces the sound
 * templates. Everything happens in Awake, which reads the settingsSet flag of the shared
 * GameSettings to decide whether to copy. Code that reads those rules must therefore run after it.
 */
#include "game/rules/core/DevGameSettings.h"

#include "engine/core/GameObject.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameSettings.h"
#include "game/rules/core/SoundCues.h"

namespace tf::game {

TF_DEFINE_COMPONENT(DevGameSettings)

void DevGameSettings::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("difficulty", difficulty);
    v("allowFreeAgeUp", allowFreeAgeUp);
    v("allowFreeSpellCast", allowFreeSpellCast);
    v("allowNoCDSpellCast", allowNoCDSpellCast);
    v("autoUnlockUnits", autoUnlockUnits);
    v("allowFreeTowerBuild", allowFreeTowerBuild);
    v("allowFreeTurretBuild", allowFreeTurretBuild);
    v("showTutorial", showTutorial);
    v("bonusGold", bonusGold, ranges::kBonusGold);
    v("developerKeys", developerKeys);
    v("worldSoundEffect", worldSoundEffect);
    v("UISoundEffect", UISoundEffect);
}

void DevGameSettings::Awake() {
    GameSettings* settings = GameSettings::Instance();
    // When settingsSet is true nothing here is copied, so the rules already chosen win over the
    // scene's. The flag itself is only read, not changed.
    if (settings && !settings->settingsSet) {
        // The match scene was started without the menu: take this scene's rules.
        settings->allowFreeAgeUp = allowFreeAgeUp;
        settings->allowFreeSpellCast = allowFreeSpellCast;
        settings->allowNoCDSpellCast = allowNoCDSpellCast;
        settings->autoUnlockUnits = autoUnlockUnits;
        settings->allowFreeTowerBuild = allowFreeTowerBuild;
        settings->allowFreeTurretBuild = allowFreeTurretBuild;
        settings->showTutorial = showTutorial;
        settings->bonusGold = bonusGold;
        settings->isDevMode = developerKeys;
        // Difficulty goes through GlobalVariables rather than a settings field, but under the same
        // condition as the other rules.
        GlobalVariables::SetDifficulty(difficulty);
    }
    // Outside the condition on purpose: the templates belong to this scene and are needed
    // whichever rules apply, even without a GameSettings instance.
    SoundCues::DidHandOverSoundTemplates().Raise(worldSoundEffect.Get(), UISoundEffect.Get());
}

} // namespace tf::game
