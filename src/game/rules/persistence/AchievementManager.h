#pragma once
// AchievementManager: listens to the player's side and to both bases during a match, decides when an
// achievement is earned, records it once and for all in the store, reports it to the game service when the
// player is signed in, and otherwise asks for the in-game banner (didAskBanner; the interface's
// AchievementDisplay shows it). A report the service refuses or never answers also asks for the banner, once
// its answer (or its failure) arrives: an earned achievement is never left unannounced.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"
#include "game/rules/core/Team.h"
#include "game/rules/persistence/Achievements.h"

namespace tf::game {

class BaseSpell;
class BaseUnit;
class DoorUnit;
class GameManager;
class SaveManager;
class Spell;
class StatsHandler;
class Unit;
class Upgrade;

class AchievementManager : public Component {
    TF_COMPONENT(AchievementManager, Component)
public:
    using Achievement = Achievements::Achievement;
    using DidAskBanner = Event<const Achievement&>;

    Ref<GameManager> gameManager;
    Ref<Achievements> achievements; // on the same scene object
    Ref<SaveManager> saveManager;
    Ref<StatsHandler> statsHandler; // on the same scene object
    int spellsCast = 0;
    int bigLaserSpellCast = 0;
    int upgradesBought = 0;
    int upgradesMaxedOut = 0;
    int TotalUpgrades = 11;
    DidAskBanner didAskBanner; // an earned achievement the game service did not announce

    void VisitFields(FieldVisitor& v) override;
    static void DeclareOperations(OpTable<AchievementManager>& t);
    void Awake() override;
    void Start() override;

    void PostAchievement(const Achievement& achievement);
    // Reports full progress when signed in. Answers true when a report went out; its outcome arrives later: a
    // refused or lost report then asks for the banner.
    bool PostSocialPlatformAchievement(const std::string& achievementID);
    void CheckDamageAchievements(int damageDealt);
    void GeneralDefeated(GlobalVariables::AIOpponent general);

    // Listeners.
    void PlayerUnitSpawn(Unit* unitSpawned);
    void CheckUnitKillAchievements(BaseUnit* deadUnit, BaseUnit* killerUnit);
    void UnitKilledBySpell(BaseSpell* killerSpell, BaseUnit* unit);
    void GetPlaneAchievement();
    void GameOverVictory(DoorUnit* doorUnit);
    void GameOverLoss(DoorUnit* doorUnit) {}
    void BoughtTowerPost(BuyTowerBlockResult result, Team* team);
    void BoughtUpgrade(PerformResearchResult result, Team* team, Upgrade* upgrade);
    void CastSpell(CastSpellResult result, Team* team, Spell* spell);
    void CheckDifficultyAchievements();
    void CheckVictoryAchievements();

    // Identifiers reported to the game service this run, in order (harness dumps).
    const std::vector<std::string>& Reported() const { return reported_; }

private:
    Team* Player() const;
    Team* AI() const;
    Achievements* Records() const { return achievements.Get(); }
    std::vector<std::string> reported_;
};

} // namespace tf::game
