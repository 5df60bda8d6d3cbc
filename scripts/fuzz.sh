#!/usr/bin/env bash
# Runs every fuzz harness for the given number of seconds each (default 60),
# starting from its seed inputs in fuzz/corpus/<harness>/. New inputs and
# findings are written to fuzz-out/<harness>/. Not part of the test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$root/scripts/setup.sh" clang libclang-rt-14-dev
build="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHQZ_FUZZ=ON -DHQZ_BENCH=OFF "${launcher[@]}"
cmake --build "$build" --parallel "$(nproc)" --target hqz_fuzzers
# A report of the undefined-behaviour sanitizer ends the run with its stack.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
found=()
for harness in "$build"/fuzz/fuzz_*; do
  [[ -f "$harness" && -x "$harness" ]] || continue
  name=$(basename "$harness")
  out="$root/fuzz-out/$name"
  mkdir -p "$out/corpus"
  echo "fuzz: $name for ${seconds}s"
  # An input that takes longer than 10 s is a finding (a hang).
  "$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$out/" \
    "$out/corpus" "$root/fuzz/corpus/$name" || found+=("$name")
done
if ((${#found[@]})); then
  echo "fuzz: findings of ${found[*]} in fuzz-out/" >&2
  exit 1
fi
