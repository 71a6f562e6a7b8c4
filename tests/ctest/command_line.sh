#!/usr/bin/env bash
# Every program answers --help and --version (exit 0, the project version), and a bad argument gives a clear
# message and exit 2. Then two headless runs of the game leave timefront.log and timefront.1.log in the save
# folder. Usage: command_line.sh VERSION WORKDIR timefront timefront-sim [other programs...]
set -u
version="$1"; work="$2"; game="$3"; shift 3
fail=0
check() { # what, expected code, actual code
  if [ "$2" != "$3" ]; then echo "FAIL: $1: exit $3, expected $2"; fail=1; fi
}
for prog in "$game" "$@"; do
  name="$(basename "$prog")"
  out="$("$prog" --version 2>&1)"; check "$name --version" 0 $?
  [ "$out" = "$name $version" ] || { echo "FAIL: $name --version printed '$out'"; fail=1; }
  "$prog" --help > "$work.help" 2>&1; check "$name --help" 0 $?
  grep -q -- "--version" "$work.help" || { echo "FAIL: $name --help does not list --version"; fail=1; }
  err="$("$prog" --no-such-option 2>&1 >/dev/null)"; check "$name --no-such-option" 2 $?
  [ -n "$err" ] || { echo "FAIL: $name gave no message for a bad option"; fail=1; }
done
err="$("$game" --size big 2>&1)"; check "timefront --size big" 2 $?
echo "$err" | grep -q "WxH" || { echo "FAIL: --size message: $err"; fail=1; }

rm -rf "$work"; mkdir -p "$work"
for run in 1 2; do
  TIMEFRONT_SAVE_DIR="$work" SDL_AUDIODRIVER=dummy "$game" --headless-frames 3 > /dev/null 2>&1
  check "headless run $run" 0 $?
done
[ -s "$work/timefront.log" ] && [ -s "$work/timefront.1.log" ] || { echo "FAIL: no rotated log files"; ls -la "$work"; fail=1; }
grep -q "timefront: ran 3 steps" "$work/timefront.log" || { echo "FAIL: the log lacks the run's lines"; cat "$work/timefront.log"; fail=1; }
[ $fail = 0 ] && echo "command line and log file: ok"
exit $fail
