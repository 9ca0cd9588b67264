#!/usr/bin/env bash
# The game installed as a parent installs it: `cmake --install` under a new prefix, and the .deb
# that CPack makes, unpacked into an empty root as dpkg installs it. Both programs are started
# headless from an unrelated folder and must find their art by themselves; the desktop entry and
# the metainfo must pass their validators; every icon size must be there.
#
# Usage: check_install.sh BUILD_FOLDER APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/elsewhere" "$work/home"

# Runs an installed program headless for 30 frames, from a folder that has nothing of the game,
# with none of the game's variables set (KIVARO_ASSETS would name the build's art).
start() {
    (cd "$work/elsewhere" &&
        env $(env | sed -n 's/^\(KIVARO_[A-Z_]*\)=.*/-u \1/p') HOME="$work/home" \
            "$1" --headless --no-audio --frames 30)
    echo "$1 ran 30 frames"
}

# The files a desktop reads, under the data folder `share`.
check_desktop_files() {
    local share=$1
    desktop-file-validate "$share/applications/$app_id.desktop"
    appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"
    local icons=$share/icons/hicolor
    grep -q "<svg" "$icons/scalable/apps/$app_id.svg"
    for size in 48 64 96 128 192 256 512; do
        local png=$icons/${size}x${size}/apps/$app_id.png
        # A PNG's width and height are the two big-endian words at bytes 16 to 23.
        [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
            { echo "$png is not ${size}x${size}" >&2; exit 1; }
    done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_desktop_files "$work/prefix/share"
start "$work/prefix/bin/kivaro"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(echo "$work"/package/*.deb)
dpkg-deb --field "$deb" Package Version Depends
dpkg -x "$deb" "$work/root"
check_desktop_files "$work/root/usr/share"
start "$work/root/usr/bin/kivaro"
