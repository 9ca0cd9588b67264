"""The thirteen professions: the baby's hat (around a head of radius 50 centred on (0, 0)),
the colour of its top, and the profession's tool (centred on (0, 0), about 120 high)."""

from collections import namedtuple

from baby import bust
from svgkit import (INK, circle, curve, element, ellipse, flat, group, line, path, rect,
                    star_path, text, toned)

Profession = namedtuple("Profession", "card key top collar hat tool")

GOLD = "#ffc93c"
WHITE = "#ffffff"
STEEL = "#b8c4d6"
RED = "#f0524f"
BLUE = "#3f8fe0"
NAVY = "#2f5fb8"


def wearing(profession):
    return bust(profession.top, profession.collar) + profession.hat()


# Hats -------------------------------------------------------------------------------------

def police_cap():
    crown = path("M-52,-46 Q-56,-92 0,-96 Q56,-92 52,-46 Z")
    art = toned(crown, NAVY) + toned(rect(-54, -52, 108, 14, 6), "#24457f", light=False)
    art += flat(path("M-46,-40 Q0,-22 46,-40 Q0,-34 -46,-40 Z"), INK)
    return art + flat(path(star_path(0, -70, 14, 6)), GOLD)


def straw_hat():
    art = toned(ellipse(0, -40, 82, 17), "#f2c94c")
    art += toned(path("M-42,-42 Q-44,-92 0,-94 Q44,-92 42,-42 Q0,-34 -42,-42 Z"), "#f2c94c")
    return art + flat(path("M-43,-52 Q0,-44 43,-52 L42,-42 Q0,-34 -42,-42 Z"), RED)


def head_mirror():
    art = flat(path("M-50,-24 Q0,-62 50,-24 L50,-16 Q0,-54 -50,-16 Z"), "#9aa7bd")
    return art + toned(circle(0, -46, 16), "#dce8f5") + flat(circle(0, -46, 6), WHITE)


def toque():
    puff = ""
    for cx, cy, r in ((-28, -92, 26), (28, -92, 26), (0, -108, 30)):
        puff += toned(circle(cx, cy, r), WHITE, "#dfe4ee")
    return puff + toned(rect(-40, -76, 80, 34, 8), WHITE, "#dfe4ee")


def glasses(colour=INK):
    art = ""
    for side in (-1, 1):
        art += element("circle", cx=side * 19, cy=2, r=15, fill="#ffffff", fill_opacity=0.25,
                       stroke=colour, stroke_width=4)
    return art + line([(-5, 0), (5, 0)], 4, colour)


def side_parting():
    return flat(path("M-50,-8 Q-56,-60 0,-58 Q50,-60 50,-10 Q40,-44 -4,-40 Q-30,-40 -50,-8 Z"),
                "#5a3b2a")


def lawyer_look():
    return side_parting() + glasses("#5a3b2a")


def mechanic_cap():
    crown = path("M-50,-38 Q-52,-90 0,-92 Q52,-90 50,-38 Z")
    art = toned(crown, RED) + toned(path("M10,-44 Q60,-52 86,-34 Q56,-30 12,-34 Z"), "#c8383b")
    return art + flat(circle(0, -90, 6), "#c8383b")


def pilot_cap():
    top = path("M-60,-62 Q0,-104 60,-62 Q0,-50 -60,-62 Z")
    art = toned(rect(-48, -64, 96, 24, 6), NAVY) + toned(top, WHITE, "#dfe4ee")
    art += flat(path("M-44,-40 Q0,-22 44,-40 Q0,-32 -44,-40 Z"), INK)
    wings = "M-24,-54 Q-12,-50 0,-52 Q12,-50 24,-54 Q12,-44 0,-46 Q-12,-44 -24,-54 Z"
    return art + flat(path(wings), GOLD, 2) + flat(circle(0, -50, 5), GOLD, 2)


def dentist_cap():
    cap = path("M-52,-24 Q-58,-86 0,-88 Q58,-86 52,-24 Q0,-44 -52,-24 Z")
    art = toned(cap, "#6fd0c5")
    art += toned(path("M-36,18 Q0,8 36,18 L32,46 Q0,58 -32,46 Z"), "#a8e6ff", light=False)
    return art + line([(-36, 22), (-50, 8)], 3) + line([(36, 22), (50, 8)], 3)


