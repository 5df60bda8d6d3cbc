#!/usr/bin/env bash
# Runs every fuzz harness for the given number of seconds each (default 60),
# starting from its seed inputs in fuzz/corpus/<harness>/ and, for the file
# readers, the large seeds fuzz/make_seeds.py writes into build-fuzz/seeds/.
# New inputs and findings are written to fuzz-out/<harness>/. Not part of the
# test suite. With harness names after the seconds only those run. The build
# uses HQZ_JOBS jobs (default: every processor).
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
cmake --build "$build" --parallel "${HQZ_JOBS:-$(nproc)}" --target hqz_fuzzers
python3 "$root/fuzz/make_seeds.py" "$build/seeds" "$build/data/Dane katalogowe HQZ"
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
  # An input that takes longer than 10 s (a hang), or a single allocation
  # above 300 MB, is a finding. The whole process may take more: libFuzzer
  # keeps a copy of every corpus input and the quarantine holds 64 MB, so a
  # harness's memory grows with its inputs and its corpus. Peaks of healthy
  # runs of four to five minutes (from the seeds, and again from the corpus
  # the first run left):
  # - the file readers get inputs as large as the files that travel by mail
  #   (a catalogue of some 160 KB and more), and they grow with the corpus:
  #   the radiator reader reached 300 MB after four minutes with a corpus of
  #   20 MB, the style and catalogue readers 230 and 200 MB after three with
  #   16 and 13 MB; 1 GB leaves room for a corpus of some hundred megabytes;
  # - the project reader's inputs stay below 13 KB, but reading one builds a
  #   whole project: 150 MB after 5000 inputs, up to 265 MB after 700 inputs
  #   of a larger corpus; 512 MB;
  # - the other harnesses read inputs of a few kilobytes and level off below
  #   200 MB once the quarantine is full (the project import 100 MB, the room
  #   stream and the schedules 170 MB): 300 MB.
  options=(-max_total_time="$seconds" -timeout=10 -malloc_limit_mb=300 -artifact_prefix="$out/")
  case $name in
    fuzz_catalog_file | fuzz_radiator_file | fuzz_style_file) options+=(-max_len=262144 -rss_limit_mb=1024) ;;
    fuzz_project_file) options+=(-rss_limit_mb=512) ;;
    fuzz_climate_text) options+=(-max_len=65536 -rss_limit_mb=300) ;;
    *) options+=(-rss_limit_mb=300) ;;
  esac
  echo "fuzz: $name for ${seconds}s"
  "$harness" "${options[@]}" "${corpora[@]}" || found+=("$name")
done
if ((${#found[@]})); then
  echo "fuzz: findings of ${found[*]} in fuzz-out/" >&2
  exit 1
fi
