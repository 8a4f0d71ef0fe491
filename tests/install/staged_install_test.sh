#!/bin/sh
# staged_install_test.sh CMAKE BUILD_DIR EXPECTED_LIST GUI(ON|OFF): installs the build into a scratch
# prefix and checks that it holds exactly the listed files, that the desktop entry names the
# installed program and icon, and that the installed CLI works on the installed word list.
set -u
cmake="$1"; build="$2"; expected="$3"; gui="$4"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM
prefix="$tmp/stage/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "cmake --install failed" >&2
  exit 1
fi

case "$gui" in
  ON|on|1|TRUE|true|YES|yes) grep -v '^#' "$expected" | sed 's/^gui //' ;;
  *) grep -v -e '^#' -e '^gui ' "$expected" ;;
esac | sort >"$tmp/want"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$tmp/got"
diff -u "$tmp/want" "$tmp/got" >"$tmp/diff" || { cat "$tmp/diff" >&2; fail "installed files differ from $expected (- missing, + unexpected)"; }

for p in quadlex quadlex-cli; do
  if [ -f "$prefix/bin/$p" ] && [ ! -x "$prefix/bin/$p" ]; then fail "bin/$p is not executable"; fi
done

id=io.github.quadlex.Quadlex
desktop="$prefix/share/applications/$id.desktop"
if [ -f "$desktop" ]; then
  exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no installed icon"
  # Checks the metainfo together with the desktop entry it launches.
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net --strict --no-color "$prefix" >"$tmp/tree" 2>&1 \
      || { cat "$tmp/tree" >&2; fail "appstreamcli validate-tree"; }
  fi
fi

# Every picture the installed user guide shows is installed beside it.
guide="$prefix/share/doc/quadlex/user-guide.html"
for src in $(sed -n 's/.*<img src="\([^"]*\)".*/\1/p' "$guide"); do
  [ -f "$prefix/share/doc/quadlex/$src" ] || fail "user guide shows $src, which is not installed"
done
grep -q '<img src=' "$guide" || fail "the user guide shows no picture"

# The installed program on the installed list, not the build's copies.
out=$("$prefix/bin/quadlex-cli" check --dict "$prefix/share/quadlex/General.Dic" QUIZ QUIXZ 2>&1)
[ "$out" = "$(printf 'QUIZ yes\nQUIXZ no')" ] || fail "installed quadlex-cli check: $out"

# A stored puzzle's own list, found in the prefix's data folder as the window finds it.
printf '[Tub]\nSize=3\nFillLetters=AAENRTUY\nGridLetters=..B......\nDictionary=0\nUnique=1\n' >"$tmp/p.ini"
mkdir -p "$tmp/home"
out=$(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$tmp/home" XDG_DATA_DIRS="$prefix/share" \
  "$prefix/bin/quadlex-cli" solve --puzzles "$tmp/p.ini" --name Tub 2>&1)
[ "$(echo "$out" | head -n 1)" = TUBERAANY ] || fail "installed quadlex-cli solve --puzzles: $out"

# Export, solved with the same list for its solution page, without a display.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp/home" \
  XDG_DATA_DIRS="$prefix/share" "$prefix/bin/quadlex-cli" export --puzzles "$tmp/p.ini" --name Tub \
  --out "$tmp/tub.pdf" --solution || fail "installed quadlex-cli export"
pdfinfo "$tmp/tub.pdf" | grep -qx 'Pages: *2' || fail "installed quadlex-cli export: not two pages"

[ "$failures" -eq 0 ] || { echo "staged install: $failures failed" >&2; exit 1; }
echo "staged install: all passed"
