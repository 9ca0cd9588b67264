"""Finishes the game's sounds: fades, levels and encodes them as OGG Vorbis."""

import math
import zlib

from soundlab import RATE, levels, run, sox

# Every effect and voice is levelled to this RMS, so that no sound of the game jumps out.
TARGET_RMS_DB = -19.0
# Highest peak a finished file may have before the game's own volume factor is applied,
# a little under -1 dBFS so that the Vorbis encoder's small overshoots stay below it.
CEILING_DB = -1.5
# Short fades at both ends of every effect, so that none starts or stops with a click.
FADE_IN_SECONDS, FADE_OUT_SECONDS = 0.004, 0.03


def ceiling_for(own_maximum):
    """The peak ceiling of a sound that the game plays at up to `own_maximum` times full volume:
    the amplified sound must still peak at or below the ceiling instead of clipping."""
    return CEILING_DB - max(0.0, 20 * math.log10(own_maximum))


def target_rms_for(own_maximum):
    """The RMS a sound's file is levelled to. A sound the game amplifies is made quieter by as
    much, so that it sounds as loud as the rest in play, but never more than 5 dB quieter:
    every file stays within a few dB of the others."""
    return TARGET_RMS_DB - min(5.0, max(0.0, 20 * math.log10(own_maximum)))


def finish_effect(raw_wav, ogg_path, work_dir, own_maximum=1.0):
    """Turns a raw mono effect into its finished OGG: short fades against clicks at both ends,
    levelled to the common RMS (or less, where the peak ceiling says so), encoded at -q 3."""
    faded = work_dir / (ogg_path.stem + ".faded.wav")
    sox(raw_wav, "-r", RATE, "-c", "1", "-b", "16", faded,
        "fade", "t", FADE_IN_SECONDS, "-0", FADE_OUT_SECONDS)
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
