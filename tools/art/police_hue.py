"""The hue turns of the colour variants, done on the colours of the drawing itself.

The game turns a variant's hue with a colour matrix on the item's `objMC` at run time; the
item buttons show the same colours, so their pictures are recoloured here with the same
matrix (the W3C hue rotation, on the colours as they are written, without gamma).
"""

import math
import re

PAINT_PROPERTIES = ("fill", "stroke", "stop-color", "flood-color")

NAMED_COLOURS = {
    "black": (0, 0, 0), "white": (255, 255, 255), "red": (255, 0, 0), "lime": (0, 255, 0),
    "green": (0, 128, 0), "blue": (0, 0, 255), "yellow": (255, 255, 0), "gray": (128, 128, 128),
    "grey": (128, 128, 128), "orange": (255, 165, 0), "pink": (255, 192, 203),
    "purple": (128, 0, 128), "brown": (165, 42, 42), "navy": (0, 0, 128),
}


def hue_matrix(degrees):
    """The 3 x 3 hue rotation matrix of the W3C filter effects."""
    c = math.cos(math.radians(degrees))
    s = math.sin(math.radians(degrees))
    return (
        (0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928),
        (0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283),
        (0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072),
    )


def parse_colour(value):
    """(r, g, b) of a CSS colour written as #rgb, #rrggbb, rgb(...) or a common name; else None."""
    value = value.strip().lower()
    if m := re.fullmatch(r"#([0-9a-f]{3})", value):
        return tuple(int(ch * 2, 16) for ch in m.group(1))
    if m := re.fullmatch(r"#([0-9a-f]{6})", value):
        return tuple(int(m.group(1)[i:i + 2], 16) for i in (0, 2, 4))
    if m := re.fullmatch(r"rgb\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)", value):
        return tuple(int(v) for v in m.groups())
    return NAMED_COLOURS.get(value)


def turn_colour(value, degrees):
    """A CSS colour turned by `degrees`, written #rrggbb; paints that are no colour stay."""
    rgb = parse_colour(value)
    if rgb is None:
        return value
    turned = [sum(row[i] * rgb[i] for i in range(3)) for row in hue_matrix(degrees)]
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in turned)


def turn_style(style, degrees):
    """A style attribute with its paint colours turned."""
    def turn(match):
        return f"{match.group(1)}:{turn_colour(match.group(2), degrees)}"
    names = "|".join(PAINT_PROPERTIES)
    return re.sub(rf"(?<![\w-])({names})\s*:\s*([^;]+)", turn, style)


def turn_element(element, degrees):
    """Turns the paint colours of one element, in its attributes and its style."""
    for name in PAINT_PROPERTIES:
        if name in element.attrib:
            element.set(name, turn_colour(element.get(name), degrees))
    if "style" in element.attrib:
        element.set("style", turn_style(element.get("style"), degrees))


def turn_tree(root, targets, degrees):
    """Turns the colours of each of `targets` and everything inside them, and of the
    gradients they paint with (found in `root` by id, each turned once), as the game's colour
    matrix on the targets would."""
    painted = set()
    for target in targets:
        for element in target.iter():
            turn_element(element, degrees)
            for value in element.attrib.values():
                painted.update(re.findall(r"url\(#([^)]+)\)", value))
    by_id = {e.get("id"): e for e in root.iter() if e.get("id")}
    seen = set()
    while painted:
        ref = painted.pop()
        if ref in seen or ref not in by_id:
            continue
        seen.add(ref)
        gradient = by_id[ref]
        for element in gradient.iter():
            turn_element(element, degrees)
        href = gradient.get("{http://www.w3.org/1999/xlink}href") or gradient.get("href")
        if href and href.startswith("#"):
            painted.add(href[1:])