def star_glasses():
    art = flat(path("M-60,-46 L-44,-70 L-28,-50 L-12,-78 L0,-52 L12,-78 L28,-50 L44,-70 L60,-46"
                    " Q0,-30 -60,-46 Z"), "#5a3b2a")
    for side in (-1, 1):
        art += flat(path(star_path(side * 19, 0, 17, 8)), "#ff5fa2")
    return art + line([(-4, 0), (4, 0)], 4)


def space_helmet():
    art = element("circle", cx=0, cy=6, r=72, fill="#bfe8ff", fill_opacity=0.35,
                  stroke=INK, stroke_width=4)
    art += curve("M-50,-30 Q-40,-52 -14,-60", 7, WHITE)
    return art + toned(path("M-64,48 Q0,86 64,48 L70,70 Q0,104 -70,70 Z"), WHITE, "#d5dbe6")


def beret():
    art = toned(path("M-58,-40 Q-70,-92 6,-92 Q70,-88 56,-44 Q0,-56 -58,-40 Z"), RED)
    return art + flat(path("M2,-92 Q4,-104 10,-104 L8,-92 Z"), "#c8383b")


def teacher_look():
    bun = toned(circle(0, -62, 20), "#7a4a30") + side_parting()
    return bun + glasses(RED)


def fire_helmet():
    art = toned(path("M-74,-30 Q0,-44 74,-30 L70,-20 Q0,-32 -70,-20 Z"), "#c8383b", light=False)
    art += toned(path("M-50,-34 Q-50,-98 0,-98 Q50,-98 50,-34 Z"), RED)
    art += flat(path("M-6,-96 L6,-96 L6,-36 L-6,-36 Z"), "#c8383b", 2)
    return art + toned(path("M-16,-78 L16,-78 L16,-54 Q0,-44 -16,-54 Z"), GOLD, light=False)


# Tools ------------------------------------------------------------------------------------

def police_car():
    body = path("M-64,10 Q-64,-8 -44,-10 L-30,-30 Q-26,-36 -18,-36 L22,-36 Q30,-36 34,-30 "
                "L46,-10 Q64,-8 64,10 L64,24 L-64,24 Z")
    art = toned(body, WHITE, "#d5dbe6")
    art += flat(path("M-24,-30 L-2,-30 L-2,-12 L-38,-12 Z"), "#9fd8f5", 2)
    art += flat(path("M4,-30 L26,-30 L38,-12 L4,-12 Z"), "#9fd8f5", 2)
    art += flat(rect(-64, 2, 128, 12), NAVY, 2)
    art += toned(rect(-16, -50, 14, 14, 4), RED, light=False)
    art += toned(rect(2, -50, 14, 14, 4), BLUE, light=False)
    for x in (-36, 36):
        art += toned(circle(x, 26, 15), "#4a4458") + flat(circle(x, 26, 6), STEEL, 2)
    return art


def carrot_and_chick():
    carrot = toned(path("M-58,-20 Q-40,-38 -30,-22 L-58,50 Q-62,56 -64,48 Z"), "#ff8a2b")
    leaves = "M-44,-26 Q-60,-54 -50,-58 Q-42,-44 -40,-32 Q-34,-58 -24,-52 Q-30,-38 -38,-24 Z"
    chick = toned(ellipse(30, 18, 32, 28), "#ffd84a") + toned(circle(30, -18, 20), "#ffd84a")
    chick += flat(path("M48,-20 L62,-14 L48,-10 Z"), "#ff8a2b", 2)
    chick += element("circle", cx=36, cy=-22, r=4, fill=INK)
    chick += flat(path("M20,46 L16,56 M36,46 L40,56"), "none")
    return group(carrot + flat(path(leaves), "#5cb83e")) + chick


def doctor_bag():
    art = curve("M-26,-30 Q-26,-56 0,-56 Q26,-56 26,-30", 8)
    art += toned(rect(-56, -32, 112, 80, 16), "#4fb5a8")
    return art + flat(path("M-8,-18 L8,-18 L8,-2 L24,-2 L24,14 L8,14 L8,30 L-8,30 L-8,14 "
                           "L-24,14 L-24,-2 L-8,-2 Z"), WHITE)


