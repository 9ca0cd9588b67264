#!/usr/bin/env python3
"""Draws the preview pictures of docs/police/ from the class files: the screens as the
player sees them once everything has slid in."""

import tempfile
from pathlib import Path

from PIL import Image

import police_places as places
from police_preview import render
from police_svg import ROOT

DOCS = ROOT / "docs" / "police"

SIDE_BUTTONS_AT_REST = {
    "btnSetting": places.SETTING_REST, "btnRandom": places.RANDOM_REST,
    "btnDone": places.DONE_REST, "btnReset": places.RESET_REST,
}
CATEGORY_PANEL = (".", "ScrollMC_Police", (0, 681.6))
PAD = [(".", "BlackPatch", (0, 0)), (".", "Signature", places.PAD_REST),
       (".", "ButtonNext", places.NEXT_REST)]
DROP_DOWN_OPEN = [(".", "SettingOptions", (places.OPTIONS_CLOSED[0], places.OPTIONS_OPEN_Y)),
                  (".", "SettingHome", (places.HOME_OPEN_X, places.HOME_CREATED[1]))]
CELEBRATION_LOOK = [("outputMC", "DefaultBG_Police", places.DEFAULT_BG_AT),
                    ("outputMC", "NeloPolice", places.CHARACTER_AT)]

# The character as the level starts: default hair, plain top and bottom, nothing else.
STARTING_OUTFIT = dict({slot: "blank" for slot in (
    "hairMC2", "capMC", "topMC", "bottomMC", "dressMC", "shoesMC", "lhsMC", "rhsMC",
    "groundMC")}, hairMC="default")
# A look being put together, with a pick effect playing on the cap.
DRESSING = dict(STARTING_OUTFIT, capMC="fr_cap1", topMC="fr_top2", defaultTop="blank",
                shoesMC="fr_shoes3", groundMC="fr_ground2")

PREVIEWS = {  # picture: class, children moved, instances added, children raised, frames
    "level.png": ("KVPoliceProffession", SIDE_BUTTONS_AT_REST, [CATEGORY_PANEL], [],
                  STARTING_OUTFIT),
    "level_items.png": ("KVPoliceProffession",
                        {**SIDE_BUTTONS_AT_REST, "subContainer": (0, 681.6)},
                        [(".", "Top_Police", (0, 700)), (".", "BackButton", (25, 650))], [],
                        DRESSING),
    "level_drop_down.png": ("KVPoliceProffession",
                            {**SIDE_BUTTONS_AT_REST, "btnRandom": places.RANDOM_DROPPED},
                            [CATEGORY_PANEL] + DROP_DOWN_OPEN, ["btnSetting"], DRESSING),
    "signature_pad.png": ("KVPoliceProffession", {}, PAD, [], DRESSING),
    "celebration.png": ("KVFinalDressupOutput",
                        {"btnSetting": places.SETTING_REST, "btnReplay": places.REPLAY_REST},
                        CELEBRATION_LOOK, [], {}),
}
STRIPS = ("ScrollMC_Police", "Top_Police", "Hair_Police", "BG_Police")


def stack_strips(pictures, out, width=1204, height=125, gap=6):
    """The left part of each strip picture, one under the other and centred, with a white gap
    above each."""
    strips = [Image.open(p).convert("RGB") for p in pictures]
    strips = [s.crop((0, 0, min(width, s.width), min(height, s.height))) for s in strips]
    sheet_width = max(s.width for s in strips)
    sheet = Image.new("RGB", (sheet_width, sum(s.height + gap for s in strips)), "#ffffff")
    top = 0
    for strip in strips:
        sheet.paste(strip, ((sheet_width - strip.width) // 2, top + gap))
        top += strip.height + gap
    sheet.save(out)


def main():
    DOCS.mkdir(parents=True, exist_ok=True)
    for name, (class_name, moves, puts, raised, labels) in PREVIEWS.items():
        render(class_name, DOCS / name, moves=moves, puts=puts, raised=raised, labels=labels)
        print(f"drew docs/police/{name}")
    with tempfile.TemporaryDirectory() as work:
        pictures = []
        for strip in STRIPS:
            pictures.append(Path(work) / f"{strip}.png")
            render(strip, pictures[-1], background="#5b8def")
        stack_strips(pictures, DOCS / "strips.png")
    print("drew docs/police/strips.png")


if __name__ == "__main__":
    main()
