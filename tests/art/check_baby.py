#!/usr/bin/env python3
"""Checks the police baby NeloPolice.svg and its item sources against what the game uses.

Run: python3 tests/art/check_baby.py
"""
import io
import itertools
import math
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from PIL import Image, ImageChops

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools/art"))
import make_baby  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
LABEL = "{http://www.inkscape.org/namespaces/inkscape}label"
BABY = REPO / "assets/police/NeloPolice.svg"
ITEMS = REPO / "assets/police/src/items"


def items(prefix, count):
    return [f"fr_{prefix}{n}" for n in range(1, count + 1)]


# slot: frame labels in frame order, and whether its item frames carry objMC
SLOT_FRAMES = {
    "hairMC": (items("hair", 6) + ["default"], True),
    "hairMC2": (items("hair", 6) + ["blank"], True),
    "capMC": (items("cap", 6) + ["blank"], True),
    "topMC": (items("top", 6) + ["blank"], True),
    "bottomMC": (items("bottom", 6) + ["blank"], True),
    "dressMC": (items("dress", 4) + ["blank"], True),
    "shoesMC": (items("shoes", 6) + ["blank"], True),
    "lhsMC": (items("lhs", 6) + ["blank"], False),
    "rhsMC": (items("rhs", 6) + ["blank"], False),
    "groundMC": (items("ground", 6) + ["blank"], False),
}
# back to front, as the slots must overlap
STACKING = ["groundMC", "hairMC2", "defaultBottom", "bottomMC", "shoesMC", "defaultTop", "topMC",
            "dressMC", "lhsMC", "rhsMC", "eyeMC", "hairMC", "capMC"]
COLOURABLE = ("hair", "cap", "top", "bottom", "dress", "shoes")
ITEM_COUNTS = {"hair": 6, "cap": 6, "top": 6, "bottom": 6, "dress": 4, "shoes": 6,
               "lhs": 6, "rhs": 6, "ground": 6}


def named_children(group):
    return {child.get(LABEL): child for child in group if child.get(LABEL)}


def frames(clip):
    return [f for f in clip if f.tag == f"{SVG}g"]


class BabyClip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ET.parse(BABY).getroot()
        cls.slots = named_children(cls.root)

    def test_origin_is_the_layout_point(self):
        self.assertEqual(self.root.get("viewBox").split(), ["-253.75", "-435", "480", "800"])
        self.assertEqual((self.root.get("width"), self.root.get("height")), ("480", "800"))

    def test_slots_stack_back_to_front(self):
        order = [c.get(LABEL) for c in self.root if c.get(LABEL)]
        self.assertEqual(order, STACKING)

    def test_slot_frames_labels_and_colour_targets(self):
        for name, (labels, colourable) in SLOT_FRAMES.items():
            with self.subTest(slot=name):
                clip = self.slots[name]
                self.assertEqual(clip.get("data-kind"), "clip")
                self.assertEqual([f.get("data-frame") for f in frames(clip)], labels)
                for frame in frames(clip):
                    targets = [c for c in frame if c.get(LABEL) == "objMC"]
                    is_item = frame.get("data-frame").startswith("fr_")
                    self.assertEqual(len(targets), 1 if colourable and is_item else 0,
                                     f"objMC on {frame.get('data-frame')}")
                    if is_item:
                        self.assertTrue(len(frame), f"{frame.get('data-frame')} is empty")
                    elif frame.get("data-frame") == "blank":
                        self.assertEqual(len(frame), 0, "blank must show nothing")

    def test_plain_top_and_bottom_show_first_then_blank(self):
        for name in ("defaultTop", "defaultBottom"):
            with self.subTest(slot=name):
                shown, blank = frames(self.slots[name])
                self.assertTrue(shown.get("data-frame"))
                self.assertTrue(len(shown))
                self.assertEqual((blank.get("data-frame"), len(blank)), ("blank", 0))

    def test_two_eye_clips_that_play_and_blink(self):
        eyes = named_children(self.slots["eyeMC"])
        self.assertEqual(sorted(eyes), ["eye1", "eye2"])
        for name, clip in eyes.items():
            with self.subTest(eye=name):
                pictures = [ET.tostring(f).strip() for f in frames(clip)]
                self.assertEqual(clip.get("data-kind"), "clip")
                self.assertEqual(clip.get("data-autoplay"), "true")
                self.assertGreater(len(set(pictures)), 2, "rest, blink and glance differ")
                self.assertEqual(pictures[0], pictures[-1], "the loop starts and ends at rest")

    def test_only_allowed_svg(self):
        text = BABY.read_text()
        for banned in ("<filter", "<image", "<use", "<text", "href="):
            self.assertNotIn(banned, text)
        ids = re.findall(r'\bid="([^"]+)"', text)
        self.assertEqual(len(ids), len(set(ids)), "ids are unique")
        for ref in re.findall(r"url\(#([^)]+)\)", text):
            self.assertIn(ref, ids)

    def test_built_from_the_current_sources(self):
        root = make_baby.Builder().baby()
        ET.indent(root, space=" ")
        self.assertEqual(ET.tostring(root, encoding="unicode") + "\n", BABY.read_text(),
                         "run tools/art/make_baby.py")


