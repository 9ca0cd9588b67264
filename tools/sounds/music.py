"""Renders the seven musics from their ABC scores into seamless loops.

Each score in scores/ is one loop of its tune. It is rendered three times in a row with
fluidsynth and the FluidR3 General MIDI sound font, and the middle pass is cut out to the
exact sample: its start carries the ringing of the pass before, just as the loop's start
will carry the ringing of its own end in the game. The synthesizer times its notes in blocks
of 64 samples and its chorus never repeats, so two passes are not identical sample by sample;
the last 50 ms of the loop therefore crossfade into the 50 ms that come just before the cut
in the render, and the loop's last sample runs on into its first one as in the render.

The Vorbis encoder's own noise at the file's two ends can still open a small step at the
join. The cut therefore sits a few milliseconds before the downbeat, and the first of a
handful of such lead-ins whose decoded join steps less than JOIN_TARGET is kept (the sound
tests call a step of 0.03 a click).
"""

import array
import re
import wave
from fractions import Fraction
from pathlib import Path

import finish
import soundlab

SCORES = Path(__file__).resolve().parent / "scores"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PASSES = 3
# Musics sit a little louder than the effects in their files; the game plays them at about
# half volume, under the voices.
MUSIC_RMS_DB = -17.0
CROSSFADE_SECONDS = 0.05
LEAD_INS_SECONDS = (0.004, 0.008, 0.012, 0.016, 0.020, 0.024, 0.028, 0.032)
JOIN_TARGET = 0.02


def split_voices(score):
    """The header lines and, for each voice, its V: line and the lines that follow it."""
    header, voices = [], []
    for line in score.splitlines():
        if line.startswith("V:"):
            voices.append([line, []])
        elif voices:
            voices[-1][1].append(line)
        else:
            header.append(line)
    return header, voices


def loop_seconds(score):
    """One pass's length from the metre (M:), the tempo (Q:1/4=n) and the bars, which every
    voice must have as many of. Scores use plain bar lines only, so every "|" ends one bar."""
    header, voices = split_voices(score)
    fields = dict(line.split(":", 1) for line in header if re.match(r"^[A-Z]:", line))
    quarters_per_bar = Fraction(fields["M"].strip()) * 4
    beat, bpm = fields["Q"].strip().split("=")
    assert beat == "1/4", "tempo must be given in quarter notes"
    bars = {voice_line: bar_count(body) for voice_line, body in voices}
    if len(set(bars.values())) != 1:
        raise ValueError(f"the voices of a score must have as many bars each: {bars}")
    return float(bars[voices[0][0]] * quarters_per_bar * 60 / Fraction(bpm))


def bar_count(body):
    music = [line for line in body if not line.startswith("%")]
    return sum(re.sub(r'"[^"]*"', "", line).count("|") for line in music)


def repeated(score, times):
    """The score with every voice's music played `times` times in a row."""
    header, voices = split_voices(score)
    lines = list(header)
    for voice_line, body in voices:
        lines += [voice_line] + body * times
    return "\n".join(lines) + "\n"


def cut_loop(rendered, cut, loop, lead_in):
    """Writes one loop's length of the 16-bit render from just before the second pass, its
    end crossfaded into the frames just before its start, so that the end leads into the start
    without a jump."""
    with wave.open(str(rendered)) as source:
        channels, params = source.getnchannels(), source.getparams()
        samples = array.array("h", source.readframes(source.getnframes()))
    start = loop - round(lead_in * soundlab.RATE)
    body = samples[start * channels:(start + loop) * channels]
    fade = round(CROSSFADE_SECONDS * soundlab.RATE)
    for frame in range(fade):
        weight = (frame + 1) / fade
        for channel in range(channels):
            tail = (loop - fade + frame) * channels + channel
            before_start = (start - fade + frame) * channels + channel
            body[tail] = round((1 - weight) * body[tail] + weight * samples[before_start])
    with wave.open(str(cut), "wb") as out:
        out.setparams(params)
        out.writeframes(body.tobytes())


def render(name, score, work_dir):
    """The score played PASSES times, rendered to 16-bit stereo under a gentle limiter that
    holds back the loudest drum hits, so that the quieter tunes come up to the others."""
    abc, midi = work_dir / f"{name}.abc", work_dir / f"{name}.mid"
    rendered, limited = work_dir / f"{name}.render.wav", work_dir / f"{name}.limited.wav"
    abc.write_text(repeated(score, PASSES))
    soundlab.run("abc2midi", abc, "-o", midi)
    soundlab.run("fluidsynth", "-ni", "-q", "-g", "0.5", "-r", soundlab.RATE, "-T", "wav",
                 "-O", "s16", "-F", rendered, SOUND_FONT, midi)
    soundlab.sox(rendered, limited, "gain", "-n", "compand", "0.002,0.2",
                 "3:-40,-40,-14,-14,0,-7", "-1", "-90", "0.004")
    return limited


def make_music(name, ogg_path, work_dir):
    score = (SCORES / f"{name}.abc").read_text()
    loop = round(loop_seconds(score) * soundlab.RATE)
    rendered, cut = render(name, score, work_dir), work_dir / f"{name}.loop.wav"
    for lead_in in LEAD_INS_SECONDS:
        cut_loop(rendered, cut, loop, lead_in)
        _, peak, rms = soundlab.levels(cut)
        gain = min(MUSIC_RMS_DB - rms, finish.CEILING_DB - peak)
        finish.encode_levelled(cut, ogg_path, work_dir, gain, finish.CEILING_DB)
        if soundlab.loop_jump(ogg_path) < JOIN_TARGET:
            return
    raise RuntimeError(f"{name}: no lead-in gives a join that steps less than {JOIN_TARGET}")
