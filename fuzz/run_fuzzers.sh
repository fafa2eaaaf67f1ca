#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Replays every fuzz corpus (the seeds and every input that once found a fault) and, when clang
# is present, fuzzes each target for a short while with libFuzzer, all targets at once.
#   fuzz/run_fuzzers.sh [SECONDS]     (default 60 per target; 0 replays only)
# Without clang the corpora are replayed through the replay mains of build/ (gcc).
# Fails when any input crashes a target or breaks one of its properties.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
jobs=$(nproc 2>/dev/null || echo 2)
targets=()
for source in fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  targets+=("${name#fuzz_}")
done

# The seeds made from the program's own files, beside each target's kept corpus.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DSOURCE="$PWD" -DOUT="$work/seeds" -P fuzz/seeds.cmake
inputs() {  # the folders of a target's inputs
  local t=$1
  [ -d "fuzz/corpus/$t" ] && echo "fuzz/corpus/$t"
  [ -d "$work/seeds/$t" ] && echo "$work/seeds/$t"
  return 0
}

if ! command -v clang++ > /dev/null; then
  echo "run_fuzzers: no clang; replaying the corpora without libFuzzer"
  [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build build --parallel "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")
  for t in "${targets[@]}"; do build/bin/fuzz_"$t" $(inputs "$t"); done
  exit 0
fi

dir=build-fuzz
if [ ! -f "$dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DTARVOLO_FUZZ=ON -DTARVOLO_SANITIZE=ON \
    -DTARVOLO_BUILD_UI=OFF -DBUILD_TESTING=OFF -DTARVOLO_BUILD_BENCH=OFF > /dev/null
fi
cmake --build "$dir" --parallel "$jobs" --target $(printf 'fuzz_%s ' "${targets[@]}")

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
status=0
for t in "${targets[@]}"; do
  # Replay first: every kept input must pass as it stands.
  # shellcheck disable=SC2046
  if ! "$dir/bin/fuzz_$t" -runs=0 $(inputs "$t") > "$work/$t.replay.log" 2>&1; then
    echo "run_fuzzers: $t fails on its corpus" >&2
    tail -n 30 "$work/$t.replay.log" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || exit "$status"
[ "$seconds" -gt 0 ] || exit 0

# Then fuzz every target at once, each from a copy of its corpus so the kept corpus stays small.
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/found"
  for folder in $(inputs "$t"); do cp "$folder"/* "$work/$t/corpus/"; done
  "$dir/bin/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 \
    -artifact_prefix="$work/$t/found/" -print_final_stats=1 "$work/$t/corpus" \
    > "$work/$t.log" 2>&1 &
done
wait || true
for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
  found=$(ls "$work/$t/found" | wc -l)
  echo "run_fuzzers: $t: ${runs:-?} runs in ${seconds}s, $found finding(s)"
  if [ "$found" -gt 0 ]; then
    status=1
    mkdir -p "fuzz/findings/$t"
    cp "$work/$t/found"/* "fuzz/findings/$t/"
    grep -a -m 5 -E "ERROR|property broken|^heat " "$work/$t.log" >&2 || true
    echo "run_fuzzers: the inputs are in fuzz/findings/$t/" >&2
  fi
done
exit "$status"
