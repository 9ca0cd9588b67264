#!/usr/bin/env python3
"""Builds assets/police/NeloPolice.svg, the police baby with all its wardrobe slots.

Run from anywhere: python3 tools/art/make_baby.py

Where the baby sits: its origin (registration point) is the stage point (253.75, 435).
Both the dress-up level and the celebration screen place the clip at (253.75, 435), so
every source under assets/police/src/ is drawn in plain stage coordinates and the slot
points hold as drawn: cap (204, 140), hair (210, 200), top and dress (210, 475),
bottom (214, 540), shoes (210, 645), left-hand prop (360, 450), right-hand prop
(168, 510), ground from y 620 to about 680.

The slots, back to front, with their frames (item n on frame n):
  groundMC, hairMC2 (back hair), body, defaultBottom, bottomMC, shoesMC, defaultTop,
  topMC, dressMC, lhsMC, rhsMC, hands, head and eyeMC, hairMC (front hair), capMC.
Each item frame of a colourable slot has its colourable art in a child named objMC.
"""
import re
import xml.etree.ElementTree as ET
from pathlib import Path

from svg_parts import SVG, label, parse, source_children

REPO = Path(__file__).resolve().parents[2]
SRC = REPO / "assets/police/src"
OUT = REPO / "assets/police/NeloPolice.svg"
ORIGIN = (253.75, 435)

# slot name: item key prefix, item count, the frames after the items
SLOTS = {
    "groundMC": ("ground", 6, ["blank"]),
    "hairMC2": ("hair", 6, ["blank"]),
    "bottomMC": ("bottom", 6, ["blank"]),
    "shoesMC": ("shoes", 6, ["blank"]),
    "topMC": ("top", 6, ["blank"]),
    "dressMC": ("dress", 4, ["blank"]),
    "lhsMC": ("lhs", 6, ["blank"]),
    "rhsMC": ("rhs", 6, ["blank"]),
    "hairMC": ("hair", 6, ["default"]),
    "capMC": ("cap", 6, ["blank"]),
}
# the z-order of the baby, back to front: slots, plain parts ("@file") and the eyes
STACK = ["groundMC", "hairMC2", "@body", "defaultBottom", "bottomMC", "shoesMC", "defaultTop",
         "topMC", "dressMC", "lhsMC", "rhsMC", "@hands", "@head", "eyeMC", "hairMC", "capMC"]
PLAIN_WEAR = {"defaultTop": ("plain_top", "fr_defaultTop"),
              "defaultBottom": ("plain_bottom", "fr_defaultBottom")}
EYES = {"eye1": (172, 238), "eye2": (248, 238)}
# one loop of an eye, in frames at 30 per second: rest, blink, rest, glance, rest, blink
EYE_LOOP = (["open"] * 40 + ["half", "closed", "closed", "half"] + ["open"] * 20 + ["glance"] * 20
            + ["open"] * 12 + ["half", "closed", "half"] + ["open"] * 11)


class Builder:
    def __init__(self):
        self.defs = []
        self.prefixes = {}

    def art(self, path, skip_ids=(), only_id=None):
        """The drawn elements of a source file. Its definitions join the baby's once, with
        ids made unique to the file, so every use of one file draws the same markup."""
        root = parse(path)
        first_use = path not in self.prefixes
        prefix = self.prefixes.setdefault(path, f"s{len(self.prefixes) + 1}_")
        defs, children = source_children(root, skip_ids, only_id)
        for el in defs + children:
            for node in el.iter():
                for key, value in node.attrib.items():
                    if "url(#" in value:
                        node.set(key, re.sub(r"url\(#([^)]+)\)", rf"url(#{prefix}\1)", value))
        for el in defs:
            el.set("id", prefix + el.get("id"))
        if first_use:
            self.defs += defs
        return children

    def item_frame(self, key, part):
        """A slot frame for one item: its colourable art in objMC, the rest beside it."""
        frame = ET.Element(f"{{{SVG}}}g", {"data-frame": f"fr_{key}"})
        path = SRC / "items" / f"{key}.svg"
        if part == "back":
            frame.append(label("objMC", self.art(path, only_id="objMC2")))
            return frame
        for el in self.art(path, skip_ids=("objMC2",)):
            if el.get("id") == "objMC":
                del el.attrib["id"]
                frame.append(label("objMC", list(el)))
            else:
                frame.append(el)
        return frame

    def slot(self, name):
        prefix, count, tail = SLOTS[name]
        part = "back" if name == "hairMC2" else "front"
        frames = [self.item_frame(f"{prefix}{n}", part) for n in range(1, count + 1)]
        for extra in tail:
            frame = ET.Element(f"{{{SVG}}}g", {"data-frame": extra})
            if extra == "default":
                frame.extend(self.art(SRC / "baby/hair_default.svg"))
            frames.append(frame)
        return placed(label(name, frames, kind="clip"))

    def plain_wear(self, name):
        source, frame_label = PLAIN_WEAR[name]
        shown = ET.Element(f"{{{SVG}}}g", {"data-frame": frame_label})
        shown.extend(self.art(SRC / f"baby/{source}.svg"))
        blank = ET.Element(f"{{{SVG}}}g", {"data-frame": "blank"})
        return placed(label(name, [shown, blank], kind="clip"))

    def eyes(self):
        clips = []
        for name, (x, y) in EYES.items():
            frames = []
            for look in EYE_LOOP:
                frame = ET.Element(f"{{{SVG}}}g")
                frame.extend(self.art(SRC / f"baby/eye_{look}.svg"))
                frames.append(frame)
            clip = label(name, frames, kind="clip")
            clip.set("data-autoplay", "true")
            clip.set("transform", f"translate({x},{y})")
            clips.append(clip)
        return placed(label("eyeMC", clips))

    def baby(self):
        root = ET.Element(f"{{{SVG}}}svg", {
            "viewBox": f"{-ORIGIN[0]} {-ORIGIN[1]} 480 800", "width": "480", "height": "800"})
        layers = []
        for entry in STACK:
            if entry.startswith("@"):
                plain = placed(ET.Element(f"{{{SVG}}}g"))
                plain.extend(self.art(SRC / f"baby/{entry[1:]}.svg"))
                layers.append(plain)
            elif entry in PLAIN_WEAR:
                layers.append(self.plain_wear(entry))
            elif entry == "eyeMC":
                layers.append(self.eyes())
            else:
                layers.append(self.slot(entry))
        defs = ET.SubElement(root, f"{{{SVG}}}defs")
        defs.extend(self.defs)
        root.extend(layers)
        return root


def placed(group):
    """Moves a layer drawn in stage coordinates onto the baby's origin."""
    group.set("transform", f"translate({-ORIGIN[0]},{-ORIGIN[1]})")
    return group


def main():
    root = Builder().baby()
    ET.indent(root, space=" ")
    OUT.write_text(ET.tostring(root, encoding="unicode") + "\n")
    print(f"wrote {OUT.relative_to(REPO)}")


if __name__ == "__main__":
    main()
