#!/usr/bin/env bash
# Runs every libFuzzer target for SECONDS each: fuzz/run.sh BUILD_DIR SECONDS
# BUILD_DIR is configured with clang and TF_FUZZ=ON if it is not a build folder yet; the targets are built,
# then each runs on a working corpus (BUILD_DIR/fuzz/corpus/<target>, seeded from fuzz/corpus/<target>).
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
targets=(scenario_parser object_loader)

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$src" -B "$build" -G Ninja -DTF_FUZZ=ON -DTF_BENCH=OFF -DTF_BAKE_ASSETS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}"
fi
known=$(cmake --build "$build" --target help)
if [[ "$known" != *fuzz_scenario_parser* ]]; then
  echo "fuzz/run.sh: $build has no fuzz targets: it needs TF_FUZZ=ON with clang, and the top-level" \
    "CMakeLists.txt needs 'if(TF_FUZZ) add_subdirectory(fuzz) endif()'" >&2
  exit 1
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

failed=0
for t in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$t"
  artifacts="$build/fuzz/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  dict=()
  [[ -f "$src/fuzz/$t.dict" ]] && dict=(-dict="$src/fuzz/$t.dict")
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/fuzz/fuzz_$t" "${dict[@]}" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$src/fuzz/corpus/$t" 2>"$build/fuzz/$t.log"; then
    echo "fuzz_$t FAILED; see $build/fuzz/$t.log and $artifacts/" >&2
    tail -40 "$build/fuzz/$t.log" >&2
    failed=1
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$build/fuzz/$t.log" || true
  fi
done
exit $failed
