#!/usr/bin/env python3
"""Writes the police level's panels from the item drawings in assets/police/src/items:

    ScrollMC_Police           the category strip: "opt1" .. "opt10", each a one-frame clip
                              labelled with its category ("fr_hair" ...), showing a picture
    Hair_Police .. BG_Police  one item strip per category: a button per item key, named by
                              the key; a variant's button shows the item in its colours

Each item drawing is in stage units with a viewBox tight around it, and its colourable part
is the group id="objMC" (hair also has its back part in id="objMC2"). A variant turns those
parts' colours by its hue, as the game does.
A drawing that is missing is shown as a dashed circle with the item's number, and named.
"""

import sys
from dataclasses import dataclass

import police_places as places
from make_police_scenes import PARK_PARTS, scene
from police_buttons import OPTION_SIZE, PANEL_FILL, TILE_SIZE, panel_band, tile
from police_hue import turn_tree
from police_svg import (OUTLINE, POLICE, Fragment, document, fitted, fmt, frame, group, named,
                        text, write_classes)

ITEMS = POLICE / "src" / "items"
HEAD = POLICE / "src" / "baby" / "head.svg"
HAIR_VIEW = (70, 80, 280, 280)   # a hair style on the head, in stage units
VARIANT_HUES = (("_1", 180), ("_2", 70), ("_3", -116))
ITEM_ART_BOX = 76
OPTION_ART_BOX = 80


@dataclass(frozen=True)
class Category:
    label: str        # the option's frame label
    strip: str        # the item strip's class
    prefix: str       # item keys are prefix + number
    count: int
    colourable: bool
    colour: str       # tile colour


CATEGORIES = (
    Category("fr_hair", "Hair_Police", "hair", 6, True, "#ff9ecb"),
    Category("fr_cap", "Cap_Police", "cap", 6, True, "#8fc1ff"),
    Category("fr_top", "Top_Police", "top", 6, True, "#ffd166"),
    Category("fr_bottom", "Bottom_Police", "bottom", 6, True, "#9be38f"),
    Category("fr_dress", "Dress_Police", "dress", 4, True, "#d7a6ff"),
    Category("fr_shoes", "Shoes_Police", "shoes", 6, True, "#ffb380"),
    Category("fr_RHS", "RHS_Police", "rhs", 6, False, "#7fe0d8"),
    Category("fr_LHS", "LHS_Police", "lhs", 6, False, "#ffe27a"),
    Category("fr_ground", "Ground_Police", "ground", 6, False, "#b5e48c"),
    Category("fr_bg", "BG_Police", "", 0, False, "#a0c4ff"),
)

BACKGROUND_KEYS = (("bgDefault", PARK_PARTS), ("bg1", ("station",)), ("bg2", ("street",)))


def item_keys(category):
    """The item keys of a category in strip order: each base item, then its variants."""
    if category.label == "fr_bg":
        return [key for key, _ in BACKGROUND_KEYS]
    keys = []
    for n in range(1, category.count + 1):
        base = f"{category.prefix}{n}"
        keys.append(base)
        if category.colourable:
            keys.extend(base + suffix for suffix, _ in VARIANT_HUES)
    return keys


def hue_of(key):
    for suffix, hue in VARIANT_HUES:
        if key.endswith(suffix):
            return hue
    return None


def base_of(key):
    return key[:-2] if hue_of(key) is not None else key


def missing_item(key, box, centre):
    number = "".join(ch for ch in base_of(key) if ch.isdigit())
    x, y = centre
    return (f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(box / 2.6)}" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="3" stroke-dasharray="6 6"/>'
            + text(number, x, y + box / 8, box / 2.6, OUTLINE, stroke="none"))


def item_art(key, box, centre=(0, 0), missing=None):
    """The drawing of an item key, in its colours, fitted into a square. Hair is shown on
    the baby's head, the back hair behind it."""
    source = ITEMS / f"{base_of(key)}.svg"
    if not source.exists():
        if missing is not None:
            missing.append(source.name)
        return missing_item(key, box, centre)
    art = Fragment.load(source, key)
    hue = hue_of(key)
    back_hair = art.find_id("objMC2")
    if hue is not None:
        targets = [t for t in (art.find_id("objMC"), back_hair) if t is not None]
        if not targets:
            sys.exit(f"{source}: a colourable item needs its colour part in <g id=\"objMC\">")
        turn_tree(art.root, targets, hue)
    if back_hair is None:
        return art.fitted(box, centre)
    parts = list(art.root)
    behind = parts[:parts.index(back_hair) + 1]
    head = Fragment.load(HEAD, f"{key}-head")
    markup = art.markup(behind) + head.markup() + art.markup(parts[len(behind):])
    return fitted(markup, HAIR_VIEW, box, centre)


