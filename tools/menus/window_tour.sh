#!/usr/bin/env bash
# window_tour.sh TIMEFRONT OUT_DIR [WxH]
# Plays the front door in a real window under Xvfb with the mouse only (xdotool) and saves a screenshot of every
# step (ImageMagick's import): consent, agree, splash, title, mode, difficulty Hard, loading, the match, pause,
# main menu, confirm, title, generals, a locked general refused, BromTheBasher started, his match, back to the
# menu on the generals screen, then the back key through the screens and out of the game from the title.
# The pictures of docs/menus.md come from here. Needs xvfb-run, xdotool and import.
set -euo pipefail
game=$1
out=$2
size=${3:-1280x720}
w=${size%x*}
h=${size#*x}
mkdir -p "$out"
if [ -z "${TOUR_INSIDE_XVFB:-}" ]; then
  store=$(mktemp -d)
  TOUR_INSIDE_XVFB=1 TOUR_STORE=$store xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
  rc=$?
  rm -rf "$store"
  exit $rc
fi
store=$TOUR_STORE

inner() {
  # Positions are in the 1136 x 640 reference canvas (x from the centre, y up from the centre); the canvas is
  # scaled by the window's height.
  at() { python3 -c "s=$h/640; print(round($w/2+$1*s), round($h/2-$2*s))"; }
  click() { xdotool mousemove $(at "$1" "$2") click 1; sleep "${3:-0.8}"; }
  shot() { import -window root "$out/$1.png"; }
  # The match HUD's pause button and the pause menu's main-menu button sit elsewhere: screen fractions.
  clickpx() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.8}"; }
  XDG_DATA_HOME=$store SDL_AUDIODRIVER=dummy "$game" --size "$size" &
  pid=$!
  sleep 2.5
  shot 01-consent
  click -170 -218            # 不同意: the form stays
  shot 02-refused
  click 170 -218 1.2         # 同意
  shot 03-splash
  sleep 3.2
  shot 04-logo-splash
  sleep 3
  shot 05-title
  click 0 36                 # 开始游戏
  shot 06-mode
  click -230 0               # 标准战役
  shot 07-difficulty
  click 130 20 0.15          # 困难
  shot 08-loading
  sleep 4
  shot 09-match-hard
  click 0 -60                # the first match's tutorial: a tap anywhere
  clickpx $((w - 62)) 60     # pause
  shot 10-pause
  click 0 -228               # 主菜单 in the pause menu
  shot 11-confirm
  click -132 -91 2           # 是
  shot 12-title-again
  click 0 -62                # 将军挑战
  shot 13-generals
  click 400 90               # GongasKang (locked)
  click 390 -241             # 出战: refused
  shot 14-locked-refused
  click -400 90              # BromTheBasher
  shot 15-brom-selected
  click 390 -241 4.5         # 出战
  shot 16-generals-match
  clickpx $((w - 62)) 60
  click 0 -228
  click -132 -91 2.5
  shot 17-back-on-generals
  xdotool key Escape; sleep 0.8
  shot 18-back-to-title
  click 0 36; click -230 0
  xdotool key Escape; sleep 0.8
  shot 19-back-difficulty-to-mode
  xdotool key Escape; sleep 0.8
  xdotool key Escape; sleep 1.5
  if kill -0 $pid 2>/dev/null; then echo "the game did not quit from the title"; kill $pid; exit 1; fi
  echo "quit from the title"
}
inner
