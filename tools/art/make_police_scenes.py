#!/usr/bin/env python3
"""Writes the police level's backgrounds from the scenes in assets/police/src/panels/scenes:

    DefaultBG_Police   the sunny park (its far and near parts together)
    PoliceBG           frame "fr_bg1" the police station, frame "fr_bg2" the city street

The scenes are drawn in stage units; the classes are moved so that they cover the stage from
their holders (police_places.SCENE_HOLDER), where the code puts them.
"""

from police_places import DEFAULT_BG_AT, DEFAULT_BG_REACH, SCENE_HOLDER
from police_svg import PANEL_SOURCES, Fragment, document, fmt, frame, group, write_classes

SCENES = PANEL_SOURCES / "scenes"
PARK_PARTS = ("park_back", "park_front")
POLICE_SCENES = (("fr_bg1", "station"), ("fr_bg2", "street"))


def scene(name, prefix=None):
    """A scene's drawing, in stage units."""
    return Fragment.load(SCENES / f"{name}.svg", prefix or name).markup()


def placed(markup, holder_offset):
    """Stage-unit art moved into the space of a class that stands at `holder_offset` in a
    holder at SCENE_HOLDER, so that it shows where it was drawn."""
    dx = -SCENE_HOLDER[0] - holder_offset[0]
    dy = -SCENE_HOLDER[1] - holder_offset[1]
    return group(markup, f"translate({fmt(dx)} {fmt(dy)})"), (dx, dy)


def default_background():
    art, (dx, dy) = placed("".join(scene(p) for p in PARK_PARTS), DEFAULT_BG_AT)
    view = (dx, dy - DEFAULT_BG_REACH, 480, 800 + DEFAULT_BG_REACH)
    return document(view, art)


def police_background():
    frames = []
    for label, name in POLICE_SCENES:
        art, (dx, dy) = placed(scene(name), (0, 0))
        frames.append(frame(art, label))
    return document((dx, dy, 480, 800), "\n".join(frames), 'data-kind="clip"')


def classes():
    """Each class this script makes, by name, with the text of its file."""
    return {"DefaultBG_Police": default_background(), "PoliceBG": police_background()}


def main():
    write_classes(classes())


if __name__ == "__main__":
    main()