def pan_and_egg():
    art = toned(rect(30, -4, 52, 14, 7), "#8a5a3b", light=False)
    art += toned(ellipse(-10, 0, 50, 36), "#4a4458")
    art += flat(path("M-42,-4 Q-44,-24 -20,-22 Q-8,-32 8,-20 Q26,-18 20,2 Q22,20 -4,18 "
                     "Q-40,22 -42,-4 Z"), WHITE, 2)
    return art + toned(circle(-10, -2, 11), "#ffb020", light=False)


def gavel():
    art = toned(rect(-60, 34, 120, 18, 8), "#a0673f")
    art += group(toned(rect(-8, -20, 16, 70, 6), "#c98a55") + toned(rect(-38, -46, 76, 32, 12),
                                                                      "#a0673f"),
                 transform="rotate(-35)")
    return art


def wrench_and_gear():
    gear = ""
    for angle in range(0, 360, 45):
        gear += element("rect", x=-9, y=-42, width=18, height=18, rx=4, fill=STEEL, stroke=INK,
                        stroke_width=3, transform=f"translate(26,14) rotate({angle})")
    gear += toned(circle(26, 14, 30), STEEL) + flat(circle(26, 14, 11), "#6f7a8f")
    wrench = path("M-12,-60 Q-30,-64 -40,-50 L-28,-38 L-36,-30 L-48,-42 Q-60,-26 -48,-12 "
                  "Q-40,-6 -32,-10 L16,44 Q24,52 32,44 Q38,36 30,28 L-20,-20 Q-16,-30 -20,-40 "
                  "Q-14,-52 -12,-60 Z")
    return gear + toned(wrench, "#ff9f1c")


def aeroplane():
    art = toned(path("M-10,-6 L-30,-56 L-12,-56 L26,-6 Z"), RED, light=False)
    art += toned(path("M-70,0 Q-70,-14 -50,-14 L50,-14 Q76,-12 78,0 Q76,12 50,14 L-50,14 "
                      "Q-70,14 -70,0 Z"), WHITE, "#d5dbe6")
    art += toned(path("M-62,-12 L-74,-40 L-60,-40 L-44,-12 Z"), RED, light=False)
    art += toned(path("M-8,6 L-30,50 L-12,50 L26,6 Z"), RED, light=False)
    for x in (10, 26, 42):
        art += flat(circle(x, -3, 5), "#9fd8f5", 2)
    return art


def tooth_and_brush():
    tooth = path("M-50,-40 Q-34,-52 -20,-42 Q-6,-52 10,-40 Q20,-24 10,0 L4,40 Q0,48 -6,40 "
                 "L-14,10 Q-20,4 -26,10 L-34,40 Q-40,48 -44,40 L-50,0 Q-60,-24 -50,-40 Z")
    art = toned(tooth, WHITE, "#dfe9f5")
    art += element("circle", cx=-30, cy=-20, r=3, fill=INK) + element("circle", cx=-10, cy=-20,
                                                                       r=3, fill=INK)
    art += curve("M-28,-8 Q-20,0 -12,-8", 3)
    brush = toned(rect(24, -56, 16, 110, 7), "#6fd0c5")
    bristles = toned(rect(20, -76, 24, 26, 5), WHITE, "#dfe9f5", light=False)
    return art + brush + bristles


def guitar():
    neck = toned(rect(-6, -78, 12, 78, 4), "#8a5a3b", light=False)
    head = toned(rect(-10, -96, 20, 22, 6), "#5a3b2a", light=False)
    body = path("M0,-10 Q30,-14 30,10 Q30,22 20,26 Q40,36 36,56 Q30,78 0,78 Q-30,78 -36,56 "
                "Q-40,36 -20,26 Q-30,22 -30,10 Q-30,-14 0,-10 Z")
    art = toned(body, "#ff5fa2") + flat(circle(0, 26, 10), INK, 2)
    art += flat(rect(-14, 52, 28, 8, 3), "#5a3b2a", 2)
    return group(head + neck + art + line([(0, -76), (0, 54)], 1.5, WHITE),
                 transform="rotate(20) translate(0,-10)")


def rocket():
    body = path("M0,-70 Q30,-40 28,20 L-28,20 Q-30,-40 0,-70 Z")
    art = toned(path("M-28,0 L-50,34 L-24,28 Z"), RED, light=False)
    art += toned(path("M28,0 L50,34 L24,28 Z"), RED, light=False)
    art += flat(path("M-16,20 Q0,64 16,20 Z"), "#ffb020")
    art += toned(body, WHITE, "#d5dbe6") + flat(circle(0, -18, 12), "#9fd8f5")
    return art + flat(path("M-12,-52 Q0,-72 12,-52 Q0,-56 -12,-52 Z"), RED, 2)


