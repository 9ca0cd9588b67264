"""Small functions that write the game's SVG art as text.

Every drawing function returns a string of SVG elements in stage units. A class file is
written with `document`, named children with `named`. Filled shapes get the game's one
outline colour; `toned` adds the shade tone and the small highlight of the art guide.
"""

import itertools
import math
import os

INK = "#3b2f3a"
LINE = 3
FONT = "Quicksand"
INKSCAPE_NS = "http://www.inkscape.org/namespaces/inkscape"

_ids = itertools.count(1)


def _attrs(props):
    parts = []
    for key, value in props.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{key}="{value}"')
    return " ".join(parts)


def element(tag, content="", **props):
    if content:
        return f"<{tag} {_attrs(props)}>{content}</{tag}>"
    return f"<{tag} {_attrs(props)}/>"


def outline(width=LINE):
    return {"stroke": INK, "stroke_width": width, "stroke_linejoin": "round",
            "stroke_linecap": "round"}


class Shape:
    """One geometric element that can be drawn in several styles (fill, clip, outline)."""

    def __init__(self, tag, **geometry):
        self.tag = tag
        self.geometry = geometry

    def draw(self, fill, stroke=True, width=LINE, **extra):
        style = outline(width) if stroke else {}
        return element(self.tag, fill=fill, **self.geometry, **style, **extra)


def circle(cx, cy, r):
    return Shape("circle", cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)


def rect(x, y, w, h, r=0):
    return Shape("rect", x=x, y=y, width=w, height=h, rx=r or None)


def path(d):
    return Shape("path", d=d)


def shade_of(colour, factor=0.8):
    value = int(colour.lstrip("#"), 16)
    rgb = [(value >> shift) & 255 for shift in (16, 8, 0)]
    return "#" + "".join(f"{int(c * factor):02x}" for c in rgb)


def light_of(colour, amount=0.45):
    value = int(colour.lstrip("#"), 16)
    rgb = [(value >> shift) & 255 for shift in (16, 8, 0)]
    return "#" + "".join(f"{int(c + (255 - c) * amount):02x}" for c in rgb)


def toned(shape, base, shade=None, offset=(-5, -5), light=True, width=LINE):
    """A filled shape with a shade tone along its lower right and a small highlight."""
    dx, dy = offset
    body = shape.draw(shade or shade_of(base), stroke=False)
    body += group(shape.draw(base, stroke=False), transform=f"translate({dx},{dy})")
    if light:
        body += _highlight(shape)
    art = clipped(body, shape)
    if width:
        art += shape.draw("none", width=width)
    return art


def clipped(content, shape):
    """`content` seen only inside `shape`."""
    clip_id = f"c{next(_ids)}"
    art = element("clipPath", shape.draw("#000", stroke=False), id=clip_id)
    return art + element("g", content, clip_path=f"url(#{clip_id})")


def _highlight(shape):
    g = shape.geometry
    if shape.tag in ("circle", "ellipse"):
        rx = g.get("rx", g.get("r"))
        ry = g.get("ry", g.get("r"))
        cx, cy = g["cx"] - rx * 0.45, g["cy"] - ry * 0.5
        return element("ellipse", cx=cx, cy=cy, rx=rx * 0.22, ry=ry * 0.13, fill="#ffffff",
                       fill_opacity=0.55, transform=f"rotate(-35 {cx:.1f} {cy:.1f})")
    if shape.tag == "rect":
        x, y, w, h = g["x"], g["y"], g["width"], g["height"]
        inset = min(w, h) * 0.12
        return element("rect", x=x + inset, y=y + inset, width=w * 0.28, height=min(h * 0.12, 8),
                       rx=min(h * 0.06, 4), fill="#ffffff", fill_opacity=0.5)
    return ""


def flat(shape, fill, width=LINE):
    return shape.draw(fill, width=width) if width else shape.draw(fill, stroke=False)


def line(points, width=LINE, colour=INK):
    d = "M" + " L".join(f"{x},{y}" for x, y in points)
    return element("path", d=d, fill="none", **{**outline(width), "stroke": colour})


def curve(d, width=LINE, colour=INK):
    return element("path", d=d, fill="none", **{**outline(width), "stroke": colour})


def group(content, transform=None, **props):
    return element("g", content, transform=transform, **props)


def place(x, y, scale=None, rotate=None):
    parts = [f"translate({x:g},{y:g})"]
    if rotate:
        parts.append(f"rotate({rotate:g})")
    if scale is not None:
        parts.append(f"scale({scale:g})")
    return " ".join(parts)


def named(name, content, kind=None, transform=None, **props):
    """A named child: the label is its instance name, the kind what the game makes of it."""
    return element("g", content, **{"inkscape:label": name}, data_kind=kind,
                   transform=transform, **props)


def mask_window(name, shape):
    """A mask the code assigns: kept as vector geometry, unseen and behind everything (alpha
    0, first in the file), so that it neither shows nor takes a tap before it masks."""
    return named(name, shape.draw("#000000", stroke=False), kind="shape", opacity=0)


def instance(name, class_name, transform=None):
    return element("g", **{"inkscape:label": name}, data_class=class_name, transform=transform)


def frame(content, label=None, stop=True):
    return element("g", content, data_frame=label, data_stop="true" if stop else None)


def text(x, y, words, size, fill, font=FONT, anchor="middle", stroke=None, weight="bold",
         **props):
    extra = {}
    if stroke:
        extra = {"stroke": stroke, "stroke_width": max(2, size / 9), "stroke_linejoin": "round",
                 "paint_order": "stroke"}
    return element("text", words, x=x, y=y, font_family=font, font_size=size,
                   font_weight=weight, text_anchor=anchor, fill=fill, **extra, **props)


def document(content, view, root_kind=None):
    """A whole class file: `view` is (x, y, width, height) in stage units."""
    global _ids
    _ids = itertools.count(1)  # every file numbers its clip paths from 1
    x, y, w, h = view
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="{INKSCAPE_NS}" '
            f'width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}"'
            + (f' data-kind="{root_kind}"' if root_kind else "") + ">\n"
            + content.replace("><", ">\n<") + "\n</svg>\n")


ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def write_all(class_files):
    """Writes (path below the assets folder, SVG text) pairs as class files."""
    for relative_path, svg in class_files:
        target = os.path.join(ASSETS, relative_path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(svg)


def star_path(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points - math.pi / 2
        corners.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return "M" + " L".join(corners) + " Z"
