"""Writes the credits screen `KVCreditScreen` and the instructions screen `KVInstructions`.

The credits screen has its close button `btnClose`, the three logos `ourURL`, `zlmURL` and
`nlwURL`, the font credits baked as text and the holder `soundCreditsMC` where the sound
credits go; when assets/sounds/CREDITS.txt exists, its lines are baked there too. The
instructions screen tells the game in four pictures and has its back button `btnBack`.
"""

import os
import textwrap

import icons
from icons import round_button
from make_board import board
from professions import PROFESSIONS, police_cap, wearing
from scenery import cloud, sky_and_hills
from svgkit import (INK, curve, document, element, flat, group, named, path, place, rect, text,
                    toned, write_all)
from title import CAP_REST_Y, FACE, THREE_REST_Y, cap, wordmark

FONT_CREDITS = ("Comic Neue by Craig Rozynski, SIL Open Font License",
                "Quicksand by Andrew Paglinawan, SIL Open Font License")
SOUND_CREDITS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds",
                             "CREDITS.txt")
SOUND_AREA = (40, 500, 400, 270)      # x, y, width, height of the sound credits
BRAND, BRAND_SCALE = (230, -4), 0.62   # the title's wordmark, small, at the top
MAX_SOUND_LINES, LINE_STEP = 13, 19
CONFETTI = ("#ff6f91", "#ffd84a", "#3fa9f5", "#5cc83e", "#9b6bd6", "#ff9f1c")


def card(x, y, w, h, colour="#ffffff"):
    return toned(rect(x, y, w, h, 28), colour, "#eadff5", offset=(0, -6), light=False)


def logo(word, colour, badge):
    """A round-cornered logo tile: a small picture over the site's name."""
    art = toned(rect(-64, -52, 128, 104, 24), colour, offset=(0, -5))
    art += group(badge, transform=place(0, -12))
    return art + text(0, 38, word, 24 if len(word) < 5 else 19, "#ffffff", stroke=INK)


def sound_credits():
    """The paragraphs of the sound credits, as lists of lines: the file's own lines, any longer
    than the area (about 58 letters) wrapped. Its heading "Sounds" is left out: the screen has
    one."""
    if not os.path.exists(SOUND_CREDITS):
        return []
    with open(SOUND_CREDITS, encoding="utf-8") as source:
        blocks = source.read().split("\n\n")
    paragraphs = []
    for block in blocks:
        entries = [entry.strip() for entry in block.splitlines()]
        lines = [part for entry in entries if entry and entry != "Sounds"
                 for part in textwrap.wrap(entry, 58)]
        if lines:
            paragraphs.append(lines)
    return paragraphs


def sound_credit_text(x, y):
    """The sound credits as lines of text from (x, y) down, centred on x."""
    art, line_y = "", y
    for paragraph in sound_credits():
        for words in paragraph:
            if line_y > y + LINE_STEP * MAX_SOUND_LINES:
                return art
            art += text(x, line_y, words, 14, INK, weight="normal")
            line_y += LINE_STEP
        line_y += LINE_STEP / 2
    return art


def credits_screen():
    art = sky_and_hills(horizon=700)
    art += group(wordmark(), transform=place(*BRAND, BRAND_SCALE))
    art += group(cap(), transform=place(BRAND[0] + FACE[0] * BRAND_SCALE,
                                        BRAND[1] + (CAP_REST_Y - THREE_REST_Y) * BRAND_SCALE, BRAND_SCALE))
    art += card(20, 110, 440, 670)
    art += text(240, 160, "Made with love for little ones", 24, "#9b6bd6")
    logos = (("ourURL", "our games", "#ff6f91", icons.heart("#ffffff")),
             ("zlmURL", "ZLM", "#3fa9f5", icons.game_pad()),
             ("nlwURL", "NLW", "#7cc644", icons.star("#ffffff")))
    content = ""
    for index, (name, word, colour, badge) in enumerate(logos):
        content += named(name, logo(word, colour, badge), transform=place(96 + 144 * index, 250))
    art += text(240, 356, "Fonts", 24, "#ff9f1c")
    for index, credit in enumerate(FONT_CREDITS):
        art += text(240, 390 + 28 * index, credit, 16, INK, weight="normal")
    art += text(240, 480, "Sounds", 24, "#ff9f1c")
    x, y, w, _ = SOUND_AREA
    art += sound_credit_text(x + w / 2, y + 20)
    content += named("soundCreditsMC", "", kind="container", transform=place(x, y))
    content += named("btnClose", round_button("#f0524f", icons.cross(), 36), kind="button",
                     transform=place(432, 52))
    return document(art + content, (0, 0, 480, 800))


