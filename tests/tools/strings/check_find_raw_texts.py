#!/usr/bin/env python3
"""The raw-text finder on a small tree (fixture/): it reports exactly the texts that skip the string tables (a
Chinese speech, an English description and label, a Chinese literal in the game's code and in the game service's
pages) and none of what is allowed (references, comments, log lines, sprite paths, the tables themselves), and
exits 1; on a tree without raw texts it exits 0.

Usage: check_find_raw_texts.py FINDER
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = [
    "data/ai/general.json: /templates/0/description: A raw English description",
    "data/ai/general.json: /templates/0/speech: 投降吧！",
    "data/ai/general.json: /templates/0/children/0/text: Press me",
    "src/game/menus/Bar.cpp:4: 秘密",
    "tools/games/Page.cpp:2: <p>还没有成绩。</p>",
]


def run(finder, root):
    r = subprocess.run([sys.executable, finder, "--root", root], capture_output=True, text=True, timeout=60)
    return r.returncode, [line for line in r.stdout.splitlines() if line]


def main():
    finder = sys.argv[1]
    failed = False
    code, lines = run(finder, os.path.join(HERE, "fixture"))
    if code != 1 or sorted(lines) != sorted(EXPECTED):
        failed = True
        print("FAIL the fixture: exit %d, reported:\n  %s\nexpected:\n  %s" %
              (code, "\n  ".join(lines), "\n  ".join(EXPECTED)))
    clean = tempfile.mkdtemp(prefix="tf-raw-texts-")
    try:
        shutil.copytree(os.path.join(HERE, "fixture", "data", "strings"), os.path.join(clean, "data", "strings"))
        code, lines = run(finder, clean)
        if code != 0 or lines:
            failed = True
            print("FAIL a clean tree: exit %d, reported %s" % (code, lines))
    finally:
        shutil.rmtree(clean, ignore_errors=True)
    print("FAIL" if failed else "ok")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
