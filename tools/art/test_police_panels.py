#!/usr/bin/env python3
"""Checks of the police level's class files and of the colour turns behind the variant
buttons. Run from the repository: python3 -m unittest discover -s tools/art -p 'test_police*'"""

import re
import unittest
import xml.etree.ElementTree as ET

import make_police_controls
import make_police_effects
import make_police_layouts
import make_police_scenes
import make_strips
from police_hue import turn_colour, turn_style, turn_tree
from police_svg import INKSCAPE_NS, POLICE, SVG_NS

LABEL = f"{{{INKSCAPE_NS}}}label"
G = f"{{{SVG_NS}}}g"


def load(class_name):
    return ET.parse(POLICE / f"{class_name}.svg").getroot()


def named_children(element):
    """The named groups directly inside `element`, seen through unnamed groups."""
    found = []
    for child in element:
        if child.tag != G:
            continue
        if child.get(LABEL):
            found.append(child)
        else:
            found.extend(named_children(child))
    return found


def x_of(element):
    return float(re.match(r"translate\(([-\d.]+)", element.get("transform")).group(1))


class ClassFiles(unittest.TestCase):
    def test_files_are_what_their_scripts_make_now(self):
        """A drawing in src/ changed without its script being run again shows here."""
        for script in (make_police_scenes, make_police_effects, make_police_controls,
                       make_strips, make_police_layouts):
            for name, content in script.classes().items():
                with self.subTest(script=script.__name__, class_name=name):
                    written = (POLICE / f"{name}.svg").read_text(encoding="utf-8")
                    self.assertTrue(written == content, f"run tools/art/{script.__name__}.py")


class HueTurns(unittest.TestCase):
    def test_colours(self):
        cases = [
            ("#ff0000", 0, "#ff0000"),
            ("#ff0000", 360, "#ff0000"),
            ("#ff0000", 180, "#006d6d"),      # the W3C matrix, clamped
            ("#f00", 180, "#006d6d"),
            ("red", 180, "#006d6d"),
            ("rgb(255, 0, 0)", 180, "#006d6d"),
            ("#3b2f3a", 70, turn_colour("#3b2f3a", 70 - 360)),
            ("none", 180, "none"),
            ("url(#g1)", 180, "url(#g1)"),
        ]
        for colour, degrees, expected in cases:
            with self.subTest(colour=colour, degrees=degrees):
                self.assertEqual(turn_colour(colour, degrees), expected)

    def test_grey_stays_grey(self):
        for degrees in (180, 70, -116):
            self.assertEqual(turn_colour("#808080", degrees), "#808080")

    def test_style_turns_paints_only(self):
        style = "fill:#ff0000;stroke-width:3;stroke:#ff0000;opacity:0.5"
        self.assertEqual(turn_style(style, 180),
                         "fill:#006d6d;stroke-width:3;stroke:#006d6d;opacity:0.5")

    def test_tree_turns_its_parts_and_their_gradients_once(self):
        root = ET.fromstring(
            f'<svg xmlns="{SVG_NS}"><defs><linearGradient id="g">'
            '<stop stop-color="#ff0000"/></linearGradient></defs>'
            '<g id="a"><path fill="url(#g)"/></g><g id="b"><path fill="url(#g)"/></g>'
            '<path id="badge" fill="#ff0000"/></svg>')
        parts = {e.get("id"): e for e in root.iter() if e.get("id")}
        turn_tree(root, [parts["a"], parts["b"]], 180)
        stop = root.find(f".//{{{SVG_NS}}}stop")
        self.assertEqual(stop.get("stop-color"), "#006d6d")
        self.assertEqual(parts["badge"].get("fill"), "#ff0000")


class ItemStrips(unittest.TestCase):
    STRIPS = {  # class: (item key prefix, base items, variants per item)
        "Hair_Police": ("hair", 6, 3), "Cap_Police": ("cap", 6, 3),
        "Top_Police": ("top", 6, 3), "Bottom_Police": ("bottom", 6, 3),
        "Dress_Police": ("dress", 4, 3), "Shoes_Police": ("shoes", 6, 3),
        "RHS_Police": ("rhs", 6, 0), "LHS_Police": ("lhs", 6, 0),
        "Ground_Police": ("ground", 6, 0),
    }

    def buttons(self, class_name):
        return [g for g in named_children(load(class_name)) if g.get("data-kind") == "button"]

    def test_one_button_per_item_key(self):
        variants = 0
        for class_name, (prefix, count, per_item) in self.STRIPS.items():
            expected = {f"{prefix}{n}{suffix}" for n in range(1, count + 1)
                        for suffix in [""] + [f"_{v}" for v in range(1, per_item + 1)]}
            names = [b.get(LABEL) for b in self.buttons(class_name)]
            with self.subTest(strip=class_name):
                self.assertEqual(sorted(names), sorted(expected))
            variants += count * per_item
        self.assertEqual(variants, 102)
        self.assertEqual([b.get(LABEL) for b in self.buttons("BG_Police")],
                         ["bgDefault", "bg1", "bg2"])

    def test_buttons_are_wide_apart_and_strips_scroll(self):
        for class_name in list(self.STRIPS) + ["BG_Police"]:
            root = load(class_name)
            xs = [x_of(b) for b in self.buttons(class_name)]
            tile = min(float(b.find(f"{{{SVG_NS}}}rect").get("width"))
                       for b in self.buttons(class_name))
            with self.subTest(strip=class_name):
                self.assertGreaterEqual(tile, 90)
                self.assertGreaterEqual(min(b - a for a, b in zip(xs, xs[1:])), tile + 6)
                self.assertGreaterEqual(xs[0] - tile / 2, 0)
                if class_name != "BG_Police":
                    self.assertGreater(float(root.get("width")), 480)

    def test_variant_buttons_differ_from_their_base(self):
        top = {b.get(LABEL): ET.tostring(b) for b in self.buttons("Top_Police")}
        pictures = {top[k] for k in ("top1", "top1_1", "top1_2", "top1_3")}
        self.assertEqual(len(pictures), 4)


