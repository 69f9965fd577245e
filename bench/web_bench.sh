#!/usr/bin/env bash
# Builds the web page (release assets packed in) as shipped (preset web) and as the browser tests
# build it (preset web-test, with the test hook that finds the controls), and the floor pages, and
# measures them in one run in headless Chromium: the first visit (bench/web_first_load.mjs), the
# share of a core at rest beside an empty page and a peer page (bench/web_rest.mjs), then where
# the main thread's time to the first frame goes by part and by function, on the shipped page
# built with its functions' names (bench/web_start_profile.mjs).
#   bench/web_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
[ -d tests/e2e/web/node_modules/playwright-core ] || (cd tests/e2e/web && npm ci --no-audit --no-fund)
cmake --preset release >/dev/null
cmake --build --preset release --target numbox_assets >/dev/null
export NODE_PATH=/usr/share/nodejs
for preset in web web-test; do
  cmake --preset $preset >/dev/null
  cmake --build --preset $preset >/dev/null
done
mkdir -p build/web/floor
cp bench/floor/index.html bench/floor/peer.html build/web/floor/
emcc -Os bench/floor/floor_page.c -o build/web/floor/floor.js \
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
cmake --preset web -B build/web-prof -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs >/dev/null
cmake --build build/web-prof >/dev/null
node bench/web_first_load.mjs "$@"
node bench/web_rest.mjs "$@"
NUMBOX_WEB_SITE=build/web-prof/site exec node bench/web_start_profile.mjs "${1:-3}" 25
