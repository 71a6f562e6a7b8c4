/*
 * Describes the data fields of an AI event and rejects values that break its rules. VisitFields
 * holds the per-field ranges, while Validate covers what needs several fields, a whole list or the
 * height of the tower column. A broken rule throws a DataError that names the exact entry, and Num
 * keeps the numbers in it short.
 */
#include "game/rules/ai/AIEvent.h"

#include "engine/core/DataError.h"
#include "game/rules/core/DataRanges.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

namespace {
// Rounding slack when weights written as decimals are summed.
constexpr float kWeightSlack = 1e-4f;

std::string Num(float f) {
    std::string s = std::to_string(f);
    // std::to_string writes six decimals, so 2.500000 becomes 2.5, and 10.000000 becomes 10 once
    // the bare point goes too.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
} // namespace

void AIEvent::VisitFields(FieldVisitor& v) {
    v("duration", duration, Range::From(0).Says("seconds from 0"));
    v("unitsMin", unitsMin, Range::Above(0).Says("seconds above 0"));
    v("unitsMax", unitsMax, ranges::kCount);
    v("spell", spell);
    v("spawnableUnits", spawnableUnits);
    v("turrets", turrets);
}

void AIEvent::Validate(const std::string& file, const std::string& path, int maxSpot) const {
    using UnitType = GlobalVariables::UnitType;
    if (unitsMax < unitsMin)
        throw DataError(file, path + "/unitsMax", "at least unitsMin (" + Num(unitsMin) + ")", Num(unitsMax));
    float sum = 0;
    for (size_t i = 0; i < spawnableUnits.size(); ++i) {
        const AIUnit& u = spawnableUnits[i];
        std::string at = path + "/spawnableUnits/" + std::to_string(i);
        if (static_cast<int>(u.unitType) > static_cast<int>(UnitType::Special))
            throw DataError(file, at + "/unitType", "Support, Infantry, AntiArmor, Armor or Special",
                            EnumName(u.unitType));
        sum += u.ratio;
    }
    // A sum below 1 passes; only an excess beyond the rounding slack is refused.
    if (sum > 1 + kWeightSlack)
        throw DataError(file, path + "/spawnableUnits", "weights adding up to at most 1", Num(sum));
    for (size_t i = 0; i < turrets.size(); ++i) {
        const AITurret& t = turrets[i];
        std::string at = path + "/turrets/" + std::to_string(i);
        // With maxSpot 0 the column height is unknown, so only the lower bound applies.
        if (t.spot < 1 || (maxSpot > 0 && t.spot > maxSpot))
            throw DataError(file, at + "/spot",
                            maxSpot > 0 ? "a tower block from 1 to " + std::to_string(maxSpot)
                                        : "a tower block from 1",
                            std::to_string(t.spot));
        // A Sell entry passes without a turret, since its spot alone says what to sell.
        if (t.action == AITurret::Action::Buy && !t.turret)
            throw DataError(file, at + "/turret", "a turret template (\"@Name#TurretUnit\")", "none");
    }
}

} // namespace tf::game
