/*
 * Plays a team by itself: at fixed intervals it evolves, casts, researches, queues units and
 * builds turrets, using the Team and GameManager calls. Update keeps the clock and Think runs the
 * decisions in a fixed order, in which earlier ones have first claim on gold and experience.
 * Nothing is planned ahead; each step looks at the current state and tries again at the next
 * think. Apart from the tuning fields, the bot remembers only when it thinks next, since when it
 * has been saving and when it last tried a spell.
 */
#include "game/rules/ai/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataError.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/rules/core/AgeManager.h"
#include "game/rules/core/Army.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/core/Upgrade.h"
#include "game/rules/core/UpgradeManager.h"
#include "game/rules/spells/Spell.h"
#include "game/rules/spells/WorldSpellHandler.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"
#include "game/rules/units/DoorUnit.h"
#include "game/rules/units/Unit.h"

namespace tf::game {

TF_DEFINE_COMPONENT(BotPlayer)

namespace {
using UnitType = GlobalVariables::UnitType;

const Unit* TemplateUnit(const GameManager& gm, UnitType type, int age) {
    const GameObject* t = gm.GetUnitPrefab(type, age);
    return t ? t->GetComponent<Unit>() : nullptr;
}

// Counts living units per type. Types outside the five buyable ones are left out, so they add
// nothing to the crowd in TryCast or to the army balance in QueueUnits.
std::array<int, BotPlayer::kUnitTypes> CountByType(const std::vector<Ref<Unit>>& units) {
    std::array<int, BotPlayer::kUnitTypes> counts{};
    for (const auto& r : units)
        if (const Unit* u = r.Get(); u && !u->isDead) {
            int k = static_cast<int>(u->ourUnitType);
            if (k >= 0 && k < BotPlayer::kUnitTypes) ++counts[static_cast<size_t>(k)];
        }
    return counts;
}
} // namespace

void BotPlayer::Share::VisitFields(FieldVisitor& v) {
    v("profile", profile);
    v("share", share, Range::From(0).Says("a share from 0"));
}

void BotPlayer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v("thinkInterval", thinkInterval, Range::Above(0).Says("seconds above 0"));
    v("mix", mix, Range::From(0).Says("a weight from 0"));
    v("counterWeight", counterWeight, ranges::kFactor);
    v("maxQueue", maxQueue, ranges::kCount);
    v("maxSaveSeconds", maxSaveSeconds, ranges::kSeconds);
    v("researchOrder", researchOrder);
    v("researchGoldReserve", researchGoldReserve, ranges::kGold);
    v("unlockResearch", unlockResearch);
    v("towerBlocks", towerBlocks, ranges::kCount);
    v("turretGoldReserve", turretGoldReserve, ranges::kGold);
    v("spellMinEnemyUnits", spellMinEnemyUnits, ranges::kCount);
    v("spellRetrySeconds", spellRetrySeconds, ranges::kSeconds);
    v("spellXPReserve", spellXPReserve, Range::From(0).Says("a share from 0"));
    v("reservesGrowWithAge", reservesGrowWithAge);
    v("siegeDistance", siegeDistance, Range::From(0).Says("a distance from 0"));
    v("siegeMinEnemyUnits", siegeMinEnemyUnits);
    v("specialGoldFactor", specialGoldFactor, Range::From(0).Says("a factor from 0"));
    v("evolve", evolve);
    v("population", population);
    v("profileName", profileName);
    // From here on the fields are running state, written by the bot itself in Awake and while it
    // plays.
    v("team", team);
    v("nextThinkTime", nextThinkTime);
    v("savingSince", savingSince);
    v("lastSpellTry", lastSpellTry);
}

void BotPlayer::Awake() {
    team = GetComponent<Team>();
}

void BotPlayer::Update() {
    Team* t = team.Get();
    if (!t || GlobalVariables::gamePaused || !t->isFighting) return;
    if (Time::GameTime() < nextThinkTime) return;
    // Counted from now, not from the missed deadline: with an interval of 0.5, a think due at 10.0
    // that runs at 10.02 is followed by one at 10.52. After a pause there is one think, not a
    // burst of late ones.
    nextThinkTime = Time::GameTime() + thinkInterval;
    Think();
}

GameManager* BotPlayer::Game() const {
    const Team* t = team.Get();
    return t ? t->gameManager.Get() : nullptr;
}

