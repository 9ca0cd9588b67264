"""Draws the baby in a given look to PNG with rsvg-convert, for the wardrobe sheets."""
import copy
import functools
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

from make_baby import ORIGIN, REPO
from make_baby import OUT as BABY
from svg_parts import LABEL, SVG, parse

# parts of the stage to draw, in stage units: the whole baby with its ground, the head, the feet
WHOLE = (40, 60, 400, 650)
HEAD = (56, 36, 312, 300)
FEET = (120, 540, 184, 150)


@functools.lru_cache(maxsize=None)
def baby():
    return parse(BABY)


def hue_filter(hue):
    """A standard hue rotation in sRGB, as the game's colour adjustment turns objMC."""
    f = ET.Element(f"{{{SVG}}}filter", {"id": f"hue{hue}".replace("-", "m"),
                                         "color-interpolation-filters": "sRGB"})
    ET.SubElement(f, f"{{{SVG}}}feColorMatrix", {"type": "hueRotate", "values": str(hue)})
    return f


def look_document(baby, look, crop):
    """A copy of the baby with each slot on the frame of the look, its objMC hue-turned."""
    root = copy.deepcopy(baby)
    defs = root.find(f"{{{SVG}}}defs")
    hues = set()
    for group in root.iter(f"{{{SVG}}}g"):
        if group.get("data-kind") != "clip":
            continue
        name = group.get(LABEL)
        frames = list(group)
        wanted, hue = look.get(name, (None, None))
        keep = frames[0] if wanted is None else next(f for f in frames if f.get("data-frame") == wanted)
        for frame in frames:
            if frame is not keep:
                group.remove(frame)
        target = next((g for g in keep if g.get(LABEL) == "objMC"), None)
        if hue is not None and target is not None:
            target.set("filter", f"url(#hue{hue})".replace("-", "m"))
            hues.add(hue)
    defs.extend(hue_filter(h) for h in sorted(hues))
    x, y, w, h = crop
    root.set("viewBox", f"{x - ORIGIN[0]} {y - ORIGIN[1]} {w} {h}")
    return root


def render(look, png, crop=WHOLE, scale=0.5):
    root = look_document(baby(), look, crop)
    x, y, w, h = crop
    root.set("width", str(w * scale))
    root.set("height", str(h * scale))
    svg = Path(png).with_suffix(".svg")
    svg.write_text(ET.tostring(root, encoding="unicode"))
    subprocess.run(["rsvg-convert", "-b", "#dff1ff", str(svg), "-o", str(png)], check=True)
    svg.unlink()
