"""Estimates the pitch of a voice, to tune the voices by measurement."""

import array
import math
import subprocess


def median_pitch(path):
    """Median fundamental frequency in Hz of the voiced parts of a voice, or 0 if none.

    The voice is read at 8 kHz; each 40 ms frame whose normalised autocorrelation peaks
    above 0.5 somewhere between 110 and 800 Hz counts as voiced.
    """
    rate = 8000
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1",
                          "-r", str(rate), "-"], check=True, capture_output=True).stdout
    samples = array.array("h", raw)
    frame, hop = 320, 160
    shortest, longest = rate // 800, rate // 110
    loudest = max((abs(s) for s in samples), default=0)
    pitches = []
    for start in range(0, len(samples) - frame - longest, hop):
        window = samples[start:start + frame]
        energy = sum(s * s for s in window)
        if energy < frame * (loudest * 0.05) ** 2:
            continue
        scores = {}
        for lag in range(shortest, longest + 1):
            shifted = samples[start + lag:start + lag + frame]
            cross = sum(a * b for a, b in zip(window, shifted))
            scores[lag] = cross / math.sqrt(energy * sum(b * b for b in shifted) + 1)
        best = max(scores.values())
        if best > 0.5:
            # The shortest period that scores nearly as well as the best one: multiples of the
            # true period score as high, and taking them would read the pitch an octave low.
            period = min(lag for lag, score in scores.items() if score > 0.9 * best)
            pitches.append(rate / refined(period, scores))
    if not pitches:
        return 0.0
    pitches.sort()
    return pitches[len(pitches) // 2]


def refined(lag, scores):
    """The period between whole lags, from a parabola through the scores around `lag`."""
    before, here, after = scores.get(lag - 1), scores[lag], scores.get(lag + 1)
    if before is None or after is None or before - 2 * here + after >= 0:
        return lag
    return lag + 0.5 * (before - after) / (before - 2 * here + after)
