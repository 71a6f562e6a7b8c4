#!/bin/sh
# Bakes the unit SVGs by hand (same tool and layout as the tf_assets target).
REPO=$(cd "$(dirname "$0")/../.." && pwd)
B=${TF_ART_BUILD:-$REPO/build-art}
for svg in $REPO/assets/art/units/age*/*.svg; do
  rel=${svg#$REPO/assets/art/}; rel=${rel%.svg}
  $B/tools/artbake/artbake "$svg" "$B/baked/art/$rel" --source "$rel.svg" >/dev/null || echo "FAILED $svg"
done
