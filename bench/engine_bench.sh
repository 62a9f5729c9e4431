#!/usr/bin/env bash
# A whole game as a player runs it: the plain-mode program on the winning
# route of the golden run (tests/golden/win.cmd: title to diploma, 285 turns),
# beside `cat` of the same output and beside the program's own start-up (the
# same options, standard input empty: the title, then the end of the input).
# The three take turns RUNS times (default 21), so that a change in the
# machine's load meets them alike; prints the medians of the wall and CPU
# times, and the turns alone: the game less its start-up, paired run by run.
# A process's start is most of the game's time, so the verdict comes from
# the turns' instructions under callgrind (which load cannot move), against
# a budget a fifth above the figure bench/README.md records; a turn grown
# slower by a tenth shows there, where it is lost in the times' noise:
# bench/engine_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
cmake --preset default >/dev/null
cmake --build --preset default --target zomper >/dev/null
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" - "$runs" build/zomper tests/golden/win.cmd <<'PY'
import os, resource, shutil, statistics, subprocess, sys, tempfile, time

sys.path.insert(0, "bench")
from golden_route import golden_route

TURNS = 285
# Instructions a turn may take: 1.2 x the 35.0 thousand of 2027-01-04 (bench/README.md).
TURN_BUDGET = 42_000

runs, program, route = int(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
options, typed = golden_route(route)
work = tempfile.mkdtemp(prefix="zomper-engine-")
scratch = os.path.join(work, "input")
with open(scratch, "wb") as f:
    f.write(typed)
output = os.path.join(work, "output")
with open(scratch, "rb") as i, open(output, "wb") as o:
    subprocess.run([program, *options], stdin=i, stdout=o, cwd=work, check=True)
size = os.path.getsize(output)

def timed(argv, stdin):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(stdin, "rb") as i:
        subprocess.run(argv, stdin=i, stdout=subprocess.DEVNULL, cwd=work, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall * 1000, cpu * 1000

cases = {
    "the game (285 turns, plain mode)": ([program, *options], scratch),
    "its start-up (the title, input empty)": ([program, *options], os.devnull),
    f"cat of its output ({size:,} bytes)": (["cat", output], os.devnull),
}
walls = {name: [] for name in cases}
cpus = {name: [] for name in cases}
for run in range(runs):
    order = list(cases.items())
    order = order[run % len(order):] + order[:run % len(order)]
    for name, (argv, stdin) in order:
        wall, cpu = timed(argv, stdin)
        walls[name].append(wall)
        cpus[name].append(cpu)
wall = {n: statistics.median(v) for n, v in walls.items()}
cpu = {n: statistics.median(v) for n, v in cpus.items()}
print(f"| medians of {runs} runs | wall (ms) | CPU (ms) |")
print("|---|---|---|")
for name in cases:
    print(f"| {name} | {wall[name]:.2f} | {cpu[name]:.2f} |")
names = list(cases)
paired = sorted(g - s for g, s in zip(cpus[names[0]], cpus[names[1]]))
print(f"the turns (the game's CPU less its start-up's, paired per run): median "
      f"{statistics.median(paired):.2f} ms ({paired[0]:.2f} to {paired[-1]:.2f}), "
      f"{statistics.median(paired) / TURNS * 1000:.1f} us a turn")

if shutil.which("valgrind") is None:
    print("valgrind is missing: no instruction count, no verdict")
    sys.exit(0)

def instructions(argv, stdin):
    out = os.path.join(work, "callgrind.out")
    with open(stdin, "rb") as i:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *argv],
                       stdin=i, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work,
                       check=True)
    with open(out) as f:
        return next(int(line.split()[1]) for line in f if line.startswith("summary:"))

whole = instructions([program, *options], scratch)
start = instructions([program, *options], os.devnull)
turn = (whole - start) / TURNS
print(f"instructions: the game {whole / 1e6:.2f} M, its start-up {start / 1e6:.2f} M, "
      f"{turn / 1000:.1f} thousand a turn against a budget of {TURN_BUDGET / 1000:.1f} "
      f"({'within' if turn <= TURN_BUDGET else 'OVER'})")
PY
