#!/usr/bin/python3
"""Tells at which step of a script the game's memory reaches its highest.

    peak_by_step.py SCRIPT -- COMMAND...

SCRIPT is a game script with `step NAME` lines (docs/automation.md). The command is run once
for each step with `--script` and the script cut after that step, so each run ends where the
step ends; the highest resident memory of each run is the game's highest up to that step. The
step whose run first rises is where a peak comes from; the step the highest run first reaches
is marked. Each run ends the game at its step, so the figures of one step from one run to the
next move by a megabyte or two: give steps that differ by more than that weight.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

from command_line import parse_with_command

STEP = re.compile(r"^step\s+(\S+)", re.MULTILINE)


def cut_after_each_step(script):
    """(name, the script up to the end of that step) for each step, in order."""
    starts = [(m.start(), m.group(1)) for m in STEP.finditer(script)]
    ends = [start for start, _ in starts[1:]] + [len(script)]
    return [(name, script[:end]) for (_, name), end in zip(starts, ends)]


def peak_kb(command):
    """The command's exit code and its highest resident memory in kB."""
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("script", help="a game script with step lines")
    options = parse_with_command(parser)
    command = options.command
    with open(options.script) as text:
        steps = cut_after_each_step(text.read())
    if not steps:
        parser.error(f"{options.script} names no steps")

    peaks = []
    with tempfile.TemporaryDirectory() as folder:
        for name, script in steps:
            cut = os.path.join(folder, f"{len(peaks):02d}-{name}.txt")
            with open(cut, "w") as out:
                out.write(script)
            code, kb = peak_kb(command + ["--script", cut])
            if code != 0:
                print(f"the game cut after step '{name}' ended with {code}", file=sys.stderr)
                return code
            peaks.append((name, kb))
    highest = max(kb for _, kb in peaks)
    before = 0
    for name, kb in peaks:
        mark = "  <- the highest" if kb == highest and before < highest else ""
        print(f"{name:16} {kb / 1024:7.1f} MB  {(kb - before) / 1024:+7.1f} MB{mark}")
        before = max(before, kb)
    return 0


if __name__ == "__main__":
    sys.exit(main())
