#!/bin/sh
# Tries the README as a newcomer would, on clean Debian 12 roots made with debootstrap, and the
# Debian package made there. Needs root (debootstrap, chroot) and Debian's package mirror, so
# make test does not run it.
#
#   sudo scripts/test-deb.sh
#
# 1. A root where a user with sudo, with LANG unset, installs make and git as the README says,
#    then runs "make test" and "make run" in a copy of this checkout (its tracked and new files
#    as they are when the run starts); "make test" again with LANG=C and LANG=C.UTF-8; then the "Installing"
#    commands: cpack, "sudo apt install ./build/quadlex_*.deb", "cmake --install ... ~/.local".
#    lintian on the .deb must print nothing; desktop-file-validate and appstreamcli validate
#    --pedantic on the installed files nothing but the note on the ID's upper-case letter.
# 2. A root where root, with LANG=C, runs "make run" and "make test"; then "make test" with LANG
#    unset and LANG=C.UTF-8.
# 3. A root where the package from 1 is installed without its recommendations and its programs
#    run: libraries, --version, a word checked, a PDF exported, the window started offscreen.
#
# The pristine root is a tarball in $QUADLEX_DEB_CACHE (default /var/cache/quadlex-deb), made
# once; the packages apt downloads are kept there too, and each root's logs in logs/.
set -eu
cd "$(dirname "$0")/.."
src="$PWD"
cache="${QUADLEX_DEB_CACHE:-/var/cache/quadlex-deb}"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
base="$cache/bookworm-minbase.tar"
logs="$cache/logs"

if [ "$(id -u)" -ne 0 ]; then
  echo "test-deb.sh needs root for debootstrap and chroot: sudo $0 $*" >&2
  exit 1
fi
for tool in debootstrap git; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap git
  fi
done
mkdir -p "$cache/archives/partial" "$logs"
if [ ! -f "$base" ]; then
  echo "== Making a minimal Debian 12 root (once; later runs reuse $base)"
  tmp="$cache/debootstrap.$$"
  rm -rf "$tmp"
  debootstrap --variant=minbase bookworm "$tmp" "$mirror"
  tar -C "$tmp" -cf "$base.part" .
  mv "$base.part" "$base"
  rm -rf "$tmp"
fi

