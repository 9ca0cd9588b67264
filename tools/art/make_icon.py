#!/usr/bin/env python3
"""Draws the game's icon from its own art: the baby's head in the police cap on a round
sky-blue badge, as one SVG. The build runs it and renders the SVG at the sizes of the desktop's
icon theme with rsvg-convert.

Usage: python3 tools/art/make_icon.py OUT.svg
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

from outfit import dressed
from render_look import baby, look_document
from svg_parts import SVG

SIZE = 512
# the head and cap of the baby, in stage units: a square a little wider than the head
HEAD = (44, 24, 336, 336)
LOOK = ["hair1", "cap1"]


def icon():
    ET.register_namespace("", SVG)
    root = ET.Element(f"{{{SVG}}}svg", {"viewBox": f"0 0 {SIZE} {SIZE}",
                                          "width": str(SIZE), "height": str(SIZE)})
    badge = {"cx": str(SIZE / 2), "cy": str(SIZE / 2), "r": str(SIZE / 2 - 8)}
    # the baby's shoulders end at the badge's rim
    clip = ET.SubElement(ET.SubElement(root, f"{{{SVG}}}defs"), f"{{{SVG}}}clipPath",
                         {"id": "badge"})
    ET.SubElement(clip, f"{{{SVG}}}circle", badge)
    ET.SubElement(root, f"{{{SVG}}}circle", {**badge, "fill": "#dff1ff"})
    head = look_document(baby(), dressed(LOOK), HEAD)
    head.attrib.update({"x": "40", "y": "40", "width": str(SIZE - 80),
                        "height": str(SIZE - 80)})
    ET.SubElement(root, f"{{{SVG}}}g", {"clip-path": "url(#badge)"}).append(head)
    ET.SubElement(root, f"{{{SVG}}}circle", {**badge, "fill": "none", "stroke": "#3b6fd8",
                                              "stroke-width": "14"})
    return root


def main():
    out = Path(sys.argv[1])
    out.write_text(ET.tostring(icon(), encoding="unicode"))


if __name__ == "__main__":
    main()
