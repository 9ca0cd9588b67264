"""A small sound generator for the game's effects: tones, bells, filtered noise and a mixer.

Signals are plain lists of floats at 44.1 kHz, full scale 1.0. Everything is seeded, so a
remake gives the same samples.
"""

import math
import random
import struct
import wave

from soundlab import RATE


def envelope(count, attack, decay):
    """A quick linear attack followed by an exponential decay with time constant `decay`."""
    rise = max(1, int(attack * RATE))
    return [min(1.0, i / rise) * math.exp(-max(0, i - rise) / (decay * RATE))
            for i in range(count)]


def tone(start_hz, end_hz, seconds, attack=0.003, decay=0.2, harmonics=(1.0,), vibrato=(0, 0)):
    """A tone gliding exponentially from start_hz to end_hz, with optional harmonics and
    vibrato (rate in Hz, depth as a fraction of the pitch)."""
    count = int(seconds * RATE)
    env = envelope(count, attack, decay)
    out, phase = [], 0.0
    ratio = math.log(end_hz / start_hz)
    rate_hz, depth = vibrato
    for i in range(count):
        t = i / RATE
        wobble = 1 + depth * math.sin(2 * math.pi * rate_hz * t)
        hz = start_hz * math.exp(ratio * i / count) * wobble
        phase += 2 * math.pi * hz / RATE
        value = sum(a * math.sin(k * phase) for k, a in enumerate(harmonics, 1))
        out.append(value * env[i])
    return out


def bell(hz, seconds, decay=0.25):
    """A small glockenspiel-like bell: a sine and two quieter, faster-fading inharmonic partials."""
    count = int(seconds * RATE)
    partials = ((1.0, 1.0, 1.0), (2.76, 0.35, 0.5), (5.40, 0.15, 0.3))
    out = [0.0] * count
    for ratio, amp, life in partials:
        env = envelope(count, 0.002, decay * life)
        step = 2 * math.pi * hz * ratio / RATE
        for i in range(count):
            out[i] += amp * env[i] * math.sin(step * i)
    return out


def noise(seconds, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def swept_band(signal, start_hz, end_hz, q=2.0):
    """Band-pass filters a signal with a centre that glides exponentially (a whoosh)."""
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    count = len(signal)
    ratio = math.log(end_hz / start_hz)
    for i, x in enumerate(signal):
        w = 2 * math.pi * start_hz * math.exp(ratio * i / count) / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 + 2 * math.cos(w) * y1 - (1 - alpha) * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def shaped(signal, points):
    """Multiplies a signal by a piecewise-linear gain curve given as (seconds, gain) points."""
    out = []
    for i, x in enumerate(signal):
        t = i / RATE
        for (t0, g0), (t1, g1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                gain = g0 + (g1 - g0) * (t - t0) / max(t1 - t0, 1e-9)
                break
        else:
            gain = points[-1][1]
        out.append(x * gain)
    return out


def mix(*parts):
    """Mixes (start seconds, signal, gain) parts into one signal."""
    length = max(int(start * RATE) + len(signal) for start, signal, _ in parts)
    out = [0.0] * length
    for start, signal, gain in parts:
        offset = int(start * RATE)
        for i, x in enumerate(signal):
            out[offset + i] += gain * x
    return out


def write_wav(path, signal):
    """Writes a mono 16-bit WAV, scaled so that its peak sits at half scale (levelled later)."""
    peak = max(abs(x) for x in signal) or 1.0
    frames = b"".join(struct.pack("<h", int(16383 * x / peak)) for x in signal)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
