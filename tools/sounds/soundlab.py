"""What the sound scripts share: running sox, reading levels, estimating pitch, finishing files."""

import array
import math
import subprocess
import zlib

RATE = 44100


def run(*args):
    """Runs one tool and stops the make on its first failure."""
    subprocess.run([str(a) for a in args], check=True, stdout=subprocess.DEVNULL)


def sox(*args):
    """Runs sox in its repeatable mode: its dither starts from a fixed seed, so a remake of an
    unchanged sound gives the same samples."""
    run("sox", "-R", *args)


def loop_jump(path):
    """The largest step, over the channels, from the last sample frame to the first one."""
    channels = int(subprocess.run(["soxi", "-c", str(path)], check=True, capture_output=True,
                                  text=True).stdout)
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-"],
                         check=True, capture_output=True).stdout
    samples = array.array("h", raw)
    first, last = samples[:channels], samples[-channels:]
    return max(abs(a - b) for a, b in zip(first, last)) / 32768


def levels(path):
    """Duration in seconds, peak and RMS in dBFS of a sound file, as sox measures them."""
    report = subprocess.run(["sox", str(path), "-n", "stats"], check=True,
                            capture_output=True, text=True).stderr
    values = {}
    for line in report.splitlines():
        if line.startswith("Pk lev dB"):
            values["peak"] = float(line.split()[3])
        elif line.startswith("RMS lev dB"):
            values["rms"] = float(line.split()[3])
        elif line.startswith("Length s"):
            values["duration"] = float(line.split()[2])
    return values["duration"], values["peak"], values["rms"]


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


# Every effect and voice is levelled to this RMS, so that no sound of the game jumps out.
TARGET_RMS_DB = -19.0
# Highest peak a finished file may have before the game's own volume factor is applied,
# a little under -1 dBFS so that the Vorbis encoder's small overshoots stay below it.
CEILING_DB = -1.5


def ceiling_for(own_maximum):
    """The peak ceiling of a sound that the game plays at up to `own_maximum` times full volume:
    the amplified sound must still peak at or below the ceiling instead of clipping."""
    return CEILING_DB - max(0.0, 20 * math.log10(own_maximum))


def target_rms_for(own_maximum):
    """The RMS a sound's file is levelled to. A sound the game amplifies is made quieter by as
    much, so that it sounds as loud as the rest in play, but never more than 5 dB quieter:
    every file stays within a few dB of the others."""
    return TARGET_RMS_DB - min(5.0, max(0.0, 20 * math.log10(own_maximum)))


def finish_effect(raw_wav, ogg_path, work_dir, own_maximum=1.0, fade_out=0.03):
    """Turns a raw mono effect into its finished OGG: short fades against clicks at both ends,
    levelled to the common RMS (or less, where the peak ceiling says so), encoded at -q 3."""
    faded = work_dir / (ogg_path.stem + ".faded.wav")
    sox(raw_wav, "-r", RATE, "-c", "1", "-b", "16", faded,
        "fade", "t", "0.004", "-0", fade_out)
    ceiling, target = ceiling_for(own_maximum), target_rms_for(own_maximum)
    _, peak, rms = levels(faded)
    for _ in range(3):
        if peak - rms <= ceiling - target:
            break
        faded = tame_peaks(faded, work_dir)
        _, peak, rms = levels(faded)
    gain = min(target - rms, ceiling - peak)
    encode_levelled(faded, ogg_path, work_dir, gain, ceiling)


def tame_peaks(wav, work_dir):
    """Softens the loudest moments of a very spiky sound (a shutter's snap, a pop, claps) with a
    fast compressor, so that it can be as loud as the others without a sharp peak."""
    tamed = work_dir / (wav.stem + "t.wav")
    sox(wav, tamed, "gain", "-n", "compand", "0.0005,0.08", "6:-36,-36,-18,-18,0,-9",
        "-3", "-90", "0.002")
    return tamed


def stream_serial(ogg_path):
    """A fixed Ogg stream number per file (oggenc would draw a random one), so that remaking
    an unchanged sound gives the same bytes."""
    return zlib.crc32(ogg_path.stem.encode()) & 0x7FFFFFFF


def encode_levelled(wav, ogg_path, work_dir, gain, ceiling):
    """Applies `gain` dB, encodes, and lowers the gain once more if the decoded OGG's peak
    came out over the ceiling."""
    levelled = work_dir / (ogg_path.stem + ".levelled.wav")
    for _ in range(3):
        sox(wav, levelled, "gain", f"{gain:.2f}")
        run("oggenc", "-Q", "-q", "3", "-s", stream_serial(ogg_path), "-o", ogg_path, levelled)
        _, peak, _ = levels(ogg_path)
        if peak <= ceiling + 0.2:
            return
        gain -= peak - ceiling
    raise RuntimeError(f"{ogg_path.name} keeps peaking over {ceiling} dBFS")


def refined(lag, scores):
    """The period between whole lags, from a parabola through the scores around `lag`."""
    before, here, after = scores.get(lag - 1), scores[lag], scores.get(lag + 1)
    if before is None or after is None or before - 2 * here + after >= 0:
        return lag
    return lag + 0.5 * (before - after) / (before - 2 * here + after)
