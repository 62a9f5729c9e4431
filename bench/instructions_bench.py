#!/usr/bin/env python3
"""Instructions and memory beside nano and greed, in one run: figures that
the machine's load cannot move.

  title      instructions from the exec to the first complete frame (the
             game's title), counted by valgrind's callgrind in a pseudo-
             terminal of 80x25: callgrind_control dumps the count once the
             output has stood still, the program then waits for a key
  memory     private dirty memory (/proc/PID/smaps_rollup) at the same
             moment, in a run without valgrind (median of RUNS)
  game       instructions of the whole winning game (tests/golden/win.cmd's
             lines, plain mode, its output to a file), of the same program's
             start-up with no input (the title, then the end of the input),
             and of cat of the game's output; the turns are the game less its
             start-up

nano runs as `nano -I` (its own work, without the syntax files Debian's
nanorc would load) on a new file; greed is copied without its setgid bit,
which valgrind refuses. Usage:

  bench/instructions_bench.py [--runs 5] [--binary build/zomper]
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from golden_route import golden_route  # noqa: E402
from terminal_bench import Program, ensure_peers  # noqa: E402

# Under valgrind a frame comes slowly: the output has to stand still this long.
QUIET_UNDER_VALGRIND = 1.5
TURNS = 285


def total(dump):
    with open(dump) as f:
        for line in f:
            if line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError(f"no summary in {dump}")


def title_instructions(argv, work, env, expect):
    out = os.path.join(work, "callgrind.title")
    for old in glob.glob(out + "*"):
        os.remove(old)
    p = Program(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *argv], work, env)
    try:
        data, _ = p.read_until_quiet(quiet=QUIET_UNDER_VALGRIND, limit=120)
        if expect is not None and expect not in data:
            raise RuntimeError(f"{argv[0]}: no title in its first frame")
        control = subprocess.run(["callgrind_control", "-d", str(p.pid)],
                                 capture_output=True, text=True)
        if control.returncode != 0:
            raise RuntimeError(f"{argv[0]}: callgrind_control: {control.stdout}{control.stderr}")
        for _ in range(200):
            dumps = glob.glob(out + ".*")
            if dumps:
                time.sleep(0.1)  # written whole
                return total(dumps[0])
            time.sleep(0.05)
        raise RuntimeError(f"{argv[0]}: callgrind wrote no dump; its output ended {data[-300:]!r}")
    finally:
        p.stop()


def private_dirty(argv, work, env):
    p = Program(argv, work, env)
    try:
        p.read_until_quiet()
        with open(f"/proc/{p.pid}/smaps_rollup") as f:
            for line in f:
                if line.startswith("Private_Dirty:"):
                    return int(line.split()[1])
    finally:
        p.stop()
    return 0


def run_instructions(argv, stdin, work):
    out = os.path.join(work, "callgrind.run")
    with open(stdin, "rb") as i:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *argv],
                       stdin=i, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work,
                       check=True)
    return total(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "zomper"))
    parser.add_argument("--runs", type=int, default=5, help="memory samples per program")
    parser.add_argument("--term", default="xterm-256color")
    args = parser.parse_args()
    if shutil.which("valgrind") is None:
        print("valgrind is missing: install it (apt-get install valgrind)", file=sys.stderr)
        return 1

    os.environ["PATH"] = os.environ.get("PATH", "/usr/bin:/bin") + ":/usr/games"  # greed
    work = tempfile.mkdtemp(prefix="zomper-instructions-")
    env = {"PATH": os.environ["PATH"], "HOME": work,
           "TERM": args.term, "LC_ALL": "C.UTF-8"}
    try:
        game = os.path.abspath(args.binary)
        programs = {"zomper": ([game], "Welkom bij".encode())}
        peers = ensure_peers({"nano": ("nano", ["-I", os.path.join(work, "new.txt")]),
                              "greed": ("greed", [])})
        for name, (exe, extra) in peers.items():
            path = shutil.which(exe, path=env["PATH"])
            if name == "greed":
                copy = os.path.join(work, "greed")
                shutil.copyfile(path, copy)  # without setgid: valgrind runs no such program
                os.chmod(copy, 0o755)
                path = copy
            programs[name] = ([path, *extra], None)

        # A program just linked lies in dirty page-cache pages, which smaps
        # counts as its own dirty memory until they are written back.
        for argv, _ in programs.values():
            fd = os.open(argv[0], os.O_RDONLY)
            os.fsync(fd)
            os.close(fd)
        title = {}
        memory = {}
        for name, (argv, expect) in programs.items():
            title[name] = title_instructions(argv, work, env, expect)
        for _ in range(args.runs):
            for name, (argv, _) in programs.items():
                memory.setdefault(name, []).append(private_dirty(argv, work, env))

        # The whole game, as bench/engine_bench.sh runs it.
        options, typed = golden_route(os.path.join(here, "..", "tests", "golden", "win.cmd"))
        route = os.path.join(work, "route")
        with open(route, "wb") as f:
            f.write(typed)
        output = os.path.join(work, "output")
        with open(route, "rb") as i, open(output, "wb") as o:
            subprocess.run([game, *options], stdin=i, stdout=o, cwd=work, check=True)
        whole = run_instructions([game, *options], route, work)
        start = run_instructions([game, *options], os.devnull, work)
        cat = run_instructions(["cat", output], os.devnull, work)
        size = os.path.getsize(output)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    mib = 1e6
    nano = title.get("nano")
    print(f"| to the title (80x25, TERM={args.term}) | instructions (M) | ratio to nano -I "
          f"| private dirty memory at the title (kB, median of {args.runs}) |")
    print("|---|---|---|---|")
    for name in programs:
        ratio = f"{title[name] / nano:.2f}" if nano else "–"
        print(f"| {name} | {title[name] / mib:.2f} | {ratio} "
              f"| {statistics.median(memory[name]):.0f} |")
    print()
    turns = whole - start
    print("| plain mode, tests/golden/win.cmd | instructions (M) |")
    print("|---|---|")
    print(f"| the whole game ({TURNS} turns) | {whole / mib:.2f} |")
    print(f"| its start-up (the title, input empty) | {start / mib:.2f} |")
    print(f"| the turns (the game less its start-up) | {turns / mib:.2f} "
          f"({turns / TURNS / 1000:.1f} thousand a turn) |")
    print(f"| cat of its output ({size:,} bytes) | {cat / mib:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
