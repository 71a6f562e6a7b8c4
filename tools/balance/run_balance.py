#!/usr/bin/env python3
"""Balance table: the player's bot (three strategies) against the standard AI at every difficulty.

Runs timefront-sim for each difficulty x strategy x seed (at most 12 processes at once), reads each run's end
line (winner, game time, ages, units trained and lost, spells) and prints the table: the bot's win rate, the
mean game time and the mean highest age reached, per difficulty and strategy. With --write it puts the table
into docs/balance.md between the table markers, keeping the hand-written reasoning around it.

    tools/balance/run_balance.py --sim build-balance/tools/sim/timefront-sim [--seeds 50] [--write]

With --generals it plays the balanced bot against each of the ten generals instead (generals mode, at most 6
processes at once) and prints (or writes, between the generals table markers) a row per general: the player's
wins against the ladder's target, the mean, median and range of the match length, when the hero entered and how
long he lived, unfinished runs and error lines.

    tools/balance/run_balance.py --generals --sim build/tools/sim/timefront-sim --seeds 50 --jobs 6 --write
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed

DIFFICULTIES = ["Easy", "Normal", "Hard", "Insane"]
STRATEGIES = ["balanced", "rush", "turtle"]
# What the balanced bot should win (the other strategies are there to show no single plan dominates).
TARGETS = {"Easy": 0.95, "Normal": 0.70, "Hard": 0.40, "Insane": 0.15}
# The generals in unlock order, with the share of matches the balanced bot should win against each: the four
# open from the start falling from 85% to 70%, then Gongas Kang to the Voltornator from about 60% to 25%, and
# Hades about 20%.
GENERALS = [("BromTheBasher", 0.85), ("GeneralGerard", 0.80), ("Hannibal", 0.75), ("Ramnificant", 0.70),
            ("GongasKang", 0.60), ("LeonTheLord", 0.52), ("Rasputin", 0.43), ("StalisovTheSupreme", 0.34),
            ("Voltornator", 0.25), ("Hades", 0.20)]
GENERALS_BEGIN = "<!-- generals-table -->"
GENERALS_END = "<!-- /generals-table -->"
BEGIN = "<!-- balance-table -->"
END = "<!-- /balance-table -->"
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def run_one(sim, store_dir, difficulty, strategy, seed, limit, general=None):
    scenario = {
        "scene": "_Scenes/GameWorld",
        "seed": seed,
        "seconds": limit,
        "difficulty": difficulty,
        "opponent": "Default",
        "generalsMode": False,
        "store": os.path.join(store_dir, f"{difficulty}-{strategy}-{seed}.db"),
        "player": {"bot": strategy},
        "until": "gameOver",
    }
    if general:
        # A general's name starts a generals match; the general sets the difficulty himself.
        scenario.pop("difficulty")
        scenario.pop("generalsMode")
        scenario["opponent"] = general
        scenario["store"] = os.path.join(store_dir, f"{general}-{strategy}-{seed}.db")
    proc = subprocess.run([sim, "--scenario", "-"], input=json.dumps(scenario), capture_output=True, text=True)
    end = None
    errors = []
    for line in proc.stdout.splitlines():
        if line.startswith('{"end"'):
            end = json.loads(line)["end"]
        elif line.startswith('{') and '"level":"error"' in line:
            errors.append(json.loads(line).get("log", ""))
    if proc.returncode != 0 or end is None:
        # A run that failed is reported and left out of the table.
        print(f"{difficulty}/{strategy}/seed {seed}: exit {proc.returncode}: {proc.stderr.strip()[-400:]}",
              file=sys.stderr, flush=True)
        return {"difficulty": difficulty, "strategy": strategy, "seed": seed, "failed": True}
    match = end.get("match", {})
    ages = match.get("ages", {})
    return {
        "difficulty": difficulty,
        "strategy": strategy,
        # The member of the style's population that played (the style itself when it has none).
        "bot": end.get("bot") or strategy,
        "seed": seed,
        "errors": errors[:5],
        "errorCount": len(errors),
        "winner": match.get("winner") if match.get("over") else "none",
        "time": end["gameTime"],
        "playerAge": ages.get("player", 1),
        "aiAge": ages.get("ai", 1),
        "trained": match.get("trained", {}),
        "lost": match.get("lost", {}),
        "spells": match.get("spells", {}),
        "general": match.get("general"),
        "endings": match.get("endings"),
    }


def summarize(runs, members=False):
    rows = []
    present = [s for s in STRATEGIES if any(r["strategy"] == s for r in runs)]
    present += sorted({r["strategy"] for r in runs} - set(present))
    for d in DIFFICULTIES:
        groups = []
        for s in present:
            groups.append((s, lambda r, s=s: r["strategy"] == s))
            if members:
                for m in sorted({r.get("bot", s) for r in runs if r["strategy"] == s} - {s}):
                    groups.append((f"{s}: {m}", lambda r, s=s, m=m: r["strategy"] == s and r.get("bot") == m))
        for s, keep in groups:
            rs = [r for r in runs if r["difficulty"] == d and keep(r) and not r.get("failed")]
            if not rs:
                continue
            wins = sum(1 for r in rs if r["winner"] == "player")
            rows.append({
                "difficulty": d,
                "strategy": s,
                "runs": len(rs),
                "win": wins / len(rs),
                "minutes": statistics.mean(r["time"] for r in rs) / 60,
                "minutesMin": min(r["time"] for r in rs) / 60,
                "minutesMax": max(r["time"] for r in rs) / 60,
                "maxAge": statistics.mean(max(r["playerAge"], r["aiAge"]) for r in rs),
                "playerAge": statistics.mean(r["playerAge"] for r in rs),
                "aiAge": statistics.mean(r["aiAge"] for r in rs),
                "aiSpells": statistics.mean(r["spells"].get("ai", 0) for r in rs),
                "unfinished": sum(1 for r in rs if r["winner"] == "none"),
            })
    return rows


def generals_table(runs):
    out = ["| general | runs | player wins | target | mean match (min) | median (min) | range (min) "
           "| hero entered (min) | hero lived (s) | player age | AI age | unfinished | error lines |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for name, target in GENERALS:
        rs = [r for r in runs if r.get("difficulty") == name and not r.get("failed")]
        if not rs:
            continue
        wins = sum(1 for r in rs if r["winner"] == "player")
        entered = [r["general"]["heroEnteredAt"] for r in rs
                   if r.get("general") and r["general"].get("heroEnteredAt") not in (None, -1)]
        lived = [r["general"]["heroDiedAt"] - r["general"]["heroEnteredAt"] for r in rs
                 if r.get("general") and r["general"].get("heroDiedAt") not in (None, -1)
                 and r["general"].get("heroEnteredAt") not in (None, -1)]
        times = [r["time"] / 60 for r in rs]
        entered_text = f"{statistics.mean(entered) / 60:.1f} ({len(entered)} runs)" if entered else "-"
        lived_text = f"{statistics.mean(lived):.0f}" if lived else "-"
        out.append(f"| {name} | {len(rs)} | {wins / len(rs):.0%} | {target:.0%} | {statistics.mean(times):.1f} "
                   f"| {statistics.median(times):.1f} | {min(times):.1f}-{max(times):.1f} "
                   f"| {entered_text} | {lived_text} "
                   f"| {statistics.mean(r['playerAge'] for r in rs):.2f} "
                   f"| {statistics.mean(r['aiAge'] for r in rs):.2f} "
                   f"| {sum(1 for r in rs if r['winner'] == 'none')} | {sum(r.get('errorCount', 0) for r in rs)} |")
    return "\n".join(out)


def run_generals(args):
    jobs = max(1, min(args.jobs, 6))
    names = args.general or [g for g, _ in GENERALS]
    if args.sources:
        runs = [json.loads(line) for path in args.sources for line in open(path, encoding="utf-8") if line.strip()]
    else:
        runs = []
        runs_file = open(args.runs, "w", encoding="utf-8") if args.runs else None
        with tempfile.TemporaryDirectory() as store_dir:
            todo = [(g, seed) for g in names for seed in range(1, args.seeds + 1)]
            with ThreadPoolExecutor(max_workers=jobs) as pool:
                futures = [pool.submit(run_one, args.sim, store_dir, g, "balanced", seed, args.limit, g)
                           for g, seed in todo]
                for n, fut in enumerate(as_completed(futures), 1):
                    r = fut.result()
                    runs.append(r)
                    if runs_file:
                        runs_file.write(json.dumps(r) + "\n")
                        runs_file.flush()
                    if not r.get("failed"):
                        print(f"[{n}/{len(todo)}] {r['difficulty']} seed {r['seed']}: {r['winner']} after "
                              f"{r['time'] / 60:.1f} min", file=sys.stderr, flush=True)
        if runs_file:
            runs_file.close()
    text = generals_table(runs)
    failed = sum(1 for r in runs if r.get("failed"))
    text += ("\n\nEach row plays seeds 1 to `runs`: the balanced bot (its population) on the left against the "
             "general on the right, in generals mode; a run still going after the time limit counts as unfinished.")
    if failed:
        text += f" {failed} runs failed and are left out."
    for r in runs:
        for e in r.get("errors", []):
            print(f"error: {r['difficulty']} seed {r['seed']}: {e}", file=sys.stderr)
    print(text)
    if args.write:
        write_doc(os.path.join(REPO, "docs/balance.md"), text, GENERALS_BEGIN, GENERALS_END)
    return 0


def table(rows):
    out = ["| difficulty | bot | runs | bot wins | target | mean game time (min) | range (min) | mean max age "
           "| bot age | AI age | AI spells | unfinished |",
           "|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        target = f"{TARGETS[r['difficulty']]:.0%}" if r["strategy"] == "balanced" else ""
        name = r["strategy"] if ": " not in r["strategy"] else "- " + r["strategy"].split(": ", 1)[1]
        out.append(f"| {r['difficulty']} | {name} | {r['runs']} | {r['win']:.0%} | {target} "
                   f"| {r['minutes']:.1f} | {r['minutesMin']:.1f}-{r['minutesMax']:.1f} | {r['maxAge']:.2f} "
                   f"| {r['playerAge']:.2f} | {r['aiAge']:.2f} | {r['aiSpells']:.1f} | {r['unfinished']} |")
    return "\n".join(out)


def write_doc(path, text, begin=BEGIN, end=END):
    body = f"{begin}\n{text}\n{end}"
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            doc = f.read()
        if begin in doc and end in doc:
            doc = doc[:doc.index(begin)] + body + doc[doc.index(end) + len(end):]
        else:
            doc = doc.rstrip("\n") + "\n\n" + body + "\n"
    else:
        doc = "# Balance\n\n" + body + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(doc)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sim", default=os.path.join(REPO, "build-balance/tools/sim/timefront-sim"))
    ap.add_argument("--seeds", type=int, default=50)
    ap.add_argument("--jobs", type=int, default=6, help="processes at once (at most 12)")
    ap.add_argument("--limit", type=float, default=3600, help="game seconds before a run counts as unfinished")
    ap.add_argument("--difficulty", action="append", choices=DIFFICULTIES)
    ap.add_argument("--strategy", action="append",
                    help="a style (balanced, rush, turtle) or one member of a style's population (balanced-expert)")
    ap.add_argument("--members", action="store_true",
                    help="below each style's row, a row for each member of its population that played")
    ap.add_argument("--write", action="store_true", help="update docs/balance.md")
    ap.add_argument("--runs", help="also write every run as JSON lines to this file")
    ap.add_argument("--from", dest="sources", nargs="+", metavar="FILE",
                    help="make the table from runs written earlier with --runs, without running")
    ap.add_argument("--generals", action="store_true", help="the balanced bot against each general instead")
    ap.add_argument("--general", action="append", help="with --generals: only this general (repeatable)")
    args = ap.parse_args()
    if args.generals:
        return run_generals(args)
    jobs = max(1, min(args.jobs, 14))
    difficulties = args.difficulty or DIFFICULTIES
    strategies = args.strategy or STRATEGIES
    if args.sources:
        runs = [json.loads(line) for path in args.sources for line in open(path, encoding="utf-8") if line.strip()]
        return report(runs, args)
    runs_file = open(args.runs, "w", encoding="utf-8") if args.runs else None
    with tempfile.TemporaryDirectory() as store_dir:
        todo = [(d, s, seed) for d in difficulties for s in strategies for seed in range(1, args.seeds + 1)]
        runs = []
        with ThreadPoolExecutor(max_workers=jobs) as pool:
            futures = [pool.submit(run_one, args.sim, store_dir, d, s, seed, args.limit) for d, s, seed in todo]
            for n, fut in enumerate(as_completed(futures), 1):
                r = fut.result()
                runs.append(r)
                if runs_file:
                    runs_file.write(json.dumps(r) + "\n")
                    runs_file.flush()
                if not r.get("failed"):
                    print(f"[{n}/{len(todo)}] {r['difficulty']} {r['strategy']} seed {r['seed']}: {r['winner']} "
                          f"after {r['time'] / 60:.1f} min", file=sys.stderr, flush=True)
    if runs_file:
        runs_file.close()
    return report(runs, args)


def report(runs, args):
    failed = sum(1 for r in runs if r.get("failed"))
    text = table(summarize(runs, args.members))
    text += ("\n\nEach row plays seeds 1 to `runs`; the bot plays the left side, the standard AI (DefaultAI) the "
             "right; a run still going after the time limit counts as unfinished (and not as a win).")
    if failed:
        text += f" {failed} runs failed and are left out."
    errors = sum(r.get("errorCount", 0) for r in runs if not r.get("failed"))
    text += f" Error lines in the logs: {errors}."
    if errors:
        for r in runs:
            for e in r.get("errors", []):
                print(f"error: {r['difficulty']} {r['strategy']} seed {r['seed']}: {e}", file=sys.stderr)
    print(text)
    if args.write:
        write_doc(os.path.join(REPO, "docs/balance.md"), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
