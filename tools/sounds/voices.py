"""The game's voices: the baby's expressions, the profession names and cheers, the animal
calls and the cheering crowd, spoken by espeak-ng and made young and bright with sox."""

import random
from dataclasses import dataclass

import synth
from soundlab import run, sox


@dataclass(frozen=True)
class Voice:
    variant: str  # espeak-ng voice variant; Annie has the raised formants of a small speaker
    pitch: int  # espeak-ng base pitch, 0..99
    speed: int  # words per minute
    shift: int  # cents by which sox raises pitch and formants together: a smaller speaker


# A cheerful child of about five for names and cheers (median pitch 260 to 360 Hz) ...
CHILD = Voice("Annie", 62, 140, 200)
# ... and the baby itself, higher and slower (380 to 470 Hz).
BABY = Voice("Annie", 90, 125, 450)
# The animals are played by the child: a soft low dog, a high puppy, a squeaky duck.
DOG = Voice("Annie", 30, 140, 0)
PUPPY = Voice("Annie", 80, 160, 350)
CAT = Voice("Annie", 85, 120, 400)

LINES = {
    # A giggle is spoken syllable by syllable, each "hee" a little lower, as children laugh.
    "Expression1Sound": (BABY, ["Hee", "hee", "hee", "hee"]),
    "Expression2Sound": (BABY, "Wow!"),
    "Expression3Sound": (BABY, "Ooh!"),
    "Expression4Sound": (BABY, "Yay!"),
    "Expression5Sound": (BABY, "Wheee!"),
    "Expression6Sound": (BABY, "Ta-da!"),
    "Expression7Sound": (BABY, "Cool!"),
    "CatSound": (CAT, "Meow!"),
    "DogSound1": (DOG, "Woof woof!"),
    "DogSound2": (PUPPY, "Arf arf!"),
    "DuckSound": (PUPPY, "Quack quack!"),
    "HenSound": (CHILD, "Cluck cluck cluck!"),
    "PoliceSound1": (CHILD, "Police!"),
    "PoliceSound2": (CHILD, "Great job, officer!"),
    "ArtistSound1": (CHILD, "Artist!"),
    "ArtistSound2": (CHILD, "Wonderful, artist!"),
    "AstronautSound1": (CHILD, "Astronaut!"),
    "AstronautSound2": (CHILD, "Blast off, astronaut!"),
    "ChefSound1": (CHILD, "Chef!"),
    "ChefSound2": (CHILD, "Yummy! Great job, chef!"),
    "DentistSound1": (CHILD, "Dentist!"),
    "DentistSound2": (CHILD, "Big smiles, dentist!"),
    "DoctorSound1": (CHILD, "Doctor!"),
    "DoctorSound2": (CHILD, "Well done, doctor!"),
    "FarmerSound1": (CHILD, "Farmer!"),
    "FarmerSound2": (CHILD, "Hooray, farmer!"),
    "FireFighterSound1": (CHILD, "Fire fighter!"),
    "FireFighterSound2": (CHILD, "Super fire fighter!"),
    "LawyerSound1": (CHILD, "Lawyer!"),
    "LawyerSound2": (CHILD, "Great job, lawyer!"),
    "MechanicSound1": (CHILD, "Mechanic!"),
    "MechanicSound2": (CHILD, "All fixed, mechanic!"),
    "PilotSound1": (CHILD, "Pilot!"),
    "PilotSound2": (CHILD, "Ready to fly, pilot!"),
    "RockstarSound1": (CHILD, "Rock star!"),
    "RockstarSound2": (CHILD, "You rock, rock star!"),
    "TeacherSound1": (CHILD, "Teacher!"),
    "TeacherSound2": (CHILD, "Gold star, teacher!"),
}

# The crowd: children of different heights cheering at slightly different moments.
CROWD_CHEERS = [(0.00, Voice("Annie", 60, 150, 200), "Hooray!"),
                (0.12, Voice("Annie", 85, 140, 400), "Yay!"),
                (0.25, Voice("Annie", 40, 160, 100), "Hooray!"),
                (0.40, Voice("Annie", 75, 130, 300), "Yaaay!"),
                (0.55, Voice("Annie", 95, 150, 500), "Woo hoo!"),
                (0.90, Voice("Annie", 55, 150, 250), "Yay!"),
                (1.15, Voice("Annie", 90, 140, 450), "Hooray!"),
                (1.40, Voice("Annie", 65, 150, 300), "Yay!")]


