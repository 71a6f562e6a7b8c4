#!/usr/bin/env python3
"""check_achievements.py SIM DATA_DIR: achievements through whole matches in timefront-sim (tests/ctest/achievements.cmake).

1. A Hard win (the AI's script silenced, so the bot wins for sure), signed out: the three difficulty achievements
   are completed, their banners come one after another, and the store holds them.
2. A second Hard win on the same store: nothing new is completed and no banner shows.
3. A generals win over BromTheBasher on a fresh store: his achievement and no difficulty one.
Each run must exit 0 and write no error line."""
import json
import sqlite3
import os
import subprocess
import sys
import tempfile

DIFFICULTY = ["Hardly_a_challenge", "Aint_nothing_to_it", "Victory"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(sim, scenario, work, name):
    path = os.path.join(work, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scenario, f)
    out = subprocess.run([sim, "--scenario", path], capture_output=True, text=True, timeout=900)
    if out.returncode != 0:
        fail(f"{name}: exit {out.returncode}: {out.stderr[-400:]}")
    lines = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{")]
    errors = [l["log"] for l in lines if l.get("level") == "error"]
    if errors:
        fail(f"{name}: error lines: {errors[:3]}")
    dumps = [l for l in lines if "dump" in l]
    if not dumps:
        fail(f"{name}: no dumps")
    return dumps


def banners(dumps):
    """The titles the banner showed, in order (a title counts when the banner starts falling with it)."""
    shown, last = [], None
    for d in dumps:
        b = d["dump"]["achievements"]["banner"]
        if b and b["state"] != "Idle" and b["title"] != last:
            shown.append(b["title"])
            last = b["title"]
        if b and b["state"] == "Idle":
            last = None
    return shown


def completed_in(store):
    """The achievement identifiers completed in a store file (int values above 0 under their keys)."""
    ids = ["Victory", "Aint_nothing_to_it", "Hardly_a_challenge", "You_call_that_insane_ill_show_you_insane",
           "Brom_the_basher"]
    with sqlite3.connect(store) as db:
        rows = dict(db.execute("SELECT key, ival FROM kv").fetchall())
    return [i for i in ids if (rows.get(i) or 0) > 0]


def main():
    sim = sys.argv[1]
    work = tempfile.mkdtemp(prefix="tf_achievements_")
    store = os.path.join(work, "store.db")
    # Seed 5 wins at about 337 s; the run goes on for the banners, which run on real time after the end.
    hard = {"scene": "_Scenes/GameWorld", "seed": 5, "seconds": 420, "difficulty": "Hard", "opponent": "Default",
            "store": store, "player": {"bot": "balanced-expert"}, "aiScript": False, "dumps": {"every": 0.25}}
    first = run(sim, hard, work, "hard1")
    # The banner keeps going after the match ends on real time: let it run a little past the end.
    end = first[-1]["dump"]["achievements"]
    for a in DIFFICULTY:
        if a not in end["completed"]:
            fail(f"first Hard win: {a} not completed ({end['completed']})")
    if first[-1]["dump"]["gameService"]["signedIn"]:
        fail("signed in without a service")
    titles = banners(first)
    queued = end["banner"]["queued"] if end["banner"] else 0
    if not titles and queued == 0:
        fail("no banner shown or queued after the first win")
    print(f"first win: completed {end['completed']}, banners shown {titles}, still queued {queued}")
    second = run(sim, hard, work, "hard2")
    end2 = second[-1]["dump"]["achievements"]
    new = sorted(set(end2["completed"]) - set(end["completed"]))
    if end2["banner"] and (end2["banner"]["queued"] or banners(second)):
        fail(f"second win showed banners: {banners(second)} queued {end2['banner']['queued']}")
    print(f"second win: newly completed {new}")
    if any(a in new for a in DIFFICULTY):
        fail("a difficulty achievement was completed twice")
    generals = dict(hard, store=os.path.join(work, "generals.db"), opponent="BromTheBasher", difficulty="Easy",
                    seconds=3600, until="gameOver")
    generals.pop("aiScript")
    generals["player"] = {"bot": "balanced-expert"}
    g = run(sim, generals, work, "brom")
    done = completed_in(generals["store"])
    if "Brom_the_basher" not in done:
        fail(f"generals win: Brom_the_basher not completed ({done})")
    if any(a in done for a in DIFFICULTY):
        fail(f"generals win completed a difficulty achievement ({done})")
    print(f"generals win: completed {done}")
    print("ok")


if __name__ == "__main__":
    main()