class ItemSources(unittest.TestCase):
    def test_every_item_has_its_colour_groups(self):
        for category, count in ITEM_COUNTS.items():
            for n in range(1, count + 1):
                with self.subTest(item=f"{category}{n}"):
                    root = ET.parse(ITEMS / f"{category}{n}.svg").getroot()
                    ids = {el.get("id") for el in root}
                    self.assertEqual("objMC" in ids, category in COLOURABLE)
                    self.assertEqual("objMC2" in ids, category == "hair")
                    w, h = root.get("viewBox").split()[2:]
                    self.assertEqual((root.get("width"), root.get("height")), (w, h))

    def test_nothing_is_cut_off_by_the_viewbox(self):
        """The item buttons are drawn from the viewBox: the art must not reach its edge."""
        with tempfile.TemporaryDirectory() as tmp:
            for path in sorted(ITEMS.glob("*.svg")):
                with self.subTest(item=path.stem):
                    png = Path(tmp) / f"{path.stem}.png"
                    subprocess.run(["rsvg-convert", str(path), "-o", str(png)], check=True)
                    self.assertEqual(edge_alpha(png), 0, "art touches the viewBox edge")

    def test_colour_variants_differ(self):
        """The three hue turns of every colourable item look different from the base and
        from each other: an item drawn in greys would not change."""
        for category in COLOURABLE:
            for n in range(1, ITEM_COUNTS[category] + 1):
                with self.subTest(item=f"{category}{n}"):
                    path = ITEMS / f"{category}{n}.svg"
                    looks = [colour_pixels(path, hue) for hue in (0, 180, 70, -116)]
                    closest = min(mean_distance(a, b) for a, b in itertools.combinations(looks, 2))
                    self.assertGreater(closest, 30, "two colours of this item look alike")


def colour_pixels(path, hue):
    """RGBA bytes of an item's colourable groups alone, turned by a standard hue rotation."""
    root = ET.parse(path).getroot()
    for el in list(root):
        if el.tag != f"{SVG}defs" and not (el.get("id") or "").startswith("objMC"):
            root.remove(el)
        elif el.tag == f"{SVG}g":
            el.set("filter", "url(#turn)")
    turn = ET.SubElement(root, f"{SVG}filter", {"id": "turn", "color-interpolation-filters": "sRGB"})
    ET.SubElement(turn, f"{SVG}feColorMatrix", {"type": "hueRotate", "values": str(hue)})
    png = subprocess.run(["rsvg-convert"], input=ET.tostring(root), capture_output=True, check=True)
    return Image.open(io.BytesIO(png.stdout)).convert("RGBA").tobytes()


def mean_distance(a, b):
    """Mean RGB distance (0 to 441) over the pixels that are solid in both."""
    total = count = 0
    for i in range(0, len(a), 4):
        if a[i + 3] > 200 and b[i + 3] > 200:
            total += math.dist(a[i:i + 3], b[i:i + 3])
            count += 1
    return total / count


def edge_alpha(png):
    """The largest alpha on the one-pixel frame around a PNG."""
    alpha = Image.open(png).convert("RGBA").getchannel("A")
    inner = Image.new("L", alpha.size, 0)
    inner.paste(alpha.crop((1, 1, alpha.width - 1, alpha.height - 1)), (1, 1))
    return ImageChops.difference(alpha, inner).getextrema()[1]


if __name__ == "__main__":
    unittest.main()
