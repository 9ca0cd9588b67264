#!/usr/bin/env bash
# Remakes the screenshots in docs/screens, those of the police level in docs/police and those of
# its end in docs/celebration (with the photo the game saved), by playing the game headless with
# the scripts beside this file (police/ and celebration/ for those).
# Run it after a build: tools/screens/make_screens.sh [path to kivaro]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
game=${1:-$top/build/release/game/kivaro}
game=$(cd "$(dirname "$game")" && pwd)/$(basename "$game")
# play SCRIPTS FOLDER [FLAGS...]: every script of SCRIPTS, played in FOLDER.
play() {
    local scripts=$1 folder=$2
    shift 2
    mkdir -p "$folder"
    cd "$folder"
    for script in "$scripts"/*.txt; do
        "$game" --headless --no-audio --seed 3 --script "$script" "$@"
    done
}
play "$here" "$top/docs/screens"
play "$here/police" "$top/docs/police"
gallery=$(mktemp -d)
trap 'rm -rf "$gallery"' EXIT
play "$here/celebration" "$top/docs/celebration" --gallery "$gallery"
mv "$gallery"/*.png "$top/docs/celebration/photo.png"
