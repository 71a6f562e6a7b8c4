#!/usr/bin/env python3
"""Layer check: every #include under src/ and tests/ must point at the same layer or a lower one.

The layers, lowest first:
  engine             src/engine, tests/engine
  game/rules         src/game/rules, tests/game/rules (and the helpers directly in tests/game, shared by
                     every game test)
  game/presentation  src/game/presentation, tests/game/presentation
  game/scenes        src/game/scenes, tests/game/scenes
  app/tools          src/app, tools/, bench/, fuzz/, the other test folders (tests/ctest ...)

An include is resolved like the compiler does: "a/b.h" against src/ (the include root), else against the
including file's folder. Includes that resolve to neither (system and third-party headers) are not checked.
Prints one line per violation, "file:line: <layer> includes <layer> (<header>)", and exits 1 if there is
any. Usage: layers.py [ROOT] (the repository by default).
"""
import os
import re
import sys

LAYERS = ["engine", "game/rules", "game/presentation", "game/scenes", "app/tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
SCANNED = ("src", "tests")


def layer_of(rel):
    """The layer of a file, given its path relative to the repository root (with '/' separators)."""
    parts = rel.split("/")
    if parts[0] in ("src", "tests") and len(parts) > 1:
        area = parts[1]
        if area == "engine":
            return "engine"
        if area == "game":
            if len(parts) > 2 and parts[2] in ("rules", "presentation", "scenes"):
                return "game/" + parts[2]
            if parts[0] == "tests" and len(parts) == 3:
                return "game/rules"  # the shared helpers of the game tests
            return "game/rules" if parts[0] == "src" else "app/tools"
    return "app/tools"


def resolve(root, including_rel, header):
    """The included file relative to the root, or None when it is not one of the project's files."""
    for base in (os.path.join(root, "src"), os.path.dirname(os.path.join(root, including_rel))):
        path = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(path):
            return os.path.relpath(path, root).replace(os.sep, "/")
    return None


def check(root):
    violations = []
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                own = layer_of(rel)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = resolve(root, rel, m.group(1))
                        if target is None:
                            continue
                        theirs = layer_of(target)
                        if LAYERS.index(theirs) > LAYERS.index(own):
                            violations.append(f"{rel}:{number}: {own} includes {theirs} ({m.group(1)})")
    return violations


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    violations = check(root)
    for v in violations:
        print(v)
    if violations:
        print(f"{len(violations)} include(s) reach a higher layer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
