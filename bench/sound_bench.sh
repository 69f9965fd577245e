#!/usr/bin/env bash
# Records what the desktop game plays, through SDL's disk audio driver under Xvfb (the device's
# 32-bit float mono stream at 48 kHz), while keys play stage 2 by the stage tool's best walk,
# while they run stage 3 out of moves, and while the opening runs into the title; splits each stream into its sounds and measures each with sox:
# start, length, RMS and A-weighted level, peak, edges, share above 300 Hz. Spectrograms of each
# stream are written beside the streams (default /tmp/numbox-sound).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
scripts/install-deps sound
build=${NUMBOX_BENCH_BUILD:-build/release}
[ -f "$build/CMakeCache.txt" ] || cmake --preset release >/dev/null
cmake --build "$build" --target numbox numbox-levels >/dev/null
exec /usr/bin/python3 bench/sound_bench.py "$build/app/numbox" "$build/tools/levels/numbox-levels" data \
  "${1:-/tmp/numbox-sound}"
