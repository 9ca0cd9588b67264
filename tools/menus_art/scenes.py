"""The twelve profession scenes of the placeholder levels, each 480 x 800 from (0, 0).

In every scene the baby, dressed for the job, stands behind a piece of the scene (a counter,
a desk, a fence, a cab window) that hides where the bust ends.
"""

from professions import PROFESSIONS, wearing
from scenery import clock, cloud, flower, room, sky_and_hills, sun, window_frame
from svgkit import (INK, circle, clipped, curve, element, ellipse, flat, group, line, path, place,
                    rect, shade_of, star_path, text, toned)

WHITE = "#ffffff"


def baby_as(name, x, y, scale=1.6):
    return group(wearing(PROFESSIONS[name]), transform=place(x, y, scale))


def tool_of(name, x, y, scale=1.0, rotate=None):
    return group(PROFESSIONS[name].tool(), transform=place(x, y, scale, rotate))


def counter(top, colour, front=None):
    """A full-width counter from `top` down: a lighter worktop over cupboard doors."""
    front = front or shade_of(colour, 0.85)
    art = toned(rect(-6, top + 16, 492, 820 - top), front, offset=(0, -6), light=False)
    for x in (14, 170, 326):
        art += flat(rect(x, top + 44, 140, 200, 14), shade_of(front, 0.9), 2.5)
        art += flat(circle(x + 120, top + 70, 7), "#ffd84a", 2.5)
    return art + toned(rect(-10, top, 500, 24, 8), colour, offset=(0, -4))


def desk(x, top, width, colour):
    art = toned(rect(x, top + 14, width, 260, 10), shade_of(colour, 0.85), light=False)
    art += toned(rect(x - 12, top, width + 24, 24, 8), colour, offset=(0, -4))
    return art + flat(rect(x + 30, top + 60, width - 60, 90, 12), shade_of(colour, 0.75), 2.5)


def farm():
    art = sky_and_hills(horizon=470) + sun(400, 96)
    barn = toned(path("M30,470 L30,330 L110,270 L190,330 L190,470 Z"), "#e8504a")
    barn += flat(path("M20,336 L110,262 L200,336 L190,346 L110,282 L30,346 Z"), WHITE)
    barn += toned(rect(80, 390, 60, 80, 4), "#b8343a", light=False)
    barn += line([(80, 390), (140, 470)], 3) + line([(140, 390), (80, 470)], 3)
    art += barn + baby_as("farmer", 300, 430)
    for x in range(-10, 500, 56):
        art += toned(path(f"M{x},700 L{x},548 L{x + 16},532 L{x + 32},548 L{x + 32},700 Z"),
                     "#f3d9a4", light=False)
    art += toned(rect(-6, 572, 492, 20, 6), "#e2bd7c", light=False)
    art += toned(rect(-6, 632, 492, 20, 6), "#e2bd7c", light=False)
    art += toned(rect(-6, 690, 492, 120), "#7cd35a", offset=(0, -6), light=False)
    art += tool_of("farmer", 120, 720, 0.9)
    return art + flower(400, 730, "#ff6f91") + flower(450, 760, "#ffd84a")


def art_studio():
    art = room("#fff1c9", "#e8b57a", floor_top=600)
    art += window_frame(300, 120, 140, 150, sun(370, 195, 24))
    easel = line([(110, 600), (160, 250)], 10) + line([(210, 600), (160, 250)], 10)
    easel += line([(110, 600), (160, 250)], 5, "#c98a55") + line([(210, 600), (160, 250)], 5,
                                                                 "#c98a55")
    canvas = toned(rect(70, 250, 180, 150, 6), WHITE, "#eef0f5", light=False)
    canvas += flat(path("M84,386 Q130,330 170,370 Q200,340 236,386 Z"), "#7cd35a", 2)
    canvas += flat(circle(200, 290, 16), "#ffd84a", 2) + flat(path(
        "M100,330 L130,300 L160,330 L160,370 L100,370 Z"), "#ff6f91", 2)
    art += easel + canvas + baby_as("painter", 340, 450)
    art += counter(560, "#9b6bd6")
    for x, colour in ((60, "#f0524f"), (130, "#3f8fe0"), (200, "#ffd84a"), (270, "#5cb83e")):
        art += toned(rect(x - 24, 520, 48, 46, 8), "#ffffff", "#e4e4ee", light=False)
        art += flat(path(f"M{x - 20},532 Q{x},524 {x + 20},532 L{x + 20},540 Q{x},548 "
                         f"{x - 20},540 Z"), colour, 2)
    return art + tool_of("painter", 380, 660, 1.1)


