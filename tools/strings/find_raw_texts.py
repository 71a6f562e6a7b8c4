#!/usr/bin/env python3
"""Lists player-visible texts that do not go through the string tables yet, for moving them into
data/strings/<language>/ (docs/languages.md). Run from anywhere (CTest strings.NoRawTexts runs it):

    python3 tools/strings/find_raw_texts.py [--root DIR]

Reported: in data/ (not data/strings/, not the engine's demo), every JSON string holding Chinese, and every
shown field (a label's "text", "unitName", "unitDescription", "speech", "generalName", "description",
"lockedDescription", "title") holding letters but no "@str:" reference; in src/game/ and tools/games/ (the game
service's pages), every string literal holding Chinese outside comments and log lines. Exit status 1 when anything
is found. --root names another tree laid out like the repository (the finder's own test).
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CODE = (os.path.join("src", "game"), os.path.join("tools", "games"))
SHOWN = {"text", "unitName", "unitDescription", "speech", "generalName", "description", "lockedDescription", "title"}
CHINESE = re.compile(r"[\u3400-\u9fff]")
SKIP_DATA = ("strings/", "demo/", "ui/demo/", "app/")


def walk(value, at, out):
    if isinstance(value, dict):
        for k, v in value.items():
            if isinstance(v, str):
                looks_like_path = "#" in v or v.startswith("@") or v.startswith("Canvas/")
                if CHINESE.search(v) or (k in SHOWN and re.search(r"[A-Za-z]{2}", v) and not looks_like_path
                                         and value.get("type") in (None, "Label", "TextRenderer") and k == "text"):
                    out.append("%s/%s: %s" % (at, k, v[:70].replace("\n", " ")))
                elif k in SHOWN - {"text"} and re.search(r"[A-Za-z]{2}", v) and not looks_like_path:
                    out.append("%s/%s: %s" % (at, k, v[:70].replace("\n", " ")))
            else:
                walk(v, "%s/%s" % (at, k), out)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            walk(v, "%s/%d" % (at, i), out)


def main():
    global ROOT
    if len(sys.argv) == 3 and sys.argv[1] == "--root":
        ROOT = os.path.abspath(sys.argv[2])
    elif len(sys.argv) != 1:
        print("usage: find_raw_texts.py [--root DIR]", file=sys.stderr)
        return 2
    found = []
    data = os.path.join(ROOT, "data")
    for base, _, files in os.walk(data):
        for f in sorted(files):
            rel = os.path.relpath(os.path.join(base, f), data)
            if not f.endswith(".json") or rel.startswith(SKIP_DATA):
                continue
            hits = []
            with open(os.path.join(base, f), encoding="utf-8") as fh:
                walk(json.load(fh), "", hits)
            found += ["data/%s: %s" % (rel, h) for h in hits if "/comment:" not in h]
    literal = re.compile(r'"((?:[^"\\]|\\.)*)"')
    for base, _, files in sorted(w for code in CODE for w in os.walk(os.path.join(ROOT, code))):
        for f in sorted(files):
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(base, f)
            with open(path, encoding="utf-8") as fh:
                for n, line in enumerate(fh, 1):
                    code = line.split("//")[0]
                    if "Log::" in code:
                        continue
                    for m in literal.finditer(code):
                        if CHINESE.search(m.group(1)):
                            found.append("%s:%d: %s" % (os.path.relpath(path, ROOT), n, m.group(1)[:70]))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
