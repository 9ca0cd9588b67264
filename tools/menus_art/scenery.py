"""Backdrops shared by the menus and the scenes: sky, clouds, sun, hills, rooms."""

from svgkit import INK, circle, curve, element, flat, group, path, rect, toned

SKY = "#9fdcff"
GRASS = "#7cd35a"


def cloud(x, y, size=1.0):
    puffs = ((-34, 6, 22), (-10, -8, 28), (20, -2, 24), (40, 10, 16))
    body = "".join(flat(circle(x + dx * size, y + dy * size, r * size), "#ffffff", width=0)
                   for dx, dy, r in puffs)
    base = flat(rect(x - 50 * size, y + 2 * size, 104 * size, 24 * size, 12 * size), "#ffffff",
                width=0)
    return group(body + base, opacity=0.92)


def sun(x, y, r=34):
    rays = ""
    for angle in range(0, 360, 30):
        rays += element("rect", x=-5, y=-r - 22, width=10, height=16, rx=5, fill="#ffd84a",
                        transform=f"translate({x},{y}) rotate({angle})")
    return rays + toned(circle(x, y, r), "#ffd84a", "#ffb020")


def sky_and_hills(sky=SKY, grass=GRASS, horizon=600):
    art = flat(rect(0, 0, 480, 800), sky, width=0)
    art += cloud(90, 120, 0.9) + cloud(380, 210, 0.7) + cloud(300, 70, 0.5)
    art += toned(path(f"M-20,{horizon + 40} Q120,{horizon - 70} 300,{horizon + 10} "
                      f"Q420,{horizon + 40} 500,{horizon - 10} L500,820 L-20,820 Z"),
                 "#9be07a", offset=(0, -8), light=False)
    art += toned(path(f"M-20,{horizon + 80} Q200,{horizon} 500,{horizon + 90} L500,820 L-20,820 Z"),
                 grass, offset=(0, -8), light=False)
    return art


def room(wall, floor, skirting="#ffffff", floor_top=560):
    """An inside wall with a skirting board and a floor from `floor_top` down."""
    art = flat(rect(0, 0, 480, 800), wall, width=0)
    for x in range(24, 480, 48):
        art += element("rect", x=x, y=0, width=18, height=floor_top, fill="#ffffff",
                       fill_opacity=0.12)
    art += toned(rect(-4, floor_top, 488, 244), floor, offset=(0, -6), light=False)
    art += toned(rect(-4, floor_top - 16, 488, 20), skirting, offset=(0, -3), light=False)
    return art


def window_frame(x, y, w, h, view):
    art = toned(rect(x - 8, y - 8, w + 16, h + 16, 10), "#ffffff", "#dfe4ee", light=False)
    art += flat(rect(x, y, w, h, 4), "#9fdcff", 2) + group(view)
    art += flat(rect(x + w / 2 - 4, y, 8, h), "#ffffff", 2)
    return art + flat(rect(x, y + h / 2 - 4, w, 8), "#ffffff", 2)



def clock(x, y):
    art = toned(circle(x, y, 34), "#ffffff", "#e4e8f2")
    for angle in range(0, 360, 90):
        art += element("circle", cx=0, cy=-25, r=3, fill=INK,
                       transform=f"translate({x},{y}) rotate({angle})")
    art += curve(f"M{x},{y} L{x},{y - 20}", 4) + curve(f"M{x},{y} L{x + 14},{y + 6}", 4)
    return art + flat(circle(x, y - 38, 6), "#f0524f", 2.5)



def flower(x, y, petals="#ff6f91", size=1.0):
    art = ""
    for angle in range(0, 360, 72):
        art += element("ellipse", cx=0, cy=-9, rx=6, ry=9, fill=petals, stroke=INK,
                       stroke_width=2.5, transform=f"rotate({angle})")
    art += flat(circle(0, 0, 6), "#ffd84a", 2.5)
    stem = element("path", d="M0,8 Q2,22 0,34", fill="none", stroke="#3f8f2f", stroke_width=4,
                   stroke_linecap="round")
    return group(stem + art, transform=f"translate({x},{y}) scale({size})")
