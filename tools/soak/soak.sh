#!/usr/bin/env bash
# Soak: whole matches of the bot against the standard AI and against every general under a sanitizer build,
# every difficulty and every bot style, at most JOBS at once. Any sanitizer report, a non-zero exit or a run
# without an end line fails it.
#   tools/soak/soak.sh SIM MATCHES [JOBS]
# SIM is a timefront-sim binary (for the campaign: one built with -DTF_SANITIZE=ON, see .ci/run); MATCHES is the
# number of matches (seeds 1..MATCHES spread over difficulty, style and opponent: match n plays difficulty
# (n-1) mod 4, style (n-1)/4 mod 7 and opponent (n-1) mod 21 of a list where the standard AI stands before,
# between and after the ten generals: 21 is prime to 4, so about half the matches are generals' and 84
# matches meet every opponent on every difficulty); JOBS defaults to 4, at most 6 (this machine is shared). CI runs at most one or two short ones;
# the full campaign is run by hand and recorded in docs/reliability.md. Results: one line per match in
# soak-results.tsv in the working folder (an own store file per match, removed afterwards); reports are kept
# as soak-<n>.log.
set -uo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: tools/soak/soak.sh SIM MATCHES [JOBS]" >&2
  exit 2
fi
sim=$(realpath "$1")
matches=$2
jobs=${3:-4}
(( jobs > 6 )) && jobs=6
difficulties=(Easy Normal Hard Insane)
styles=(balanced rush turtle balanced-casual balanced-novice balanced-regular balanced-expert)
# A general sets his own difficulty for the match; the difficulty column still varies the standard AI's.
opponents=(Default BromTheBasher Default GeneralGerard Default Hannibal Default Ramnificant Default GongasKang
  Default LeonTheLord Default Rasputin Default StalisovTheSupreme Default Voltornator Default Hades Default)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() { # run_one N: match N, seed N
  local n=$1 d s o
  d=${difficulties[$(( (n - 1) % ${#difficulties[@]} ))]}
  s=${styles[$(( (n - 1) / ${#difficulties[@]} % ${#styles[@]} ))]}
  o=${opponents[$(( (n - 1) % ${#opponents[@]} ))]}
  local scenario="$work/match-$n.json" log="soak-$n.log"
  printf '{"scene": "_Scenes/GameWorld", "seed": %d, "seconds": 3600, "difficulty": "%s", "opponent": "%s",
  "store": "%s", "player": {"bot": "%s"}, "until": "gameOver"}\n' \
    "$n" "$d" "$o" "$work/store-$n.db" "$s" >"$scenario"
  local start end rc
  start=$(date +%s)
  "$sim" --scenario "$scenario" >"$work/out-$n.jsonl" 2>"$log"
  rc=$?
  end=$(date +%s)
  local verdict=ok
  if [[ $rc -ne 0 ]] || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
    verdict=REPORT
  elif ! tail -1 "$work/out-$n.jsonl" | grep -q '"frames"'; then
    verdict=NO_END_LINE
  fi
  [[ $verdict == ok ]] && rm -f "$log"
  printf '%d\t%s\t%s\t%s\t%d\t%s\t%ds\t%s\n' "$n" "$d" "$s" "$o" "$rc" "$verdict" $((end - start)) \
    "$(tail -1 "$work/out-$n.jsonl" | cut -c1-200)"
}

: >soak-results.tsv
running=0
for n in $(seq 1 "$matches"); do
  run_one "$n" >>soak-results.tsv &
  running=$((running + 1))
  if (( running >= jobs )); then
    wait -n
    running=$((running - 1))
  fi
done
wait
bad=$(awk -F'\t' '$6 != "ok"' soak-results.tsv | wc -l)
echo "soak: $matches matches, $bad with a report or no end line (soak-results.tsv)"
[[ $bad -eq 0 ]]
