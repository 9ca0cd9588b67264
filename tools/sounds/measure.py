#!/usr/bin/env python3
"""Measures every finished sound and writes the table in assets/sounds/README.md.

For each OGG: its duration, peak and RMS level; for the voices their median pitch; for the
musics the jump between the last and the first sample at the loop point (full scale = 1).
"""

from pathlib import Path

import catalogue
import pitch
import soundlab
import voices

ROOT = Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets" / "sounds"
README = SOUNDS / "README.md"
BEGIN, END = "<!-- measured: begin -->", "<!-- measured: end -->"


def row(name):
    path = SOUNDS / f"{name}.ogg"
    duration, peak, rms = soundlab.levels(path)
    if name in catalogue.MUSICS:
        extra = f"loop jump {soundlab.loop_jump(path):.4f}"
    elif name in voices.LINES:
        extra = f"pitch {pitch.median_pitch(path):.0f} Hz"
    else:
        extra = ""
    gain = catalogue.own_maximum(name) if name not in catalogue.MUSICS else ""
    return f"| `{name}` | {duration:.2f} | {peak:.1f} | {rms:.1f} | {gain} | {extra} |"


def table():
    lines = ["| Sound | Seconds | Peak dBFS | RMS dBFS | Played at × | Notes |",
             "|---|---:|---:|---:|---:|---|"]
    lines += [row(name) for name in catalogue.MUSICS + catalogue.effects()]
    total = sum(p.stat().st_size for p in SOUNDS.glob("*.ogg"))
    lines += ["", f"Total size of the OGG files: {total / 1e6:.1f} MB."]
    return "\n".join(lines)


def main():
    text = README.read_text()
    head, rest = text.split(BEGIN)
    _, tail = rest.split(END)
    README.write_text(f"{head}{BEGIN}\n{table()}\n{END}{tail}")


if __name__ == "__main__":
    main()
