#!/usr/bin/python3
"""Runs a command under heaptrack and tells which parts of the game held its heap at its highest.

    peak_owners.py [--frames N] [--top N] -- COMMAND...

Every allocation still held when the heap (malloc, and the GL driver's textures and render
targets, which it takes from malloc) was at its largest is put down to the game's own functions
nearest to it on its call stack: the innermost N of them (2 unless told), so that a render
target made for a kept picture is told from one made for a reveal. Library code between them
and malloc is left out. The heap's highest may fall at another moment than the resident
memory's highest that peak_memory.py finds. The command's exit code is the script's.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

from command_line import parse_with_command

# The game's own code: its namespaces, and main.
GAME_FRAME = re.compile(r"^(rt|kv|platform)::|^main$")
ANONYMOUS = "(anonymous namespace)::"
ARGUMENTS = re.compile(r"\(.*")


def owner(stack, frames):
    """The innermost `frames` of the game's functions on a stack written root first."""
    game = [ARGUMENTS.sub("", f.replace(ANONYMOUS, "")) for f in stack.split(";")
            if GAME_FRAME.match(f)]
    return " < ".join(reversed(game[-frames:])) if game else "(outside the game's code)"


def peak_stacks(recording):
    """heaptrack's stacks, each with the bytes it held at the heap's peak."""
    with tempfile.NamedTemporaryFile("r", suffix=".txt") as stacks:
        subprocess.run(["heaptrack_print", "-f", recording, "-p", "0", "-a", "0", "-T", "0",
                        "-l", "0", "--flamegraph-cost-type", "peak", "-F", stacks.name],
                       check=True, stdout=subprocess.DEVNULL)
        for line in stacks:
            stack, _, cost = line.rstrip("\n").rpartition(" ")
            if cost.isdigit():
                yield stack, int(cost)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--frames", type=int, default=2, help="game functions named per owner")
    parser.add_argument("--top", type=int, default=20, help="owners listed")
    options = parse_with_command(parser)
    command = options.command

    with tempfile.TemporaryDirectory() as folder:
        base = os.path.join(folder, "run")
        code = subprocess.run(["heaptrack", "-o", base] + command,
                              stdout=subprocess.DEVNULL).returncode
        recordings = [f for f in os.listdir(folder) if f.startswith("run")]
        if not recordings:
            print("heaptrack wrote no recording", file=sys.stderr)
            return code or 1
        held = collections.Counter()
        for stack, cost in peak_stacks(os.path.join(folder, recordings[0])):
            held[owner(stack, options.frames)] += cost
    total = sum(held.values())
    print(f"heap at its peak: {total / 1048576:.1f} MB")
    for name, cost in held.most_common(options.top):
        print(f"{cost / 1048576:8.2f} MB  {name}")
    return code


if __name__ == "__main__":
    sys.exit(main())
