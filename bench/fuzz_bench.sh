#!/usr/bin/env bash
# Longer fuzz runs: bench/fuzz_bench.sh [SECONDS_EACH] (default 300). Builds the fuzz preset,
# runs every target on its corpus (kept in build/fuzz/fuzz, so runs add up) and prints the
# executions, the new inputs found and any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
status=0
for t in catalogue_fuzz settings_fuzz texts_fuzz save_store_fuzz tileset_fuzz font_fuzz \
  service_records_fuzz; do
  [ -x build/fuzz/fuzz/$t ] || continue
  # The seed files from the target's test command (ctest quotes each argument).
  seeds=$(ctest --test-dir build/fuzz -N -V -R "^$t\$" | tr -d '"' |
    sed -n 's/.*run_fuzz.sh [^ ]* [0-9]* [^ ]*_corpus //p' | head -1)
  echo "== $t ($seconds s)"
  # shellcheck disable=SC2086
  fuzz/run_fuzz.sh build/fuzz/fuzz/$t "$seconds" build/fuzz/fuzz/${t}_corpus $seeds || status=1
done
exit "$status"
