#!/usr/bin/env python3
"""Writes the police level's effect clips, frame by frame:

    ApplyEffect1   a burst of stars flying out
    ApplyEffect2   rings of colour spreading, with twinkles
    ApplyEffect3   a swirl of twinkles around a bright heart
    MoveEffect     the sparkles a dragging finger leaves (one still picture per frame)
    CameraEffect   the white flash of the camera, over the whole stage

Each pick effect has 25 frames: frame 1 is empty and stops the clip, frames 2 to 25 play the
effect around the clip's origin, and the clip then loops back to frame 1 and stays there.
"""

import math

from police_svg import OUTLINE, document, fmt, frame, write_classes

EFFECT_FRAMES = 25
EFFECT_VIEW = (-130, -130, 260, 260)
BRIGHT = ("#ff5d8f", "#ffd23f", "#4dd6ff", "#7ae582", "#b28dff", "#ff9f43")


def star_path(radius, points=5, inner=0.5):
    """A star with the given number of points, centred on the origin, point up."""
    corners = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * inner
        a = math.pi * i / points - math.pi / 2
        corners.append(f"{fmt(r * math.cos(a))},{fmt(r * math.sin(a))}")
    return "M " + " L ".join(corners) + " Z"


def twinkle_path(radius):
    """A four-pointed twinkle with curved sides."""
    r, k = radius, radius * 0.18
    return (f"M 0,{fmt(-r)} Q {fmt(k)},{fmt(-k)} {fmt(r)},0 Q {fmt(k)},{fmt(k)} 0,{fmt(r)} "
            f"Q {fmt(-k)},{fmt(k)} {fmt(-r)},0 Q {fmt(-k)},{fmt(-k)} 0,{fmt(-r)} Z")


# Every frame of a pick effect places a few pictures, each a named child moved, turned,
# scaled and faded; the pictures themselves are the same in every frame, so the library
# keeps one copy of each.
SPRITE_SIZE = 20   # stars and twinkles are drawn this big and scaled


def star_shape(colour, radius=SPRITE_SIZE):
    return (f'<path d="{star_path(radius)}" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="3.5" stroke-linejoin="round"/>')


def twinkle_shape(colour, radius=SPRITE_SIZE):
    return (f'<path d="{twinkle_path(radius)}" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linejoin="round"/>')


def heart_shape(colour, size=SPRITE_SIZE):
    s = size
    return (f'<path d="M 0,{fmt(s * 0.9)} C {fmt(-s * 1.4)},{fmt(-s * 0.1)} {fmt(-s * 0.6)},'
            f'{fmt(-s * 1.1)} 0,{fmt(-s * 0.4)} C {fmt(s * 0.6)},{fmt(-s * 1.1)} {fmt(s * 1.4)},'
            f'{fmt(-s * 0.1)} 0,{fmt(s * 0.9)} Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')


def ring_shape(colour):
    return f'<circle r="50" fill="none" stroke="{colour}" stroke-width="10"/>'


def glow_shape(colour):
    return f'<circle r="50" fill="{colour}"/>'


def sprite(shape, x, y, size, turn=0.0, opacity=1.0):
    """One picture of an effect frame: `shape` (drawn SPRITE_SIZE big, or 50 for rings and
    glows) at (x, y), scaled to `size` of that, turned and faded."""
    return (shape, x, y, size, turn, opacity)


def frame_of(sprites):
    parts = []
    for n, (shape, x, y, size, turn, opacity) in enumerate(sprites, start=1):
        if opacity <= 0.01 or size <= 0.01:
            continue
        transform = (f"translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)}) "
                     f"scale({fmt(size)})")
        parts.append(f'<g inkscape:label="p{n}" transform="{transform}" '
                     f'opacity="{fmt(opacity)}">{shape}</g>')
    return "".join(parts)


def ease_out(t):
    return 1 - (1 - t) ** 3


def fade(t, start=0.55):
    """Full strength until `start`, then fading to nothing at the end."""
    return 1.0 if t < start else max(0.0, 1 - (t - start) / (1 - start))


def flash(t, colour="#fff6b0"):
    """A soft round glow at the start of an effect."""
    if t > 0.35:
        return []
    return [sprite(glow_shape(colour), 0, 0, (20 + 90 * t) / 50, 0, 0.8 * (1 - t / 0.35))]


