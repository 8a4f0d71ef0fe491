#!/bin/sh
# Retakes the README's screenshots of the real windows under a virtual X display.
#   scripts/screenshots.sh [BUILD_DIR]   (default: build; needs xvfb and imagemagick)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
for tool in xvfb-run import; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install xvfb imagemagick)" >&2; exit 1; }
done
cmake --build "$build" --target quadlex_screenshots
xvfb-run -a -s "-screen 0 1280x900x24" \
  "$build/tests/quadlex_screenshots" "$here/data" "$here/doc/screenshots"
