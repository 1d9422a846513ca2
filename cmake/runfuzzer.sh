#!/bin/sh
# Fuzzes one target for a bounded time from its seed corpus; new inputs go to a work
# folder, never into the repository. Usage: runfuzzer.sh fuzzer seed-corpus work-dir seconds
set -eu
fuzzer=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
