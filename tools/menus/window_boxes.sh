#!/usr/bin/env bash
# window_boxes.sh TIMEFRONT OUT_DIR
# A won match and its reward boxes in a real window under Xvfb (1280 x 720), with the mouse only (xdotool),
# saving a screenshot of every step (ImageMagick's import): the interstitial that comes before the box (with the
# achievement banners above it), the tap-to-open box and its fill, the choose-a-box screen, no keys left, the
# key video, the keys refilled, and the victory dialog after the close button.
# So that a won match takes a minute or two of clicking, the game reads a copy of data/ in which the AI's base
# has 60 health in every age (TIMEFRONT_DATA_DIR); everything else is the shipped game. Needs xvfb-run, xdotool
# and import. The pictures of docs/publisher.md come from here.
set -euo pipefail
game=$(readlink -f "$1")
out=$(readlink -f "$2")
mkdir -p "$out"
if [ -z "${TOUR_INSIDE_XVFB:-}" ]; then
  home=$(mktemp -d)
  TOUR_INSIDE_XVFB=1 TOUR_HOME=$home xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
  rc=$?
  rm -rf "$home"
  exit $rc
fi
home=$TOUR_HOME
here=$(cd "$(dirname "$0")/../.." && pwd)
cp -r "$here/data" "$home/data"
python3 - "$home/data/templates/bases/bases.json" <<'EOF'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
for t in doc["templates"]:
    if t["name"] == "AIBase":
        for c in t["components"]:
            if "maxHpPerAge" in c:
                c["maxHpPerAge"] = [60] * len(c["maxHpPerAge"])
json.dump(doc, open(sys.argv[1], "w", encoding="utf-8"), ensure_ascii=False, indent=1)
EOF
log=$home/Timefront/timefront.log
at() { python3 -c "s=720/640; print(round(640+$1*s), round(360-$2*s))"; }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep "${3:-0.8}"; }
px() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }
shot() { import -window root "$out/$1.png"; }

USER=tour TIMEFRONT_DATA_DIR=$home/data XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy "$game" --size 1280x720 &
pid=$!
sleep 3
click 170 -218 1.2          # 同意
sleep 7
click 0 36; click -230 0    # 开始游戏, 标准战役
click -390 20 0.5           # 简单
for i in $(seq 1 40); do grep -q "MatchStarted\|Achievement count" "$log" 2>/dev/null && break; sleep 0.5; done
sleep 8
px 640 300 1                # the tutorial: a tap anywhere
px 1104 61; px 1104 61      # the world speed: fastest
# Play until the interstitial before the box: riders and clubmen, the spell and evolutions when they are ready.
for i in $(seq 1 120); do
  grep -q "interstitial shown" "$log" && break
  px 415 650 0.2; px 67 650 0.2; px 299 650 0.2
  if [ $((i % 6)) = 0 ]; then px 532 128 0.1; px 802 128 0.1; fi
  sleep 1
done
grep -q "interstitial shown" "$log" || { echo "no victory in time"; kill $pid; exit 1; }
sleep 1
shot publisher-win-advert
sleep 2.5
px 1172 62 1                # close the advert
shot publisher-win-box-open
# Taps on the box where the choose-a-box screen that follows has a gap between its rows, so taps after the box
# opened land on nothing.
for i in 1 2; do px 640 360 0.12; done
shot publisher-win-box-fill
for i in $(seq 1 20); do px 640 360 0.12; done
sleep 1
shot publisher-win-box-choose
px 380 253 0.6; px 898 466 0.6; px 640 466 0.6
sleep 5                     # the close button comes after five seconds
shot publisher-win-box-no-keys
px 419 648 2                # 看视频领 3 把钥匙
shot publisher-win-box-key-video
sleep 15
shot publisher-win-box-key-paid
px 1172 62 1
px 380 466 1
shot publisher-win-box-refilled
px 961 648 1                # 关闭
shot publisher-win-victory
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
echo "done: $out"
