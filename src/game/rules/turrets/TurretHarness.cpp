/*
 * Lets the headless harness buy and sell on the player's tower and read the columns of both sides.
 * An action first resolves its arguments to objects, then adds a temporary listener to the
 * matching Team delegate, makes the request and removes the listener. The Team call's outcome
 * reaches the action only through that listener, so the delegate has to fire before the call
 * returns. The dump provider walks from side to column to block to turret and only reads.
 */
#include "game/rules/turrets/TurretHarness.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/harness/ActionRegistry.h"
#include "engine/harness/StateDump.h"
#include "game/rules/core/GameManager.h"
#include "game/rules/core/Team.h"
#include "game/rules/turrets/TowerBlock.h"
#include "game/rules/turrets/TurretManager.h"
#include "game/rules/turrets/TurretUnit.h"

namespace tf::game {

using nlohmann::json;

namespace {
const char* kNoMatch = "NoMatchRunning";
const char* kNoSuchTurret = "NoSuchTurret";
const char* kNoSuchSlot = "NoSuchSlot";

// Null both when there is no GameManager and when it has no player side; the actions answer either
// case with kNoMatch.
Team* PlayerTeam(World& world) {
    GameManager* gm = world.FindObjectOfType<GameManager>();
    return gm ? gm->player.Get() : nullptr;
}

json DumpTurret(const TurretUnit& turret) {
    json t;
    t["name"] = turret.unitName;
    t["kind"] = turret.Type().Name();
    t["state"] = EnumName(turret.attackingState);
    t["fireAngle"] = turret.fireAngle;
    t["aim"] = {turret.targetLocation.x, turret.targetLocation.y};
    if (const BaseUnit* target = turret.currentTarget.Get()) {
        // Only the horizontal position of the target is reported, although the whole vector is
        // read.
        Vec3 p = target->transform().position();
        t["target"] = {
            {"name", target->gameObject().name}, {"type", EnumName(target->ourUnitType)}, {"x", p.x}};
    } else {
        // Written as an explicit null so that the key is present in every turret's entry, with or
        // without a target.
        t["target"] = nullptr;
    }
    return t;
}
} // namespace

json TurretHarness::DumpColumn(const TurretManager& manager) {
    json column;
    column["towerHeight"] = manager.towerHeight;
    // currentAge is an index from 0, while the dump counts ages from 1: index 2 is reported as age
    // 3.
    column["age"] = manager.currentAge + 1;
    // Created as an array up front, so a column without blocks dumps as an empty list and not as
    // null.
    json slots = json::array();
    for (size_t i = 0; i < manager.towers.size(); ++i) {
        const TowerBlock* block = manager.towers[i].Get();
        // A missing block gets no entry, but slot numbers come from the index and do not close up:
        // with blocks at indices 0 and 2 only, the dump lists slots 1 and 3.
        if (!block) continue;
        const TurretUnit* turret = block->turret.Get();
        slots.push_back({{"slot", static_cast<int>(i) + 1},
                         {"active", block->isActive},
                         {"turret", turret ? DumpTurret(*turret) : json()}});
    }
    column["slots"] = slots;
    return column;
}

void TurretHarness::Register() {
    ActionRegistry::Register(
        "buyTower",
        [](const json&, ActionContext& ctx) -> std::string {
            Team* team = PlayerTeam(ctx.world);
            if (!team) return kNoMatch;
            std::string result;
            // The listener writes into the local `result` by reference, so it must be removed
            // before this function returns. If the delegate does not fire during the call, the
            // answer is an empty string.
            int id = team->didAttemptBuyTowerDelegate.Add(
                [&](BuyTowerBlockResult r, Team*) { result = EnumName(r); });
            team->BuyTowerBlock();
            team->didAttemptBuyTowerDelegate.Remove(id);
            return result;
        },
        {}, "the player buys the next tower block (BuyTowerBlockResult)");
    ActionRegistry::Register(
        "buyTurret",
        [](const json& args, ActionContext& ctx) -> std::string {
            GameManager* gm = ctx.world.FindObjectOfType<GameManager>();
            Team* team = gm ? gm->player.Get() : nullptr;
            TurretManager* towers = team ? team->turretManager.Get() : nullptr;
            if (!towers) return kNoMatch;
            // Stays null when the argument is left out, and is passed on to the Team that way;
            // only a turret that was named and not found ends the action here.
            TurretUnit* turret = nullptr;
            if (args.contains("turret")) {
                // The list depends on the player's current age, so the same index can name a
                // different turret after an age change. `gm` cannot be null here, because `towers`
                // was reached through it.
                std::vector<GameObject*> onSale = gm->GetTurretPrefabs(team->CurrentAge());
                int index = args["turret"].get<int>();
                if (index < 0 || index >= static_cast<int>(onSale.size()) || !onSale[index])
                    return kNoSuchTurret;
                turret = onSale[index]->GetComponent<TurretUnit>();
                if (!turret) return kNoSuchTurret;
            }
            TowerBlock* block = nullptr;
            if (args.contains("slot")) {
                // Finds the block by position alone, bought or not; whether it can take a turret
                // is left to the Team's answer.
                block = towers->BlockAtSlot(args["slot"].get<int>());
                if (!block) return kNoSuchSlot;
            }
            std::string result;
            int id = team->didAttemptBuyTurretDelegate.Add(
                [&](BuyTurretResult r, Team*, TurretUnit*, TowerBlock*) { result = EnumName(r); });
            team->BuyTurret(turret, block);
            team->didAttemptBuyTurretDelegate.Remove(id);
            return result;
        },
        {ScenarioField::Integer("turret", 0, 99, "index in the current age's turret list"),
         ScenarioField::Integer("slot", 1, 99, "tower block, counted from 1 at the bottom")},
        "the player buys a turret for a tower block (BuyTurretResult)");
    ActionRegistry::Register(
        "sell",
        [](const json& args, ActionContext& ctx) -> std::string {
            Team* team = PlayerTeam(ctx.world);
            TurretManager* towers = team ? team->turretManager.Get() : nullptr;
            if (!towers) return kNoMatch;
            // The slot is declared Required below, so it is read without the `contains` test that
            // buyTurret makes for its optional arguments.
            TowerBlock* block = towers->BlockAtSlot(args["slot"].get<int>());
            if (!block) return kNoSuchSlot;
            std::string result;
            int id = team->didAttemptSellTurretDelegate.Add(
                [&](SellTurretResult r, Team*, TurretUnit*) { result = EnumName(r); });
            team->SellTurret(block);
            team->didAttemptSellTurretDelegate.Remove(id);
            return result;
        },
        {ScenarioField::Integer("slot", 1, 99, "tower block, counted from 1 at the bottom").Required()},
        "the player sells the turret of a tower block (SellTurretResult)");

    StateDump::RegisterProvider("turrets", [](World& w) -> json {
        GameManager* gm = w.FindObjectOfType<GameManager>();
        if (!gm) return json();
        json out;
        const Team* sides[] = {gm->player.Get(), gm->AI.Get()};
        const char* names[] = {"player", "ai"};
        // A side without a Team or a TurretManager gets no key at all, so a reader has to test for
        // "player" and "ai" before using them.
        for (int i = 0; i < 2; ++i)
            if (sides[i])
                if (const TurretManager* towers = sides[i]->turretManager.Get())
                    out[names[i]] = DumpColumn(*towers);
        return out;
    });
}

} // namespace tf::game
