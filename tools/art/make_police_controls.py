#!/usr/bin/env python3
"""Writes the police level's controls:

    SettingOptions, SettingOptions_Output   the drop-down under the settings button: the board
                                            button, the camera and the two sound toggles
    SettingHome                             the home button that slides out beside it
    BackButton, ButtonNext                  "btnBack" of the item panel, "btnNext" of the pad
    Signature                               the signature pad: eight pens, the eraser, the
                                            writing area `signature` and its mask
    NeloLogo                                the studio's mark, shown only in photos

Positions come from police_places; see docs/police/README.md.
"""

import police_places as places
from police_buttons import SIDE_RADIUS, disc, light, shade, side_button
from police_svg import (OUTLINE, OUTLINE_WIDTH, document, fmt, icon, instance, named,
                        text, write_classes)

SETTING_COLOUR = "#8e7cff"
HOME_COLOUR = "#ffb830"
SELECTION_COLOUR = "#5b8def"
CAMERA_COLOUR = "#38c3e8"
BACK_COLOUR = "#ff9f43"
NEXT_COLOUR = "#3ccf6e"
PANEL_FILL = "#f4f0ff"

PEN_COLOURS = ("#000000", "#1919ff", "#4c22b2", "#1c843b",
               "#ffff19", "#ff6019", "#df2b98", "#ff1919")
PEN_RADIUS = 34
PEN_STEP = 80
PAD_HALF = (225, 215)


def rounded_panel(x, y, w, h, fill=PANEL_FILL, corner=22):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
            f'rx="{fmt(corner)}" fill="{fill}" stroke="{OUTLINE}" '
            f'stroke-width="{OUTLINE_WIDTH}"/>')


def drop_down_options():
    """The rolled-down part of the drop-down: on the grid below the settings button, the
    board and camera buttons, then the music and effects toggles. Drawn relative to its
    place when open, (41, OPTIONS_OPEN_Y)."""
    ox, oy = places.OPTIONS_CLOSED[0], places.OPTIONS_OPEN_Y
    step = places.GRID_STEP
    sx, sy = places.SETTING_REST
    cells = [(sx + col * step - ox, sy + row * step - oy) for row in (1, 2) for col in (0, 1)]
    left, top = cells[0][0] - 44, cells[0][1] - 44
    body = [rounded_panel(left, top, step + 88, step + 94)]
    body.append(named("btnSelection", side_button(SELECTION_COLOUR, "board", "sel", 37),
                      at=cells[0], kind="button"))
    body.append(named("btnCamera", side_button(CAMERA_COLOUR, "camera", "cam", 37),
                      at=cells[1], kind="button"))
    body.append(instance("btnMusic", "KVSoundSymbol", cells[2]))
    body.append(instance("btnSound", "KVSoundSymbol1", cells[3]))
    return document((left - 2, top - 2, step + 92, step + 98), "\n".join(body))


def drop_down_home():
    """The home button, drawn relative to its place when open (HOME_OPEN_X, its row)."""
    sx, sy = places.SETTING_REST
    at = (sx + places.GRID_STEP - places.HOME_OPEN_X, sy - places.HOME_CREATED[1])
    tab = rounded_panel(at[0] - 84, at[1] - 42, 128, 84)
    button = named("btnHome", side_button(HOME_COLOUR, "home", "home", 37), at=at,
                   kind="button")
    return document((at[0] - 86, at[1] - 44, 132, 88), tab + button)


def back_button():
    x, y = places.BACK_BUTTON_FACE
    body = named("btnBack", side_button(BACK_COLOUR, "arrow_back", "back"), at=(x, y),
                 kind="button")
    r = SIDE_RADIUS + 2
    return document((x - r, y - r, 2 * r, 2 * r), body)


def next_button():
    r = 46
    body = named("btnNext", side_button(NEXT_COLOUR, "arrow_next", "next", r - 2), kind="button")
    return document((-r, -r, 2 * r, 2 * r), body)


def pen_places():
    """Centres of color1 .. color8 and of the eraser on the pad: four pens above the writing
    area, four below with the eraser at the end of that row."""
    top = -PAD_HALF[1] + 52
    bottom = PAD_HALF[1] - 52
    upper = [(-1.5 * PEN_STEP + i * PEN_STEP, top) for i in range(4)]
    lower = [(-176 + i * PEN_STEP, bottom) for i in range(4)]
    return upper + lower, (170, bottom)


def signature_pad():
    w, h = PAD_HALF
    x, y, aw, ah = places.WRITING_AREA
    board = (f'<rect x="{-w}" y="{-h}" width="{2 * w}" height="{2 * h}" rx="34" '
             f'fill="{shade("#ffd27a")}"/>'
             f'<rect x="{-w}" y="{-h}" width="{2 * w}" height="{2 * h - 10}" rx="34" '
             f'fill="#ffd27a"/>'
             f'<rect x="{-w}" y="{-h}" width="{2 * w}" height="{2 * h}" rx="34" fill="none" '
             f'stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>')
    paper = (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(aw)}" height="{fmt(ah)}" rx="20" '
             f'fill="#ffffff" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>'
             f'<path d="M {fmt(x + 40)},{fmt(y + ah - 58)} L {fmt(x + aw - 30)},{fmt(y + ah - 58)}" '
             f'stroke="{light(SELECTION_COLOUR)}" stroke-width="4" stroke-linecap="round" '
             f'stroke-dasharray="2 12"/>'
             + icon("pencil", "padpen", 34, (x + 22, y + ah - 70)))
    mask = (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(aw)}" height="{fmt(ah)}" rx="20" '
            f'fill="#ffffff"/>')
    body = [board, named("signatureMask", mask, kind="shape"), named("signature", paper)]
    pens, eraser_at = pen_places()
    for number, (colour, at) in enumerate(zip(PEN_COLOURS, pens), start=1):
        body.append(named(f"color{number}", disc(colour, PEN_RADIUS), at=at, kind="button"))
    body.append(named("eraser", disc("#ffffff", PEN_RADIUS) + icon("eraser", "erase", 46),
                      at=eraser_at, kind="button"))
    return document((-w - 2, -h - 2, 2 * w + 4, 2 * h + 4), "\n".join(body))


def studio_logo():
    """A white pill with a smiling sun and the studio's name."""
    sun = (f'<circle cx="-34" cy="0" r="15" fill="#ffc83d" stroke="{OUTLINE}" stroke-width="2.5"/>'
           f'<circle cx="-39" cy="-3" r="2" fill="{OUTLINE}"/>'
           f'<circle cx="-29" cy="-3" r="2" fill="{OUTLINE}"/>'
           f'<path d="M -40,4 Q -34,10 -28,4" fill="none" stroke="{OUTLINE}" stroke-width="2.5" '
           f'stroke-linecap="round"/>')
    pill = (f'<rect x="-58" y="-22" width="116" height="44" rx="22" fill="#ffffff" '
            f'opacity="0.92" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>')
    word = text("Nelo", 14, 10, 28, "#6b5bd6", stroke="none")
    return document((-60, -24, 120, 48), pill + sun + word)


def classes():
    """Each class this script makes, by name, with the text of its file."""
    options = drop_down_options()
    return {"SettingOptions": options, "SettingOptions_Output": options,
            "SettingHome": drop_down_home(), "BackButton": back_button(),
            "ButtonNext": next_button(), "Signature": signature_pad(),
            "NeloLogo": studio_logo()}


def main():
    write_classes(classes())


if __name__ == "__main__":
    main()
