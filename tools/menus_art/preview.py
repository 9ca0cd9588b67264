"""Renders the menus, board, level and shell classes to PNG previews in docs/art.

A preview shows a class as the game first shows it: the first frame of every clip, the
instances of other classes drawn in place, and each shape (a mask or hit area) as a dashed
outline. A few composites add what the code puts on top, such as the strip in its window.
Needs rsvg-convert.
"""

import copy
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG_NS = "http://www.w3.org/2000/svg"
INKSCAPE_NS = "http://www.inkscape.org/namespaces/inkscape"
LABEL = f"{{{INKSCAPE_NS}}}label"
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AREAS = ("menus", "board", "levels", "shell")

ET.register_namespace("", SVG_NS)
ET.register_namespace("inkscape", INKSCAPE_NS)

# name: (base class, [(overlay class, x, y, name of the base's mask that clips it)])
COMPOSITES = {
    "KVSelectionScreen_with_strip": ("board/KVSelectionScreen.svg",
                                     [("board/ScrollMC_Selection.svg", 17, 0, "maskMC")]),
    "KVWelcome_settings_open": ("menus/KVWelcome.svg",
                                [("menus/SettingOptions1.svg", 430, 542, "maskMC")]),
    "KVFarmerProffession_coming_soon": ("levels/KVFarmerProffession.svg",
                                        [("levels/BlackPatch.svg", 0, 0, None),
                                         ("levels/ComingSoon.svg", 105, 445, None)]),
}


def tag(element):
    return element.tag.split("}")[-1]


def load(relative):
    return ET.parse(os.path.join(ROOT, "assets", relative)).getroot()


def class_file(name):
    for area in AREAS + ("police",):
        candidate = os.path.join(ROOT, "assets", area, name + ".svg")
        if os.path.exists(candidate):
            return os.path.relpath(candidate, os.path.join(ROOT, "assets"))
    return None


def first_frames(node, is_clip):
    """Keeps only the first frame of a clip, at every depth."""
    frames = [child for child in node if tag(child) == "g"] if is_clip else []
    for extra in frames[1:]:
        node.remove(extra)
    for child in list(node):
        if tag(child) != "g":
            continue
        kind = child.get("data-kind")
        if child.get("data-class"):
            inline_instance(child)
        elif kind == "shape":
            dashed(child)
        else:
            first_frames(child, kind == "clip")


def inline_instance(node):
    relative = class_file(node.get("data-class"))
    if relative is None:
        return
    for child in list(node):
        node.remove(child)
    node.extend(flattened(relative))


def dashed(node):
    for shape in node.iter():
        if tag(shape) in ("rect", "circle", "ellipse", "path", "polygon"):
            shape.set("fill", "#ff00aa")
            shape.set("fill-opacity", "0.12")
            shape.set("stroke", "#ff00aa")
            shape.set("stroke-width", "2")
            shape.set("stroke-dasharray", "8 6")


def flattened(relative):
    root = load(relative)
    first_frames(root, root.get("data-kind") == "clip")
    return list(root)


def overlay(base_root, relative, x, y, mask_name):
    holder = ET.SubElement(base_root, f"{{{SVG_NS}}}g", transform=f"translate({x},{y})")
    holder.extend(flattened(relative))
    if mask_name:
        mask = next(g for g in base_root.iter() if g.get(LABEL) == mask_name)
        clip = ET.SubElement(base_root, f"{{{SVG_NS}}}clipPath", id="preview-window")
        clip.extend(copy.deepcopy(list(mask)))
        wrapper = ET.SubElement(base_root, f"{{{SVG_NS}}}g", {"clip-path": "url(#preview-window)"})
        base_root.remove(holder)
        wrapper.append(holder)
        for shape in mask.iter():
            shape.set("fill-opacity", "0")


def render(root, name):
    out_dir = os.path.join(ROOT, "docs", "art")
    os.makedirs(out_dir, exist_ok=True)
    svg = ET.tostring(root, encoding="unicode")
    subprocess.run(["rsvg-convert", "-o", os.path.join(out_dir, name + ".png")],
                   input=svg.encode(), check=True)


def main(only=None):
    for area in AREAS:
        folder = os.path.join(ROOT, "assets", area)
        for file_name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            name = file_name[:-4]
            if file_name.endswith(".svg") and (not only or name in only):
                root = load(f"{area}/{file_name}")
                first_frames(root, root.get("data-kind") == "clip")
                render(root, name)
    for name, (base, overlays) in COMPOSITES.items():
        if (only and name not in only) or class_file(os.path.basename(base)[:-4]) is None:
            continue
        root = load(base)
        first_frames(root, root.get("data-kind") == "clip")
        for relative, x, y, mask_name in overlays:
            if os.path.exists(os.path.join(ROOT, "assets", relative)):
                overlay(root, relative, x, y, mask_name)
        render(root, name)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
