#!/bin/sh
# licence_test.sh SOURCE_DIR PROGRAM...: every program names the project's licence under its
# version, without a display; the metainfo declares the same licence and COPYING holds its text.
set -u
src="$1"; shift
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
id=GPL-3.0-or-later

for p in "$@"; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$p" --version 2>&1) || fail "$p --version: status $?"
  first=$(printf '%s\n' "$out" | head -n 1)
  case "$first" in
    "$(basename "$p") "[0-9]*) ;;
    *) fail "$p --version begins '$first'" ;;
  esac
  printf '%s\n' "$out" | grep -q "^License $id: GNU GPL version 3 or later" || fail "$p --version: $out"
done

grep -q "<project_license>$id</project_license>" "$src"/data/linux/*.metainfo.xml \
  || fail "the metainfo declares no $id"
head -n 2 "$src/COPYING" | grep -q 'GNU GENERAL PUBLIC LICENSE' && grep -q 'Version 3, 29 June 2007' "$src/COPYING" \
  || fail "COPYING is not the GPL version 3"

[ "$failures" -eq 0 ] || exit 1
echo "licence: named by $# programs and the metainfo"