void BotPlayer::Think() {
    // The steps below dereference the team, and several of them the GameManager, without testing
    // again, so they rely on this guard.
    if (!team || !Game()) return;
    // Evolving and casting share the experience, so evolving goes first. The other four share the
    // gold: the unit unlock comes before the queue, and turrets and research get what the queue
    // leaves.
    TryEvolve();
    TryCast();
    TryUnlock();
    QueueUnits();
    TryTurrets();
    TryResearch();
}

void BotPlayer::TryEvolve() {
    Team& t = *team;
    const AgeManager* ages = t.ageManager.Get();
    // The empty list and the last age are ruled out before NextEvolution is asked for.
    if (!evolve || !ages || ages->evolutions.empty() || ages->AtMaxAge()) return;
    if (t.CurrentXP() >= ages->NextEvolution().ExpCost()) t.UpgradeAge();
}

// Casts when the enemy army is large enough or when enough enemies stand at our base. The retry
// delay, cooldown and price hold in both cases; the experience reserve is dropped in a siege.
void BotPlayer::TryCast() {
    Team& t = *team;
    const Team* enemy = t.opposingTeam.Get();
    const Army* enemyArmy = enemy ? enemy->army.Get() : nullptr;
    if (!enemyArmy) return;
    int crowd = 0;
    for (int c : CountByType(enemyArmy->units))
        crowd += c;
    // A siegeDistance of 0 turns the siege rule off.
    bool siege = siegeDistance > 0 && EnemiesAtOurBase() >= siegeMinEnemyUnits;
    if ((crowd < spellMinEnemyUnits && !siege) || Time::GameTime() - lastSpellTry < spellRetrySeconds) return;
    const Spell* spell = t.CurrentSpell();
    if (!spell || spell->IsOnCooldown() || spell->ExpCost() > t.CurrentXP()) return;
    const AgeManager* ages = t.ageManager.Get();
    // Keeps a share of the next evolution's price. With a price of 1000 and a reserve of 0.5, a
    // spell for 200 waits at 650 experience, which would leave 450, and goes at 700. Once the last
    // age is reached, or with evolving off, there is nothing to save for.
    if (!siege && evolve && spellXPReserve > 0 && ages && !ages->evolutions.empty() && !ages->AtMaxAge() &&
        static_cast<float>(t.CurrentXP() - spell->ExpCost()) <
            spellXPReserve * static_cast<float>(ages->NextEvolution().ExpCost()))
        return;
    // Set before the cast and whatever its outcome, so a refused cast also waits
    // spellRetrySeconds.
    lastSpellTry = Time::GameTime();
    t.CastCurrentSpell();
}

// Measures along x only and to both sides of the base; a unit exactly siegeDistance away counts.
// Unlike CountByType, it includes living units of every type.
int BotPlayer::EnemiesAtOurBase() const {
    const Team& t = *team;
    const DoorUnit* base = t.spawnBase.Get();
    const Team* enemy = t.opposingTeam.Get();
    const Army* enemyArmy = enemy ? enemy->army.Get() : nullptr;
    if (!base || !enemyArmy) return 0;
    float baseX = base->transform().position().x;
    int near = 0;
    for (const auto& r : enemyArmy->units)
        if (const Unit* u = r.Get();
            u && !u->isDead && std::abs(u->transform().position().x - baseX) <= siegeDistance)
            ++near;
    return near;
}

// Scales a first-age gold amount by the price of Infantry, so reserves keep their weight as prices
// rise. A reserve of 200 becomes 800 when Infantry goes from 10 to 40. When scaling is off, or a
// price is missing or the first one is not above 0, the amount stays as it is.
int BotPlayer::AgeGold(int firstAgeGold) const {
    const GameManager* gm = Game();
    const Unit* first = gm ? TemplateUnit(*gm, UnitType::Infantry, 1) : nullptr;
    const Unit* now = gm ? TemplateUnit(*gm, UnitType::Infantry, team->CurrentAge()) : nullptr;
    if (!reservesGrowWithAge || !first || !now || first->cost <= 0) return firstAgeGold;
    // Multiplied before dividing to keep the fraction until the end, and in long long because the
    // product can exceed an int.
    return static_cast<int>(static_cast<long long>(firstAgeGold) * now->cost / first->cost);
}

