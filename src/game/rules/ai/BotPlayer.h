#pragma once
// BotPlayer: plays the player's side in harness runs, on the player's Team object, through the same actions
// a tap reaches (GameManager.SpawnUnit, Team.UpgradeAge, the spell, GameManager.PerformResearch,
// Team.BuyTowerBlock, Team.BuyTurret, Team.SellTurret). Every `thinkInterval` seconds of game time it
// evolves when it can, casts against a crowd, researches the age's unit unlock, keeps its spawn queue filled
// with a mix that leans towards the counters of what the enemy fields (Infantry beats Support, Support beats
// AntiArmor, AntiArmor beats Armor, Armor beats Infantry), then spends what is left above its reserves on
// tower blocks, turrets and research. Its character (the profile) is data: data/ai/bots.json.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/core/GlobalVariables.h"

namespace tf::game {

class GameManager;
class Team;
class TurretUnit;

class BotPlayer : public Component {
    TF_COMPONENT(BotPlayer, Component)
public:
    using UnitType = GlobalVariables::UnitType;
    static constexpr int kUnitTypes = 5; // Support, Infantry, AntiArmor, Armor, Special

    // --- The profile (designer values) ---
    float thinkInterval = 0.5f; // seconds of game time between two decisions
    // Wanted share of each unit type (Support, Infantry, AntiArmor, Armor, Special); 0 never buys the type
    // unless it counters the enemy.
    std::vector<float> mix = {0.2f, 0.4f, 0.2f, 0.2f, 0};
    float counterWeight = 0.5f; // how strongly the mix follows the counters of the enemy's field units
    int maxQueue = 2;           // units waiting in the spawn queue at most
    float maxSaveSeconds = 8;   // saving for an expensive unit this long, then the cheapest one will do
    std::vector<std::string> researchOrder; // research lines by field name, first first
    // With `reservesGrowWithAge` the gold reserves are first-age gold and grow with the price of the current
    // age's Infantry, so that a reserve keeps back the same number of front-line units in every age.
    bool reservesGrowWithAge = false;
    int researchGoldReserve = 150; // gold kept back when researching
    bool unlockResearch = true;    // research the current age's unit unlock
    int towerBlocks = 0;           // tower blocks wanted
    int turretGoldReserve = 150;   // gold kept back when buying blocks and turrets
    int spellMinEnemyUnits = 4;    // enemy units on the field before the spell is cast
    float spellRetrySeconds = 5;   // seconds between two casting attempts
    // Enemy units this close to our own base (world units) are a siege: the spell is then cast without
    // keeping the XP reserve, as soon as `siegeMinEnemyUnits` of them stand there. 0: never.
    float siegeDistance = 0;
    int siegeMinEnemyUnits = 3;
    // With this many times a Special's price in gold (and room for it), the next unit is a Special: once the
    // population cap binds, gold buys most per place in the Specials. 0: never.
    float specialGoldFactor = 0;
    // XP kept after a cast, as a share of the next evolution's price (0: cast whenever the XP allows), so
    // that spells do not keep the side from evolving.
    float spellXPReserve = 0;
    bool evolve = true; // evolve as soon as the XP allows

    // A style of play is a population of players: with a population, each match draws one of these profiles
    // (template names, with their shares) and that profile plays; the style's own values above are then
    // unused. Profiles named here hold no population of their own.
    struct Share {
        std::string profile;
        float share = 0;
        void VisitFields(FieldVisitor& v);
    };
    std::vector<Share> population;
    std::string profileName; // run-time: the template whose profile plays this match

    // --- Run-time state ---
    Ref<Team> team; // the Team on the same object
    double nextThinkTime = 0;
    double savingSince = -1; // game time since which the wanted unit has been unaffordable (-1: not saving)
    double lastSpellTry = -1e9;

    void VisitFields(FieldVisitor& v) override;

    void Awake() override;
    void Update() override;

    // One round of decisions.
    void Think();
    // The unit type the bot wants next: the largest shortfall against the wanted mix, leaning towards the
    // counters of `enemyCounts`, among the types allowed (unlocked, with a template). `ownCounts` are the
    // living and queued units by type. Answers -1 when no type is allowed.
    static int ChooseUnitType(const std::vector<float>& mix, float counterWeight,
                              const std::array<int, kUnitTypes>& ownCounts,
                              const std::array<int, kUnitTypes>& enemyCounts,
                              const std::array<bool, kUnitTypes>& allowed);
    // The type that takes the counter bonus against `type` (Special: none, -1).
    static int CounterOf(UnitType type);

    // The profile that plays the match of `seed`: the shares are laid out along [0, 1) in order and the seed
    // picks the point frac(seed x golden ratio), so that consecutive seeds spread evenly over the shares
    // (twenty seeds sample a population of quarters within a seed of each). Empty when `population` is
    // empty or all its shares are 0.
    static std::string DrawProfile(const std::vector<Share>& population, uint64_t seed);

    // Checks the profile: five mix weights from 0 (not all 0), known research lines, positive think interval.
    // Throws DataError naming `file` and the field under `path`.
    void Validate(const std::string& file, const std::string& path) const;

private:
    void TryEvolve();
    void TryCast();
    void TryUnlock();
    void QueueUnits();
    void TryTurrets();
    void TryResearch();
    GameManager* Game() const;
    // The most expensive turret of the current age that costs at most `budget`.
    TurretUnit* BestTurret(int budget) const;
    // A first-age gold amount in the current age's gold (by the Infantry price).
    int AgeGold(int firstAgeGold) const;
    // Enemy units within `siegeDistance` of our base.
    int EnemiesAtOurBase() const;
};

} // namespace tf::game
