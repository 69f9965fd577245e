#!/usr/bin/env bash
# Builds the web page (the tests' build, preset web-test: the page with its test hook) with the
# given native assets and plays it in Chromium.
#   run.sh ASSETS_DIR OUT_DIR LEVELS_TOOL   (OUT_DIR receives the screenshots; the stage tool
#   numbox-levels gives the walk that clears stage 1)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
assets=${1:?the assets folder of a native build}
out=${2:-$root/build/web-test/e2e}
levels=${3:?the numbox-levels binary}
cd "$root"
export NODE_PATH=/usr/share/nodejs
cmake --preset web-test -DNUMBOX_HOST_ASSETS_DIR="$assets" >/dev/null
cmake --build --preset web-test
cd "$here"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund
NUMBOX_E2E_OUT="$out" NUMBOX_LEVELS="$levels" node --test play_test.mjs keyboard_test.mjs motion_test.mjs large_text_test.mjs
