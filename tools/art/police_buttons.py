"""The look of the police level's buttons: round side buttons with a picture, and the
rounded tiles of the panels. Each is plain artwork centred on (0, 0)."""

from police_svg import OUTLINE, OUTLINE_WIDTH, fmt, icon

SIDE_RADIUS = 39     # side buttons are 78 across, 81 with the outline
TILE_SIZE = 96       # item tiles of the strips
OPTION_SIZE = 100    # category tiles


def mix(colour, other, amount):
    """`colour` moved towards `other` by `amount` (0 to 1); both #rrggbb."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def shade(colour):
    return mix(colour, "#2a1f3d", 0.22)


def light(colour):
    return mix(colour, "#ffffff", 0.55)


def disc(colour, radius):
    """A round button face: base tone, a shade below and a small highlight."""
    r = radius
    return (f'<circle r="{fmt(r)}" fill="{colour}"/>'
            f'<path fill="{shade(colour)}" d="M {fmt(-r)},0 A {fmt(r)},{fmt(r)} 0 0 0 {fmt(r)},0 '
            f'A {fmt(r)},{fmt(r * 0.8)} 0 0 1 {fmt(-r)},0 Z"/>'
            f'<ellipse cx="{fmt(-r * 0.42)}" cy="{fmt(-r * 0.55)}" rx="{fmt(r * 0.22)}" '
            f'ry="{fmt(r * 0.12)}" transform="rotate(-30 {fmt(-r * 0.42)} {fmt(-r * 0.55)})" '
            f'fill="#ffffff" opacity="0.7"/>'
            f'<circle r="{fmt(r)}" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="{OUTLINE_WIDTH}"/>')


def side_button(colour, icon_name, prefix, radius=SIDE_RADIUS):
    """A round button with a white picture on it."""
    return disc(colour, radius) + icon(icon_name, prefix, radius * 1.25)


def tile(colour, size, picture, clip_id, corner=26):
    """A rounded square tile: light face, a shaded lower rim, `picture` on the face and an
    outline. The picture is clipped to the tile and lies under the outline, so a long item
    (hair down to the shoulders) never covers the rim or reaches out of the tile."""
    h = size / 2
    square = (f'x="{fmt(-h)}" y="{fmt(-h)}" width="{fmt(size)}" height="{fmt(size)}" '
              f'rx="{fmt(corner)}"')
    return (f'<clipPath id="{clip_id}"><rect {square}/></clipPath>'
            f'<rect {square} fill="{shade(colour)}"/>'
            f'<rect x="{fmt(-h)}" y="{fmt(-h)}" width="{fmt(size)}" height="{fmt(size - 8)}" '
            f'rx="{fmt(corner)}" fill="{colour}"/>'
            f'<rect x="{fmt(-h + 8)}" y="{fmt(-h + 8)}" width="{fmt(size - 16)}" '
            f'height="{fmt(size - 24)}" rx="{fmt(corner - 8)}" fill="{light(colour)}"/>'
            f'<g clip-path="url(#{clip_id})">{picture}</g>'
            f'<rect {square} fill="none" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>')


PANEL_FILL = "#5b8def"
CHECKS = ("#2f55b0", "#ffffff")


def panel_band(x, width, height):
    """The panels' band: blue with a rounded top and a row of police checks along its top
    edge. It reaches 30 past `height` so that no edge shows when the panel bounces."""
    cell = 8
    checks = "".join(
        f'<rect x="{fmt(x + 20 + i * cell)}" y="4" width="{cell}" height="{cell}" '
        f'fill="{CHECKS[i % 2]}"/>'
        for i in range(int((width - 40) // cell)))
    return (f'<rect x="{fmt(x)}" y="0" width="{fmt(width)}" height="{fmt(height + 30)}" rx="30" '
            f'fill="{PANEL_FILL}" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}"/>' + checks)
