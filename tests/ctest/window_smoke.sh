#!/usr/bin/env bash
# window_smoke.sh TIMEFRONT OUT_DIR [--headless] [--size WxH]
# Runs timefront for 120 frames of the demo scene _Scenes/Demo (in a window under xvfb-run, or offscreen with
# --headless), saves the last frame, and fails when the picture is blank (check_png.py: fewer than 16
# colours). --size sets the window (and the virtual screen) size; the default is 1280x720.
set -euo pipefail
game=$1
out=$2
shift 2
mode=window
size=1280x720
while [ $# -gt 0 ]; do
  case "$1" in
    --headless) mode=headless ;;
    --size) size=$2; shift ;;
    *) echo "window_smoke.sh: unknown argument $1"; exit 2 ;;
  esac
  shift
done
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
shot="$out/last_frame.png"
rm -f "$shot"
if [ "$mode" = "headless" ]; then
  "$game" --scene _Scenes/Demo --size "$size" --headless-frames 120 --screenshot "$shot"
else
  if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
  fi
  # No sound card on a test machine: SDL's dummy audio driver.
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${size}x24" \
    "$game" --scene _Scenes/Demo --size "$size" --frames 120 --screenshot "$shot"
fi
[ -s "$shot" ] || { echo "no screenshot at $shot"; exit 1; }
python3 "$here/check_png.py" "$shot" "${size%x*}" "${size#*x}"
