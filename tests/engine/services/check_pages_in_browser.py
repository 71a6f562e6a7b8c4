#!/usr/bin/env python3
"""The game service's pages in a real browser: starts timefront-games on a free port with a fresh database, signs
a player in and reports an achievement through the JSON API, then has headless Chromium load the achievements
page and checks what it rendered (the DOM after the page ran): in Chinese for a browser that asks for Chinese, in
English for one that asks for English, and in the language a link's ?hl= names. Exit 77 (skipped) when no
chromium is installed.

Usage: check_pages_in_browser.py TIMEFRONT_GAMES CATALOG WORK_DIR [SCREENSHOT.png]
"""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def post(port, path, body, token=None):
    req = urllib.request.Request(f"http://127.0.0.1:{port}{path}", data=json.dumps(body).encode(),
                                 headers={"Content-Type": "application/json"}, method="POST")
    if token:
        req.add_header("Authorization", "Bearer " + token)
    with urllib.request.urlopen(req, timeout=5) as r:
        return json.loads(r.read())


def chromium_command():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


def main():
    program, catalog, work = sys.argv[1], sys.argv[2], sys.argv[3]
    shot = sys.argv[4] if len(sys.argv) > 4 else None
    browser = chromium_command()
    if not browser:
        print("no chromium on PATH: skipped")
        return 77
    os.makedirs(work, exist_ok=True)
    db = os.path.join(work, "games.db")
    if os.path.exists(db):
        os.remove(db)
    port = free_port()
    service = subprocess.Popen([program, "--port", str(port), "--catalog", catalog, "--db", db, "--idle-exit", "60"],
                               stdout=subprocess.PIPE, text=True)
    try:
        line = service.stdout.readline()
        if "listening" not in line:
            print("the service did not start:", line)
            return 1
        token = post(port, "/api/signin", {"player": "浏览器测试"})["token"]
        post(port, "/api/achievements/report", {"id": "Hardly_a_challenge", "percent": 100}, token)
        post(port, "/api/leaderboards/score", {"board": "generals_beaten", "score": 4}, token)
        profile = tempfile.mkdtemp(prefix="tf-chromium-")
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        url = f"http://127.0.0.1:{port}/achievements"

        def dom_of(address, language):
            return subprocess.run([browser, *flags, "--accept-lang=" + language, "--dump-dom", address],
                                  capture_output=True, text=True, timeout=90).stdout

        dom = dom_of(url, "zh-CN,zh")
        checks = {
            "the player's name": "浏览器测试 的成就" in dom,
            "the earned count": "已获得 1 / 29" in dom,
            "the earned achievement's title": "毫无挑战" in dom,
            "its row marked earned": 'class="done" data-id="Hardly_a_challenge"' in dom,
            "a hidden one kept secret": "????????" in dom and "经验总得花掉" not in dom,
        }
        board = dom_of(f"http://127.0.0.1:{port}/leaderboard?board=generals_beaten", "zh-CN,zh")
        checks["the leaderboard row"] = "浏览器测试" in board and "4 位" in board
        english = dom_of(url, "en-US,en")
        checks["in English for an English browser"] = ('<html lang="en"' in english and
                                                       "浏览器测试's achievements" in english and
                                                       "Earned 1 / 29" in english and
                                                       "Hardly a Challenge" in english and "毫无挑战" not in english)
        board = dom_of(f"http://127.0.0.1:{port}/leaderboard?board=generals_beaten&hl=en", "zh-CN,zh")
        checks["?hl=en over a Chinese browser"] = "Generals beaten" in board and "4 beaten" in board
        if shot:
            subprocess.run([browser, *flags, "--accept-lang=zh-CN,zh", "--window-size=1100,900", "--screenshot=" + shot, url],
                           capture_output=True, timeout=90)
        shutil.rmtree(profile, ignore_errors=True)
        failed = [k for k, ok in checks.items() if not ok]
        for k, ok in checks.items():
            print(("ok   " if ok else "FAIL ") + k)
        return 1 if failed else 0
    finally:
        service.terminate()
        service.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
