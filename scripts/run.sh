#!/usr/bin/env bash
# Starts HQZ from a fresh clone: set-up, configure, build, run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${HQZ_BUILD_DIR:-"$root/build"}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "run: no display found; starting HQZ on Qt's offscreen platform (nothing will be visible)"
  export QT_QPA_PLATFORM=offscreen
fi
exec "$build/src/app/hqz" "$@"
