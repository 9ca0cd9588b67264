"""What the sound scripts share: running the tools and reading a sound's levels."""

import array
import subprocess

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
