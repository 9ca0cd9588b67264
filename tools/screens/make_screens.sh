#!/usr/bin/env bash
# Remakes the screenshots in docs/screens by playing the game headless with the scripts beside
# this file. Run it after a build: tools/screens/make_screens.sh [path to kivaro]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
game=${1:-$top/build/release/game/kivaro}
mkdir -p "$top/docs/screens"
cd "$top/docs/screens"
for script in "$here"/*.txt; do
    "$game" --headless --no-audio --seed 3 --script "$script"
done