def kitchen():
    art = room("#dff3ff", "#f3d2a2", floor_top=620)
    for y in range(40, 560, 44):
        art += element("line", x1=0, y1=y, x2=480, y2=y, stroke="#ffffff", stroke_width=3)
    for x in range(40, 480, 44):
        art += element("line", x1=x, y1=0, x2=x, y2=560, stroke="#ffffff", stroke_width=3)
    art += toned(rect(40, 110, 400, 20, 6), "#c98a55", light=False)
    for x, colour in ((90, "#f0524f"), (170, "#ffb020"), (330, "#5cb83e")):
        art += toned(path(f"M{x - 34},110 L{x - 30},70 Q{x},60 {x + 30},70 L{x + 34},110 Z"),
                     colour)
    art += clock(250, 78)
    art += baby_as("chef", 240, 400, 1.5)
    art += counter(540, "#ffffff", "#f0524f")
    art += group(tool_of("chef", 0, 0, 1.1), transform=place(130, 520))
    cake = toned(rect(310, 470, 110, 70, 14), "#ff9fc0") + flat(path(
        "M310,494 Q330,510 350,494 Q370,510 390,494 Q410,510 420,494 L420,484 L310,484 Z"),
        WHITE, 2)
    cake += toned(rect(360, 440, 10, 32, 4), "#7fd0ff", light=False) + flat(
        path("M365,424 Q374,436 365,442 Q356,436 365,424 Z"), "#ffb020", 2)
    return art + cake


def classroom():
    art = room("#e6f5d5", "#d9a066", floor_top=600)
    board = toned(rect(40, 90, 400, 230, 14), "#a0673f", light=False)
    board += flat(rect(56, 106, 368, 198, 6), "#2f6b4f", 3)
    board += text(160, 200, "ABC", 72, WHITE, font="Comic Neue")
    board += text(330, 200, "123", 58, "#ffd84a", font="Comic Neue")
    board += curve("M90,260 Q160,230 230,262 Q300,290 380,250", 5, "#ff9fc0")
    art += board + baby_as("teacher", 240, 440, 1.5)
    art += desk(60, 560, 360, "#c98a55")
    for x, colour in ((110, "#3f8fe0"), (136, "#f0524f"), (162, "#ffb020")):
        art += toned(rect(x, 488, 22, 74, 4), colour, light=False)
    return art + tool_of("teacher", 350, 520, 0.8) + clock(420, 50)


def fire_station():
    art = sky_and_hills(horizon=520) + cloud(380, 90)
    art += toned(rect(40, 150, 400, 400, 10), "#f6d7a7", offset=(-6, -6))
    for y in range(180, 540, 36):
        art += element("line", x1=40, y1=y, x2=440, y2=y, stroke="#e2b77f", stroke_width=3)
    art += toned(path("M20,160 L240,70 L460,160 Z"), "#c8383b", light=False)
    art += flat(circle(240, 126, 26), WHITE) + flat(path(star_path(240, 126, 18, 8)), "#ffc93c", 2)
    art += toned(rect(90, 250, 300, 300, 16), "#4a4458", light=False)
    art += toned(rect(90, 250, 300, 130, 16), "#b8c4d6", light=False)
    for y in range(276, 380, 26):
        art += line([(96, y), (384, y)], 3)
    truck = toned(path("M40,700 L40,520 L250,520 L250,600 L300,600 L300,420 Q300,400 320,400 "
                       "L420,400 Q452,400 458,440 L462,700 Z"), "#f0524f")
    truck += toned(rect(60, 480, 170, 22, 6), "#b8c4d6", light=False)
    for x in range(76, 220, 30):
        truck += line([(x, 482), (x, 500)], 3)
    for x in (110, 380):
        truck += toned(circle(x, 704, 40), "#4a4458") + flat(circle(x, 704, 16), "#b8c4d6", 2)
    truck += toned(rect(60, 560, 170, 40, 8), "#ffc93c", light=False)
    cab_window = path("M320,420 L418,420 Q436,420 440,446 L444,560 L320,560 Z")
    truck += flat(cab_window, "#bfe8ff", width=0)
    truck += clipped(baby_as("fireFighter", 384, 522, 0.9), cab_window)
    return art + truck + flat(cab_window, "none", 4)


