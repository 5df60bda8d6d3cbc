#!/usr/bin/env bash
# The benchmarks, in the packagers' Release build (build-release/ unless
# HQZ_BUILD_DIR names another), on a virtual X server: the window benchmarks
# open real top-level windows there, so that opening one costs what it costs
# on a desktop (on Qt's offscreen platform a window is an image, and an empty
# one costs next to nothing). Arguments go to the benchmark program, e.g.
#   scripts/bench.sh --benchmark_filter='Open'
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${HQZ_BUILD_DIR:-"$root/build-release"}
"$root/scripts/setup.sh" xvfb xauth
HQZ_BUILD_DIR=$build HQZ_BUILD_TYPE=${HQZ_BUILD_TYPE:-Release} "$root/scripts/build.sh"
QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/hqz_bench" "$@"