def star_burst(t):
    e, alpha = ease_out(t), fade(t)
    sprites = flash(t)
    for i in range(8):
        a = 2 * math.pi * i / 8
        r = 14 + 92 * e
        size = (10 + 12 * math.sin(math.pi * min(1, t * 1.2))) / SPRITE_SIZE
        sprites.append(sprite(star_shape(BRIGHT[i % 6]), r * math.cos(a), r * math.sin(a),
                              size, 120 * t, alpha))
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        r = 8 + 56 * e
        sprites.append(sprite(twinkle_shape("#ffffff"), r * math.cos(a), r * math.sin(a),
                              (6 + 6 * (1 - t)) / SPRITE_SIZE, 0, alpha))
    return sprites


def ring_wave(t):
    sprites = flash(t, "#ffffff")
    for k, colour in enumerate(("#ff5d8f", "#ffd23f", "#4dd6ff")):
        local = (t - 0.15 * k) / 0.7
        if 0 <= local <= 1:
            sprites.append(sprite(ring_shape(colour), 0, 0, (12 + 100 * ease_out(local)) / 50,
                                  0, 1 - local ** 2))
    alpha = fade(t, 0.6)
    for i in range(6):
        a = 2 * math.pi * i / 6 + 0.5
        r = 30 + 80 * ease_out(t)
        sprites.append(sprite(twinkle_shape(BRIGHT[(i + 2) % 6]), r * math.cos(a),
                              r * math.sin(a), (9 + 7 * math.sin(math.pi * t)) / SPRITE_SIZE,
                              45 * t, alpha))
    return sprites


def twinkle_swirl(t):
    alpha = fade(t, 0.5)
    sprites = flash(t, "#ffd6e8")
    sprites.append(sprite(heart_shape("#ff5d8f"), 0, 0,
                          (14 + 16 * math.sin(math.pi * min(1, t * 1.4))) / SPRITE_SIZE, 0,
                          alpha))
    for i in range(10):
        a = 2 * math.pi * i / 10 + 2.4 * t
        r = 20 + 88 * ease_out(t) * (0.7 + 0.3 * (i % 2))
        sprites.append(sprite(twinkle_shape(BRIGHT[i % 6]), r * math.cos(a), r * math.sin(a),
                              (8 + 8 * math.sin(math.pi * t)) / SPRITE_SIZE, 90 * t, alpha))
    return sprites


def pick_effect(draw):
    frames = [frame("", stop=True)]
    for n in range(2, EFFECT_FRAMES + 1):
        frames.append(frame(frame_of(draw((n - 2) / (EFFECT_FRAMES - 2)))))
    return document(EFFECT_VIEW, "\n".join(frames), 'data-kind="clip"')


def finger_star(x, y, radius, colour, turn=0):
    return f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})">{star_shape(colour, radius)}</g>'


def finger_twinkle(x, y, radius, colour, turn=0):
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(turn)})">'
            f'{twinkle_shape(colour, radius)}</g>')


def finger_sparkles():
    pictures = [
        finger_twinkle(0, 0, 20, "#ffd23f"),
        finger_star(0, 0, 17, "#ff5d8f", 10),
        finger_twinkle(0, 0, 18, "#4dd6ff", 45),
        finger_twinkle(-6, -4, 14, "#7ae582") + finger_twinkle(9, 8, 8, "#ffffff"),
        finger_star(0, 0, 15, "#b28dff", -12) + finger_twinkle(13, -12, 7, "#ffffff"),
        finger_twinkle(0, 0, 19, "#ff9f43", 20) + finger_twinkle(-12, 10, 7, "#ffd23f"),
    ]
    return document((-24, -24, 48, 48), "\n".join(frame(p) for p in pictures),
                    'data-kind="clip"')


def camera_flash():
    """White over the whole stage, a little warmer in the middle; it reaches past the edges
    so that it covers the screen from wherever near the origin it is placed."""
    glow = ('<defs><radialGradient id="flashGlow" cx="240" cy="400" r="460" '
            'gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#fff3d6"/></radialGradient></defs>')
    return document((0, 0, 480, 800),
                    glow + '<rect x="-20" y="-20" width="520" height="840" fill="url(#flashGlow)"/>')


def classes():
    """Each class this script makes, by name, with the text of its file."""
    made = {f"ApplyEffect{n}": pick_effect(draw)
            for n, draw in enumerate((star_burst, ring_wave, twinkle_swirl), start=1)}
    made["MoveEffect"] = finger_sparkles()
    made["CameraEffect"] = camera_flash()
    return made


def main():
    write_classes(classes())


if __name__ == "__main__":
    main()
