#!/usr/bin/env bash
# Each fuzz target for FUZZ_SECONDS (60 in CI), all at once, from the committed seed corpus;
# new inputs go to a scratch folder, so the corpus in the tree stays as committed. Needs the
# fuzz targets of build-asan (scripts/ci/sanitizers.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
seconds="${FUZZ_SECONDS:-60}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
pids=()
for target in save_reader settings_reader input_script name_round_trip; do
  mkdir -p "$scratch/$target"
  build-asan/fuzz-$target -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$scratch/$target-" "$scratch/$target" "tests/corpus/$target" \
    >"$scratch/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
targets=(save_reader settings_reader input_script name_round_trip)
for i in "${!pids[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$')"
    echo "fuzz $target: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    echo "fuzz $target: FINDING"
    tail -n 40 "$scratch/$target.log"
    cp "$scratch/$target-"* . 2>/dev/null || true
    failed=1
  fi
done
exit "$failed"
