#!/usr/bin/env bash
# A whole game as a player runs it: the plain-mode program on the winning
# route of the golden run (tests/golden/win.cmd: title to diploma, 285 turns),
# beside `cat` of the same output and beside the program's own start-up (the
# same options, standard input empty: the title, then the end of the input).
# The three take turns RUNS times (default 21), so that a change in the
# machine's load meets them alike; prints the medians of the wall and CPU
# times and the game's time against 2 x cat + start-up, the figure it should
# stay under: bench/engine_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
cmake --preset default >/dev/null
cmake --build --preset default --target zomper >/dev/null
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" - "$runs" build/zomper tests/golden/win.cmd <<'PY'
import os, resource, shlex, statistics, subprocess, sys, tempfile, time

runs, program, route = int(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
with open(route, "rb") as f:
    lines = f.read().split(b"\n")
# The first line holds the options; the transcript stays out (it is not what is measured).
options = shlex.split(lines[0].decode().removeprefix("#args:"))
if "--transcript" in options:
    at = options.index("--transcript")
    del options[at:at + 2]
typed = b"".join(line + b"\n" for line in lines[1:-1] if not line.startswith(b"#"))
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
game, start, cat = (wall[n] for n in cases)
print(f"the game: {game:.2f} ms; 2 x cat + start-up: {2 * cat + start:.2f} ms "
      f"({'within' if game <= 2 * cat + start else 'OVER'})")
PY
