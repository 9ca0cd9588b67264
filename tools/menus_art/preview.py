"""Renders the menus, board, level and shell classes to PNG previews in docs/art.

A preview shows a class as the game first shows it: the first frame of every clip, the
instances of other classes drawn in place, and each shape (a mask or hit area) as a dashed
outline. A few composites add what the code puts on top, such as the strip in its window.
Needs rsvg-convert.
"""

import copy
import itertools
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

from make_welcome import RESTING as WELCOME_RESTING

SVG_NS = "http://www.w3.org/2000/svg"
INKSCAPE_NS = "http://www.inkscape.org/namespaces/inkscape"
LABEL = f"{{{INKSCAPE_NS}}}label"
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AREAS = ("menus", "board", "levels", "shell")

ET.register_namespace("", SVG_NS)
ET.register_namespace("inkscape", INKSCAPE_NS)

# name: (base class, [(overlay class, x, y, name of the base's mask that clips it)],
#        {named child: the (x, y) the code moves it to})
COMPOSITES = {
    "KVSelectionScreen_with_strip": ("board/KVSelectionScreen.svg",
                                     [("board/ScrollMC_Selection.svg", 17, 0, "maskMC")], {}),
    "KVWelcome_resting": ("menus/KVWelcome.svg", [], WELCOME_RESTING),
    "KVWelcome_settings_open": ("menus/KVWelcome.svg",
                                [("menus/SettingOptions1.svg", 430, 542, "maskMC")],
                                WELCOME_RESTING),
    "KVFarmerProffession_coming_soon": ("levels/KVFarmerProffession.svg",
                                        [("levels/BlackPatch.svg", 0, 0, None),
                                         ("levels/ComingSoon.svg", 105, 445, None)],
                                        {"btnBack": (38, None)}),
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
    node.attrib.pop("opacity", None)
    for shape in node.iter():
        if tag(shape) in ("rect", "circle", "ellipse", "path", "polygon"):
            shape.set("fill", "none")
            shape.set("stroke", "#ff00aa")
            shape.set("stroke-width", "2")
            shape.set("stroke-dasharray", "8 6")


_copies = itertools.count(1)


def flattened(relative):
    """A class's first frame, with its ids made unique so that it can sit in another file."""
    root = load(relative)
    first_frames(root, root.get("data-kind") == "clip")
    prefix = f"i{next(_copies)}-"
    for node in root.iter():
        if node.get("id"):
            node.set("id", prefix + node.get("id"))
        for key, value in node.attrib.items():
            if "url(#" in value:
                node.set(key, value.replace("url(#", "url(#" + prefix))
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


def pose(root, places):
    """Moves named children to the places the code gives them, sharp and fully shown."""
    for node in root.iter():
        if node.get(LABEL) in places:
            x, y = places[node.get(LABEL)]
            old = node.get("transform", "translate(0,0)")
            old_x, old_y = old[old.index("(") + 1:old.index(")")].split(",")[:2]
            node.set("transform", f"translate({old_x if x is None else x},"
                                  f"{old_y if y is None else y})")
            node.attrib.pop("opacity", None)
            node.attrib.pop("data-blur", None)
            if tag(node) == "g" and node.get(LABEL) == "btnBack":
                root.remove(node)
                root.append(node)


def render(root, name):
    out_dir = os.path.join(ROOT, "docs", "art")
    os.makedirs(out_dir, exist_ok=True)
    svg = ET.tostring(root, encoding="unicode")
    subprocess.run(["rsvg-convert", "-o", os.path.join(out_dir, name + ".png")],
                   input=svg.encode(), check=True)


def render_frames(relative, name):
    """The first frame as <name>.png; a clip's later frames as <name>_frame<n>.png."""
    root = load(relative)
    is_clip = root.get("data-kind") == "clip"
    count = len([child for child in root if tag(child) == "g"]) if is_clip else 1
    for number in range(1, count + 1):
        root = load(relative)
        if is_clip:
            for earlier in [child for child in root if tag(child) == "g"][:number - 1]:
                root.remove(earlier)
        first_frames(root, is_clip)
        render(root, name if number == 1 else f"{name}_frame{number}")


def main(only=None):
    for area in AREAS:
        folder = os.path.join(ROOT, "assets", area)
        for file_name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            name = file_name[:-4]
            if file_name.endswith(".svg") and (not only or name in only):
                render_frames(f"{area}/{file_name}", name)
    for name, (base, overlays, places) in COMPOSITES.items():
        if (only and name not in only) or class_file(os.path.basename(base)[:-4]) is None:
            continue
        root = load(base)
        first_frames(root, root.get("data-kind") == "clip")
        for relative, x, y, mask_name in overlays:
            if os.path.exists(os.path.join(ROOT, "assets", relative)):
                overlay(root, relative, x, y, mask_name)
        pose(root, places)
        render(root, name)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
