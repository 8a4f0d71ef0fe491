#!/bin/sh
# Retakes the README's screenshots of the real windows under a virtual 1920x1080 X display: the
# light palette, a dark one (qt6ct's "darker" scheme, when qt6ct is installed) and twice the scale.
#   scripts/screenshots.sh [BUILD_DIR]   (default: build; needs xvfb and imagemagick)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=$here/doc/screenshots
for tool in xvfb-run import; do
  command -v $tool >/dev/null || { echo "$tool is missing (apt-get install xvfb imagemagick)" >&2; exit 1; }
done
cmake --build "$build" --target quadlex_screenshots
shoot() {   # shoot OUT_DIR [ENV=VALUE...]: the play page and both dialogs
  dir=$1; shift
  env "$@" xvfb-run -a -s "-screen 0 1920x1080x24" "$build/tests/quadlex_screenshots" "$here/data" "$dir"
}
shoot "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shoot "$scratch/2x" QT_SCALE_FACTOR=2
cp "$scratch/2x/play.png" "$out/play-2x.png"
if [ -e /usr/share/qt6ct/colors/darker.conf ]; then
  mkdir -p "$scratch/config/qt6ct"
  cat >"$scratch/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Sans,10,-1,5,50,0,0,0,0,0"
fixed="DejaVu Sans Mono,10,-1,5,50,0,0,0,0,0"
CONF
  shoot "$scratch/dark" QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$scratch/config"
  cp "$scratch/dark/play.png" "$out/play-dark.png"
else
  echo "qt6ct is not installed: the dark screenshot is left as it is (apt-get install qt6ct)" >&2
fi
