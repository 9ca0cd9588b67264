#!/usr/bin/env python3
"""Remakes the game's sounds into assets/sounds/<ClassName>.ogg.

    tools/sounds/make.py                 every sound
    tools/sounds/make.py effects         the synthesized effects and the camera
    tools/sounds/make.py voices          the voices and the crowd
    tools/sounds/make.py music           the seven musics
    tools/sounds/make.py ClickSound ...  the named sounds only

Needs python3, sox (with libsox-fmt-all), espeak-ng, vorbis-tools, abcmidi, fluidsynth,
fluid-soundfont-gm and sound-theme-freedesktop. The work files go to build/sound-work/.
Run tools/sounds/measure.py afterwards to refresh the table in assets/sounds/README.md.
"""

import sys
from pathlib import Path

import catalogue
import effects
import finish
import music
import soundlab
import synth
import voices

ROOT = Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "assets" / "sounds"
WORK_DIR = ROOT / "build" / "sound-work"
SHUTTER = Path("/usr/share/sounds/freedesktop/stereo/camera-shutter.oga")


def make_camera(raw):
    """The shutter of sound-theme-freedesktop, folded to mono at 44.1 kHz, silence trimmed."""
    soundlab.sox(SHUTTER, "-r", synth.RATE, "-c", "1", raw,
                 "silence", "1", "0.002", "0.2%", "reverse", "silence", "1", "0.002", "0.2%",
                 "reverse")


def make_effect(name):
    raw = WORK_DIR / f"{name}.raw.wav"
    if name in effects.RECIPES:
        synth.write_wav(raw, effects.RECIPES[name]())
    elif name == "CameraSound":
        make_camera(raw)
    elif name == "CrowdSound":
        voices.make_crowd(raw, WORK_DIR)
    else:
        voices.make_line(name, raw, WORK_DIR)
    finish.finish_effect(raw, OUT_DIR / f"{name}.ogg", WORK_DIR, catalogue.own_maximum(name))


def chosen(arguments):
    groups = {"effects": [*effects.RECIPES, "CameraSound"],
              "voices": ["CrowdSound", *voices.LINES], "music": catalogue.MUSICS}
    if not arguments:
        return catalogue.MUSICS + catalogue.effects()
    names = []
    for argument in arguments:
        names += groups.get(argument, [argument])
    unknown = set(names) - set(catalogue.MUSICS + catalogue.effects())
    if unknown:
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}")
    return names


def main():
    WORK_DIR.mkdir(parents=True, exist_ok=True)
    for name in chosen(sys.argv[1:]):
        if name in catalogue.MUSICS:
            music.make_music(name, OUT_DIR / f"{name}.ogg", WORK_DIR)
        else:
            make_effect(name)
        print(name, *soundlab.levels(OUT_DIR / f"{name}.ogg"))


if __name__ == "__main__":
    main()
