#!/usr/bin/env bash
# Pictures for a person to look at: the main window (alone and with the
# diagnostics window), each of its menus and pop-up menus (the diagnostics
# list's among them) and the about box, rendered on Qt's offscreen platform
# as PNG files.
#   scripts/screenshots.sh [folder]     (default: <build>/screenshots)
# Builds first; the window tests that render them write them there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
build=${HQZ_BUILD_DIR:-"$root/build"}
out=$(realpath -m "${1:-$build/screenshots}")
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen HQZ_SCREENSHOT_DIR="$out" "$build/tests/app/test_app" \
  --gtest_filter='MainWindowTest.RendersTheWindowItsMenusAndTheDiagnosticsPopUp:MainWindowTest.TheHelpMenuShowsTheAboutBoxAndOpensTheWebPage'
echo "screenshots in $out"