void BotPlayer::TryUnlock() {
    Team& t = *team;
    UpgradeManager* research = t.upgradeManager.Get();
    Upgrade* unlock = research && unlockResearch ? research->CurrentAgeUnitUnlockUpgrade() : nullptr;
    if (!unlock || unlock->AtMaxLevel()) return;
    // An unlock for 400 with a reserve of 100 waits for 500 gold. Waiting holds nothing back:
    // QueueUnits may spend the same gold in this very think.
    if (t.CurrentGold() >= unlock->NextUpgradeCost() + AgeGold(researchGoldReserve))
        Game()->PerformResearch(*unlock);
}

// Takes an enemy's type and answers the type to send against it, or -1 for Special, which has no
// counter.
int BotPlayer::CounterOf(UnitType type) {
    switch (type) {
    case UnitType::Support:
        return static_cast<int>(UnitType::Infantry);
    case UnitType::Infantry:
        return static_cast<int>(UnitType::Armor);
    case UnitType::AntiArmor:
        return static_cast<int>(UnitType::Support);
    case UnitType::Armor:
        return static_cast<int>(UnitType::AntiArmor);
    default:
        return -1;
    }
}

// Turns mix and enemy army into a wanted share per type, then picks the allowed type furthest
// below its share. With a mix of 1 Support to 3 Infantry, no enemies and 2 Infantry owned, Support
// scores 0.25 * 3 - 0 = 0.75 and Infantry 0.75 * 3 - 2 = 0.25, so Support is bought. Answers -1
// when no allowed type has a share.
int BotPlayer::ChooseUnitType(const std::vector<float>& mix, float counterWeight,
                              const std::array<int, kUnitTypes>& ownCounts,
                              const std::array<int, kUnitTypes>& enemyCounts,
                              const std::array<bool, kUnitTypes>& allowed) {
    std::array<float, kUnitTypes> want{};
    float mixSum = 0;
    for (int k = 0; k < kUnitTypes; ++k)
        mixSum += k < static_cast<int>(mix.size()) ? mix[static_cast<size_t>(k)] : 0.0f;
    for (int k = 0; k < kUnitTypes; ++k)
        want[static_cast<size_t>(k)] =
            mixSum > 0 && k < static_cast<int>(mix.size()) ? mix[static_cast<size_t>(k)] / mixSum : 0.0f;
    int enemyTotal = 0;
    for (int c : enemyCounts)
        enemyTotal += c;
    // Adds counterWeight, split by the enemy's make-up: at weight 1, 3 Infantry and 1 Armor add
    // 0.75 to Armor and 0.25 to AntiArmor. The shares may then exceed 1 in total, and a type with
    // no weight in the mix can still be chosen. Without enemies the division would be by zero.
    if (enemyTotal > 0)
        for (int k = 0; k < kUnitTypes; ++k) {
            int counter = CounterOf(static_cast<UnitType>(k));
            if (counter >= 0)
                want[static_cast<size_t>(counter)] +=
                    counterWeight * static_cast<float>(enemyCounts[static_cast<size_t>(k)]) /
                    static_cast<float>(enemyTotal);
        }
    int ownTotal = 0;
    for (int c : ownCounts)
        ownTotal += c;
    int best = -1;
    float bestScore = 0;
    for (int k = 0; k < kUnitTypes; ++k) {
        if (!allowed[static_cast<size_t>(k)] || want[static_cast<size_t>(k)] <= 0) continue;
        // Shortfall of this type if one more unit were bought.
        float score = want[static_cast<size_t>(k)] * static_cast<float>(ownTotal + 1) -
                      static_cast<float>(ownCounts[static_cast<size_t>(k)]);
        // Scores can be negative when the only allowed type is already over its share, so the
        // first candidate is taken whatever its score. Ties stay with the lower type number.
        if (best < 0 || score > bestScore) {
            best = k;
            bestScore = score;
        }
    }
    return best;
}