# Trims the silence espeak-ng leaves around the words.
TRIM = ["silence", "1", "0.005", "0.1%", "reverse", "silence", "1", "0.005", "0.1%", "reverse"]
# Takes away rumble and espeak's buzzy top, lifts the consonants a little for clarity and adds
# a small, warm room.
ROOM = ["highpass", "140", "lowpass", "9000", "equalizer", "3200", "1.2q", "2",
        "pad", "0", "0.25", "reverb", "12", "50", "35"]


def spoken(voice, text, wav, work_dir, shift=None):
    """The dry words at 44.1 kHz, trimmed, with pitch and formants raised (by `shift` cents
    when given, else by the voice's own shift). The raise plays the words faster, as a smaller
    speaker would sound, so espeak-ng speaks them that much slower to begin with; resampling
    keeps the voice free of the warble that a time-stretching pitch shift leaves."""
    cents = voice.shift if shift is None else shift
    raw = work_dir / (wav.stem + ".espeak.wav")
    run("espeak-ng", "-v", f"en-us+{voice.variant}", "-p", voice.pitch,
        "-s", round(voice.speed / 2 ** (cents / 1200)), "-w", raw, text)
    sox(raw, "-r", synth.RATE, wav, "gain", "-8", *TRIM, "speed", f"{cents}c")


def speak(voice, text, wav, work_dir):
    """Speaks one text into a 44.1 kHz mono WAV in the voice's small room."""
    dry = work_dir / (wav.stem + ".dry.wav")
    spoken(voice, text, dry, work_dir)
    sox(dry, wav, *ROOM)


def giggle(voice, syllables, wav, work_dir):
    """A giggle: quick syllables that tumble down in pitch, each cut short, in one room."""
    parts = []
    for i, syllable in enumerate(syllables):
        dry, part = work_dir / f"{wav.stem}.{i}.dry.wav", work_dir / f"{wav.stem}.{i}.wav"
        spoken(voice, syllable, dry, work_dir, shift=voice.shift + 150 - 90 * i)
        sox(dry, part, "trim", "0", "0.15", "fade", "t", "0.005", "-0", "0.05",
            "pad", "0", "0.04")
        parts.append(part)
    sox(*parts, wav, *ROOM)


def make_line(name, wav, work_dir):
    voice, text = LINES[name]
    if isinstance(text, list):
        giggle(voice, text, wav, work_dir)
    else:
        speak(voice, text, wav, work_dir)


def make_crowd(wav, work_dir):
    """A small cheering crowd: several children's cheers over a patter of clapping hands."""
    parts = []
    for i, (start, voice, text) in enumerate(CROWD_CHEERS):
        spoken = work_dir / f"crowd.{i}.wav"
        speak(voice, text, spoken, work_dir)
        delayed = work_dir / f"crowd.{i}.delayed.wav"
        sox(spoken, delayed, "pad", start, "0")
        parts.append(delayed)
    claps = work_dir / "crowd.claps.wav"
    synth.write_wav(claps, clapping(2.4, seed=9))
    sox("-m", *parts, "-v", "0.4", claps, wav, "gain", "-n", "-3")


def clapping(seconds, seed, hands=8):
    """Many hands clapping: each pair of hands claps about four times a second, a little
    unevenly; each clap is a short burst of band-passed noise."""
    generator = random.Random(seed)
    claps = []
    for _ in range(hands):
        moment = generator.uniform(0, 0.25)
        while moment < seconds - 0.05:
            burst = synth.swept_band(synth.noise(0.04, generator.random()), 1500, 1000, q=1.3)
            burst = synth.shaped(burst, [(0, 1), (0.008, 0.5), (0.04, 0)])
            claps.append((moment, burst, generator.uniform(0.4, 1.0)))
            moment += generator.uniform(0.2, 0.3)
    return synth.shaped(synth.mix(*claps), [(0, 0.3), (0.3, 1), (seconds - 0.6, 1), (seconds, 0)])
