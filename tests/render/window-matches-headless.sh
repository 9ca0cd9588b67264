#!/bin/sh
# Renders the test scene headless and in a real window under Xvfb, and checks that the two
# pictures agree within a small tolerance. Arguments: the render_scene program and a folder
# for the pictures.
set -e
program=$1
folder=$2
"$program" headless "$folder/scene-headless.png"
xvfb-run -a -s "-screen 0 1024x1024x24" "$program" window "$folder/scene-window.png"
"$program" compare "$folder/scene-window.png" "$folder/scene-headless.png" 3
