#!/usr/bin/env python3
"""check_generals_match.py SIM SCENARIO SEED WINNER [TAPS]: plays one generals match through timefront-sim and
checks how it went (used by tests/ctest/ai.cmake).

The run must exit 0, stop because the match ended, write no error line and end exactly once. WINNER player:
the speech ran (and, with TAPS, ended early on the second tap), the script ran, the hero entered after the
AI base fell, the player's army was thrown back, the hero died, the match ended after his death animation
and the store records the general (the scenario's opponent) as defeated ("BromKeyDefeated" = 1 for Brom). WINNER ai: the end line says so, no hero died, and the store has no
defeat recorded."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

DEATH_ANIMATION = 3.5  # the hero's deathAnimationTime (data/templates/heroes/heroes.json)
# Each general's key in the store; his defeat is recorded under the key followed by "Defeated".
STORE_KEYS = {"BromTheBasher": "BromKey", "GeneralGerard": "GerardKey", "Hannibal": "HannibalKey",
              "Ramnificant": "RamnificentKey", "GongasKang": "GongasKey", "LeonTheLord": "LeonKey",
              "Rasputin": "RasputinKey", "StalisovTheSupreme": "StalinKey", "Voltornator": "VoltKey",
              "Hades": "HadesKey"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    sim, scenario_path, seed, winner = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    taps = len(sys.argv) > 5 and sys.argv[5] == "taps"
    with open(scenario_path, encoding="utf-8") as f:
        scenario = json.load(f)
    work = tempfile.mkdtemp(prefix="tf_generals_")
    store = os.path.join(work, "store.db")
    scenario.update(seed=seed, store=store, dumps={"every": 0.5})
    if winner == "ai":
        scenario.pop("player", None)  # nobody plays the player's side
    if taps:
        scenario["actions"] = [{"at": 1.0, "do": "tap", "x": 568, "y": 320},
                               {"at": 1.5, "do": "tap", "x": 568, "y": 320}]
    path = os.path.join(work, "scenario.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scenario, f)
    run = subprocess.run([sim, "--scenario", path], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"exit code {run.returncode}: {run.stderr[-2000:]}")
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
    errors = [line for line in lines if line.get("level") == "error"]
    if errors:
        fail(f"error lines: {errors[:3]}")
    end = lines[-1].get("end", {})
    match = end.get("match", {})
    print(json.dumps(end, ensure_ascii=False))
    if end.get("stoppedBy") != "gameOver":
        fail("the match did not end within the scenario's seconds")
    if match.get("winner") != winner:
        fail(f"expected the winner {winner}")
    if match.get("endings") != 1:
        fail(f"the match ended {match.get('endings')} times")
    general = match.get("general") or {}
    opponent = scenario["opponent"]
    if general.get("name") != opponent:
        fail(f"the end line names {general.get('name')}, not {opponent}")
    key = STORE_KEYS[opponent] + "Defeated"
    with sqlite3.connect(store) as db:
        row = db.execute("select ival from kv where key = ?", (key,)).fetchone()
    defeated = row[0] if row else 0

    if winner == "ai":
        if general.get("defeated") or general.get("heroDiedAt") is not None:
            fail("the hero died in a match the AI won")
        if defeated != 0:
            fail("the store records a defeat the player never won")
        return

    states = [(line["t"], line["dump"]["general"]["state"]) for line in lines
              if "dump" in line and line["dump"].get("general")]
    def first(state):
        return next((t for t, s in states if s == state), None)
    speech, script = first("GivingSpeech"), first("SpawningUnits")
    if speech is None or script is None:
        fail(f"the speech or the script never ran: {states[:5]}")
    if taps and script > 2.5:
        fail(f"two taps should end the speech at once, the script began at {script}")
    if not taps and script < 8.5:
        fail(f"the speech ended at {script}, before its time")
    entered, died = general.get("heroEnteredAt"), general.get("heroDiedAt")
    if entered is None or died is None or not entered < died:
        fail(f"the hero's entry and death: {entered}, {died}")
    if not any(line.get("log") == "Attempting to knock back" for line in lines):
        fail("the player's army was never thrown back")
    if match["gameTime"] < died + DEATH_ANIMATION - 0.05:
        fail(f"the match ended at {match['gameTime']}, before the death animation of the hero (died at {died})")
    if not general.get("defeated") or defeated != 1:
        fail(f"{key} is {defeated}")


if __name__ == "__main__":
    main()
