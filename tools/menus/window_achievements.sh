#!/usr/bin/env bash
# window_achievements.sh TIMEFRONT OUT_DIR
# The title screen's achievements, sign-in and publisher buttons in a real window under Xvfb (1280 x 720), with
# the mouse only (xdotool), saving a screenshot of every step (ImageMagick's import): the achievements list
# signed out (a store with five earned, one of them hidden), scrolled to its last columns; 登录 (the game starts
# the local game service itself); the title signed in (排行榜 in place of 登录); the service's achievements page
# in headless Chromium; 隐私政策 and 联系客服, and the contact page the service page's link opens.
# The pictures of docs/achievements.md and docs/publisher.md come from here. Needs xvfb-run, xdotool, import,
# sqlite3 (Python's) and chromium; the game service's port (data/app/settings.json) must be free.
set -euo pipefail
game=$(readlink -f "$1")
out=$(readlink -f "$2")
size=1280x720
w=1280
h=720
mkdir -p "$out"
if [ -z "${TOUR_INSIDE_XVFB:-}" ]; then
  home=$(mktemp -d)
  TOUR_INSIDE_XVFB=1 TOUR_HOME=$home xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
  rc=$?
  rm -rf "$home"
  exit $rc
fi
home=$TOUR_HOME
here=$(cd "$(dirname "$0")/../.." && pwd)
port=$(python3 -c "import json; print(json.load(open('$here/data/app/settings.json'))['gameService']['port'])")

# A returning player's store: five achievements earned (What_plane is a hidden one), the tutorial seen.
mkdir -p "$home/Timefront"
python3 - "$home/Timefront/store.db" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
           "sval TEXT) WITHOUT ROWID")
for key in ["Victory", "Aint_nothing_to_it", "Hardly_a_challenge", "What_plane", "Brom_the_basher", "TutorialSeen"]:
    db.execute("INSERT OR REPLACE INTO kv (key, kind, ival, sval) VALUES (?, 0, 1, NULL)", (key,))
db.commit()
EOF

# Positions are in the 1136 x 640 reference canvas (x from the centre, y up from the centre), scaled by height.
at() { python3 -c "s=$h/640; print(round($w/2+$1*s), round($h/2-$2*s))"; }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep "${3:-0.8}"; }
shot() { import -window root "$out/$1.png"; }
browser() { chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1280,900 \
              --user-data-dir="$home/chromium" --screenshot="$out/$1.png" "$2" >/dev/null 2>&1; }

# The right edge of the reference canvas at 16:9: 1136 x 640 widened to 1138 x 640.
edge=$(python3 -c "print(round($w/($h/640)/2, 1))")
rx() { python3 -c "print($edge - $1)"; }   # x of a control placed from the right edge
lx() { python3 -c "print(-$edge + $1)"; }  # ... from the left edge

USER=tour XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy "$game" --size "$size" &
pid=$!
sleep 2.5
click 170 -218 1.2          # 同意
sleep 7                     # the splash, then the title
shot achievements-01-title-signed-out
click "$(rx 259)" 264 1.5   # 成就 (signed out: the in-game list)
shot achievements-02-list-signed-out
# Drag the list sideways to its last columns (two strokes across the screen).
for stroke in 1 2; do
  xdotool mousemove $(at 500 0) mousedown 1
  for x in 300 100 -100 -300 -500; do xdotool mousemove $(at "$x" 0); sleep 0.05; done
  xdotool mouseup 1
done
sleep 1
shot achievements-03-list-scrolled
click -445 256 1.2          # 返回
click "$(rx 95)" 264 4      # 登录: the game starts the service and signs in
shot achievements-04-title-signed-in
browser achievements-05-service-page "http://127.0.0.1:$port/achievements?player=tour"
click "$(lx 95)" 264 1.2    # 隐私政策
shot publisher-menu-privacy
click 474 264 1             # its close button
click "$(lx 259)" 264 1.2   # 联系客服
shot publisher-menu-service
page=$(python3 -c "
import urllib.parse
print('file://$here/data/publisher/service/zh.html?version=' + urllib.parse.quote('$("$game" --version | cut -d' ' -f2)') + '&saves=' + urllib.parse.quote('$home/Timefront', safe=''))")
browser publisher-service-page "$page"
click 474 264 1
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
# The service the game started (it would quit after its idle time): found by its port, stopped by its id once
# its environment shows it is this run's (the data folder of this run).
service=$(ss -ltnpH "sport = :$port" | grep -o 'pid=[0-9]*' | head -1 | cut -d= -f2 || true)
if [ -n "$service" ] && tr '\0' '\n' < "/proc/$service/environ" | grep -qx "XDG_DATA_HOME=$home"; then
  kill "$service"
fi
echo "done: $out"
