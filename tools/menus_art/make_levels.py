"""Writes the twelve placeholder levels, `BlackPatch` and `ComingSoon`.

Each level is its profession's scene with a back button `btnBack` waiting off the left edge
at (-50, 62); the level slides it in to x 38. `BlackPatch` covers the stage from (0, 0) and
`ComingSoon` is drawn 270 wide to the right of its origin, which the level puts at (105, 445).
"""

import icons
from icons import round_button
from scenery import clock
from scenes import SCENES
from svgkit import (INK, circle, curve, document, element, flat, frame, named, path, place, rect,
                    star_path, text, toned, write_all)

BACK_START = (-50, 62)
SOON_W, SOON_TOP, SOON_H = 270, -150, 290
SNORE_HOLD = 10           # display frames each step of the snoring shows


def level(scene):
    back = named("btnBack", round_button("#7cc644", icons.arrow_back(), 36), kind="button",
                 transform=place(*BACK_START))
    return document(scene() + back, (0, 0, 480, 800))


def black_patch():
    return document(element("rect", x=0, y=0, width=480, height=800, fill="#1b1530",
                            fill_opacity=0.66), (0, 0, 480, 800))


def gift(x, y):
    art = toned(rect(x - 62, y - 30, 124, 96, 10), "#ff6f91")
    art += toned(rect(x - 72, y - 56, 144, 34, 10), "#ff8fab", light=False)
    art += flat(rect(x - 12, y - 56, 24, 122), "#ffd84a", 2.5)
    for side in (-1, 1):
        art += toned(path(f"M{x},{y - 56} Q{x + side * 58},{y - 104} {x + side * 46},"
                          f"{y - 62} Q{x + side * 30},{y - 50} {x},{y - 56} Z"), "#ffd84a",
                     light=False)
    return art + flat(circle(x, y - 58, 10), "#ffb020", 2.5)


def sleepy_moon(x, y):
    art = toned(path(f"M{x + 6},{y - 46} Q{x - 52},{y - 40} {x - 50},{y + 6} Q{x - 44},{y + 50} "
                     f"{x + 8},{y + 46} Q{x - 22},{y + 26} {x - 20},{y} Q{x - 18},{y - 30} "
                     f"{x + 6},{y - 46} Z"), "#ffe27a")
    art += curve(f"M{x - 38},{y - 4} Q{x - 32},{y + 2} {x - 26},{y - 4}", 3)
    return art + element("ellipse", cx=x - 34, cy=y + 14, rx=5, ry=3.5, fill="#ff8fa3")


def snoring(x, y):
    """The moon's "z z z", one more z every third of a second, then a breath without: a clip
    that plays by itself and loops."""
    letters = [text(x + dx, y + dy, "z", size, "#bfe8ff", font="Comic Neue", stroke=INK)
               for dx, dy, size in ((12, -34, 20), (30, -54, 24), (52, -76, 30))]
    frames = "".join(frame("".join(letters[:count]), stop=False) * SNORE_HOLD
                     for count in (1, 2, 3, 0))
    return named("snoreMC", frames, kind="clip", data_autoplay="true")


def coming_soon():
    """A night-blue card: a gift still wrapped, a sleeping moon and a clock that ticks on."""
    art = toned(rect(0, SOON_TOP, SOON_W, SOON_H, 40), "#4b4a9e", "#3b3a84", offset=(0, -8),
                light=False)
    art += flat(rect(14, SOON_TOP + 14, SOON_W - 28, SOON_H - 60, 30), "#5e5cc0", width=0)
    for sx, sy in ((34, -118), (236, -118), (112, -128), (30, 16), (240, 56)):
        art += flat(path(star_path(sx, sy, 8, 3.5)), "#fff3a8", 2)
    art += sleepy_moon(70, -40) + gift(174, 14) + clock(56, 70) + snoring(70, -40)
    art += text(SOON_W / 2, SOON_TOP + SOON_H - 16, "coming soon!", 30, "#ffffff", stroke=INK)
    return document(art, (-6, SOON_TOP - 6, SOON_W + 12, SOON_H + 14))


def classes():
    for class_name, scene in SCENES.items():
        yield f"levels/{class_name}.svg", level(scene)
    yield "levels/BlackPatch.svg", black_patch()
    yield "levels/ComingSoon.svg", coming_soon()


if __name__ == "__main__":
    write_all(classes())