void BotPlayer::QueueUnits() {
    Team& t = *team;
    GameManager& gm = *Game();
    Army* army = t.army.Get();
    const Team* enemy = t.opposingTeam.Get();
    if (!army) return;
    UpgradeManager* research = t.upgradeManager.Get();
    std::array<int, kUnitTypes> enemyCounts{};
    if (const Army* enemyArmy = enemy ? enemy->army.Get() : nullptr)
        enemyCounts = CountByType(enemyArmy->units);
    // Each pass queues at most one unit and then looks at everything afresh, since queueing
    // changes gold, free places and the army's balance. The enemy is counted once, as our queue
    // does not alter it.
    for (int guard = 0; guard < maxQueue; ++guard) {
        if (static_cast<int>(army->spawnQueue.size()) >= maxQueue) return;
        std::array<int, kUnitTypes> own = CountByType(army->units);
        // Queued units count as owned; otherwise each pass would see the same shortfall and choose
        // the same type.
        for (const auto& q : army->spawnQueue)
            if (const Unit* u = q.Get()) {
                int k = static_cast<int>(u->ourUnitType);
                if (k >= 0 && k < kUnitTypes) ++own[static_cast<size_t>(k)];
            }
        std::array<const Unit*, kUnitTypes> templates{};
        std::array<bool, kUnitTypes> unlocked{};
        std::array<bool, kUnitTypes> allowed{};
        const Unit* cheapest = nullptr;
        for (int k = 0; k < kUnitTypes; ++k) {
            const size_t i = static_cast<size_t>(k);
            const Unit* u = templates[i] = TemplateUnit(gm, static_cast<UnitType>(k), t.CurrentAge());
            // Unlocked implies that the template exists, so the code below may read a unit's price
            // and size without a null test. Without an UpgradeManager no type counts as locked.
            unlocked[i] = u && !(research && research->UnitTypeIsCurrentlyLocked(static_cast<UnitType>(k)));
            allowed[i] = unlocked[i] && u->populationSpace <= army->AvailablePopulationSpace();
            // The cheapest unit is sought among all allowed types, including those the mix gives
            // no weight.
            if (allowed[i] && u->cost <= t.CurrentGold() && (!cheapest || u->cost < cheapest->cost))
                cheapest = u;
        }
        int k = ChooseUnitType(mix, counterWeight, own, enemyCounts, allowed);
        // Rich: the population cap binds, so the freed places wait for a Special.
        const size_t specialIndex = static_cast<size_t>(UnitType::Special);
        const Unit* special = templates[specialIndex];
        // With a factor of 3 and a Special costing 1000, this applies from 3000 gold and overrides
        // the choice above. If the Special does not fit, nothing is queued, because smaller units
        // would take up the places as they come free.
        if (specialGoldFactor > 0 && unlocked[specialIndex] &&
            static_cast<float>(t.CurrentGold()) >= specialGoldFactor * static_cast<float>(special->cost)) {
            if (special->populationSpace > army->AvailablePopulationSpace()) return;
            k = static_cast<int>(UnitType::Special);
        }
        if (k < 0) return;
        const Unit* wanted = templates[static_cast<size_t>(k)];
        UnitType type = static_cast<UnitType>(k);
        if (wanted->cost > t.CurrentGold()) {
            // Save for it a while, then make do with the cheapest unit in reach.
            if (savingSince < 0) savingSince = Time::GameTime();
            // With maxSaveSeconds 10 and saving begun at 50, nothing is bought until 60; after
            // that the cheapest affordable unit takes the place. If none is affordable, the wait
            // goes on.
            if (Time::GameTime() - savingSince < maxSaveSeconds || !cheapest) return;
            type = cheapest->ourUnitType;
        }
        if (gm.SpawnUnit(type) != QueueUnitResult::SuccessfullyQueued) return;
        // A negative value means not saving. Only a successful purchase resets it, so the clock
        // runs on even if the wanted type changes meanwhile.
        savingSince = -1;
    }
}

// Price stands for quality: the dearest turret of the current age within the budget wins, and the
// first one on a tie. Null when none is affordable.
TurretUnit* BotPlayer::BestTurret(int budget) const {
    TurretUnit* best = nullptr;
    for (GameObject* t : Game()->GetTurretPrefabs(team->CurrentAge()))
        if (TurretUnit* turret = t ? t->GetComponent<TurretUnit>() : nullptr)
            if (turret->Cost() <= budget && (!best || turret->Cost() > best->Cost())) best = turret;
    return best;
}