class CategoryStrip(unittest.TestCase):
    def test_wide_enough_for_the_first_glide_from_minus_720(self):
        self.assertGreaterEqual(float(load("ScrollMC_Police").get("width")), 480 + 720)

    def test_ten_options_each_on_one_category_frame(self):
        options = [c for c in named_children(load("ScrollMC_Police"))
                   if c.get("data-kind") == "clip"]
        self.assertEqual([o.get(LABEL) for o in options], [f"opt{n}" for n in range(1, 11)])
        labels = []
        for option in options:
            frames = [f for f in option if f.tag == G]
            self.assertEqual(option.get("data-kind"), "clip")
            self.assertEqual(len(frames), 1)
            labels.append(frames[0].get("data-frame"))
        self.assertEqual(sorted(labels), sorted(
            ["fr_hair", "fr_cap", "fr_top", "fr_bottom", "fr_dress", "fr_shoes", "fr_RHS",
             "fr_LHS", "fr_bg", "fr_ground"]))


class Effects(unittest.TestCase):
    def test_pick_effects_rest_on_an_empty_first_frame(self):
        for n in (1, 2, 3):
            root = load(f"ApplyEffect{n}")
            frames = [f for f in root if f.tag == G]
            with self.subTest(effect=n):
                self.assertEqual(root.get("data-kind"), "clip")
                self.assertGreaterEqual(len(frames), 25)
                self.assertEqual(len(frames[0]), 0)
                self.assertEqual(frames[0].get("data-stop"), "true")
                self.assertTrue(all(len(f) for f in frames[1:-1]))

    def test_police_backgrounds_are_labelled(self):
        frames = [f.get("data-frame") for f in load("PoliceBG") if f.tag == G]
        self.assertEqual(frames, ["fr_bg1", "fr_bg2"])


class Layouts(unittest.TestCase):
    CHILDREN = {  # class: {child: kind, or the class it is an instance of}
        "KVPoliceProffession": {
            "baby": "=NeloPolice", "bgMC": "art", "defaultBG1": "art", "nlwLogo": "=NeloLogo",
            "btnSetting": "button", "btnRandom": "button", "btnDone": "button",
            "btnReset": "button", "subContainer": "art", "maskMC": "shape", "maskMC2": "shape"},
        "KVFinalDressupOutput": {
            "outputMC": "container", "btnReplay": "button", "btnSetting": "button",
            "nlwLogo": "=NeloLogo", "professionOutput": "art", "signature": "art",
            "maskMC": "shape", "maskMC2": "shape"},
        "Signature": dict({f"color{n}": "button" for n in range(1, 9)},
                          eraser="button", signature="art", signatureMask="shape"),
        "BackButton": {"btnBack": "button"},
        "ButtonNext": {"btnNext": "button"},
    }
    DROP_DOWN = {"btnCamera": "button", "btnSelection": "button", "btnHome": "button",
                 "btnMusic": "=KVSoundSymbol", "btnSound": "=KVSoundSymbol1"}

    def kinds(self, *class_names):
        found = {}
        for class_name in class_names:
            for child in named_children(load(class_name)):
                kind = child.get("data-kind", "art")
                if child.get("data-class"):
                    kind = "=" + child.get("data-class")
                found[child.get(LABEL)] = kind
        return found

    def test_named_children(self):
        for class_name, expected in self.CHILDREN.items():
            with self.subTest(layout=class_name):
                self.assertEqual(self.kinds(class_name), expected)
        for options in ("SettingOptions", "SettingOptions_Output"):
            with self.subTest(drop_down=options):
                self.assertEqual(self.kinds(options, "SettingHome"), self.DROP_DOWN)

    def test_logo_hidden_and_side_buttons_blurred(self):
        for class_name in ("KVPoliceProffession", "KVFinalDressupOutput"):
            children = {c.get(LABEL): c for c in named_children(load(class_name))}
            self.assertIn("display:none", children["nlwLogo"].get("style"))
            for name, child in children.items():
                if name.startswith("btn"):
                    self.assertEqual(child.get("data-blur"), "20 0", name)
                    self.assertFalse(0 <= x_of(child) <= 480, name)

    def test_pens_in_their_colours(self):
        pens = {c.get(LABEL): c for c in named_children(load("Signature"))}
        colours = ["#000000", "#1919ff", "#4c22b2", "#1c843b",
                   "#ffff19", "#ff6019", "#df2b98", "#ff1919"]
        for n, colour in enumerate(colours, start=1):
            self.assertEqual(pens[f"color{n}"][0].get("fill"), colour)


if __name__ == "__main__":
    unittest.main()
