#!/usr/bin/env bash
# Runs every fuzz harness for the given number of seconds each (default 60).
# Findings are written to fuzz-out/<harness>/. Not part of the test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh" clang libclang-rt-14-dev
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHQZ_FUZZ=ON -DHQZ_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target fuzz_object_stream fuzz_collection fuzz_clipboard fuzz_catalog_file \
  fuzz_lookup_group fuzz_format_values fuzz_value_stream
for harness in "$build"/fuzz/fuzz_*; do
  name=$(basename "$harness")
  out="$root/fuzz-out/$name"
  mkdir -p "$out/corpus"
  echo "fuzz: $name for ${seconds}s"
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds=("$root/fuzz/seeds/$name")
  "$harness" -max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$out/" "$out/corpus" "${seeds[@]}"
done
