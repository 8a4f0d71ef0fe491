#!/bin/sh
# Installs what building, running and testing Quadlex needs on Debian or Ubuntu. Idempotent:
# installs only the packages that are missing, so a ready machine goes on at once.
# dpkg-dev and file are cpack's (the Debian package's dependencies and its file types);
# qt6-tools-dev and qt6-l10n-tools are lupdate and lrelease with their CMake functions, which make
# the German and French catalogs at build time. libxkbcommon-dev only answers Qt's CMake files,
# which look for it and say "Could NOT find XKB" without it (the program does not use it).
set -eu
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsimpleini-dev \
libgtest-dev libgmock-dev libbenchmark-dev scowl xvfb xauth fonts-liberation \
desktop-file-utils appstream groff-base dpkg-dev file qt6-svg-dev libqt6svg6 qt6-translations-l10n \
qt6-tools-dev qt6-l10n-tools fonts-dejavu-core wordnet-base poppler-utils libxkbcommon-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages:$missing" >&2
    echo "This needs root, and sudo is not installed. As root, run:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends$missing" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
# DEBCONF_NOWARNINGS: without apt-utils, debconf says it delays configuration, which is harmless.
$SUDO env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes apt-get install -y -qq --no-install-recommends $missing
