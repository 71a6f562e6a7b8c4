#!/usr/bin/env python3
"""check_achievement_triggers.py SIM: each achievement trigger fires in a real match made for it, in timefront-sim
(tests/ctest/achievements.cmake).

One row per trigger: a match on a fresh store (the AI's script silenced, the developer rules that make ages,
spells and towers free where the row needs them), the actions a player would take, and the achievement that must
be completed by the end; the row's `not` lists achievements the same match must not complete (a trigger that
fires for the wrong reason). Each run must exit 0 and write no error line."""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def at(t, do, **args):
    return dict({"at": t, "do": do}, **args)


def evolve_to(age, start=0.5, side="player"):
    return [at(start + i * 0.2, "evolve", side=side) for i in range(age - 1)]


FREE = {"allowFreeAgeUp": True, "allowFreeSpellCast": True, "allowNoCDSpellCast": True}

ROWS = [
    {"name": "death_beam_three_times",
     "expect": "Gotta_spend_the_exp_on_something", "settings": FREE,
     "actions": evolve_to(7) + [at(3 + i * 4, "cast") for i in range(3)]},
    {"name": "death_beam_twice_is_not_enough",
     "expect": None, "not": ["Gotta_spend_the_exp_on_something"], "settings": FREE,
     "actions": evolve_to(7) + [at(3 + i * 4, "cast") for i in range(2)]},
    {"name": "bomber_planes_meet_and_crash",
     "expect": "What_plane", "settings": FREE,
     "actions": evolve_to(6) + evolve_to(6, side="ai") + [at(3, "cast"), at(3, "cast", side="ai")]},
    {"name": "a_bomber_plane_alone_flies_on",
     "expect": None, "not": ["What_plane"], "settings": FREE,
     "actions": evolve_to(6) + [at(3, "cast")]},
    {"name": "tower_of_four_blocks",
     "expect": "I_can_see_my_house_from_here", "settings": {"allowFreeTowerBuild": True},
     "actions": [at(1 + i * 0.5, "buyTower") for i in range(4)]},
    {"name": "income_research_at_the_top",
     "expect": "Venture_capitalist", "also": ["Statisfied"], "settings": {"bonusGold": 2000000},
     "actions": [at(1 + i * 0.25, "research", upgrade="income") for i in range(12)]},
    {"name": "a_special_unit_trained",
     "expect": "Damn_thats_big", "settings": {"bonusGold": 100000, "autoUnlockUnits": True},
     "actions": [at(1, "queue", unit="Special")]},
    {"name": "a_spell_kills_eight",
     "expect": "Clean_slate", "settings": FREE,
     "actions": evolve_to(7) + [at(2 + i * 0.1, "spawn", side="ai", unit="Support", age=1, x=-20 + i)
                                for i in range(12)] + [at(6, "cast")]},
    {"name": "a_human_kills_a_robot",
     "expect": "Just_dont_forget_theyre_not_real", "not": ["These_violent_delights_have_violent_ends"],
     "actions": [at(1 + i * 0.2, "spawn", side="player", unit="Infantry", age=6, x=10) for i in range(6)] +
                [at(1, "spawn", side="ai", unit="AntiArmor", age=7, x=20)]},
    {"name": "a_robot_kills_a_human",
     "expect": "These_violent_delights_have_violent_ends", "not": ["Just_dont_forget_theyre_not_real"],
     "actions": [at(1, "spawn", side="player", unit="Special", age=7, x=10),
                 at(1, "spawn", side="ai", unit="Infantry", age=1, x=20)]},
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(sim, row, work):
    store = os.path.join(work, row["name"] + ".db")
    scenario = {"scene": "_Scenes/GameWorld", "seed": 3, "seconds": row.get("seconds", 40), "difficulty": "Normal",
                "opponent": "Default", "store": store, "aiScript": False, "settings": row.get("settings", {}),
                "actions": row["actions"], "dumps": {"every": 1}}
    path = os.path.join(work, row["name"] + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scenario, f)
    out = subprocess.run([sim, "--scenario", path], capture_output=True, text=True, timeout=600)
    if out.returncode != 0:
        fail(f"{row['name']}: exit {out.returncode}: {out.stderr[-400:]}")
    lines = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{")]
    errors = [l["log"] for l in lines if l.get("level") == "error"]
    if errors:
        fail(f"{row['name']}: error lines: {errors[:3]}")
    results = [l["result"] for l in lines if "result" in l]
    dumps = [l["dump"] for l in lines if "dump" in l]
    return dumps[-1]["achievements"]["completed"], results


def main():
    sim = sys.argv[1]
    only = sys.argv[2:]
    work = tempfile.mkdtemp(prefix="tf_triggers_")
    for row in ROWS:
        if only and row["name"] not in only:
            continue
        completed, results = run(sim, row, work)
        wanted = ([row["expect"]] if row["expect"] else []) + row.get("also", [])
        missing = [a for a in wanted if a not in completed]
        wrong = [a for a in row.get("not", []) if a in completed]
        if missing or wrong:
            fail(f"{row['name']}: missing {missing}, wrongly completed {wrong}; completed {completed}; "
                 f"results {[r['result'] for r in results]}")
        print(f"{row['name']}: {completed}")
    shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
