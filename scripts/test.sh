#!/usr/bin/env bash
# The whole test suite from a fresh clone: set-up, configure, build and ctest,
# first in the developers' build (build/, RelWithDebInfo), then in the
# packagers' Release build (build-release/), which the compiler optimises and
# warns about differently, then in the sanitizer build (build-asan/,
# RelWithDebInfo with the address and undefined-behaviour sanitizers, which
# end a test at its first report); warnings are errors in all three. With
# HQZ_BUILD_DIR set (and HQZ_BUILD_TYPE if wanted) only that one build is made
# and tested. Extra arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# Tests that run as on a Polish desktop need its locale (decimal comma);
# without it they skip and say so.
"$root/scripts/setup.sh"
if ! locale -a 2>/dev/null | grep -qix 'pl_PL.utf8'; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo localedef -i pl_PL -c -f UTF-8 pl_PL.UTF-8 || echo "test: cannot generate pl_PL.UTF-8; its tests will skip" >&2
fi

run_suite() {
  HQZ_BUILD_DIR=$1 HQZ_BUILD_TYPE=$2 "$root/scripts/build.sh" "${@:3}"
  ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)"
}

if [[ -n "${HQZ_BUILD_DIR:-}" ]]; then
  run_suite "$HQZ_BUILD_DIR" "${HQZ_BUILD_TYPE:-RelWithDebInfo}" "$@"
else
  run_suite "$root/build" RelWithDebInfo "$@"
  run_suite "$root/build-release" Release "$@"
  run_suite "$root/build-asan" RelWithDebInfo -DHQZ_SANITIZE=ON "$@"
fi
