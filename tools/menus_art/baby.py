"""The baby as the menus and boards show it: a head-and-shoulders bust, head centred on (0, 0)
with a radius of 50. Hats and tools are drawn in the same units by professions.py."""

from svgkit import INK, circle, curve, element, ellipse, flat, frame, group, named, path, toned

SKIN = "#ffd6b5"
SKIN_SHADE = "#f2b08f"
CHEEK = "#ff8fa3"
HAIR = "#8a5a3b"
IRIS = "#7a4a2a"


def eyes(look=(0, 0)):
    lx, ly = look
    art = ""
    for side in (-1, 1):
        x = side * 18
        art += flat(ellipse(x, 1, 11.5, 13.5), "#ffffff", 2.5)
        art += element("circle", cx=x + lx, cy=3 + ly, r=8.5, fill=IRIS)
        art += element("circle", cx=x + lx, cy=3 + ly, r=4.5, fill=INK)
        art += element("circle", cx=x + lx - 3, cy=ly - 1, r=3, fill="#ffffff")
    return art


def shut_eyes():
    return "".join(curve(f"M{side * 18 - 10},4 Q{side * 18},12 {side * 18 + 10},4", 3.5)
                   for side in (-1, 1))


def blinking_eyes(name, open_frames=75, shut_frames=4):
    """Eyes as a clip that plays by itself: open for `open_frames`, shut for `shut_frames`."""
    frames = frame(eyes(), stop=False) * open_frames + frame(shut_eyes(), stop=False) * shut_frames
    return named(name, frames, kind="clip", data_autoplay="true")


def cheeks_and_mouth(mouth="smile"):
    art = ""
    for side in (-1, 1):
        art += element("ellipse", cx=side * 30, cy=20, rx=9, ry=6, fill=CHEEK, fill_opacity=0.8)
    if mouth == "open":
        art += flat(path("M-10,22 Q0,38 10,22 Q0,26 -10,22 Z"), "#e0475b")
    else:
        art += curve("M-10,22 Q0,32 10,22", 3.5)
    return art


def face(mouth="smile"):
    return eyes() + cheeks_and_mouth(mouth)


def head():
    art = ""
    for side in (-1, 1):
        art += toned(circle(side * 49, 8, 11), SKIN, SKIN_SHADE, light=False)
    art += toned(circle(0, 0, 50), SKIN, SKIN_SHADE, offset=(-6, -7))
    art += flat(path("M-6,-49 Q-2,-62 8,-58 Q0,-56 2,-48 Z"), HAIR)
    return art + face()


def bust(top_colour, collar_colour=None):
    """Shoulders in the profession's top colour, under the head."""
    body = path("M-58,100 Q-58,52 -20,44 L20,44 Q58,52 58,100 Z")
    art = toned(body, top_colour, offset=(-6, -4))
    if collar_colour:
        art += flat(path("M-22,45 L0,64 L22,45 L12,42 L0,52 L-12,42 Z"), collar_colour)
    return group(art) + head()
