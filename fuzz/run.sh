#!/usr/bin/env bash
# Runs every libFuzzer target, SECONDS in all (shared out evenly): fuzz/run.sh BUILD_DIR SECONDS
# BUILD_DIR is configured with clang and TF_FUZZ=ON if it is not a build folder yet (in unity batches, -O1
# with line tables: everything in it is instrumented); the targets are built, then each runs on a working
# corpus (BUILD_DIR/fuzz/corpus/<target>, seeded from fuzz/corpus/<target>; game_data's seeds are data files
# of the match as shipped, each as "<name relative to data/>\n<text>", written there from data/).
# Crash inputs land in BUILD_DIR/fuzz/artifacts/<target>/. Exits non-zero if any target found a crash. One input
# may take up to 120 s before it counts as a hang: on a loaded CI runner a 14-byte input once took over 10 s.
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: fuzz/run.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$1
seconds=$2
src=$(cd "$(dirname "$0")/.." && pwd)
targets=(scenario_parser object_loader game_data game_scenario)
each=$(( seconds / ${#targets[@]} ))
(( each < 1 )) && each=1

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$src" -B "$build" -G Ninja -DTF_FUZZ=ON -DTF_BENCH=OFF -DTF_BAKE_ASSETS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "${launcher[@]}"
fi
known=$(cmake --build "$build" --target help)
if [[ "$known" != *fuzz_game_data* ]]; then
  echo "fuzz/run.sh: $build has no fuzz targets: it needs TF_FUZZ=ON with clang, and the top-level" \
    "CMakeLists.txt needs 'if(TF_FUZZ) add_subdirectory(fuzz) endif()'" >&2
  exit 1
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The match's sounds come from a build's bake (fuzz_game_data reads their length only): CI's first pass bakes
# into build/.
if [[ -z ${TIMEFRONT_BAKED_DIR:-} && -d "$src/build/baked/sounds" ]]; then
  export TIMEFRONT_BAKED_DIR="$src/build/baked"
fi
failed=0
for t in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$t"
  artifacts="$build/fuzz/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  if [[ $t == game_data ]]; then
    # One whole match load per input (about a second in this build), so CI seeds one file of each kind;
    # TF_FUZZ_ALL_DATA=1 seeds every file the match loads (for longer runs by hand).
    seeds_from=(templates/units/age1.json templates/units/age7.json templates/turrets/turrets.json
      templates/spells/2_spells.json templates/heroes/heroes.json templates/bases/bases.json
      match/1_sides.json ai/default.json ai/generals.json ai/bots.json speech/speech.json)
    if [[ ${TF_FUZZ_ALL_DATA:-0} == 1 ]]; then
      mapfile -t seeds_from < <(cd "$src/data" && find templates ui speech match publisher ai -name '*.json' | sort)
    fi
    for rel in "${seeds_from[@]}"; do
      { printf '%s\n' "$rel"; cat "$src/data/$rel"; } >"$corpus/seed-${rel//\//_}"
    done
  fi
  dict=()
  [[ -f "$src/fuzz/$t.dict" ]] && dict=(-dict="$src/fuzz/$t.dict")
  seeds=()
  [[ -d "$src/fuzz/corpus/$t" ]] && seeds=("$src/fuzz/corpus/$t")
  echo "== fuzz_$t for ${each}s"
  if ! "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$each" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" 2>"$build/fuzz/$t.log"; then
    echo "fuzz_$t FAILED; see $build/fuzz/$t.log and $artifacts/" >&2
    tail -40 "$build/fuzz/$t.log" >&2
    failed=1
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz/$t.log" || true
  fi
done
exit $failed
