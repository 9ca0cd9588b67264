"""Writes the welcome screen `KVWelcome`, its settings panel `SettingOptions1`, the music and
effects toggles `KVSoundSymbol` and `KVSoundSymbol1` and the icon classes `BtnMoreGames`,
`BtnCredits` and `BtnRating`.

Resting places of the title (the first visit tweens the pieces there from their editor
places): threeMC y 36.4, oneMC x 356.9, twoMC x 197.5, cap y 120, btnSetting x 427. The
panel rests at (430, 542) and is seen through maskMC, the stage above the bottom bar.
"""

import icons
from icons import round_button
from professions import PROFESSIONS
from scenery import cloud, flower, sky_and_hills, sun
from svgkit import (document, element, flat, frame, group, instance, mask_window, named, place,
                    rect, toned, write_all)
from title import CAP_REST_Y, FACE, TAG_Y, THREE_REST_Y, cap, dress_tag, up_tag, wordmark

BAR_TOP = 712             # the bottom bar: the panel rises from behind its top edge
BAR_Y = 752               # centre line of the bottom buttons
PLAY = (240, 430)

COLOURS = {"play": "#7cc644", "setting": "#9b6bd6", "instructions": "#29c0c9",
           "credits": "#ff6f91", "rating": "#ffb020", "more": "#3fb4e8", "music": "#ff9f1c",
           "effects": "#3fa9f5", "off": "#a3a0b4"}


def toggle(on_name, off_name, on_colour, picture):
    """A two-frame toggle: the group is on in frame 1 and off in frame 2."""
    on = named(on_name, round_button(on_colour, picture, 36), kind="button")
    off = named(off_name, round_button(COLOURS["off"], icons.slashed(picture), 36), kind="button")
    return document(frame(on, "on") + frame(off, "off"), (-40, -40, 80, 84), root_kind="clip")


def icon_class(colour, picture):
    return document(round_button(colour, picture, 34), (-38, -38, 76, 80))


def more_games():
    """Plays its first frame and stops on the second; either frame holds the button."""
    button = round_button(COLOURS["more"], icons.game_pad(), 36)
    frames = frame(named("btnMoreGames", button, kind="button"), stop=False)
    frames += frame(named("btnMoreGames", button, kind="button"))
    svg = document(frames, (-40, -40, 80, 84), root_kind="clip")
    return svg.replace('data-kind="clip"', 'data-kind="clip" data-autoplay="true"', 1)


PANEL_SLOTS = ((-200, 30), (-105, 30), (-10, 30), (-200, 112), (-105, 112), (-10, 112))


def settings_panel():
    art = toned(rect(-252, -24, 294, 188, 40), "#fff6e0", "#f3e0bb", offset=(0, -6), light=False)
    art += flat(rect(-238, -10, 266, 160, 30), "#ffffff", width=0)
    buttons = (("btnInstructions", COLOURS["instructions"], icons.question()),
               ("btnCredits", COLOURS["credits"], icons.heart("#ffffff")),
               ("btnRateUs", COLOURS["rating"], icons.star("#ffffff")))
    instances = (("moreGames", "BtnMoreGames"), ("musicToggle", "KVSoundSymbol"),
                 ("effectsToggle", "KVSoundSymbol1"))
    for (x, y), (name, colour, picture) in zip(PANEL_SLOTS, buttons):
        art += named(name, round_button(colour, picture, 36), kind="button", transform=place(x, y))
    for (x, y), (name, class_name) in zip(PANEL_SLOTS[3:], instances):
        art += instance(name, class_name, transform=place(x, y))
    return document(art, (-256, -30, 302, 200))


def welcome():
    art = mask_window("maskMC", rect(0, 0, 480, BAR_TOP))
    art += sky_and_hills(horizon=590) + sun(418, 330, 26) + cloud(70, 320, 0.7)
    for x, y, colour in ((30, 650, "#ff6f91"), (150, 672, "#ffd84a"), (262, 660, "#b58cff"),
                         (372, 676, "#ff9f1c"), (456, 650, "#7fd0ff")):
        art += flower(x, y, colour)
    for x, y, name, tilt in ((90, 668, "farmer", -8), (206, 680, "chef", 6), (318, 684,
                                                                           "fireFighter", -6),
                             (420, 690, "pilot", 8)):
        art += group(PROFESSIONS[name].hat(), transform=place(x, y + 20, 0.5, tilt))
    art += toned(rect(-10, BAR_TOP, 500, 100, 0), "#5cb83e", offset=(0, -6), light=False)
    art += element("rect", x=0, y=BAR_TOP, width=480, height=8, fill="#ffffff", fill_opacity=0.3)
    art += group(play_glow(), transform=place(*PLAY))
    x, y, _ = FACE
    pieces = named("threeMC", wordmark(), transform=place(240, -190), data_blur="0 30")
    pieces += named("twoMC", dress_tag(), transform=place(-150, TAG_Y), data_blur="40 0")
    pieces += named("oneMC", up_tag(), transform=place(640, TAG_Y), data_blur="40 0")
    pieces += named("cap", cap(), transform=place(240 + x, -60), data_blur="16 0")
    pieces += named("btnPlay", round_button(COLOURS["play"], icons.play(), 84), kind="button",
                    transform=place(*PLAY))
    pieces += instance("btnSound", "KVSoundSymbol1", transform=place(53, BAR_Y))
    for name, class_name, bx in (("btnCredits", "BtnCredits", 146), ("btnRating", "BtnRating", 240),
                                 ("btnMoreGames", "BtnMoreGames", 334)):
        pieces += instance(name, class_name, transform=place(bx, BAR_Y))
    pieces += named("btnSetting", round_button(COLOURS["setting"], icons.gear(), 38),
                    kind="button", transform=place(540, BAR_Y), opacity=0, data_blur="30 0")
    return document(art + pieces, (0, 0, 480, 800))


def play_glow():
    """A soft halo of stars around the play button."""
    halo = element("circle", cx=0, cy=0, r=112, fill="#ffffff", fill_opacity=0.35)
    for angle in range(0, 360, 45):
        halo += group(icons.star(), transform=f"rotate({angle}) translate(0,-118) scale(0.45)")
    return halo


RESTING = {"threeMC": (240, THREE_REST_Y), "twoMC": (197.5, TAG_Y), "oneMC": (356.9, TAG_Y),
           "cap": (240 + FACE[0], CAP_REST_Y), "btnSetting": (427, BAR_Y)}


def classes():
    yield "menus/KVWelcome.svg", welcome()
    yield "menus/SettingOptions1.svg", settings_panel()
    yield "menus/KVSoundSymbol.svg", toggle("s1", "s2", COLOURS["music"], icons.note())
    yield "menus/KVSoundSymbol1.svg", toggle("s3", "s4", COLOURS["effects"], icons.speaker())
    yield "menus/BtnMoreGames.svg", more_games()
    yield "menus/BtnCredits.svg", icon_class(COLOURS["credits"], icons.heart("#ffffff"))
    yield "menus/BtnRating.svg", icon_class(COLOURS["rating"], icons.star("#ffffff"))


if __name__ == "__main__":
    write_all(classes())
