"""Writes the shell's classes: `Circle`, the mask of the circular reveal, the empty
`KVMyTransitionManager` that the reveal fills, and the `SavedToGallery` badge.

The circle is 50 wide at scale 1 and centred on its origin. The reveal adds 0.9 to its scale
each frame and ends when it is 1000 wide: (1 + 0.9 n) x 50 >= 1000 on frame n = 22, about
three quarters of a second at 30 frames a second.
"""

import icons
from svgkit import circle, document, flat, group, line, place, rect, toned, write_all

CIRCLE_DIAMETER = 50


def reveal_circle():
    r = CIRCLE_DIAMETER / 2
    return document(circle(0, 0, r).draw("#000000", stroke=False), (-r, -r, 2 * r, 2 * r),
                    root_kind="shape")


def transition_manager():
    """An empty holder: the reveal puts the new screen's picture in it."""
    return document("", (0, 0, 480, 800), root_kind="container")


def saved_badge():
    """A photo flying into the gallery with a green tick: centred on its origin."""
    art = toned(rect(-130, -46, 260, 92, 46), "#ffffff", "#e8eef7", offset=(0, -6), light=False)
    art += group(icons.round_button("#ff6f91", icons.camera(), 32), transform=place(-84, 0))
    photo = toned(rect(-30, -26, 60, 48, 6), "#9fdcff", light=False)
    photo += flat(circle(10, -8, 7), "#ffd84a", 2)
    photo += flat(rect(-28, 6, 56, 14, 4), "#7cd35a", width=0)
    art += group(photo, transform=place(4, 0, rotate=-6))
    art += group(icons.round_button("#5cc83e", tick(), 26), transform=place(88, 0))
    return document(art, (-136, -52, 272, 108))


def tick():
    return line([(-14, 0), (-4, 11), (16, -12)], 11) + line([(-14, 0), (-4, 11), (16, -12)], 6,
                                                            "#ffffff")


def classes():
    yield "shell/Circle.svg", reveal_circle()
    yield "shell/KVMyTransitionManager.svg", transition_manager()
    yield "shell/SavedToGallery.svg", saved_badge()


if __name__ == "__main__":
    write_all(classes())
