#!/usr/bin/python3
"""Runs a command and tells where its memory was at its highest.

    peak_memory.py [--every SECONDS] [--keep FOLDER] -- COMMAND...

The process's whole map (/proc/PID/smaps) is read every tenth of a second; the one with the
most resident memory is kept, and at the end that peak is
told apart: anonymous memory (the heaps, the driver's textures and render targets, stacks)
beside file-backed memory (the code of the libraries, shared with other programs), the
libraries that hold the most, and the largest anonymous regions. With --keep, the samples
(seconds, resident and anonymous kB) and the map at the peak are written into FOLDER.
The command's exit code is the script's.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import time

from command_line import parse_with_command

FIELD = re.compile(r"(\w+):\s+(\d+) kB")
REGION = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")


def regions(smaps):
    """Each region of a map: its address range, what maps it, its Rss and Anonymous kB."""
    found = []
    for line in smaps.splitlines():
        if REGION.match(line):
            parts = line.split(None, 5)
            found.append({"range": parts[0], "name": parts[5] if len(parts) > 5 else "",
                          "Rss": 0, "Anonymous": 0})
        elif found and (m := FIELD.match(line)) and m.group(1) in ("Rss", "Anonymous"):
            found[-1][m.group(1)] = int(m.group(2))
    return found


def megabytes(kb):
    return f"{kb / 1024:.1f} MB"


def report(peak_seconds, run_seconds, smaps):
    mapped = regions(smaps)
    rss = sum(r["Rss"] for r in mapped)
    anonymous = sum(r["Anonymous"] for r in mapped)
    print(f"peak {megabytes(rss)} after {peak_seconds:.1f} s of {run_seconds:.1f} s: "
          f"anonymous {megabytes(anonymous)}, file-backed {megabytes(rss - anonymous)}")
    by_file = collections.Counter()
    for r in mapped:
        if r["Rss"] > r["Anonymous"]:
            by_file[os.path.basename(r["name"]) or r["range"]] += r["Rss"] - r["Anonymous"]
    print("file-backed: " + ", ".join(f"{name} {megabytes(kb)}"
                                      for name, kb in by_file.most_common(8)))
    largest = sorted((r for r in mapped if r["Anonymous"] >= 1024),
                     key=lambda r: -r["Anonymous"])
    print("anonymous regions of 1 MB or more: " +
          ", ".join(f"{megabytes(r['Anonymous'])}" +
                    (f" ({os.path.basename(r['name'])})" if r["name"] else "")
                    for r in largest))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--every", type=float, default=0.1, help="seconds between samples")
    parser.add_argument("--keep", help="folder for the samples and the map at the peak")
    options = parse_with_command(parser)
    command = options.command

    start = time.monotonic()
    process = subprocess.Popen(command)
    samples, peak, peak_seconds, peak_smaps = [], -1, 0.0, ""
    while process.poll() is None:
        try:
            with open(f"/proc/{process.pid}/smaps") as text:
                smaps = text.read()
            seconds = time.monotonic() - start
            mapped = regions(smaps)
            rss = sum(r["Rss"] for r in mapped)
            samples.append((seconds, rss, sum(r["Anonymous"] for r in mapped)))
            # The totals and the breakdown come from the same reading of the map.
            if rss > peak:
                peak, peak_seconds, peak_smaps = rss, seconds, smaps
        except (FileNotFoundError, ProcessLookupError):
            pass  # the process ended between two looks
        time.sleep(options.every)
    run_seconds = time.monotonic() - start

    if options.keep:
        os.makedirs(options.keep, exist_ok=True)
        with open(os.path.join(options.keep, "samples.tsv"), "w") as out:
            out.writelines(f"{s:.2f}\t{rss}\t{anon}\n" for s, rss, anon in samples)
        with open(os.path.join(options.keep, "peak_smaps"), "w") as out:
            out.write(peak_smaps)
    if peak_smaps:
        report(peak_seconds, run_seconds, peak_smaps)
    else:
        print("the command ended before its memory could be looked at", file=sys.stderr)
    return process.returncode


if __name__ == "__main__":
    sys.exit(main())
