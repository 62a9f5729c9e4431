#!/usr/bin/env python3
"""Start-up beside nano, in one run: for each program, in a pseudo-terminal of
80x25, the time from its exec to the first complete frame (the game's title)
and the peak memory (VmHWM) once that frame is drawn. Each run starts every
program once, nano and the game alternating (nano first in every other run),
so that a change in the machine's load meets both alike; the ratios to nano
are taken per run, and the table gives their median and range beside the
medians of the times.

  bench/start_bench.py [--runs 9] LABEL=PATH [LABEL=PATH ...]

bench/start_bench.sh builds the three programs worth comparing (the build of
scripts/play, the installed program, the Debian package's) and runs this.
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from terminal_bench import Program, ensure_peers  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("programs", nargs="+", metavar="LABEL=PATH")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--term", default="xterm-256color")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="zomper-start-")
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": work, "TERM": args.term,
           "LC_ALL": "C.UTF-8"}
    programs = {}
    for entry in args.programs:
        label, _, path = entry.partition("=")
        programs[label] = [os.path.abspath(path)]
    peers = ensure_peers({"nano": ("nano", ["--ignorercfiles", os.path.join(work, "new.txt")])})
    if "nano" not in peers:
        print("nano is missing: install it (apt-get install nano)", file=sys.stderr)
        return 1
    programs["nano"] = [peers["nano"][0], *peers["nano"][1]]

    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    try:
        for run in range(args.runs):
            order = list(programs.items())
            if run % 2:
                order = order[-1:] + order[:-1]  # nano first
            for name, argv in order:
                p = Program(argv, work, env)
                data, last = p.read_until_quiet()
                if name != "nano" and "Welkom bij".encode() not in data:
                    print(f"{name}: no title in the first frame", file=sys.stderr)
                    return 1
                if last is not None:
                    times[name].append((last - p.started) * 1000)
                peaks[name].append(p.status("VmHWM") / 1024)
                p.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)

    time = {n: statistics.median(v) for n, v in times.items()}
    peak = {n: statistics.median(v) for n, v in peaks.items()}
    if any(len(v) != args.runs for v in times.values()):
        print("a program drew no frame in some run", file=sys.stderr)
        return 1

    def ratios(values, name):
        paired = [a / b for a, b in zip(values[name], values["nano"])]
        return statistics.median(paired), min(paired), max(paired)

    print(f"| program (80x25, TERM={args.term}, {args.runs} runs) "
          "| first complete frame (ms, median) | ratio to nano (median, range) "
          "| peak memory VmHWM (MiB, median) | ratio to nano (median, range) |")
    print("|---|---|---|---|---|")
    for name in programs:
        t, tlow, thigh = ratios(times, name)
        m, mlow, mhigh = ratios(peaks, name)
        print(f"| {name} | {time[name]:.1f} | {t:.2f} ({tlow:.2f}–{thigh:.2f}) "
              f"| {peak[name]:.1f} | {m:.2f} ({mlow:.2f}–{mhigh:.2f}) |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
