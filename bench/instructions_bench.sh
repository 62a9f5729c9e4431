#!/usr/bin/env bash
# Instructions (callgrind) to the title and of the whole winning game, and the
# private dirty memory at the title, beside nano -I and greed in one run (see
# bench/instructions_bench.py): bench/instructions_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup valgrind nano greed
cmake --preset default >/dev/null
cmake --build --preset default --target zomper >/dev/null
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" bench/instructions_bench.py --runs "${1:-5}"
