#!/usr/bin/env bash
# screenshots.sh SIM OUT_DIR
# Every screen in both languages through the harness (timefront-sim, headless): a first run from a fresh store
# in Chinese (the default) through the consent form, the splashes, every menu screen and the developer options,
# the language switched on the settings screen (the open screen changes at once) and the screens again in
# English, then an English match; a second run on the same store starts in English (the choice survived the
# restart), switches back to Chinese and plays a Chinese match. The pictures of docs/languages.md come from here.
set -euo pipefail
sim=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
out=$(mkdir -p "$2" && cd "$2" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/shots"
cd "$work"
"$sim" --scenario "$here/tests/game/scenes/scenarios/languages_first_run.json" > first.jsonl
"$sim" --scenario "$here/tests/game/scenes/scenarios/languages_restart.json" > restart.jsonl
grep -o '"language":"[a-z]*"' first.jsonl restart.jsonl
cp shots/*.png "$out/"
ls "$out"
