"""Writes the grown-up's gate `ParentalGate`, shown before the game opens a web page in a store
build, and `GateNumberWord`, the number words it asks for.

The gate covers the whole stage: a dark veil `gateBackdrop` that takes every tap meant for the
screen below, and a card with the question. The card asks for three numbers written as words
(`word1` to `word3`, each a `GateNumberWord` on the frame of its number, "one" to "nine"), to
be tapped in that order on the keys `key1` to `key9`; `btnGateClose` closes the gate.
"""

import icons
from icons import round_button
from svgkit import (INK, document, element, frame, group, instance, named, place, rect, text,
                    toned, write_all)

CARD = (36, 150, 408, 520)        # x, y, width, height
WORD_Y = 297
WORD_XS = (124, 240, 356)
KEY_XS = (140, 240, 340)
KEY_YS = (402, 494, 586)
KEY_SIZE = 80
CLOSE = (420, 170)
WORDS = ("one", "two", "three", "four", "five", "six", "seven", "eight", "nine")
KEY_COLOURS = ("#ff6f91", "#ffb020", "#5cc83e", "#3fa9f5", "#9b6bd6", "#ff9f1c", "#29c0c9",
               "#f0524f", "#3fb4e8")


def key(digit, colour):
    half = KEY_SIZE / 2
    art = toned(rect(-half, -half, KEY_SIZE, KEY_SIZE, 22), colour, offset=(0, -5))
    return art + text(0, 15, str(digit), 44, "#ffffff", stroke=INK)


def gate():
    x, y, w, h = CARD
    art = named("gateBackdrop", element("rect", x=0, y=0, width=480, height=800, fill=INK,
                                        fill_opacity=0.62))
    card = toned(rect(x, y, w, h, 36), "#fff6e0", "#f3e0bb", offset=(0, -6), light=False)
    card += toned(rect(x + 14, y + 118, w - 28, 72, 24), "#ffffff", "#eadff5", offset=(0, -4),
                  light=False, width=0)
    card += text(240, y + 58, "Ask a grown-up", 34, "#9b6bd6", stroke="#ffffff")
    card += text(240, y + 98, "Tap these numbers in order:", 21, INK, weight="normal")
    for index, word_x in enumerate(WORD_XS):
        card += instance(f"word{index + 1}", "GateNumberWord", transform=place(word_x, WORD_Y))
    for row, key_y in enumerate(KEY_YS):
        for column, key_x in enumerate(KEY_XS):
            digit = row * 3 + column + 1
            card += named(f"key{digit}", key(digit, KEY_COLOURS[digit - 1]), kind="button",
                          transform=place(key_x, key_y))
    card += named("btnGateClose", round_button("#f0524f", icons.cross(), 28), kind="button",
                  transform=place(*CLOSE))
    art += named("gateCard", card)
    return document(art, (0, 0, 480, 800))


def number_word():
    """One frame per number, labelled with its word and showing it, centred on the origin."""
    frames = "".join(frame(text(0, 11, word, 32, "#3fa9f5", stroke=INK), word) for word in WORDS)
    return document(frames, (-60, -24, 120, 48), root_kind="clip")


def classes():
    yield "menus/ParentalGate.svg", gate()
    yield "menus/GateNumberWord.svg", number_word()


if __name__ == "__main__":
    write_all(classes())
