#!/usr/bin/env bash
# Builds the game's web page with the web toolchain (scripts/web/make-toolchain.sh, run first and cached).
#
#   scripts/web/build-page.sh [BUILD_DIR]     # default build-web/ in the checkout; the page is BUILD_DIR/page
#
# TF_WEB_BAKED: the native build's baked folder (art, music, sounds); default build/baked of the checkout,
# which `scripts/setup.sh build` makes. TF_WEB_CACHE: the toolchain's cache (default ~/.cache/timefront-web).
# TF_WEB_JOBS: compile jobs (default 3). Needs root (chroot and bind mounts).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath -m "${1:-$here/build-web}")"
baked="$(realpath -m "${TF_WEB_BAKED:-$here/build/baked}")"
CACHE=${TF_WEB_CACHE:-$HOME/.cache/timefront-web}
ROOT=$CACHE/root
JOBS=${TF_WEB_JOBS:-3}
log() { printf '[build-page] %s\n' "$*" >&2; }
for d in art music sounds; do
  [[ -d $baked/$d ]] || { log "error: $baked has no $d/: bake natively first (scripts/setup.sh build) or set TF_WEB_BAKED"; exit 1; }
done

"$here/scripts/web/make-toolchain.sh"

# The checkout, the build folder and the bakes appear in the root at fixed places, the ones the "web" preset of
# CMakePresets.json names.
SRC_IN=/opt/tf/game
BUILD_IN=/opt/tf/game-build
BAKED_IN=/opt/tf/baked
PREFIX_IN=/opt/tf/prefix
mkdir -p "$build" "$ROOT$SRC_IN" "$ROOT$BUILD_IN" "$ROOT$BAKED_IN"
mounted=()
bind() { # bind SOURCE TARGET [ro]
  mountpoint -q "$2" && umount "$2"
  mount --bind "$1" "$2"
  [[ ${3:-} == ro ]] && mount -o remount,bind,ro "$2"
  mounted+=("$2")
}
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
mountpoint -q "$ROOT/proc" || { mount -t proc proc "$ROOT/proc"; mounted+=("$ROOT/proc"); }
mountpoint -q "$ROOT/dev" || { mount --bind /dev "$ROOT/dev"; mounted+=("$ROOT/dev"); }
bind "$here" "$ROOT$SRC_IN" ro
bind "$build" "$ROOT$BUILD_IN"
bind "$baked" "$ROOT$BAKED_IN" ro

log "configuring and building in $build"
chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash -euo pipefail -c "
  cd $SRC_IN
  cmake --preset web     # CMakePresets.json: the places above, emscripten's toolchain file
  cmake --build --preset web -j$JOBS"
log "the page: $build/page (serve it with tools/web/serve.py $build/page)"
