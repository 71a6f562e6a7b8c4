#!/usr/bin/env python3
"""Compares the end lines of seeded bot matches between two kinds of run.

  compare_endlines.py --sim build/tools/sim/timefront-sim [--seeds 1-20] [--difficulties Easy,Normal,...]
      each match headless (the presentation left out) against the same match with a screenshot (everything
      built, as in a run that draws);
  compare_endlines.py --sim NEW --against OLD
      each match headless in two builds (before and after a change).

The end line is the harness's last line ({"end": {...}}) without its wall-clock entries. Prints one line per
match and exits 1 if any pair differs.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

WALL_KEYS = {"wallSeconds", "frameTimes"}


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            seeds.extend(range(int(a), int(b) + 1))
        else:
            seeds.append(int(part))
    return seeds


def end_line(sim, scenario, folder):
    path = os.path.join(folder, "scenario.json")
    with open(path, "w") as f:
        json.dump(scenario, f)
    run = subprocess.run([sim, "--scenario", path], cwd=folder, capture_output=True, text=True)
    if run.returncode != 0:
        return {"error": "exit %d: %s" % (run.returncode, run.stderr.strip()[-300:])}
    last = run.stdout.strip().splitlines()[-1]
    end = json.loads(last).get("end", {})
    return {k: v for k, v in end.items() if k not in WALL_KEYS}


def compare(args, difficulty, seed):
    scenario = {"scene": "_Scenes/GameWorld", "seed": seed, "seconds": args.seconds, "difficulty": difficulty,
                "player": "bot", "until": "gameOver"}
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        first = end_line(args.sim, scenario, a)
        if args.against:
            second = end_line(args.against, scenario, b)
        else:
            # One tiny picture early on: the whole presentation is built and stepped for the whole match.
            drawn = dict(scenario, screenshots=[{"at": 1, "file": "shot.png", "width": 64, "height": 36}])
            second = end_line(args.sim, drawn, b)
    return difficulty, seed, first, second


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--sim", required=True)
    p.add_argument("--against", help="another timefront-sim: compare headless runs of both")
    p.add_argument("--seeds", default="1-20")
    p.add_argument("--difficulties", default="Easy,Normal,Hard,Insane")
    p.add_argument("--seconds", type=float, default=3600)
    p.add_argument("-j", "--jobs", type=int, default=4)
    args = p.parse_args()
    args.sim = os.path.abspath(args.sim)
    if args.against:
        args.against = os.path.abspath(args.against)
    jobs = [(d, s) for d in args.difficulties.split(",") for s in parse_seeds(args.seeds)]
    differ = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for difficulty, seed, first, second in pool.map(lambda j: compare(args, *j), jobs):
            same = first == second and "error" not in first
            differ += 0 if same else 1
            print("%-6s seed %2d %s %s" % (difficulty, seed, "same" if same else "DIFFER", json.dumps(first)))
            if not same:
                print("              other: %s" % json.dumps(second))
    print("%d of %d matches differ" % (differ, len(jobs)))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
