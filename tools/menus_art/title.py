"""The game's title pieces: the wordmark "Kivaro" whose last letter is the baby's face (its eyes
`eyesMC` blink by themselves), the two tags "dress" and "up!" that snap together under it, and
the police cap that lands on the face.

Each piece is drawn around its own origin, which is the point the welcome screen tweens:
the wordmark hangs below its origin, the tags are centred on theirs and the cap sits on its
brim.
"""

from baby import SKIN, SKIN_SHADE, blinking_eyes, cheeks_and_mouth
from professions import police_cap
from svgkit import INK, circle, group, place, rect, shade_of, text, toned

LETTERS = (("K", -168, "#ff5f6d", -8), ("i", -108, "#ffb020", 6), ("v", -58, "#5cc83e", -5),
           ("a", 10, "#3fa9f5", 4), ("r", 72, "#9b6bd6", -6))
BASELINE = 138            # below the wordmark's origin
FACE = (150, 108, 42)     # the "o": centre x, centre y and radius, below the origin
THREE_REST_Y = 36.4        # where the welcome screen rests the wordmark
CAP_REST_Y = 120          # where the welcome screen rests the cap, on the face
TAG_Y = 238               # the tags' centre on the stage


def letter(char, x, colour, tilt, size=124):
    """A chunky letter with a darker copy under it and a thick outline."""
    shade = text(0, 7, char, size, shade_of(colour, 0.75), stroke=INK)
    body = text(0, 0, char, size, colour, stroke=INK)
    return group(shade + body, transform=place(x, BASELINE, rotate=tilt))


def wordmark():
    art = "".join(letter(char, x, colour, tilt) for char, x, colour, tilt in LETTERS)
    x, y, r = FACE
    head = toned(circle(0, 0, 50), SKIN, SKIN_SHADE, offset=(-6, -7)) + cheeks_and_mouth("open")
    return art + group(head + blinking_eyes("eyesMC"), transform=place(x, y, r / 50))


def tag(words, width, colour, tilt=0):
    art = toned(rect(-width / 2, -34, width, 68, 30), colour, offset=(0, -6))
    art += text(0, 17, words, 50, "#ffffff", stroke=INK)
    return group(art, transform=place(0, 0, rotate=tilt))


def dress_tag():
    return tag("dress", 212, "#ff6f91", -3)


def up_tag():
    return tag("up!", 104, "#ffb020", 4)


def cap():
    """The police cap, resting on its brim, a little tilted."""
    return group(police_cap(), transform=place(0, 0, 0.86, rotate=-12) + " translate(0,42)")

