#!/usr/bin/env bash
# Builds the web page (release assets packed in) and measures its first load in headless
# Chromium: bytes by file (raw and gzip) and navigation to the first frame, cold and warm.
#   bench/web_bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps
[ -d tests/e2e/web/node_modules/playwright-core ] || (cd tests/e2e/web && npm ci --no-audit --no-fund)
cmake --preset release >/dev/null
cmake --build --preset release --target numbox_assets >/dev/null
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
exec node bench/web_first_load.mjs "$@"
