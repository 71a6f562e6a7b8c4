#!/usr/bin/env python3
# Contact sheet of the baked icons at phone size (72 px), one row per sheet, each labelled with its sprite name:
#   python3 tools/iconart/contact_sheet.py BUILD_DIR OUT.png
# BUILD_DIR is a build folder whose tf_assets target has baked the icons (BUILD_DIR/baked/art/icons/...).
import json
import os
import subprocess
import sys
import tempfile

from build_icons import SHEETS


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: contact_sheet.py BUILD_DIR OUT.png")
    baked = os.path.join(sys.argv[1], "baked", "art", "icons")
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for sheet in SHEETS:
            folder = os.path.join(baked, sheet)
            with open(os.path.join(folder, "manifest.json")) as fh:
                sprites = sorted(json.load(fh)["sprites"], key=lambda s: s["order"])
            args = ["montage", "-background", "#34405a", "-fill", "#f2ecd8", "-font", "DejaVu-Sans", "-pointsize", "11"]
            for s in sprites:
                args += ["-label", s["name"], os.path.join(folder, s["file"])]
            row = os.path.join(tmp, sheet + ".png")
            args += ["-title", f"icons/{sheet}/", "-geometry", "72x72+26+6", "-tile", "10x", row]
            subprocess.run(args, check=True)
            rows.append(row)
        subprocess.run(["convert", "-background", "#34405a"] + rows + ["-gravity", "west", "-append", sys.argv[2]],
                       check=True)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
