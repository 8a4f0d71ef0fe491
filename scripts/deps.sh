#!/bin/sh
# Installs what building, running and testing Quadlex needs on Debian or Ubuntu. Idempotent:
# installs only the packages that are missing, so a ready machine goes on at once.
set -eu
PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsimpleini-dev \
libgtest-dev libgmock-dev libbenchmark-dev scowl xvfb xauth fonts-liberation"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
