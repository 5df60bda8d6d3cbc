#!/usr/bin/env bash
# Runs every fuzz harness for the given number of seconds each (default 60),
# starting from its seed inputs in fuzz/corpus/<harness>/ and, for the file
# readers, the large seeds fuzz/make_seeds.py writes into build-fuzz/seeds/.
# New inputs and findings are written to fuzz-out/<harness>/. Not part of the
# test suite. With harness names after the seconds only those run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/setup.sh" clang libclang-rt-14-dev
build="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHQZ_FUZZ=ON -DHQZ_BENCH=OFF "${launcher[@]}"
cmake --build "$build" --parallel "$(nproc)" --target hqz_fuzzers
python3 "$root/fuzz/make_seeds.py" "$build/seeds"
# A report of the undefined-behaviour sanitizer ends the run with its stack.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# A small quarantine keeps the memory that freed blocks hold well below the limit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}
found=()
for harness in "$build"/fuzz/fuzz_*; do
  [[ -f "$harness" && -x "$harness" ]] || continue
  name=$(basename "$harness")
  if (($#)) && [[ " $* " != *" $name "* ]]; then continue; fi
  out="$root/fuzz-out/$name"
  mkdir -p "$out/corpus"
  corpora=("$out/corpus" "$root/fuzz/corpus/$name")
  [[ -d "$build/seeds/$name" ]] && corpora+=("$build/seeds/$name")
  # The file readers get inputs as large as the files that travel by mail
  # (a catalogue of some 160 KB and more); a reader that needs more than
  # 300 MB for such an input, or longer than 10 s (a hang), is a finding.
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=300 -artifact_prefix="$out/")
  case $name in
    fuzz_catalog_file | fuzz_radiator_file | fuzz_style_file) options+=(-max_len=262144) ;;
  esac
  echo "fuzz: $name for ${seconds}s"
  "$harness" "${options[@]}" "${corpora[@]}" || found+=("$name")
done
if ((${#found[@]})); then
  echo "fuzz: findings of ${found[*]} in fuzz-out/" >&2
  exit 1
fi
