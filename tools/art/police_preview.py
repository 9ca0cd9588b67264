#!/usr/bin/env python3
"""Draws police classes to PNG the way the game first shows them: clips on their first
frame (or the one asked for), instances of other classes drawn in place.

    tools/art/police_preview.py KVPoliceProffession out.png
    tools/art/police_preview.py ApplyEffect1 out.png --frame 9
    tools/art/police_preview.py KVPoliceProffession out.png --move btnDone=439,47

--move puts a named child somewhere else and unblurs it (to see side buttons at rest);
--show shows a hidden named child; --put adds what the code adds, an instance of a class
into a named holder ("." for the top): --put outputMC=PoliceBG@0,0. Needs rsvg-convert.
"""

import argparse
import copy
import subprocess
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

from police_svg import INKSCAPE_NS, ROOT, SVG_NS

ASSETS = ROOT / "assets"
LABEL = f"{{{INKSCAPE_NS}}}label"
G = f"{{{SVG_NS}}}g"


def class_files():
    return {p.stem: p for p in ASSETS.rglob("*.svg") if "src" not in p.relative_to(ASSETS).parts}


def keep_one_frame(clip, number, label=None):
    """Keeps frame `number` of a clip, or the frame labelled `label` when it has one."""
    frames = [c for c in clip if c.tag == G]
    labels = [f.get("data-frame") for f in frames]
    if label is not None and label in labels:
        number = labels.index(label) + 1
    for i, f in enumerate(frames, start=1):
        if i != number:
            clip.remove(f)
        else:
            f.attrib.pop("style", None)
            f.attrib.pop("display", None)


def resolve(element, files, labels, depth=0):
    """Draws instances in place and keeps one frame of every clip inside `element`: the
    first, or for a clip named in `labels` the frame with that label."""
    for child in list(element):
        if child.tag != G:
            continue
        class_name = child.get("data-class")
        if class_name and depth < 8:
            for old in list(child):
                child.remove(old)
            if class_name in files:
                child.extend(list(load(files[class_name], files, 1, labels, depth + 1)))
            else:
                print(f"{class_name} is not drawn yet: left out")
            continue
        if child.get("data-kind") == "clip":
            keep_one_frame(child, 1, labels.get(child.get(LABEL)))
        resolve(child, files, labels, depth)


def load(path, files, frame_number=1, labels=None, depth=0):
    root = ET.parse(path).getroot()
    if root.get("data-kind") == "clip":
        keep_one_frame(root, frame_number)
    resolve(root, files, labels or {}, depth)
    return root


def put(root, holder, class_name, at, files, labels):
    target = root if holder == "." else next(
        e for e in root.iter(G) if e.get(LABEL) == holder)
    placed = ET.SubElement(target, G, {"transform": f"translate({at[0]} {at[1]})"})
    placed.extend(list(load(files[class_name], files, 1, labels, 1)))


def adjust(root, moves, shown):
    for element in root.iter(G):
        label = element.get(LABEL)
        if label in moves:
            x, y = moves[label]
            element.set("transform", f"translate({x} {y})")
            element.attrib.pop("data-blur", None)
            element.set("opacity", "1")
        if label in shown:
            element.attrib.pop("style", None)
            element.attrib.pop("display", None)


def raise_to_top(root, label):
    child = next(e for e in root if e.get(LABEL) == label)
    root.remove(child)
    root.append(child)


def render(class_name, out, frame_number=1, moves=None, shown=(), puts=(), background=None,
           raised=(), labels=None):
    """puts: (holder, class name, (x, y)) for each instance the code would add; raised: top
    children the code brings to the front afterwards; labels: the frame each named clip
    shows, where not its first."""
    files = class_files()
    labels = labels or {}
    root = load(files[class_name], files, frame_number, labels)
    adjust(root, moves or {}, set(shown))
    for holder, added, at in puts:
        if added in files:
            put(root, holder, added, at, files, labels)
        else:
            print(f"{added} is not drawn yet: left out")
    for label in raised:
        raise_to_top(root, label)
    with tempfile.NamedTemporaryFile("wb", suffix=".svg", delete=False) as svg:
        svg.write(ET.tostring(copy.deepcopy(root)))
    command = ["rsvg-convert", svg.name, "-o", str(out)]
    if background:
        command[1:1] = ["-b", background]
    subprocess.run(command, check=True)
    Path(svg.name).unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("class_name")
    parser.add_argument("out")
    parser.add_argument("--frame", type=int, default=1)
    parser.add_argument("--move", action="append", default=[], help="name=x,y")
    parser.add_argument("--show", action="append", default=[], help="name")
    parser.add_argument("--put", action="append", default=[], help="holder=Class@x,y")
    parser.add_argument("--background", help="a colour behind the picture")
    args = parser.parse_args()
    moves = {}
    for move in args.move:
        name, at = move.split("=")
        moves[name] = tuple(float(v) for v in at.split(","))
    puts = []
    for item in args.put:
        holder, rest = item.split("=")
        added, at = rest.split("@")
        puts.append((holder, added, tuple(float(v) for v in at.split(","))))
    render(args.class_name, args.out, args.frame, moves, args.show, puts, args.background)


if __name__ == "__main__":
    main()
