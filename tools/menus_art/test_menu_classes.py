"""Checks the menus, board, level and shell class files: that they are what their scripts write
(a hand edit would be lost at the next remake, and the credits follow assets/sounds/CREDITS.txt),
and against what the game's code looks up: instance names, kinds, instances, frames, and the few
places where the art and the code's numbers must agree.
Run: python3 -m unittest discover -s tools/menus_art
"""

import os
import unittest
import xml.etree.ElementTree as ET

from build_all import GENERATORS
from make_board import ORDER
from preview import LABEL, ROOT, tag
from scenes import SCENES
from svgkit import ASSETS

BUTTON, SHAPE, BLUR = "button", "shape", "blur"

# class file: {instance name: what it must be (a kind, "blur", or a class it instantiates)}
NAMED = {
    "menus/KVWelcome": {"threeMC": BLUR, "oneMC": BLUR, "twoMC": BLUR, "cap": BLUR,
                        "btnPlay": BUTTON, "btnSetting": BUTTON, "maskMC": SHAPE,
                        "btnMoreGames": "BtnMoreGames", "btnCredits": "BtnCredits",
                        "btnRating": "BtnRating", "btnSound": "KVSoundSymbol1"},
    "menus/SettingOptions1": {"btnInstructions": BUTTON, "btnCredits": BUTTON,
                              "btnRateUs": BUTTON, "moreGames": "BtnMoreGames",
                              "musicToggle": "KVSoundSymbol",
                              "effectsToggle": "KVSoundSymbol1"},
    "menus/KVCreditScreen": {"btnClose": BUTTON, "ourURL": "art", "zlmURL": "art",
                             "nlwURL": "art", "soundCreditsMC": "container"},
    "menus/KVInstructions": {"btnBack": BUTTON},
    "menus/ParentalGate": {"gateBackdrop": "art", "gateCard": "art", "btnGateClose": BUTTON,
                           **{f"word{i}": "GateNumberWord" for i in (1, 2, 3)},
                           **{f"key{i}": BUTTON for i in range(1, 10)}},
    "board/KVSelectionScreen": {"btnHome": BUTTON, "maskMC": SHAPE},
    "board/ScrollMC_Selection": {name: "art" for name in ORDER},
    **{f"levels/{name}": {"btnBack": BUTTON} for name in SCENES},
}

# clip class: the names on each of its frames, and whether it plays by itself
FRAMES = {
    "menus/KVSoundSymbol": ([["s1"], ["s2"]], False),
    "menus/KVSoundSymbol1": ([["s3"], ["s4"]], False),
    "menus/BtnMoreGames": ([["btnMoreGames"], ["btnMoreGames"]], True),
}


def load(name):
    return ET.parse(os.path.join(ROOT, "assets", name + ".svg")).getroot()


def named_groups(node):
    for child in node.iter():
        if tag(child) == "g" and child.get(LABEL):
            yield child


def view_box(root):
    return [float(v) for v in root.get("viewBox").split()]


def translation(node):
    numbers = node.get("transform")[len("translate("):].split(")")[0].split(",")
    return float(numbers[0]), float(numbers[1])


class ScriptsAndFiles(unittest.TestCase):
    def test_every_class_file_is_what_its_script_writes(self):
        for generator in GENERATORS:
            for relative, svg in generator.classes():
                with self.subTest(file=relative):
                    with open(os.path.join(ASSETS, relative), encoding="utf-8") as written:
                        self.assertTrue(written.read() == svg,
                                        "remake it: python3 tools/menus_art/build_all.py")


class NamesAndKinds(unittest.TestCase):
    def test_every_name_the_code_looks_up_is_there_as_the_right_kind(self):
        for name, expected in NAMED.items():
            found = {g.get(LABEL): g for g in named_groups(load(name))}
            for child, what in expected.items():
                with self.subTest(file=name, child=child):
                    self.assertIn(child, found)
                    node = found[child]
                    if what == BLUR:
                        self.assertTrue(node.get("data-blur"))
                    elif what[0].isupper():
                        self.assertEqual(node.get("data-class"), what)
                    else:
                        self.assertEqual(node.get("data-kind", "art"), what)

    def test_toggles_and_the_more_games_clip_have_their_frames(self):
        for name, (frames, autoplay) in FRAMES.items():
            with self.subTest(file=name):
                root = load(name)
                self.assertEqual(root.get("data-kind"), "clip")
                self.assertEqual(root.get("data-autoplay") == "true", autoplay)
                groups = [g for g in root if tag(g) == "g"]
                self.assertEqual([[n.get(LABEL) for n in named_groups(g)] for g in groups], frames)
                self.assertEqual(groups[-1].get("data-stop"), "true")


class PlacesTheCodeReliesOn(unittest.TestCase):
    def test_settings_panel_is_hidden_below_the_window_at_880_and_inside_it_at_542(self):
        mask = next(g for g in named_groups(load("menus/KVWelcome")) if g.get(LABEL) == "maskMC")
        window_bottom = float(mask[0].get("y", 0)) + float(mask[0].get("height"))
        _, top, _, height = view_box(load("menus/SettingOptions1"))
        self.assertGreaterEqual(880 + top, window_bottom)
        self.assertLessEqual(542 + top + height, window_bottom)

    def test_masks_stay_unseen_and_behind_everything_until_the_code_uses_them(self):
        for name in ("menus/KVWelcome", "board/KVSelectionScreen"):
            with self.subTest(file=name):
                first = load(name)[0]
                self.assertEqual((first.get(LABEL), first.get("opacity")), ("maskMC", "0"))

    def test_reveal_circle_is_a_shape_centred_on_its_origin(self):
        root = load("shell/Circle")
        x, y, width, height = view_box(root)
        self.assertEqual(root.get("data-kind"), "shape")
        self.assertEqual((x, y), (-width / 2, -height / 2))

    def test_coming_soon_fits_the_stage_where_the_level_puts_it(self):
        x, y, width, height = view_box(load("levels/ComingSoon"))
        self.assertGreaterEqual(105 + x, 0)
        self.assertLessEqual(105 + x + width, 480)
        self.assertGreaterEqual(445 + y, 0)
        self.assertLessEqual(445 + y + height, 800)

    def test_strip_is_taller_than_the_stage_with_its_boards_top_to_bottom(self):
        strip = load("board/ScrollMC_Selection")
        self.assertGreater(view_box(strip)[3], 800)
        boards = list(named_groups(strip))
        # Nothing named inside a board either: it would be the innermost object under the
        # finger, and a release over it would pick nothing.
        self.assertEqual([g.get(LABEL) for g in boards], ORDER)
        centres = [translation(g)[1] for g in boards]
        self.assertTrue(all(b > a for a, b in zip(centres, centres[1:])))

if __name__ == "__main__":
    unittest.main()