def airfield():
    art = flat(rect(0, 0, 480, 800), "#9fdcff", width=0) + sun(80, 90) + cloud(360, 80)
    art += cloud(200, 190, 0.7)
    art += toned(rect(-6, 520, 492, 290), "#7cd35a", offset=(0, -6), light=False)
    art += toned(path("M-10,800 L150,520 L330,520 L490,800 Z"), "#6b6b7e", offset=(0, -6),
                 light=False)
    for y, h in ((560, 24), (620, 34), (700, 50)):
        art += flat(rect(230, y, 20, h, 4), WHITE, width=0)
    tower = toned(rect(380, 300, 50, 220, 4), "#e8eef7") + toned(
        path("M360,300 L450,300 L440,250 L370,250 Z"), "#3fb4e8", light=False)
    art += tower + toned(path("M356,252 L454,252 L436,232 L374,232 Z"), "#f0524f", light=False)
    art += tool_of("pilot", 236, 390, 2.6) + baby_as("pilot", 150, 590, 1.3)
    for x, y, w, h, colour in ((30, 680, 150, 130, "#ff9f1c"), (170, 650, 130, 160, "#3fa9f5"),
                               (290, 700, 120, 110, "#ff6f91")):
        art += curve(f"M{x + w / 2 - 24},{y} Q{x + w / 2 - 24},{y - 26} {x + w / 2},{y - 26} "
                     f"Q{x + w / 2 + 24},{y - 26} {x + w / 2 + 24},{y}", 8)
        art += toned(rect(x, y, w, h, 18), colour)
        art += flat(circle(x + w * 0.3, y + 40, 14), "#ffd84a", 2.5)
    return art


def stage():
    art = flat(rect(0, 0, 480, 800), "#3a2b5c", width=0)
    for x, colour in ((120, "#ffe27a"), (360, "#7fd0ff")):
        art += element("path", d=f"M{x - 20},0 L{x + 20},0 L{x + 130},600 L{x - 130},600 Z",
                       fill=colour, fill_opacity=0.25)
    for x in range(40, 480, 70):
        art += group(flat(path(star_path(0, 0, 10, 4)), "#ffd84a", 2),
                     transform=place(x, 60 + (x * 37) % 140))
    art += toned(rect(-6, 560, 492, 260), "#a0673f", offset=(0, -6), light=False)
    for side in (-1, 1):
        x = 0 if side < 0 else 480
        art += toned(path(f"M{x},0 L{x - side * 110},0 Q{x - side * 60},300 {x - side * 90},560 "
                          f"L{x},560 Z"), "#e23b4e")
    art += toned(rect(-6, -6, 492, 50), "#e23b4e", light=False)
    art += baby_as("musician", 240, 430, 1.5)
    drum = toned(ellipse(240, 640, 110, 90), "#ff5fa2") + toned(ellipse(240, 640, 70, 56),
                                                                  WHITE, "#eef0f5")
    drum += text(240, 662, "\u266a", 60, "#ff5fa2")
    art += drum + toned(ellipse(100, 560, 50, 12), "#ffc93c") + line([(100, 570), (100, 660)], 6)
    return art + tool_of("musician", 400, 600, 1.1)


def garage():
    art = room("#c9d6e8", "#8d96a8", floor_top=580)
    art += toned(rect(40, 80, 250, 200, 10), "#e8b57a", light=False)
    for x, y in ((80, 120), (140, 120), (200, 120), (250, 120), (80, 200), (150, 200), (220, 200)):
        art += element("circle", cx=x, cy=y, r=5, fill=INK)
    art += group(tool_of("mechanic", 0, 0, 0.9), transform=place(160, 180))
    for y in (480, 530):
        art += toned(ellipse(400, y, 58, 26), "#4a4458") + flat(ellipse(400, y, 26, 11), "#8d96a8",
                                                                2)
    art += baby_as("mechanic", 230, 430, 1.4)
    car = toned(path("M20,720 L20,600 Q24,560 80,556 L400,556 Q460,560 464,610 L464,720 Z"),
                "#ffb020")
    car += toned(rect(120, 580, 240, 40, 12), "#b8c4d6", light=False)
    for x in range(140, 350, 30):
        car += line([(x, 584), (x, 616)], 3)
    for x in (80, 400):
        car += toned(circle(x, 728, 42), "#4a4458") + flat(circle(x, 728, 16), "#b8c4d6", 2)
    for x in (62, 418):
        car += toned(circle(x, 640, 24), "#ffe27a")
    return art + car + toned(rect(10, 690, 464, 26, 12), "#b8c4d6", light=False)


def courtroom():
    art = room("#e7d2b6", "#8a5a3b", floor_top=620)
    for x in range(20, 480, 92):
        art += toned(rect(x, 60, 72, 460, 10), "#d3b48f", light=False)
    emblem = toned(circle(240, 150, 70), "#ffc93c")
    emblem += line([(240, 100), (240, 200)], 6) + line([(190, 118), (290, 118)], 6)
    for x in (190, 290):
        emblem += line([(x, 118), (x - 20, 160)], 3) + line([(x, 118), (x + 20, 160)], 3)
        emblem += flat(path(f"M{x - 24},158 Q{x},184 {x + 24},158 Z"), "#fff1c9", 3)
    art += emblem + baby_as("lawer", 240, 420, 1.4)
    art += desk(40, 540, 400, "#a0673f")
    return art + group(tool_of("lawer", 0, 0, 0.9), transform=place(360, 500))


