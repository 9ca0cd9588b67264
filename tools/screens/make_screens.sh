#!/usr/bin/env bash
# Remakes the screenshots in docs/screens, and those of the police level in docs/police, by
# playing the game headless with the scripts beside this file (police/ for the police level's).
# Run it after a build: tools/screens/make_screens.sh [path to kivaro]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
game=${1:-$top/build/release/game/kivaro}
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
play() {
    mkdir -p "$2"
    cd "$2"
    for script in "$1"/*.txt; do
        "$game" --headless --no-audio --seed 3 --script "$script"
    done
}
play "$here" "$top/docs/screens"
play "$here/police" "$top/docs/police"