results=""
failures=0
pass() { results="$results
PASS  $*"; echo "PASS: $*"; }
fail() { results="$results
FAIL  $*"; echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { what="$1"; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

# The roots made by this run, to be unmounted at the end.
roots=""
cleanup() {
  for r in $roots; do unmount_root "$r"; done
}
trap cleanup EXIT INT TERM
unmount_root() {
  for m in var/cache/apt/archives dev/pts proc; do umount "$1/$m" 2>/dev/null || true; done
}

# new_root NAME: a fresh copy of the pristine root at $cache/NAME, as a new installation has it
# (its host name in /etc/hosts), sharing the downloaded packages.
new_root() {
  r="$cache/$1"
  unmount_root "$r"
  # Never remove through a mount into the host's own folders.
  if grep -q " $r/" /proc/mounts; then
    echo "test-deb.sh: $r still has mounts; not removed" >&2
    exit 1
  fi
  rm -rf "$r"
  mkdir -p "$r"
  tar -C "$r" -xf "$base"
  cp /etc/resolv.conf "$r/etc/resolv.conf"
  printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$r/etc/hosts"
  mount -t proc proc "$r/proc"
  # Terminals, as a real system has them (apt logs its installs through one).
  mount --bind /dev/pts "$r/dev/pts"
  mount --bind "$cache/archives" "$r/var/cache/apt/archives"
  roots="$roots $r"
}

# as_root ROOT [VAR=value...] COMMAND: a login's bare environment, root's PATH.
as_root() {
  r="$1"; shift
  chroot "$r" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root USER=root LOGNAME=root "$@"
}
# as_user ROOT [VAR=value...] COMMAND: the user "dev", a user's PATH (with /usr/games).
as_user() {
  r="$1"; shift
  chroot --userspec=dev:dev "$r" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    HOME=/home/dev USER=dev LOGNAME=dev "$@"
}

# The checkout's tracked and new files as they are when the run starts, for every root, so that
# an edit made meanwhile changes none of them.
snapshot="$cache/checkout.tar"
git -c safe.directory="*" -C "$src" ls-files -z --cached --others --exclude-standard |
  (cd "$src" && xargs -0 sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' sh) |
  tar -C "$src" --null -T - -cf "$snapshot"
copy_checkout() {
  mkdir -p "$1"
  tar -C "$1" -xf "$snapshot"
}

# make_test LOG RUNNER ROOT [VAR=value...]: "make test" in the project folder; passes when make
# succeeds and ctest says all passed.
make_test() {
  log="$1"; runner="$2"; r="$3"; shift 3
  status=0
  "$runner" "$r" "$@" sh -c 'cd ~/quadlex && make test' >"$log" 2>&1 || status=$?
  [ "$status" -eq 0 ] && grep -q '^100% tests passed' "$log"
}

# make_run LOG RUNNER ROOT [VAR=value...]: "make run" offscreen; passes when the program it
# starts is still running after 5 s (then it is ended, by its process id).
make_run() {
  log="$1"; runner="$2"; r="$3"; shift 3
  "$runner" "$r" QT_QPA_PLATFORM=offscreen "$@" sh -c 'cd ~/quadlex && exec make run' >"$log" 2>&1 &
  make_pid=$!
  program=""
  waited=0
  while [ -z "$program" ] && [ "$waited" -lt 1200 ] && kill -0 "$make_pid" 2>/dev/null; do
    sleep 1; waited=$((waited + 1))
    for p in /proc/[0-9]*; do
      case "$(readlink "$p/exe" 2>/dev/null)" in
        "$r"/*/quadlex/bin/quadlex) program="${p#/proc/}" ;;
      esac
    done
  done
  started=no
  if [ -n "$program" ]; then
    sleep 5
    if kill -0 "$program" 2>/dev/null; then started=yes; kill "$program"; fi
  fi
  wait "$make_pid" || true
  echo "make run: program started and running after 5 s: $started" >>"$log"
  [ "$started" = yes ]
}

# newcomer_messages LOG: the lines of a log that a newcomer would take for trouble. Left out:
# the names of tests, and invoke-rc.d's, which only a root without an init system (a chroot)
# prints while apt installs a service.
newcomer_messages() {
  grep -n -i -E '\b(warning|error)s?\b|could not|^[EW]: ' "$1" |
    grep -v -E 'tests passed|Test +#|Start +[0-9]+:|^[0-9]+:invoke-rc.d: ' || true
}

echo "== Root 1: a user with sudo, LANG unset"
new_root newcomer
r1="$cache/newcomer"
as_root "$r1" apt-get update -qq
as_root "$r1" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq make git sudo >"$logs/1-make-git.log" 2>&1
as_root "$r1" useradd -m -s /bin/bash dev
echo 'dev ALL=(ALL) NOPASSWD: ALL' >"$r1/etc/sudoers.d/dev"
chmod 0440 "$r1/etc/sudoers.d/dev"
copy_checkout "$r1/home/dev/quadlex"
chroot "$r1" chown -R dev:dev /home/dev/quadlex

check "user with sudo, LANG unset: make test (fresh)" make_test "$logs/1-make-test.log" as_user "$r1"
messages=$(newcomer_messages "$logs/1-make-test.log")
if [ -n "$messages" ]; then
  echo "$messages"
  fail "user with sudo: make test printed warnings or errors (above; $logs/1-make-test.log)"
else
  pass "user with sudo: make test printed no warning or error"
fi
for lang in C C.UTF-8; do
  check "user with sudo, LANG=$lang: make test" make_test "$logs/1-make-test-$lang.log" as_user "$r1" LANG="$lang"
done
check "user with sudo, LANG unset: make run" make_run "$logs/1-make-run.log" as_user "$r1"

echo "== Root 1: the README's Installing commands"
deb=""
if as_user "$r1" sh -c 'cd ~/quadlex/build && rm -f quadlex_*.deb && cpack -G DEB' >"$logs/1-cpack.log" 2>&1; then
  deb=$(cd "$r1/home/dev/quadlex/build" && ls quadlex_*.deb)
  pass "cpack -G DEB: $deb"
else
  fail "cpack -G DEB ($logs/1-cpack.log)"
fi
if [ -n "$deb" ]; then
  check "sudo apt install ./build/$deb" as_user "$r1" DEBIAN_FRONTEND=noninteractive \
    sh -c "cd ~/quadlex && sudo DEBIAN_FRONTEND=noninteractive apt install -y -q ./build/$deb" >"$logs/1-apt-install.log" 2>&1
  dpkg-deb --field "$r1/home/dev/quadlex/build/$deb" Package Version Architecture Section Depends Recommends Suggests
  dpkg-deb --contents "$r1/home/dev/quadlex/build/$deb" | awk '{print $6}' | grep -v '/$'
fi
check "cmake --install build --prefix ~/.local" as_user "$r1" \
  sh -c 'cd ~/quadlex && cmake --install build --prefix ~/.local' >"$logs/1-install-local.log" 2>&1
check "quadlex-cli installed under the user's .local: check on its list" as_user "$r1" \
  sh -c 'test "$(~/.local/bin/quadlex-cli check --dict ~/.local/share/quadlex/General.Dic QUIZ)" = "QUIZ yes"'

echo "== Root 1: lintian, desktop-file-validate, appstreamcli"
as_root "$r1" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian \
  >"$logs/1-lintian-install.log" 2>&1
if [ -n "$deb" ]; then
  as_user "$r1" sh -c "cd ~/quadlex/build && lintian $deb" >"$logs/1-lintian.log" 2>&1 || true
  as_user "$r1" sh -c "cd ~/quadlex/build && lintian -I -E --pedantic --show-overrides $deb" \
    >"$logs/1-lintian-all.log" 2>&1 || true
  echo "-- lintian $deb:"; cat "$logs/1-lintian.log"
  echo "-- lintian -I -E --pedantic --show-overrides $deb:"; cat "$logs/1-lintian-all.log"
  check "lintian: no output" test ! -s "$logs/1-lintian.log"
fi
id=io.github.quadlex.Quadlex
out=$(as_user "$r1" desktop-file-validate "/usr/share/applications/$id.desktop" 2>&1) || out="status $? $out"
echo "-- desktop-file-validate: $out"
check "desktop-file-validate on the installed desktop entry: no output" test -z "$out"
out=$(as_user "$r1" appstreamcli validate --pedantic --no-net "/usr/share/metainfo/$id.metainfo.xml" 2>&1) || true
echo "-- appstreamcli validate --pedantic:"; echo "$out"
findings=$(echo "$out" | grep -E '^[EWIP]: ' | grep -v 'cid-contains-uppercase-letter' || true)
check "appstreamcli validate --pedantic: nothing but the upper-case ID" test -z "$findings"
check "installed quadlex --version names the licence" as_user "$r1" \
  sh -c 'quadlex --version | grep -q "^License GPL-3.0-or-later"'

echo "== Root 2: root, LANG=C"
new_root asroot
r2="$cache/asroot"
as_root "$r2" apt-get update -qq
as_root "$r2" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq make git >"$logs/2-make-git.log" 2>&1
copy_checkout "$r2/root/quadlex"
check "root, LANG=C: make run (fresh)" make_run "$logs/2-make-run.log" as_root "$r2" LANG=C
check "root, LANG=C: make test" make_test "$logs/2-make-test-C.log" as_root "$r2" LANG=C
check "root, LANG unset: make test" make_test "$logs/2-make-test.log" as_root "$r2"
check "root, LANG=C.UTF-8: make test" make_test "$logs/2-make-test-C.UTF-8.log" as_root "$r2" LANG=C.UTF-8
messages=$(newcomer_messages "$logs/2-make-run.log")
if [ -n "$messages" ]; then
  echo "$messages"
  fail "root: make run printed warnings or errors (above)"
else
  pass "root: make run printed no warning or error"
fi

if [ -n "$deb" ]; then
  echo "== Root 3: the package alone, without its recommendations"
  new_root installed
  r3="$cache/installed"
  cp "$r1/home/dev/quadlex/build/$deb" "$r3/tmp/"
  as_root "$r3" apt-get update -qq
  check "apt-get install --no-install-recommends ./$deb" as_root "$r3" DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "/tmp/$deb" >"$logs/3-apt-install.log" 2>&1
  for p in quadlex quadlex-cli; do
    check "/usr/games/$p finds its libraries" sh -c "! chroot '$r3' ldd /usr/games/$p | grep 'not found'"
  done
  as_root "$r3" /usr/games/quadlex-cli --version
  out=$(as_root "$r3" /usr/games/quadlex-cli check --dict /usr/share/quadlex/General.Dic QUIZ QUIXZ) || true
  check "quadlex-cli check on the installed list" test "$out" = "$(printf 'QUIZ yes\nQUIXZ no')"
  as_root "$r3" /usr/games/quadlex-cli export --size 3 --grid ..B...... --letters AAENRTUY --unique \
    --solution --dict /usr/share/quadlex/General.Dic --out /tmp/puzzle.pdf >"$logs/3-export.log" 2>&1 || true
  check "quadlex-cli export writes a PDF without a display" sh -c "head -c 5 '$r3/tmp/puzzle.pdf' | grep -q '%PDF-'"
  # Still running after 5 s: its libraries and platform plugin loaded and it reached its event loop.
  status=0
  as_root "$r3" QT_QPA_PLATFORM=offscreen HOME=/tmp timeout 5 /usr/games/quadlex || status=$?
  check "quadlex starts (offscreen) and runs for 5 s" test "$status" -eq 124
fi

echo
echo "== Summary (logs in $logs)$results"
[ "$failures" -eq 0 ] || { echo "test-deb.sh: $failures failed" >&2; exit 1; }
echo "test-deb.sh: all passed"
