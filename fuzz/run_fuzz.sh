#!/usr/bin/env bash
# One fuzz target for a fixed time: run_fuzz.sh TARGET SECONDS CORPUS_DIR SEED_FILE...
# The corpus folder keeps what the runs found; the seed files start it ("made-by-the-target":
# the target writes its own). Exits non-zero on a finding (a crash, a sanitizer report, a leak,
# an input that runs too long), with the report and the input's file named.
set -euo pipefail
target=$1 seconds=$2 corpus=$3
shift 3
mkdir -p "$corpus"
if [ "${1-}" = made-by-the-target ]; then
  NUMBOX_FUZZ_SEED="$corpus" "$target"
else
  cp -f "$@" "$corpus"/
fi
name=$(basename "$target")
findings=$(dirname "$corpus")/${name}_findings
mkdir -p "$findings"
log=$(dirname "$corpus")/${name}.log
status=0
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=262144 \
  -artifact_prefix="$findings"/ -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
else
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$log" || true
fi
exit "$status"
