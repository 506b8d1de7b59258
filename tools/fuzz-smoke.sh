#!/usr/bin/env bash
# Runs every fuzz target of a MARAVANE_FUZZ build side by side for a while, each from its seed
# corpus (fuzz/corpus/<target>) into a working corpus in the build folder; fails when any
# target finds a crash, a sanitizer report, a leak or a failed check.
#   tools/fuzz-smoke.sh <build folder> [seconds, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-20}
# The targets' scratch files go to a temporary folder of this run.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"
pids=() names=()
for seeds in fuzz/corpus/*/; do
    name=$(basename "$seeds")
    work="$build/corpus/$name"
    mkdir -p "$work" "$build/findings"
    "$build/bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$name-" "$work" "$seeds" >"$build/$name.log" 2>&1 &
    pids+=($!) names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "   ${names[$i]}: $(grep -E '^Done [0-9]+ runs' "$build/${names[$i]}.log" | tail -1)"
    else
        echo "== ${names[$i]} failed:" >&2
        tail -n 40 "$build/${names[$i]}.log" >&2
        failed=1
    fi
done
rm -rf "$TMPDIR"
exit "$failed"