def tapping_hand():
    rings = curve("M-26,-40 Q0,-62 26,-40", 4, "#ff9f1c") + curve("M-40,-52 Q0,-84 40,-52", 4,
                                                                     "#ff9f1c")
    hand = path("M-8,-30 Q0,-38 8,-30 L8,0 Q16,-6 24,0 Q32,-4 38,4 L38,34 Q36,56 12,58 L-6,58 "
                "Q-26,56 -30,36 L-36,10 Q-38,0 -28,0 Q-20,2 -8,16 Z")
    return rings + toned(hand, "#ffd6b5", "#f2b08f")


def step_pick():
    return (group(board("police"), transform=place(-30, 0, 0.5))
            + group(tapping_hand(), transform=place(40, 40, 0.9)))


def step_dress():
    art = group(wearing(PROFESSIONS["police"]), transform=place(-60, 10, 0.55))
    art += group(police_cap(), transform=place(60, 30, 0.5))
    shirt = path("M-30,-20 L-12,-28 Q0,-20 12,-28 L30,-20 L40,0 L26,6 L24,30 L-24,30 L-26,6 "
                 "L-40,0 Z")
    art += group(toned(shirt, "#3f8fe0"), transform=place(120, 20, 0.8))
    return art + curve("M30,-30 Q0,-60 -20,-40", 5, "#ff9f1c") + flat(
        path("M-26,-48 L-14,-32 L-30,-30 Z"), "#ff9f1c", 2.5)


def step_sign():
    pad = toned(rect(-110, -46, 200, 96, 14), "#ffffff", "#eef0f5", light=False)
    pad += curve("M-90,16 Q-76,-26 -62,10 Q-52,34 -40,-4 Q-30,-30 -18,8 Q-8,30 6,-6 Q18,-24 "
                 "30,10 L60,6", 5, "#3f8fe0")
    pencil = toned(rect(-8, -60, 16, 80, 4), "#ffd84a", light=False) + flat(
        path("M-8,20 L8,20 L0,36 Z"), "#f2d2b0", 2.5)
    return pad + group(pencil, transform=place(80, -4, rotate=35))


def step_celebrate():
    art = ""
    for index in range(14):
        x, y = -130 + (index * 53) % 260, -56 + (index * 37) % 110
        art += element("rect", x=-5, y=-9, width=10, height=18, rx=3,
                       fill=CONFETTI[index % len(CONFETTI)], stroke=INK, stroke_width=2,
                       transform=f"translate({x},{y}) rotate({index * 47})")
    art += group(wearing(PROFESSIONS["police"]), transform=place(-50, 4, 0.55))
    return art + group(round_button("#ff6f91", icons.camera(), 34), transform=place(80, 10))


STEPS = ((step_pick, "Pick a job"), (step_dress, "Dress the baby"),
         (step_sign, "Sign the look"), (step_celebrate, "Celebrate and take a photo"))
COLOURS = ("#3fa9f5", "#ff6f91", "#ffb020", "#5cc83e")


def instructions_screen():
    art = sky_and_hills(horizon=760) + cloud(380, 40, 0.6)
    art += text(260, 68, "How to play", 40, "#ffffff", stroke=INK)
    for index, ((picture, words), colour) in enumerate(zip(STEPS, COLOURS)):
        top = 110 + 170 * index
        art += card(20, top, 440, 156)
        art += group(round_button(colour, text(0, 13, str(index + 1), 38, "#ffffff",
                                                 stroke=INK), 30), transform=place(62, top + 78))
        art += text(116, top + 34, words, 20, INK, anchor="start")
        art += group(picture(), transform=place(290, top + 96, 0.8))
        if index < len(STEPS) - 1:
            art += flat(path(f"M52,{top + 152} L72,{top + 152} L62,{top + 168} Z"), colour, 2.5)
    back = named("btnBack", round_button("#7cc644", icons.arrow_back(), 36), kind="button",
                 transform=place(52, 52))
    return document(art + back, (0, 0, 480, 800))


def classes():
    yield "menus/KVCreditScreen.svg", credits_screen()
    yield "menus/KVInstructions.svg", instructions_screen()


if __name__ == "__main__":
    write_all(classes())