def palette_and_brush():
    board = path("M-60,-10 Q-60,-50 -10,-50 Q44,-50 50,-10 Q56,24 20,30 Q6,32 8,44 Q10,58 -14,56 "
                 "Q-60,50 -60,-10 Z")
    art = toned(board, "#e8b57a")
    art += flat(circle(-4, 18, 9), "#f6e7cf", 2)
    for (x, y), colour in zip(((-36, -18), (-14, -34), (12, -32), (32, -12)),
                              (RED, "#ffd84a", "#3f8fe0", "#5cb83e")):
        art += flat(circle(x, y, 9), colour, 2)
    brush = toned(rect(-4, -40, 10, 90, 4), "#8a5a3b", light=False)
    brush += flat(path("M-6,-40 Q1,-70 8,-40 Z"), "#9b6bd6")
    return art + group(brush, transform="translate(50,10) rotate(25)")


def chalkboard_and_apple():
    art = toned(rect(-70, -52, 110, 84, 8), "#a0673f", light=False)
    art += flat(rect(-62, -44, 94, 68, 4), "#2f6b4f", 2)
    art += text(-15, -2, "ABC", 26, WHITE, font="Comic Neue")
    art += text(-15, 20, "123", 18, "#ffd84a", font="Comic Neue")
    apple = toned(path("M48,10 Q30,6 30,28 Q32,54 48,52 Q50,50 52,52 Q70,54 72,28 Q72,6 54,10 "
                       "Q51,12 48,10 Z"), RED)
    apple += flat(path("M52,10 Q52,0 56,-4"), "none") + flat(path("M54,4 Q64,-6 70,2 Q62,8 54,4 Z"),
                                                             "#5cb83e", 2)
    return art + apple


def extinguisher():
    art = toned(rect(-22, -40, 44, 100, 18), RED)
    art += toned(rect(-12, -56, 24, 18, 4), "#4a4458", light=False)
    art += curve("M10,-50 Q40,-54 44,-20 Q46,0 38,10", 8)
    art += flat(rect(-14, -4, 28, 24, 4), WHITE, 2)
    drops = ""
    for x, y in ((48, 26), (60, 8), (58, 40)):
        drops += flat(path(f"M{x},{y - 10} Q{x + 8},{y + 2} {x},{y + 6} Q{x - 8},{y + 2} "
                           f"{x},{y - 10} Z"), "#7fd0ff", 2)
    return art + drops


PROFESSIONS = {
    "police": Profession("#cfe8ff", "#3f8fe0", "#3f8fe0", "#a8d4ff", police_cap, police_car),
    "farmer": Profession("#d9f2c2", "#5cb83e", "#5cb83e", "#f2c94c", straw_hat, carrot_and_chick),
    "doctor": Profession("#d4f4ee", "#2fb3a0", "#ffffff", "#4fb5a8", head_mirror, doctor_bag),
    "chef": Profession("#ffe7c7", "#ff9f1c", "#ffffff", RED, toque, pan_and_egg),
    "lawer": Profession("#efe0ff", "#8e6bd6", "#5b4a9b", WHITE, lawyer_look, gavel),
    "mechanic": Profession("#ffe0d2", "#f0704f", "#3f8fe0", "#ff9f1c", mechanic_cap, wrench_and_gear),
    "pilot": Profession("#d6ecff", "#3fb4e8", NAVY, WHITE, pilot_cap, aeroplane),
    "dentist": Profession("#d9f8f4", "#29c0c9", "#6fd0c5", WHITE, dentist_cap, tooth_and_brush),
    "musician": Profession("#ffe0f0", "#ff5fa2", "#9b6bd6", "#ff5fa2", star_glasses, guitar),
    "astronaut": Profession("#dcd8ff", "#6f6fe0", "#ffffff", "#ff9f1c", space_helmet, rocket),
    "painter": Profession("#fff2c2", "#ffb020", "#3fb4e8", "#ffd84a", beret, palette_and_brush),
    "teacher": Profession("#e4f7d0", "#8cc63f", "#ff9f1c", WHITE, teacher_look, chalkboard_and_apple),
    "fireFighter": Profession("#ffe0d6", "#f0524f", "#f2c94c", RED, fire_helmet, extinguisher),
}
