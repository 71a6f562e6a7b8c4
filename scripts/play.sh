#!/usr/bin/env bash
# Installs what is missing, builds the game (the `timefront` target and what it needs: the baked art, sounds
# and music; no tests, benchmarks or tools beyond the bakers) and launches build/src/app/timefront.
# Arguments go to the game: scripts/play.sh --fullscreen, scripts/play.sh --size 1600x900.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TF_TARGETS=timefront "$here/scripts/setup.sh" "$here/build"
exec "$here/build/src/app/timefront" "$@"
