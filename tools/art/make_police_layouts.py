#!/usr/bin/env python3
"""Writes the two screens of the police look:

    KVPoliceProffession    the dress-up level: the park, the character, the four side
                           buttons (away and blurred until they slide in), the item panel's
                           backdrop, the drop-down's masks and the hidden studio logo
    KVFinalDressupOutput   the celebration: the picture holder, the signature card, the
                           profession banner, the replay and settings buttons, the masks
                           and the hidden logo

Positions come from police_places; see docs/police/README.md.
"""

import police_places as places
from make_police_scenes import scene
from police_buttons import panel_band, side_button
from police_svg import (OUTLINE, OUTLINE_WIDTH, document, fmt, icon, instance, named,
                        text, write_classes)

STAGE = (0, 0, 480, 800)
SETTING = ("#8e7cff", "gear")
RANDOM = ("#ff9f43", "dice")
DONE = ("#3ccf6e", "check")
RESET = ("#ff6b8b", "reset_outfit")
REPLAY = ("#3ccf6e", "replay")


def away_button(label, look, rest, away_x, hidden=False):
    """A side button waiting beyond the edge, blurred, for its slide to `rest`."""
    colour, picture = look
    attrs = f'data-blur="{places.SIDE_BLUR} 0"'
    if hidden:
        attrs += ' opacity="0"'
    return named(label, side_button(colour, picture, label), at=(away_x, rest[1]),
                 kind="button", attrs=attrs)


def mask(label, rect):
    x, y, w, h = rect
    return named(label, f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
                        f'fill="#ffffff"/>', kind="shape")


def masks():
    """The drop-down's masks, first of all so that the background covers them."""
    return [mask("maskMC", places.MASK_OPTIONS), mask("maskMC2", places.MASK_HOME)]


def logo():
    return instance("nlwLogo", "NeloLogo", places.LOGO_AT, 'style="display:none"')


def backdrop():
    """The item panel's backdrop: a band across the stage with a rounded top."""
    band = panel_band(-10, 500, places.PANEL_BAND_HEIGHT)
    return named("subContainer", band, at=places.SUB_CONTAINER_AT)


def level_layout():
    children = masks() + [
        named("bgMC", scene("park_back"), at=places.SCENE_HOLDER),
        named("defaultBG1", scene("park_front")),
        instance("baby", "NeloPolice", places.CHARACTER_AT),
        logo(),
        backdrop(),
        away_button("btnSetting", SETTING, places.SETTING_REST, places.SIDE_AWAY_LEFT_X),
        away_button("btnRandom", RANDOM, places.RANDOM_REST, places.SIDE_AWAY_LEFT_X),
        away_button("btnDone", DONE, places.DONE_REST, places.SIDE_AWAY_RIGHT_X),
        away_button("btnReset", RESET, places.RESET_REST, places.SIDE_AWAY_RIGHT_X),
    ]
    return document(STAGE, "\n".join(children))


def signature_card():
    """A white card at the bottom where the signature shows at half size."""
    x, y, w, h = places.WRITING_AREA
    sx, sy = places.CELEBRATION_SIGNATURE_AT
    left, top = sx + (places.PAD_REST[0] + x) / 2 - 12, sy + (places.PAD_REST[1] + y) / 2 - 10
    width, height = w / 2 + 24, h / 2 + 30
    card = (f'<rect x="{fmt(left)}" y="{fmt(top)}" width="{fmt(width)}" height="{fmt(height)}" '
            f'rx="16" fill="#ffffff" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>'
            f'<rect x="{fmt(left + width / 2 - 30)}" y="{fmt(top - 8)}" width="60" height="16" '
            f'rx="5" fill="#ffe27a" stroke="{OUTLINE}" stroke-width="2" opacity="0.9"/>'
            f'<path d="M {fmt(left + 30)},{fmt(top + 96)} L {fmt(left + width - 22)},'
            f'{fmt(top + 96)}" stroke="#c9d8ff" stroke-width="3" stroke-linecap="round" '
            f'stroke-dasharray="2 9"/>')
    return named("signature", card)


def profession_banner():
    """A ribbon across the top with the police star: the title of the look."""
    ribbon = (f'<path d="M -150,-6 L -126,-30 L 126,-30 L 150,-6 L 126,18 L -126,18 Z" '
              f'fill="#2f55b0" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}" '
              f'stroke-linejoin="round"/>')
    words = text("POLICE", 12, 3, 26, "#ffffff", stroke="none")
    badge = icon("badge", "banner", 64, (-122, -6))
    return named("professionOutput", ribbon + words + badge, at=(240, 40))


def celebration_layout():
    children = masks() + [
        named("outputMC", kind="container", at=places.SCENE_HOLDER),
        signature_card(),
        profession_banner(),
        logo(),
        away_button("btnSetting", SETTING, places.SETTING_REST, places.SIDE_AWAY_LEFT_X, True),
        away_button("btnReplay", REPLAY, places.REPLAY_REST, places.SIDE_AWAY_RIGHT_X, True),
    ]
    return document(STAGE, "\n".join(children))


def classes():
    """Each class this script makes, by name, with the text of its file."""
    return {"KVPoliceProffession": level_layout(),
            "KVFinalDressupOutput": celebration_layout()}


def main():
    write_classes(classes())


if __name__ == "__main__":
    main()
