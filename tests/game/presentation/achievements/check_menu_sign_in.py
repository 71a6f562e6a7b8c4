#!/usr/bin/env python3
"""check_menu_sign_in.py SIM GAMES CATALOG: signing in to the local game service from the main menu, in
timefront-sim against a real timefront-games (tests/ctest/achievements.cmake).

The service is started here on a port it picks itself (--port 0), with a database of its own, and stopped at the
end whatever happens. Every run waits for the service's answers frame by frame ("awaitAnswers"), so what it
shows does not depend on the machine's speed.

1. First start, two achievements earned earlier while signed out: no sign-in by itself; 登录 signs in, "GPSETUP"
   becomes 1, and exactly the two earned achievements are re-reported, once each (the service has them).
2. A later start signs in by itself and re-reports them; a Hard win from the menu reports the achievements it
   earns and shows no banner, and the two already earned are not posted again.
3. The same on a store with nothing earned, but the service is killed once the match runs: the game goes on,
   the win still completes its achievements and their banners show one after another.
Each run must exit 0 and write no error line; nobody ever sees "Failed login. Wtf."."""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.request

EARNED = ["Victory", "Aint_nothing_to_it"]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def start_service(games, catalog, db):
    service = subprocess.Popen([games, "--port", "0", "--catalog", catalog, "--db", db, "--idle-exit", "300"],
                               stdout=subprocess.PIPE, text=True)
    line = service.stdout.readline()
    if "listening on" not in line:
        service.kill()
        fail("the service did not start: " + line)
    return service, int(line.strip().rsplit(":", 1)[1])


def stop(service):
    if service.poll() is None:
        service.kill()
    service.wait(timeout=10)


def seed_store(path, ints):
    with sqlite3.connect(path) as db:
        db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                   "ival INTEGER, sval TEXT) WITHOUT ROWID")
        for key, value in ints.items():
            db.execute("INSERT OR REPLACE INTO kv (key, kind, ival, sval) VALUES (?, 0, ?, NULL)", (key, value))


def service_progress(port, player="Player"):
    """The player's achievements at the service: {id: percent}."""
    def call(path, body=None, token=None):
        req = urllib.request.Request(f"http://127.0.0.1:{port}{path}", method="POST" if body else "GET",
                                     data=json.dumps(body).encode() if body else None,
                                     headers={"Content-Type": "application/json"})
        if token:
            req.add_header("Authorization", "Bearer " + token)
        with urllib.request.urlopen(req, timeout=5) as r:
            return json.loads(r.read())
    token = call("/api/signin", {"player": player})["token"]
    listing = call("/api/achievements", token=token)
    rows = listing["achievements"] if isinstance(listing, dict) else listing
    return {a["id"]: a.get("percent", 0) for a in rows}


