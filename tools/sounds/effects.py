"""Recipes of the synthesized effects: each returns the raw signal of one sound asset."""

from synth import bell, mix, noise, shaped, swept_band, tone

# Notes of the sparkles and chimes (C major pentatonic, high up where bells shine).
C5, D5, E5, G5, A5 = 523.25, 587.33, 659.26, 783.99, 880.00
C6, D6, E6, G6, A6 = 1046.50, 1174.66, 1318.51, 1567.98, 1760.00
C7, D7, E7 = 2093.00, 2349.32, 2637.02


def whoosh(seconds, start_hz, end_hz, seed, peak_at=0.5):
    """Air rushing past: band-passed noise that swells and fades while its band glides."""
    band = swept_band(noise(seconds, seed), start_hz, end_hz, q=1.5)
    return shaped(band, [(0, 0), (seconds * peak_at, 1), (seconds, 0)])


def pluck(hz, seconds=0.5, decay=0.12):
    """A bright plucked string (harp, marimba-like)."""
    return tone(hz, hz, seconds, attack=0.002, decay=decay, harmonics=(1.0, 0.4, 0.15, 0.05))


def arpeggio(notes, spacing, voice):
    return mix(*((i * spacing, voice(hz), 1.0) for i, hz in enumerate(notes)))


def click():
    """A soft, round button "boop" with a tiny tick at its front."""
    boop = tone(1050, 620, 0.10, attack=0.002, decay=0.035, harmonics=(1.0, 0.2))
    tick = shaped(swept_band(noise(0.012, 1), 3000, 3000, q=3), [(0, 1), (0.012, 0)])
    return mix((0, boop, 1.0), (0, tick, 0.25))


def icon_appear():
    """The settings panel opening or closing: a quick airy swish with a small chime on top."""
    return mix((0, whoosh(0.28, 700, 3200, seed=2), 0.8), (0.12, bell(E6, 0.35, decay=0.12), 0.35))


def icon_appear3():
    """Three rising bubbles: blip, blip, blip."""
    blips = (tone(hz, hz * 1.35, 0.09, decay=0.04, harmonics=(1.0, 0.15))
             for hz in (620, 820, 1040))
    return mix(*((i * 0.08, b, 1.0) for i, b in enumerate(blips)))


def side_icons_appear():
    """Side buttons sliding in from the edges: a swish that lands with a soft wooden tap."""
    tap = tone(G5, G5, 0.25, decay=0.05, harmonics=(1.0, 0.3, 0.1))
    return mix((0, whoosh(0.34, 400, 2400, seed=3, peak_at=0.7), 1.0), (0.3, tap, 0.35))


def pannel_appear():
    """An item panel rising from the bottom: an upward swish closing on a marimba note."""
    return mix((0, whoosh(0.42, 300, 1800, seed=4, peak_at=0.6), 1.0), (0.34, pluck(C6, 0.4), 0.3))


def cap_appear():
    """The cap popping onto the title: a cork-like pop followed by a springy boing."""
    pop = tone(620, 140, 0.07, attack=0.001, decay=0.025, harmonics=(1.0, 0.5, 0.2))
    burst = shaped(swept_band(noise(0.03, 5), 1600, 900, q=1.2), [(0, 1), (0.03, 0)])
    boing = tone(300, 420, 0.45, attack=0.01, decay=0.16, harmonics=(1.0, 0.3), vibrato=(11, 0.07))
    return mix((0, pop, 1.0), (0, burst, 0.5), (0.05, boing, 0.6))


def title_appear1():
    """The first title piece dropping in on a spring: a falling whistle, then a wobbly boing."""
    fall = tone(1500, 480, 0.24, attack=0.02, decay=0.5, harmonics=(1.0, 0.1))
    boing = tone(240, 250, 0.55, attack=0.005, decay=0.18, harmonics=(1.0, 0.45, 0.2),
                 vibrato=(13, 0.09))
    return mix((0, fall, 0.5), (0.22, boing, 1.0))


def title_appear2():
    """The second and third title pieces sliding in from the sides: a broad swish."""
    return mix((0, whoosh(0.6, 350, 3000, seed=6, peak_at=0.45), 1.0),
               (0.05, whoosh(0.55, 3000, 600, seed=7, peak_at=0.5), 0.6))


def title_appear3():
    """Sounds together with the swish: a rising harp glissando that lands on a bright chord."""
    run_up = arpeggio((C5, E5, G5, C6, E6, G6, C7), 0.05, lambda hz: pluck(hz, 0.6, 0.15))
    return mix((0, run_up, 1.0), (0.35, bell(E7, 0.5, decay=0.2), 0.25))


def sparkle1():
    """A pick's sparkle: bells climbing the pentatonic scale."""
    return arpeggio((C6, D6, E6, G6, A6, C7), 0.055, lambda hz: bell(hz, 0.45, decay=0.16))


def sparkle2():
    """A pick's sparkle: a glittering fall of bells over a soft shimmer."""
    fall = arpeggio((E7, D7, C7, A6, G6, E6, D6, C6), 0.04, lambda hz: bell(hz, 0.4, decay=0.13))
    shimmer = whoosh(0.5, 6000, 9000, seed=8)
    return mix((0, fall, 1.0), (0, shimmer, 0.2))


def sparkle3():
    """A pick's sparkle: a twinkling trill that ends on a high chime."""
    trill = arpeggio((G6, C7, G6, C7, A6, D7, A6), 0.045, lambda hz: bell(hz, 0.3, decay=0.09))
    return mix((0, trill, 1.0), (0.33, bell(E7, 0.5, decay=0.18), 0.9))


RECIPES = {
    "ClickSound": click,
    "IconAppearSound": icon_appear,
    "IconAppearSound3": icon_appear3,
    "SideIconAppearSound": side_icons_appear,
    "PannelAppearSound": pannel_appear,
    "CapAppearSound": cap_appear,
    "TitleAppear1Sound": title_appear1,
    "TitleAppear2Sound": title_appear2,
    "TitleAppear3Sound": title_appear3,
    "SparkleSound1": sparkle1,
    "SparkleSound2": sparkle2,
    "SparkleSound3": sparkle3,
}
