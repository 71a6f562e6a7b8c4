#!/usr/bin/env bash
# The game's window as the desktop's task list sees it: the title from data/app/settings.json, the X11 class
# "timefront" (the .desktop file's StartupWMClass) and an icon. Needs xvfb-run, xdotool and xprop (else skipped, 77).
# Usage: window_identity.sh path/to/timefront SAVE_DIR
set -u
for tool in xvfb-run xdotool xprop; do command -v $tool > /dev/null || exit 77; done
game="$1"; saves="$2"
if [ -z "${WINDOW_IDENTITY_INNER:-}" ]; then
  WINDOW_IDENTITY_INNER=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
TIMEFRONT_SAVE_DIR="$saves" SDL_AUDIODRIVER=dummy "$game" --frames 600 > /dev/null 2>&1 &
pid=$!
win=""
for _ in $(seq 1 40); do
  win=$(xdotool search --class timefront 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.25
done
[ -n "$win" ] || { echo "FAIL: no window of class timefront"; kill $pid; exit 1; }
# The icon is set just after the window appears: give it a moment.
for _ in $(seq 1 20); do
  props="$(xprop -id "$win" WM_CLASS _NET_WM_NAME _NET_WM_ICON 2>&1 | head -c 2000)"
  echo "$props" | grep -q '_NET_WM_ICON(CARDINAL)' && break
  sleep 0.25
done
kill $pid 2> /dev/null; wait $pid 2> /dev/null
fail=0
echo "$props" | grep -q 'WM_CLASS(STRING) = "timefront"' || { echo "FAIL: class"; fail=1; }
echo "$props" | grep -q '_NET_WM_NAME(UTF8_STRING) = "Timefront"' || { echo "FAIL: title"; fail=1; }
echo "$props" | grep -q '_NET_WM_ICON(CARDINAL) = .*Icon' || { echo "FAIL: icon"; fail=1; }
[ $fail = 0 ] && echo "window identity: ok" || echo "$props" | head -5
exit $fail