def scene_thumbnail(key, parts, box):
    """A square window onto the middle of a background, with rounded corners."""
    crop = 400
    scale = box / crop
    clip_id = f"thumb-{key}"
    h = box / 2
    art = "".join(scene(p, f"{key}-{p}") for p in parts)
    moved = group(art, f"scale({fmt(scale)}) translate({fmt(-240)} {fmt(-400)})")
    return (f'<clipPath id="{clip_id}"><rect x="{fmt(-h)}" y="{fmt(-h)}" width="{fmt(box)}" '
            f'height="{fmt(box)}" rx="14"/></clipPath>'
            f'<g clip-path="url(#{clip_id})">{moved}</g>'
            f'<rect x="{fmt(-h)}" y="{fmt(-h)}" width="{fmt(box)}" height="{fmt(box)}" rx="14" '
            f'fill="none" stroke="{OUTLINE}" stroke-width="3"/>')


def key_picture(key, box, missing=None):
    for bg_key, parts in BACKGROUND_KEYS:
        if key == bg_key:
            return scene_thumbnail(key, parts, box)
    return item_art(key, box, missing=missing)


def item_strip(category, missing):
    buttons = []
    keys = item_keys(category)
    for i, key in enumerate(keys):
        face = tile(category.colour, TILE_SIZE, key_picture(key, ITEM_ART_BOX, missing),
                    f"tile-{key}")
        at = (places.FIRST_TILE_X + i * places.ITEM_STEP, places.ITEM_Y)
        buttons.append(named(key, face, at=at, kind="button"))
    width = 2 * places.FIRST_TILE_X + (len(keys) - 1) * places.ITEM_STEP
    top = places.ITEM_Y - TILE_SIZE / 2 - 2
    ends = strip_ends(width, top, TILE_SIZE + 4)
    return document((0, top, width, TILE_SIZE + 4), ends + "\n".join(buttons))


STRIP_END_WIDTH = 8


def strip_ends(width, top, height):
    """Two narrow pieces in the panel's blue at the strip's first and last units, which vanish
    on the backdrop behind it. The drawn strip then reaches from x 0 to its full width, and the
    game, which scrolls a strip by its drawn width, lets the last tile come as far in from the
    right edge as the first stands from the left."""
    return "".join(
        f'<rect x="{fmt(x)}" y="{fmt(top)}" width="{STRIP_END_WIDTH}" height="{fmt(height)}" '
        f'fill="{PANEL_FILL}"/>'
        for x in (0, width - STRIP_END_WIDTH))


def category_strip(missing):
    width = 2 * places.FIRST_TILE_X + (len(CATEGORIES) - 1) * places.OPTION_STEP
    band_h = places.PANEL_BAND_HEIGHT
    band = panel_band(0, width, band_h)
    options = []
    for n, category in enumerate(CATEGORIES, start=1):
        first = item_keys(category)[0]
        face = tile(category.colour, OPTION_SIZE, key_picture(first, OPTION_ART_BOX, missing),
                    f"tile-opt{n}")
        at = (places.FIRST_TILE_X + (n - 1) * places.OPTION_STEP, places.OPTION_Y)
        options.append(named(f"opt{n}", frame(face, category.label), at=at, kind="clip"))
    return document((0, 0, width, band_h), band + "\n".join(options))


def classes(missing=None):
    """Each class this script makes, by name, with the text of its file; the item drawings
    not found go into `missing`."""
    missing = [] if missing is None else missing
    made = {"ScrollMC_Police": category_strip(missing)}
    for category in CATEGORIES:
        made[category.strip] = item_strip(category, missing)
    return made


def main():
    missing = []
    write_classes(classes(missing))
    if missing:
        print("drawn as placeholders, no source yet: " + ", ".join(sorted(set(missing))))


if __name__ == "__main__":
    main()