// Does at most one thing per think: add a block, fill an empty one, or replace one turret. Gold is
// read once at the start, so a second purchase would work with an outdated budget.
void BotPlayer::TryTurrets() {
    Team& t = *team;
    TurretManager* towers = t.turretManager.Get();
    if (!towers || towerBlocks <= 0) return;
    int budget = t.CurrentGold() - AgeGold(turretGoldReserve);
    if (towers->towerHeight < towerBlocks && !towers->AtMaxTowers()) {
        const TowerExpansion* next = towers->NextTowerExpansion();
        // A block that is still too dear does not end the step; the gold may yet do for a turret
        // on an existing block.
        if (next && next->GoldCost() <= budget) {
            t.BuyTowerBlock();
            return;
        }
    }
    std::vector<TowerBlock*> empty = towers->EmptyTowers();
    if (!empty.empty()) {
        if (TurretUnit* best = BestTurret(budget)) t.BuyTurret(best, empty.front());
        // Returns even if no turret was affordable, so replacing starts only when every block is
        // filled.
        return;
    }
    // Replace a turret of an earlier age by the best one of this age, when the refund and the gold allow.
    for (TowerBlock* block : towers->FilledTowers()) {
        const TurretUnit* mounted = block->turret.Get();
        // The refund counts towards the price: a budget of 300 and a refund of 200 reach turrets
        // up to 500. Only a strictly dearer turret replaces the old one, which keeps equal ones
        // from being swapped back and forth.
        TurretUnit* best = BestTurret(budget + (mounted ? mounted->SellRefundGold() : 0));
        if (!mounted || !best || best->Cost() <= mounted->Cost()) continue;
        // Selling comes first, as it empties the block and brings in the refund the budget relied
        // on. The mounted turret must not be read after this.
        t.SellTurret(block);
        t.BuyTurret(best, block);
        return;
    }
}

void BotPlayer::TryResearch() {
    Team& t = *team;
    UpgradeManager* research = t.upgradeManager.Get();
    if (!research) return;
    for (const std::string& name : researchOrder) {
        Upgrade* line = research->UpgradeByName(name);
        // Unknown and finished lines are skipped. The first unfinished one holds up all later
        // ones, even if those would be affordable.
        if (!line || line->AtMaxLevel()) continue;
        if (t.CurrentGold() >= line->NextUpgradeCost() + AgeGold(researchGoldReserve))
            Game()->PerformResearch(*line);
        return; // one line at a time, in order
    }
}

// Draws an entry with a chance in proportion to its share, the same one for the same seed.
// Multiples of the golden ratio, taken modulo 1, spread consecutive seeds evenly. With shares 1, 1
// and 2, seed 1 gives 0.618 * 4 = 2.47 and thus the third entry, seed 2 gives 0.236 * 4 = 0.94 and
// the first. Answers an empty string when no share is above 0.
std::string BotPlayer::DrawProfile(const std::vector<Share>& population, uint64_t seed) {
    double total = 0;
    for (const Share& s : population)
        total += std::max(0.0f, s.share);
    if (total <= 0) return {};
    constexpr double kGoldenRatio = 0.61803398874989484820;
    // The seed's low bits suffice; the product stays exact in a double below 2^53.
    double point = std::fmod(static_cast<double>(seed % (uint64_t{1} << 32)) * kGoldenRatio, 1.0) * total;
    for (const Share& s : population) {
        point -= std::max(0.0f, s.share);
        // The strict comparison passes over entries with share 0, even at point 0.
        if (point < 0) return s.profile;
    }
    for (auto it = population.rbegin(); it != population.rend(); ++it)
        if (it->share > 0) return it->profile; // rounding at the very end of the range
    return {};
}

void BotPlayer::Validate(const std::string& file, const std::string& path) const {
    float shareSum = 0;
    for (size_t i = 0; i < population.size(); ++i) {
        const std::string at = path + "/population/" + std::to_string(i);
        // Only an empty name is caught here; a name without a template shows up in AttachBot when
        // it is drawn.
        if (population[i].profile.empty())
            throw DataError(file, at + "/profile", "a bot template's name", "\"\"");
        shareSum += population[i].share;
    }
    if (!population.empty() && shareSum <= 0)
        throw DataError(file, path + "/population", "at least one share above 0", "all 0");
    if (mix.size() != kUnitTypes)
        throw DataError(file, path + "/mix", "5 weights (Support, Infantry, AntiArmor, Armor, Special)",
                        std::to_string(mix.size()) + " entries");
    float sum = 0;
    for (float weight : mix)
        sum += weight;
    // The weights need not add up to 1, since ChooseUnitType divides by their sum, but that sum
    // has to be above 0.
    if (sum <= 0) throw DataError(file, path + "/mix", "at least one weight above 0", "all 0");
    const std::vector<std::string>& names = UpgradeManager::UpgradeNames();
    // TryResearch silently skips names it cannot find, so a misspelt one has to be reported here.
    for (size_t i = 0; i < researchOrder.size(); ++i)
        if (std::find(names.begin(), names.end(), researchOrder[i]) == names.end())
            throw DataError(file, path + "/researchOrder/" + std::to_string(i),
                            "a research line's field name", "\"" + researchOrder[i] + "\"");
}

} // namespace tf::game
