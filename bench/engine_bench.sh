#!/usr/bin/env bash
# CPU time of the headless engine: the scripted winning playthrough (title to
# diploma, some 200 commands) run REPEAT times; prints the CPU time of one run.
set -euo pipefail
cd "$(dirname "$0")/.."
repeat=${1:-50}
cmake --build build --target zomper_tests >/dev/null
python3 - "$repeat" <<'PY'
import resource, subprocess, sys
repeat = int(sys.argv[1])
def cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime
base = cpu()
subprocess.run(["build/zomper_tests", "--gtest_filter=Playthrough.*", "--gtest_brief=1"],
               check=True, stdout=subprocess.DEVNULL)
once = cpu() - base
base = cpu()
subprocess.run(["build/zomper_tests", "--gtest_filter=Playthrough.*", "--gtest_brief=1",
                f"--gtest_repeat={repeat}"], check=True, stdout=subprocess.DEVNULL)
many = cpu() - base
per_run = (many - once) / (repeat - 1)
print(f"winning playthrough: {per_run * 1000:.1f} ms CPU per run "
      f"({repeat} runs, process start excluded)")
PY