def run(sim, scenario, work, name, on_dump=None):
    """Runs a scenario, following its dumps as they come (on_dump(dump) may act on the world outside)."""
    path = os.path.join(work, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scenario, f)
    proc = subprocess.Popen([sim, "--scenario", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = []
    for raw in proc.stdout:
        if not raw.startswith("{"):
            continue
        line = json.loads(raw)
        lines.append(line)
        if on_dump and "dump" in line:
            on_dump(line)
    err = proc.stderr.read()
    if proc.wait(timeout=900) != 0:
        fail(f"{name}: exit {proc.returncode}: {err[-400:]}")
    logs = [l["log"] for l in lines if "log" in l]
    errors = [l["log"] for l in lines if l.get("level") == "error"]
    if errors:
        fail(f"{name}: error lines: {errors[:3]}")
    if any("Wtf" in l for l in logs):
        fail(f"{name}: a player saw \"Failed login. Wtf.\"")
    return [l for l in lines if "dump" in l], logs


def banners(dumps):
    """The titles the banner showed, in order."""
    shown, last = [], None
    for d in dumps:
        b = d["dump"]["achievements"]["banner"]
        if b and b["state"] != "Idle" and b["title"] != last:
            shown.append(b["title"])
            last = b["title"]
        if b and b["state"] == "Idle":
            last = None
    return shown


def hard_win_from_menu(store, port):
    """The menu: 开始游戏, 标准战役, 困难; in the match a tap puts the tutorial away (开始游戏 always shows it), and
    four age-7 specials placed before the AI's base (its script silenced) win in about ten seconds."""
    actions = [{"at": 1.0, "do": "press", "button": "Play"}, {"at": 1.5, "do": "press", "button": "Standard"},
               {"at": 2.0, "do": "press", "button": "Difficulty3"}, {"at": 6.0, "do": "tap"}]
    actions += [{"at": 8.0 + i * 0.5, "do": "spawn", "side": "player", "unit": "Special", "age": 7, "x": 50}
                for i in range(4)]
    return {"scene": "_Scenes/MainMenu", "seed": 5, "seconds": 60, "store": store, "aiScript": False,
            "gameService": {"port": port, "awaitAnswers": True}, "actions": actions, "dumps": {"every": 0.25}}


def main():
    sim, games, catalog = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="tf_sign_in_")
    service, port = start_service(games, catalog, os.path.join(work, "games.db"))
    try:
        store = os.path.join(work, "store.db")
        seed_store(store, {k: 1 for k in EARNED})

        # 1. The first sign-in, from the menu's 登录.
        first = {"scene": "_Scenes/MainMenu", "seed": 1, "seconds": 4, "store": store,
                 "gameService": {"port": port, "awaitAnswers": True},
                 "actions": [{"at": 1.0, "do": "press", "button": "SignIn"}], "dumps": {"every": 0.25}}
        dumps, logs = run(sim, first, work, "first_sign_in")
        before = [d["dump"]["gameService"] for d in dumps if d["t"] < 1.0]
        after = dumps[-1]["dump"]["gameService"]
        if any(g["signedIn"] or g["setupFlag"] for g in before):
            fail(f"signed in by itself on a first start: {before[-1]}")
        if not after["signedIn"] or after["setupFlag"] != 1:
            fail(f"登录 did not sign in and set GPSETUP: {after}")
        if after["reported"] != EARNED:
            fail(f"the re-report after the first sign-in: {after['reported']} (expected {EARNED}, once each)")
        if "We successfully logged into google play" not in logs:
            fail("no sign-in line in the log")
        at_service = service_progress(port)
        if any(at_service.get(a, 0) < 100 for a in EARNED) or at_service.get("Hardly_a_challenge", 0) > 0:
            fail(f"the service's record after the first sign-in: {at_service}")
        print(f"first sign-in: GPSETUP 1, re-reported {after['reported']}")

        # 2. A later start: the sign-in by itself, then a Hard win reported without banners.
        dumps, logs = run(sim, hard_win_from_menu(store, port), work, "signed_in_win")
        menu = [d["dump"] for d in dumps if d["dump"].get("menu") and d["t"] < 1.0]
        if not menu or not menu[-1]["gameService"]["signedIn"]:
            fail("a later start did not sign in by itself")
        if menu[-1]["gameService"]["reported"] != EARNED:
            fail(f"the menu's re-report on a later start: {menu[-1]['gameService']['reported']}")
        end = dumps[-1]["dump"]
        if "Hardly_a_challenge" not in end["achievements"]["completed"]:
            fail(f"the Hard win completed {end['achievements']['completed']}")
        reported = end["gameService"]["reported"]
        if "Hardly_a_challenge" not in reported or any(a in reported for a in EARNED):
            fail(f"the win reported {reported}: the new ones, never the ones earned before")
        if len(set(reported)) != len(reported):
            fail(f"an achievement was reported twice: {reported}")
        if banners(dumps) or any((d["dump"]["achievements"]["banner"] or {}).get("queued") for d in dumps):
            fail(f"a banner showed while signed in: {banners(dumps)}")
        at_service = service_progress(port)
        if any(at_service.get(a, 0) < 100 for a in reported):
            fail(f"the service lacks what the win reported: {at_service}")
        print(f"signed-in win: reported {reported}, no banner")

        # 3. The service killed during the match: the game goes on and shows the banners.
        fresh = os.path.join(work, "fresh.db")
        seed_store(fresh, {"GPSETUP": 1})
        killed = {"at": None}

        def kill_once_the_match_runs(line):
            d = line["dump"]
            if killed["at"] is None and d.get("match") and d["match"]["gameTime"] > 1.0 and d["menu"] is None:
                if not d["gameService"]["signedIn"]:
                    fail("not signed in when the match started")
                service.send_signal(signal.SIGKILL)
                service.wait(timeout=10)
                killed["at"] = line["t"]

        dumps, logs = run(sim, hard_win_from_menu(fresh, port), work, "service_killed", kill_once_the_match_runs)
        if killed["at"] is None:
            fail("the match never ran")
        end = dumps[-1]["dump"]
        if dumps[-1]["t"] < 59.9 or not end["match"]["gameOver"] and end["ai"]["base"]["health"] > 0:
            fail(f"the run stopped at {dumps[-1]['t']} before the match was won")
        difficulty = ["Hardly_a_challenge", "Aint_nothing_to_it", "Victory"]
        if any(a not in end["achievements"]["completed"] for a in difficulty):
            fail(f"with the service gone the win completed {end['achievements']['completed']}")
        shown = banners(dumps)
        if len(shown) < 3:
            fail(f"with the service gone the banners shown were {shown}")
        if "Couldn't post to game center" not in logs:
            fail("no line for the failed reports")
        print(f"service killed at t={killed['at']}: banners {shown}")
    finally:
        stop(service)
    shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
