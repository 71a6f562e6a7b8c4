#!/usr/bin/env bash
# window_smoke.sh TIMEFRONT OUT_DIR [--headless]
# Runs timefront for 120 frames of _Scenes/RenderDemo (in a window under xvfb-run, or offscreen with
# --headless), saves the last frame, and fails when the picture is blank (fewer than 16 colours).
set -euo pipefail
game=$1
out=$2
mode=${3:-window}
mkdir -p "$out"
shot="$out/last_frame.png"
rm -f "$shot"
if [ "$mode" = "--headless" ]; then
  "$game" --scene _Scenes/RenderDemo --headless-frames 120 --screenshot "$shot"
else
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
  fi
  # No sound card on a test machine: SDL's dummy audio driver.
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --scene _Scenes/RenderDemo --frames 120 --screenshot "$shot"
fi
[ -s "$shot" ] || { echo "no screenshot at $shot"; exit 1; }
python3 - "$shot" <<'PY'
import sys, zlib, struct
# Minimal PNG reader (8-bit RGB/RGBA, non-interlaced, as SDL_image writes them): count distinct colours.
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, w = 8, b"", 0
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and ctype in (2, 6), f"unexpected PNG format depth={depth} type={ctype}"
        bpp = 3 if ctype == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw = zlib.decompress(idat)
stride = w * bpp
prev = bytearray(stride)
colours = set()
for y in range(h):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
    if y % 4 == 0:
        for x in range(0, w, 4):
            colours.add(bytes(line[x * bpp:x * bpp + 3]))
print(f"{sys.argv[1]}: {w} x {h}, {len(colours)} colours in the sample")
sys.exit(0 if len(colours) >= 16 else 1)
PY
