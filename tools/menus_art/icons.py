"""Round buttons and the white pictograms drawn on them, each centred on (0, 0)."""

from svgkit import (INK, circle, curve, element, flat, group, line, path, rect, shade_of,
                    star_path, toned)

WHITE = "#ffffff"
RED = "#f0524f"


def round_button(colour, icon, radius=40):
    """A glossy round button: a darker rim, the face and its pictogram."""
    rim = toned(circle(0, 4, radius), colour, shade_of(colour, 0.7), offset=(0, -4), light=False)
    face = toned(circle(0, 0, radius - 6), colour, offset=(-4, -5), width=0)
    return rim + face + group(icon, transform=f"scale({radius / 40:g})")


def home():
    roof = path("M-22,-2 L0,-21 L22,-2 Z")
    house = path("M-15,-6 L15,-6 L15,19 L5,19 L5,6 L-5,6 L-5,19 L-15,19 Z")
    return flat(house, WHITE) + flat(roof, WHITE)


def arrow_back():
    return flat(path("M-22,0 L-2,-19 L-2,-9 L20,-9 L20,9 L-2,9 L-2,19 Z"), WHITE)


def cross():
    bar = "M-16,-10 L-10,-16 L0,-6 L10,-16 L16,-10 L6,0 L16,10 L10,16 L0,6 L-10,16 L-16,10 L-6,0 Z"
    return flat(path(bar), WHITE)


def play():
    return flat(path("M-12,-20 Q-14,-22 -11,-22 L20,-3 Q23,0 20,3 L-11,22 Q-14,22 -12,20 Z"),
                WHITE)


def gear():
    teeth = ""
    for angle in range(0, 360, 45):
        teeth += element("rect", x=-6, y=-24, width=12, height=12, rx=3, fill=WHITE,
                         stroke=INK, stroke_width=3, transform=f"rotate({angle})")
    return teeth + flat(circle(0, 0, 15), WHITE) + flat(circle(0, 0, 6), "#8f8fa8")


def note():
    stem = path("M-2,10 L-2,-18 L16,-22 L16,-12 L4,-9 L4,10 Z")
    return flat(stem, WHITE) + flat(circle(-8, 11, 9), WHITE)


def speaker():
    body = path("M-20,-7 L-10,-7 L2,-18 L2,18 L-10,7 L-20,7 Z")
    waves = curve("M8,-8 Q13,0 8,8", 4, WHITE) + curve("M13,-15 Q23,0 13,15", 4, WHITE)
    return flat(body, WHITE) + waves


def slashed(picture):
    """The same pictogram, switched off: a red bar across it."""
    return (group(picture, opacity=0.55) + line([(-20, 20), (20, -20)], 10)
            + line([(-20, 20), (20, -20)], 5, RED))


def star(fill="#ffd84a"):
    return flat(path(star_path(0, 2, 24, 11)), fill)


def question():
    d = ("M-11,-8 Q-11,-21 1,-21 Q13,-21 13,-10 Q13,-3 5,1 Q3,3 3,7 L-4,7 Q-4,-1 3,-5 "
         "Q6,-7 6,-10 Q6,-14 1,-14 Q-4,-14 -4,-8 Z")
    return flat(path(d), WHITE) + flat(circle(-0.5, 16, 5), WHITE)


def heart(fill="#ff6f91"):
    return flat(path("M0,18 Q-22,3 -20,-8 Q-17,-20 -6,-18 Q-1,-17 0,-11 Q1,-17 6,-18 "
                     "Q17,-20 20,-8 Q22,3 0,18 Z"), fill)


def game_pad():
    pad = path("M-20,-10 Q-22,-12 -14,-12 L14,-12 Q22,-12 22,-4 L24,10 Q25,18 17,16 L10,8 "
               "L-10,8 L-17,16 Q-25,18 -24,10 L-22,-4 Q-22,-8 -20,-10 Z")
    cross_d = "M-15,-4 L-12,-4 L-12,-7 L-8,-7 L-8,-4 L-5,-4 L-5,0 L-8,0 L-8,3 L-12,3 L-12,0 L-15,0 Z"
    art = flat(pad, WHITE) + element("path", d=cross_d, fill=INK)
    art += element("circle", cx=10, cy=-5, r=3, fill=RED) + element("circle", cx=15, cy=0, r=3,
                                                                      fill="#3fb4e8")
    return art


def camera():
    body = rect(-22, -12, 44, 30, 7)
    top = rect(-9, -19, 18, 10, 3)
    return flat(top, WHITE) + flat(body, WHITE) + flat(circle(0, 3, 10), "#9fd8f5")

