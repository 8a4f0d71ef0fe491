#!/bin/sh
# Builds the Debian package and installs it on a clean Debian 12: a minimal debootstrap root,
# where apt resolves the package's dependencies from Debian's mirror. Then runs the installed
# programs there. Needs root and the network, so make test does not run it.
#
#   sudo scripts/test-deb.sh [BUILD_DIR]     (default build-deb)
#
# The pristine root is cached in $QUADLEX_DEB_CACHE (default /tmp/quadlex-bookworm), and so
# are the packages apt downloads; each run installs into a fresh copy of that root.
set -eu
cd "$(dirname "$0")/.."
build="${1:-build-deb}"
cache="${QUADLEX_DEB_CACHE:-/tmp/quadlex-bookworm}"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"

if [ "$(id -u)" -ne 0 ]; then
  echo "test-deb.sh needs root for debootstrap and chroot: sudo $0 $*" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

echo "== Building the package in $build"
# A build of its own, so that bin/ and build/ stay as they are. The install needs only the two
# programs, so the tests and benchmarks are not built for it.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUADLEX_BENCH=OFF \
  -DQUADLEX_BIN_DIR="$PWD/$build/bin" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target quadlex quadlex-cli
rm -f "$build"/quadlex_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/quadlex_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Architecture Section Depends Recommends Suggests

base="$cache/base"
if [ ! -f "$base/.complete" ]; then
  echo "== Making a minimal Debian 12 root in $base (once; later runs reuse it)"
  rm -rf "$base"
  mkdir -p "$cache"
  debootstrap --variant=minbase bookworm "$base" "$mirror"
  touch "$base/.complete"
fi

root="$cache/run"
mounted=""
cleanup() {
  if [ -n "$mounted" ]; then umount "$root/proc" || true; fi
}
trap cleanup EXIT INT TERM
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
if mount -t proc proc "$root/proc" 2>/dev/null; then mounted=yes; fi
mkdir -p "$cache/archives"
cp "$cache"/archives/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== apt-get install ./$(basename "$deb") in the clean root"
in_root apt-get update -qq
# Without Recommends: Depends alone must be enough to run.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "./tmp/$(basename "$deb")"
cp "$root"/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

echo "== Libraries of the installed programs"
for p in quadlex quadlex-cli; do
  if in_root ldd "/usr/bin/$p" | grep 'not found'; then fail "/usr/bin/$p lacks a library"; fi
done
echo "== quadlex-cli --help"
in_root quadlex-cli --help || fail "quadlex-cli --help"
echo "== quadlex-cli --version"
out=$(in_root quadlex-cli --version) || fail "quadlex-cli --version"
echo "$out"
echo "== quadlex-cli check on the installed word list (QUIXZ is no word: status 1)"
status=0
out=$(in_root quadlex-cli check --dict /usr/share/quadlex/General.Dic QUIZ QUIXZ) || status=$?
[ "$status" -eq 1 ] || fail "check: status $status"
echo "$out"
[ "$out" = "$(printf 'QUIZ yes\nQUIXZ no')" ] || fail "check gave: $out"
echo "== quadlex-cli export: a PDF of the puzzle and its solution, with no display"
status=0
in_root quadlex-cli export --size 3 --grid ..B...... --letters AAENRTUY --unique --solution \
  --dict /usr/share/quadlex/General.Dic --out /tmp/puzzle.pdf 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "export: status $status"
head -c 5 "$root/tmp/puzzle.pdf" 2>/dev/null | grep -q '%PDF-' || fail "export wrote no PDF"
echo "== quadlex, offscreen, for 5 s"
# It has no window system here, so it starts on Qt's offscreen platform; still running after
# 5 s means its libraries and platform plugin loaded and it reached its event loop.
status=0
in_root env QT_QPA_PLATFORM=offscreen HOME=/tmp timeout 5 quadlex || status=$?
if [ "$status" -eq 124 ]; then echo "still running after 5 s: started"; else fail "quadlex ended with status $status"; fi

[ "$failures" -eq 0 ] || { echo "test-deb.sh: $failures failed" >&2; exit 1; }
echo "test-deb.sh: the package installs and runs on a clean Debian 12"
