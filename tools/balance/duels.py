#!/usr/bin/env python3
"""Duels: the counter table measured per age, unit type against unit type.

For each age and each ordered pair of unit types (A for the player, B for the AI) both armies are placed in the
middle of the field with "spawn" (free units of that age), the AI's script silenced ("aiScript": false, so it
spawns, buys and casts nothing), on Normal (AI health x1), without research, and the fight runs until one army is
gone (or the time limit). Each run reports who won, the surviving value per side (cost x health left / health) and
the time.

Two views:
  gold        equal gold: the dearer type of the pair gets round(Special cost / its cost) units (at least one),
              the cheaper side the same gold; a fractional count is measured at the counts below and above it
              and the margin interpolated, so every pair fights for exactly the same gold. The population cap
              is ignored here (cheap armies are larger than ten places).
  population  equal population: each side fills the cap of ten places (three Specials take nine).

The margin of a fight is the player's surviving fraction of its value minus the AI's (-1..1; the loser's is 0).
The matrix shows row (player) against column (AI). The summary uses the side-neutral score of a pair,
s(A, B) = (margin(A vs B) - margin(B vs A)) / 2, so the player's and the AI's side count alike:
  - an intended counter holds clearly when s >= --clear (Infantry beats Support, Support beats AntiArmor,
    AntiArmor beats Armor, Armor beats Infantry);
  - a type dominates when it beats or ties (s > -tie) every other type;
  - a type has no job when it wins (s >= tie) against none.

    tools/balance/duels.py --sim build-duels/tools/sim/timefront-sim [--ages 1-7] [--views gold,population]
                           [--jobs 4] [--json FILE] [--markdown]
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

TYPES = ["Support", "Infantry", "AntiArmor", "Armor", "Special"]
SHORT = {"Support": "Sup", "Infantry": "Inf", "AntiArmor": "AA", "Armor": "Arm", "Special": "Spc"}
# Intended counters: (winner, loser).
COUNTERS = [("Infantry", "Support"), ("Support", "AntiArmor"), ("AntiArmor", "Armor"), ("Armor", "Infantry")]
POPULATION = 10  # the population cap both sides fill in the population view
FRONT = 10.0  # each army's front stands this far from the middle (bases at +-60, ranged reach 16 to 18)
SPACING = 2.0  # between units of a column (units on the very same x would not keep their distance)


def roster(sim):
    """{age: {type: {"cost", "population", "name"}}} from timefront-sim --inventory."""
    out = subprocess.run([sim, "--inventory"], capture_output=True, text=True, check=True).stdout
    ages = {}
    for age in json.loads(out)["ages"]:
        ages[age["age"]] = {
            u["type"]: {"cost": u["cost"], "population": u["population"], "name": u["name"]} for u in age["units"]
        }
    return ages


def fight(sim, store_dir, age, a, na, b, nb, seed, seconds):
    """One fight: na units of type a for the player against nb of type b for the AI."""
    actions = []
    for i in range(na):
        actions.append({"at": 0.1, "do": "spawn", "side": "player", "unit": a, "age": age, "x": -FRONT - SPACING * i})
    for i in range(nb):
        actions.append({"at": 0.1, "do": "spawn", "side": "ai", "unit": b, "age": age, "x": FRONT + SPACING * i})
    fd, store = tempfile.mkstemp(suffix=".db", dir=store_dir)
    os.close(fd)
    scenario = {
        "scene": "_Scenes/GameWorld",
        "seed": seed,
        "seconds": seconds,
        "difficulty": "Normal",
        "opponent": "Default",
        "generalsMode": False,
        "aiScript": False,
        "store": store,
        "dumps": {"every": 1},
        "actions": actions,
    }
    proc = subprocess.run([sim, "--scenario", "-"], input=json.dumps(scenario), capture_output=True, text=True)
    os.unlink(store)
    if proc.returncode != 0:
        raise RuntimeError(f"age {age} {a} x{na} vs {b} x{nb}: exit {proc.returncode}: {proc.stderr[-400:]}")
    start = {"player": na * UNIT_COST[(age, a)], "ai": nb * UNIT_COST[(age, b)]}
    last = None
    for line in proc.stdout.splitlines():
        if not line.startswith('{"dump"'):
            continue
        d = json.loads(line)["dump"]
        t = d["gameTime"]
        value = {}
        for side in ("player", "ai"):
            v = 0.0
            for u in d[side].get("units", []):
                if u["dead"] or u["health"] <= 0:
                    continue
                v += UNIT_COST[(age, u["type"])] * u["health"] / u["startingHealth"]
            value[side] = v
        if t < 0.5:
            continue
        last = (t, value)
        if value["player"] <= 0 or value["ai"] <= 0:
            break
    t, value = last
    fp = value["player"] / start["player"]
    fa = value["ai"] / start["ai"]
    decided = fp <= 0 or fa <= 0
    return {"margin": fp - fa, "player": value["player"], "ai": value["ai"], "time": t, "decided": decided}


UNIT_COST = {}


def plan(ages, view):
    """Every run of a view: {(age, a, b): [(weight, na, nb), ...]}; the weights interpolate a fractional count."""
    runs = {}
    for age, units in ages.items():
        special = units["Special"]["cost"]
        for a in TYPES:
            for b in TYPES:
                ca, cb = units[a]["cost"], units[b]["cost"]
                if view == "population":
                    runs[(age, a, b)] = [
                        (1.0, POPULATION // units[a]["population"], POPULATION // units[b]["population"])
                    ]
                    continue
                # Gold: the dearer side gets a whole number of units, the cheaper side the same gold.
                dear, cheap = (a, b) if ca >= cb else (b, a)
                n_dear = max(1, math.floor(special / units[dear]["cost"] + 0.5))
                gold = n_dear * units[dear]["cost"]
                f = gold / units[cheap]["cost"]
                lo, hi = math.floor(f), math.ceil(f)
                if hi == lo or abs(f - round(f)) < 0.02 * f:
                    parts = [(1.0, round(f))]
                else:
                    parts = [(hi - f, lo), (f - lo, hi)]
                entries = []
                for w, n in parts:
                    entries.append((w, n_dear, n) if dear == a and a != b else (w, n, n_dear))
                runs[(age, a, b)] = entries
    return runs


def measure(sim, ages, views, jobs, seconds, seed):
    results = {}
    with tempfile.TemporaryDirectory(prefix="duels-") as store_dir, ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {}
        for view in views:
            for key, entries in plan(ages, view).items():
                age, a, b = key
                for w, na, nb in entries:
                    futures[(view, key, na, nb)] = (
                        w,
                        pool.submit(fight, sim, store_dir, age, a, na, b, nb, seed, seconds),
                    )
        for (view, key, na, nb), (w, fut) in futures.items():
            r = fut.result()
            cell = results.setdefault(view, {}).setdefault(
                key, {"margin": 0.0, "time": 0.0, "player": 0.0, "ai": 0.0, "runs": [], "decided": True}
            )
            cell["margin"] += w * r["margin"]
            cell["time"] += w * r["time"]
            cell["player"] += w * r["player"]
            cell["ai"] += w * r["ai"]
            cell["decided"] = cell["decided"] and r["decided"]
            cell["runs"].append({"player": na, "ai": nb, "weight": round(w, 3), **r})
    return results


def score(cells, age, a, b):
    return (cells[(age, a, b)]["margin"] - cells[(age, b, a)]["margin"]) / 2


def summary(cells, age, clear, tie):
    lines = []
    for w, l in COUNTERS:
        s = score(cells, age, w, l)
        verdict = "holds clearly" if s >= clear else ("holds weakly" if s >= tie else "FAILS")
        lines.append(f"{w} beats {l}: {verdict} ({s:+.2f})")
    for t in TYPES:
        others = [x for x in TYPES if x != t]
        scores = {x: score(cells, age, t, x) for x in others}
        wins = [SHORT[x] for x in others if scores[x] >= tie]
        if all(scores[x] > -tie for x in others):
            lines.append(f"{t} DOMINATES (beats or ties every type)")
        if not wins:
            lines.append(f"{t} has NO JOB (wins against none)")
    return lines


def matrix(cells, ages_units, age, markdown):
    names = ages_units[age]
    head = ["A \\ B"] + [f"{SHORT[t]}" for t in TYPES]
    rows = []
    for a in TYPES:
        row = [f"{SHORT[a]} {names[a]['name']}"]
        for b in TYPES:
            c = cells[(age, a, b)]
            mark = "+" if c["margin"] > 0 else ""
            flag = "" if c["decided"] else "?"
            row.append(f"{mark}{c['margin']:.2f}{flag} {c['time']:.0f}s")
        rows.append(row)
    if markdown:
        out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        out += ["| " + " | ".join(r) + " |" for r in rows]
        return out
    widths = [max(len(r[i]) for r in [head] + rows) for i in range(len(head))]
    return ["  ".join(x.ljust(w) for x, w in zip(r, widths)) for r in [head] + rows]


def parse_ages(text):
    out = set()
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            out.update(range(int(lo), int(hi) + 1))
        else:
            out.add(int(part))
    return sorted(out)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--sim", required=True, help="a Release build's timefront-sim")
    p.add_argument("--ages", default="1-7")
    p.add_argument("--views", default="gold,population")
    p.add_argument("--jobs", type=int, default=4, help="runs at once (at most 4)")
    p.add_argument("--seconds", type=float, default=300, help="time limit of a fight (game seconds)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--clear", type=float, default=0.15, help="score of a clear win")
    p.add_argument("--tie", type=float, default=0.05, help="scores within this of zero are ties")
    p.add_argument("--json", help="write every fight to this file")
    p.add_argument("--markdown", action="store_true", help="print the matrices as markdown tables")
    args = p.parse_args()
    jobs = max(1, min(4, args.jobs))
    all_ages = roster(args.sim)
    for age, units in all_ages.items():
        for t, u in units.items():
            UNIT_COST[(age, t)] = u["cost"]
    ages = {a: all_ages[a] for a in parse_ages(args.ages)}
    views = args.views.split(",")
    results = measure(args.sim, ages, views, jobs, args.seconds, args.seed)
    for view in views:
        cells = results[view]
        print(f"\n## {view} view (row = player, column = AI; margin of the player, time of the fight; "
              f"? = undecided at the limit)")
        for age in ages:
            print(f"\nAge {age}" + (f" (equal gold, {ages[age]['Special']['cost']} = one Special)"
                                    if view == "gold" else " (ten places per side)"))
            print()
            for line in matrix(cells, ages, age, args.markdown):
                print(line)
            print()
            for line in summary(cells, age, args.clear, args.tie):
                print(("- " if args.markdown else "  ") + line)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({v: {f"{k[0]}/{k[1]}/{k[2]}": c for k, c in cells.items()} for v, cells in results.items()},
                      f, indent=1)


if __name__ == "__main__":
    sys.exit(main())
