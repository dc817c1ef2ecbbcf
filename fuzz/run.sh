#!/usr/bin/env bash
# Builds the fuzzers with clang, seeds them from the gazetteer and the test cases, and runs each
# for the given number of seconds (60 by default); any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_SANITIZE=ON \
  -DQUILLMERE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_record_match fuzz_soundex fuzz_capitalise \
  fuzz_split_replace fuzz_bz2_load

seeds="$build/seeds"
python3 fuzz/make_seeds.py "$(cmake -L -N "$build" | sed -n 's/^QUILLMERE_GAZETTEER_DIR:PATH=//p')" "$seeds"

status=0
for target in fuzz_record_match fuzz_soundex fuzz_capitalise fuzz_split_replace fuzz_bz2_load; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "-- $target"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=40000 \
       -artifact_prefix="$build/$target-" "$corpus" "$seeds/$target" 2>"$build/$target.log"; then
    status=1
    tail -n 60 "$build/$target.log"
  fi
  grep -E "^stat::number_of_executed_units|^Done [0-9]+ runs" "$build/$target.log" || true
done
exit "$status"
