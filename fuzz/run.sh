#!/usr/bin/env bash
# The fuzz tree's tests. "replay TARGET CORPUS" runs every seed once; "short TARGET CORPUS WORK"
# fuzzes from the seeds for a fixed number of runs from a fixed seed, writing what it finds into
# WORK so that the committed corpus never changes under a test run; fuzz/TARGET.dict, when there
# is one, lends the mutations the format's words.
set -euo pipefail
mode=$1 target=$2 corpus=$3
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
case $mode in
  replay)
    shopt -s nullglob
    seeds=("$corpus"/*)
    [ ${#seeds[@]} -gt 0 ] || { echo "no seeds in $corpus" >&2; exit 1; }
    exec "$target" -timeout=20 -rss_limit_mb=4096 "${seeds[@]}" ;;
  short)
    work=$4
    rm -rf "$work" && mkdir -p "$work"
    dict=()
    words="$(dirname "$0")/$(basename "$corpus").dict"
    [ -f "$words" ] && dict=(-dict="$words")
    exec "$target" "${dict[@]}" -runs=2000 -seed=1 -max_total_time=20 -timeout=10 -max_len=8192 \
      -rss_limit_mb=4096 -artifact_prefix="$work/" -print_final_stats=1 "$work" "$corpus" ;;
  *)
    echo "usage: run.sh replay|short TARGET CORPUS [WORK]" >&2
    exit 2 ;;
esac
