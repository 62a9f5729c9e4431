#!/usr/bin/env bash
# Start-up and peak memory beside nano, in one run, for the three programs a
# player may run: the build scripts/play makes (build/zomper), the program
# `cmake --install` installs from it, and the Debian package's. Medians of RUNS
# (9) starts each in an 80x25 pseudo-terminal: bench/start_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --preset default >/dev/null
cmake --build --preset default --target zomper >/dev/null
cmake --install build --prefix "$scratch/installed" >/dev/null
cpack -G DEB --config build/CPackConfig.cmake -B "$scratch/deb" >/dev/null
dpkg-deb -x "$scratch"/deb/zomper_*.deb "$scratch/package"

# Python's standard library only (the Debian python3 when it is there).
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" bench/start_bench.py --runs "$runs" \
  "scripts/play (build/zomper)=build/zomper" \
  "cmake --install=$scratch/installed/bin/zomper" \
  "Debian package=$scratch/package/usr/games/zomper"
