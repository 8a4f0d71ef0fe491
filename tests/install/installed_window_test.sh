#!/bin/sh
# installed_window_test.sh CMAKE BUILD_DIR TEST_PROGRAM: installs the build into a scratch
# prefix, makes it read-only and runs TEST_PROGRAM (the window on the installed layout) with
# XDG_DATA_DIRS pointing at the prefix's share/ and a fresh HOME. Then checks that the prefix
# was left as installed and that the puzzle was saved in the user's data folder.
set -u
cmake="$1"; build="$2"; program="$3"
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT INT TERM
prefix="$tmp/stage/usr"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "cmake --install failed" >&2
  exit 1
fi
[ -x "$prefix/bin/quadlex" ] || { echo "no installed quadlex: skipped"; exit 77; }
(cd "$prefix" && find . | sort) >"$tmp/before"
chmod -R a-w "$tmp/stage"
mkdir "$tmp/home" "$tmp/run"
chmod 700 "$tmp/run"

env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CONFIG_DIRS \
  HOME="$tmp/home" XDG_DATA_DIRS="$prefix/share" XDG_RUNTIME_DIR="$tmp/run" \
  QT_QPA_PLATFORM=offscreen QUADLEX_PREFIX="$prefix" "$program" || exit 1

failures=0
(cd "$prefix" && find . | sort) >"$tmp/after"
diff -u "$tmp/before" "$tmp/after" >&2 || { echo "FAIL: the prefix changed" >&2; failures=1; }
grep -q '^\[Installed\]' "$tmp/home/.local/share/quadlex/PuzzleFile.ini" \
  || { echo "FAIL: no saved puzzle in the data folder" >&2; failures=1; }
[ "$failures" -eq 0 ] || exit 1
echo "installed window: all passed"