def doctors_room():
    art = room("#d4f4ee", "#9fd8c8", floor_top=610)
    chart = toned(rect(320, 80, 120, 170, 8), WHITE, "#eef0f5", light=False)
    for size, y, letters in ((40, 132, "E"), (28, 176, "E E"), (18, 210, "E E E"),
                             (12, 234, "E E E E")):
        chart += text(380, y, letters, size, INK)
    art += chart
    cabinet = toned(rect(40, 120, 150, 200, 12), WHITE, "#eef0f5")
    cabinet += flat(path("M106,170 L124,170 L124,192 L146,192 L146,210 L124,210 L124,232 "
                         "L106,232 L106,210 L84,210 L84,192 L106,192 Z"), "#f0524f", 2.5)
    art += cabinet + baby_as("doctor", 240, 420, 1.5)
    art += desk(50, 550, 380, "#7fd0ff")
    bear = toned(circle(370, 490, 46), "#c98a55") + toned(circle(338, 452, 16), "#c98a55") + toned(
        circle(402, 452, 16), "#c98a55")
    bear += element("circle", cx=356, cy=484, r=5, fill=INK) + element("circle", cx=384, cy=484,
                                                                        r=5, fill=INK)
    bear += flat(ellipse(370, 504, 14, 10), "#f2d2b0", 2) + flat(
        rect(340, 460, 40, 12, 4), WHITE, 2)
    return art + bear + tool_of("doctor", 130, 520, 0.8)


def dentists_room():
    art = room("#e0fbf6", "#a8e6dc", floor_top=620)
    poster = toned(rect(60, 80, 150, 190, 12), "#ffe0f0", light=False)
    poster += group(tool_of("dentist", 0, 0, 1.0), transform=place(150, 176))
    art += poster
    lamp = line([(400, 40), (400, 150), (330, 200)], 8) + toned(
        path("M300,190 Q330,160 360,196 L340,220 Q316,214 300,190 Z"), "#ffe27a")
    art += lamp + baby_as("dentist", 250, 420, 1.5)
    chair = toned(path("M30,420 Q40,380 80,392 Q110,400 104,440 L120,560 L430,560 Q470,560 470,600 "
                       "Q470,640 430,640 L90,640 Q50,640 44,600 Z"), "#29c0c9")
    chair += toned(rect(200, 640, 80, 120, 10), "#b8c4d6", light=False)
    chair += toned(rect(120, 740, 240, 40, 14), "#8d96a8", light=False)
    return art + chair + group(tool_of("dentist", 0, 0, 0.7), transform=place(400, 470))


def space_station():
    art = flat(rect(0, 0, 480, 800), "#1f2150", width=0)
    for i in range(28):
        x, y = (i * 97) % 480, (i * 151) % 520
        art += group(flat(path(star_path(0, 0, 6 + i % 3 * 2, 3)), "#fff3a8", 1.5),
                     transform=place(x, y))
    art += toned(circle(240, 260, 170), "#2d3170", offset=(0, 0), light=False)
    art += flat(circle(240, 260, 150), "#10123a", 4)
    art += toned(circle(300, 200, 44), "#ffb020") + element(
        "ellipse", cx=300, cy=200, rx=78, ry=16, fill="none", stroke="#ffe27a", stroke_width=7,
        transform="rotate(-18 300 200)")
    art += toned(circle(170, 320, 36), "#3fa9f5") + flat(path(
        "M150,304 Q170,290 182,310 Q170,324 156,322 Z"), "#5cc83e", 2)
    art += baby_as("astronaut", 240, 470, 1.4)
    panel = toned(path("M-6,600 L60,560 L420,560 L486,600 L486,810 L-6,810 Z"), "#b8c4d6")
    for i, colour in enumerate(("#f0524f", "#ffd84a", "#5cc83e", "#3fa9f5", "#ff5fa2")):
        panel += toned(circle(110 + i * 65, 620, 18), colour)
    panel += flat(rect(100, 660, 280, 70, 14), "#10123a", 3)
    panel += curve("M110,700 Q140,670 170,700 T230,700 T290,700 T350,700", 4, "#5cc83e")
    return art + panel + tool_of("astronaut", 420, 420, 0.8)


SCENES = {
    "KVFarmerProffession": farm,
    "KVArtistProffession": art_studio,
    "KVChefProffession": kitchen,
    "KVTeacherProffession": classroom,
    "KVFireFighterProffession": fire_station,
    "KVPilotProffession": airfield,
    "KVMusicianProffession": stage,
    "KVMechanicProffession": garage,
    "KVLawerProffession": courtroom,
    "KVDoctorProffession": doctors_room,
    "KVDentistProffession": dentists_room,
    "KVAstronautProffession": space_station,
}
