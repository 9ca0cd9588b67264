"""Writes the selection board: the screen `KVSelectionScreen` and the strip
`ScrollMC_Selection` with the thirteen profession boards one below the other.

The strip hangs in a holder at x 17 on the screen; the boards are centred on x 223 of the
strip (240 on the stage) and each board's origin is its centre, so a pulse grows it evenly.
"""

from icons import home, round_button
from professions import PROFESSIONS, wearing
from scenery import sky_and_hills
from svgkit import (document, flat, group, light_of, mask_window, named, path, place, rect, shade_of,
                    toned, write_all)

ORDER = ["police", "farmer", "doctor", "chef", "lawer", "mechanic", "pilot", "dentist",
         "musician", "astronaut", "painter", "teacher", "fireFighter"]

BOARD_W, BOARD_H = 360, 232
STEP = 252                 # from one board's centre to the next
WINDOW_TOP = 112           # the top of the visible window on the screen
FIRST_CENTRE = WINDOW_TOP + 14 + BOARD_H / 2
STRIP_X = 17
CENTRE_X = 240 - STRIP_X
STRIP_H = FIRST_CENTRE + STEP * (len(ORDER) - 1) + BOARD_H / 2 + 22


def board(name):
    """One profession card: the baby dressed for the job on the left, its tool on the right."""
    job = PROFESSIONS[name]
    frame = job.key
    art = toned(rect(-BOARD_W / 2, -BOARD_H / 2 + 6, BOARD_W, BOARD_H, 34), frame,
                shade_of(frame, 0.8), offset=(0, -6), light=False)
    art += flat(rect(-BOARD_W / 2 + 12, -BOARD_H / 2 + 10, BOARD_W - 24, BOARD_H - 26, 26),
                job.card, width=0)
    art += flat(path(f"M{-BOARD_W / 2 + 12},40 Q0,18 {BOARD_W / 2 - 12},40 L{BOARD_W / 2 - 12},"
                     f"{BOARD_H / 2 - 42} Q{BOARD_W / 2 - 12},{BOARD_H / 2 - 16} "
                     f"{BOARD_W / 2 - 38},{BOARD_H / 2 - 16} L{-BOARD_W / 2 + 38},"
                     f"{BOARD_H / 2 - 16} Q{-BOARD_W / 2 + 12},{BOARD_H / 2 - 16} "
                     f"{-BOARD_W / 2 + 12},{BOARD_H / 2 - 42} Z"), light_of(frame, 0.55), width=0)
    art += group(wearing(job), transform=place(-72, 6, 0.92))
    art += group(job.tool(), transform=place(92, 18, 0.95))
    return art


def ropes(top, bottom):
    """The two ropes the boards hang on, from `top` down to `bottom` on the strip."""
    art = ""
    for x in (CENTRE_X - 120, CENTRE_X + 120):
        art += toned(rect(x - 6, top, 12, bottom - top, 6), "#ffb020", light=False, width=2.5)
    return art


def strip():
    """Boards on two ropes that run from the strip's top (y 0) to its bottom, so the strip's
    height is all of it, and each rope piece stays small enough for an atlas page."""
    tops = [FIRST_CENTRE + STEP * index - BOARD_H / 2 for index in range(len(ORDER))]
    content = ""
    previous_bottom = 0
    for top, name in zip(tops, ORDER):
        content += ropes(previous_bottom, top + 12)
        content += named(name, board(name), transform=place(CENTRE_X, top + BOARD_H / 2))
        previous_bottom = top + BOARD_H
    content += ropes(previous_bottom, STRIP_H)
    return document(content, (0, 0, 480 - 2 * STRIP_X + 2, STRIP_H))


def screen():
    art = mask_window("maskMC", rect(12, WINDOW_TOP, 456, 800 - WINDOW_TOP - 6, 30))
    art += sky_and_hills()
    art += toned(rect(6, WINDOW_TOP - 6, 468, 800 - WINDOW_TOP + 2, 36), "#fff6e0", "#f6e3bf",
                 offset=(0, 0), light=False)
    art += toned(rect(110, 16, 300, 80, 40), "#ff9f1c", offset=(0, -5))
    for x, name in ((166, "police"), (228, "chef"), (292, "fireFighter"), (354, "pilot")):
        art += group(PROFESSIONS[name].hat(), transform=place(x, 82, 0.46))
    content = art + named("btnHome", round_button("#3fb4e8", home(), 36), kind="button",
                     transform=place(52, 56))
    return document(content, (0, 0, 480, 800))


def classes():
    yield "board/ScrollMC_Selection.svg", strip()
    yield "board/KVSelectionScreen.svg", screen()


if __name__ == "__main__":
    write_all(classes())
