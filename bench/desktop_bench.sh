#!/usr/bin/env bash
# Builds the release game in its own folder and measures it as a whole process under Xvfb:
# start-up to the first frame (time and peak memory against an empty window's), CPU of an idle stage, CPU of a frame while tweens run,
# during a move and with the clear window coming in. `--against OTHER_NUMBOX` measures the move and
# clear frames of another build in turn with this one; `--only move,clear` picks figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
build=${NUMBOX_BENCH_BUILD:-build/release}
[ -f "$build/CMakeCache.txt" ] || cmake --preset release >/dev/null
cmake --build "$build" --target numbox numbox-floor-window numbox-levels >/dev/null
exec python3 bench/desktop_bench.py "$build/app/numbox" "$build/bench/numbox-floor-window" data \
  --levels "$build/tools/levels/numbox-levels" "$@"
