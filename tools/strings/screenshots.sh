#!/usr/bin/env bash
# screenshots.sh SIM OUT_DIR
# Every screen in both languages through the harness (timefront-sim, headless): a first run from a fresh store
# in Chinese (the default) through the consent form, the splashes, every menu screen and the developer options,
# the language switched on the settings screen (the open screen changes at once) and the screens again in
# English, then an English match; a second run on the same store starts in English (the choice survived the
# restart), switches back to Chinese and plays a Chinese match. Two more runs, one per language, on a store where
# five achievements are earned: the generals screen with a general selected (his name and description in the info
# box), the achievements list (earned, locked and secret rows) and that general's speech bubble in his match
# (Ramnificent's word fade: Chinese fades in by phrases, English by words). The pictures of docs/languages.md come
# from here.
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
for lang in zh en; do
  python3 - "generals-languages-$lang.db" <<'PY'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
store.execute("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
              "sval TEXT) WITHOUT ROWID")
for key in ("Victory", "Aint_nothing_to_it", "Brom_the_basher", "Thats_gonna_leave_a_mark", "What_plane"):
    store.execute("INSERT OR REPLACE INTO kv VALUES (?, 0, 1, NULL)", (key,))
store.commit()
PY
  "$sim" --scenario "$here/tests/game/scenes/scenarios/languages_generals_$lang.json" > "generals-$lang.jsonl"
done
cp shots/*.png "$out/"
ls "$out"
